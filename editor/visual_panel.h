#pragma once

#include <functional>

#include <QHash>
#include <QWidget>

class QAction;
class QComboBox;
class QToolBar;

namespace Tagomat {

class DocumentViews;
class DocumentWindow;
class VisualEditor;

// The panel above a document's visual editor: the formatting tool bar, the font and
// size boxes and the table tool bar. It also builds the editor's right-click menu,
// keeps the table tool bar in step with the caret and marks the document as
// possibly changed on every key and mouse button inside the editor.
class VisualPanel : public QWidget
{
    Q_OBJECT

public:
    // The right-click menu: the five items every page gets, and the nine more inside a table.
    static const QStringList MenuItems;
    static const QStringList TableMenuItems;

    // The table design dialog, opened by the formatting tool bar's table button.
    using TableWizardOpener = std::function<void(DocumentWindow* document)>;
    static void setTableWizardOpener(TableWizardOpener opener);

    VisualPanel(DocumentWindow* window, DocumentViews* views, QWidget* parent = nullptr);

    QToolBar* formatToolbar() const { return m_format; }
    QToolBar* tableToolbar() const { return m_table; }
    QComboBox* fontBox() const { return m_font; }
    QComboBox* sizeBox() const { return m_size; }
    // Whether the caret of the visual editor is in a table, as last asked.
    bool inTable() const { return m_inTable; }

    // Runs a button of the formatting or the table tool bar by its command id
    // ("visual.bold", "visual.insertRow"); unknown ids do nothing.
    void runCommand(const QString& id);
    // This window's button of a command id, or null.
    QAction* action(const QString& id) const;

private:
    void chooseColour(int command);
    void onFontChosen(int index);
    void onSizeChosen(int index);
    // Gives the keys back to the page after a dialog or a box of the panel.
    void returnFocus();
    void onContextMenuRequested();
    void onContextMenuAction(int index);
    void updateInTable();

    DocumentWindow* m_window;
    DocumentViews* m_views;
    VisualEditor* m_editor;
    QHash<QString, QAction*> m_actions;
    QToolBar* m_format;
    QToolBar* m_table;
    QComboBox* m_font;
    QComboBox* m_size;
    bool m_inTable = false;
};

} // namespace Tagomat
