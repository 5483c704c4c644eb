#pragma once

#include <functional>

#include <QWidget>

class QComboBox;
class QToolBar;

namespace Tagomat {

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

    VisualPanel(DocumentWindow* window, VisualEditor* editor, QWidget* parent = nullptr);

    QToolBar* formatToolbar() const { return m_format; }
    QToolBar* tableToolbar() const { return m_table; }
    QComboBox* fontBox() const { return m_font; }
    QComboBox* sizeBox() const { return m_size; }
    // Whether the caret of the visual editor is in a table, as last asked.
    bool inTable() const { return m_inTable; }

    // Runs a formatting tool bar button by its key ("tucne") or a table tool bar
    // button ("vlozr").
    void runButton(const QString& key);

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
    VisualEditor* m_editor;
    QToolBar* m_format;
    QToolBar* m_table;
    QComboBox* m_font;
    QComboBox* m_size;
    bool m_inTable = false;
};

} // namespace Tagomat
