#pragma once

#include <QString>

namespace Tagomat {

// What a tag command does when it runs.
enum class TagActionKind
{
    Insert,         // insertText(text, caretBack): the text replaces the selection
    Wrap,           // wrapSelection(text, after, caretBack): the two texts enclose the selection
    OpenWindow,     // opens the dialog `window`
    Message,        // shows a message box with `text`
    ReadCssClasses, // the active document reads its CSS classes; errors ignored
    QuickList,      // opens the quick insertion list `text` of the active document
};

// The dialogs that tag commands open. Each is named after its window.
enum class TagWindow
{
    None,
    FrmBody,    // page body
    FrmSound,   // background sound
    FrmVolhl,   // optional head parameters
    FrmRelo,    // automatic redirect
    FrmPagEnt,  // page transition effect
    FrmFont,    // font settings
    FrmMarque,  // marquee with its settings
    FrmHref,    // link and anchor
    FrmObraz,   // image
    FrmPost,    // mail link
    FrmLinka,   // horizontal line
    FrmTxt,     // text from a file
    FrmHlavka,  // colour codes
    FrmJakabar, // colour picked from the screen
    FrmKmap1,   // image map editor
    FrmTabka,   // table builder
    FrmStTab,   // table style sample
    FrmTd,      // table cell parameters
    FrmSezn,    // list with format settings
    FrmCheck,   // form buttons
    FrmTpol,    // text area
    FrmFrame,   // frameset with two frames
    FrmIfram,   // inline frame
    FrmStyl,    // link style
    FrmPosuv,   // scroll bar colours
    FrmZmTxt,   // text that changes under the mouse
    FrmZmobr,   // image that changes under the mouse
    FrmHreCss,  // style sheet link
};

// How a dialog is shown.
enum class WindowOpening
{
    Modal,           // modal, owned by the main window
    ModelessOwned,   // without modality, owned by the main window
    ModelessUnowned, // without modality and without owner
};

// Which of the two parts of the frameset dialog the command enables.
enum class FramePart
{
    None,
    Vertical,   // the frame "Vertikální ": columns
    Horizontal, // the frame "Horizontální ": rows
};

// One action of a tag toolbar button, tag menu item or palette entry. Which fields
// matter depends on the kind; the others keep their defaults.
struct TagAction
{
    TagActionKind kind = TagActionKind::Insert;
    // Insert: the inserted text. Wrap: the text before the selection.
    // Message: the message. QuickList: the list name ("Jedna").
    QString text;
    // Wrap: the text after the selection.
    QString after;
    // Insert, Wrap: the caret ends this many characters before the end of the inserted text.
    int caretBack = 0;
    TagWindow window = TagWindow::None;
    WindowOpening opening = WindowOpening::Modal;
    FramePart framePart = FramePart::None;

    static TagAction insert(const QString& text, int caretBack);
    static TagAction wrap(const QString& before, const QString& after, int caretBack);
    static TagAction openWindow(TagWindow window, WindowOpening opening = WindowOpening::Modal,
                                FramePart framePart = FramePart::None);
    static TagAction message(const QString& text);
    static TagAction readCssClasses();
    static TagAction quickList(const QString& listName);

    // True for Insert and Wrap: the action writes a fixed fragment.
    bool isFragment() const;
};

bool operator==(const TagAction& a, const TagAction& b);

// The window's own name, such as "frmBody"; "" for TagWindow::None.
QString tagWindowName(TagWindow window);

} // namespace Tagomat
