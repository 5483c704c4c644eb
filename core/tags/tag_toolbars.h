#pragma once

#include <QList>
#include <QString>

namespace Tagomat {

// An entry of a tag menu or of a drop-down button's menu.
struct TagMenuEntry
{
    QString text;      // the entry as shown
    QString key;       // the entry's key ("h1", "br2", "Par"); "" where entries go by position
    QString commandId; // the command it runs (TagCommandId)
};

enum class ToolbarItemKind
{
    Button,
    DropDown, // a button with a menu behind its arrow; the button itself runs commandId
    Separator,
};

// One position of a tag tool bar; separators count as positions.
struct ToolbarItem
{
    ToolbarItemKind kind = ToolbarItemKind::Button;
    QString key;       // the button's key ("a" to "g" on the first tool bar), otherwise ""
    QString toolTip;   // "" where the button has none
    QString commandId; // what pressing the button runs; "" for a separator
    QString icon;      // file name of the button's picture in the icon folder; "" for a separator
    QList<TagMenuEntry> menu; // the drop-down menu, in order
};

// A tag tool bar on its tab of the tool bar tab strip.
struct TagToolbar
{
    QString name;    // "tbfv1" to "tbfv8"
    QString caption; // the tab's caption
    QList<ToolbarItem> items;
};

// A tag menu of the menu bar.
struct TagMenu
{
    QString menuId; // the menu's id in the program's action registry ("menu.body")
    QString caption;
    QList<TagMenuEntry> entries;
};

// The folder, under the program's shipped data folder, that holds the tool bar pictures.
inline constexpr char kTagIconFolder[] = "icons";

// The eight tag tool bars in the order of their tabs.
const QList<TagToolbar>& tagToolbars();

// The tag menus "Body", "Písmo" and "Vložit", in menu bar order.
const QList<TagMenu>& tagMenus();

} // namespace Tagomat
