#pragma once

#include "core/files/file_identity.h"
#include "widgets/tag_dialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace Tagomat {

class VisualEditor;

// The CSS editor (frmCss): builds a style rule by picking a selector and clicking property
// values, each click appending one declaration line; the rule goes into the style sheet
// of the "Soubor" tab, into the active document or onto the clipboard. The sheet can be
// commented, opened as a new document and previewed on a sample page ("Náhled", written
// to src/tmpcss.htm of the program folder while that tab is shown, and removed when another
// tab is chosen or the window closes). Not modal, on top of the other windows; one at a
// time. What it holds lives only while it is open.
class CssEditorWindow : public TagDialog
{
    Q_OBJECT

public:
    explicit CssEditorWindow(QWidget* parent = nullptr);
    ~CssEditorWindow() override;

    // Shows the editor, the one already open if there is one.
    static void open(ProgramHost* host, QWidget* owner);

    QString selector() const;
    // The rule under construction and the style sheet, with CR LF line breaks.
    QString declarations() const;
    QString styleSheet() const;
    // The preview file's path.
    static QString previewPath();
    bool isFolded() const { return m_folded; }

    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* buildStylesTab();
    QWidget* buildSheetTab();
    QComboBox* list(const char* name, const QStringList& values);
    void appendOnChoice(QComboBox* list, const QString& property);
    void appendDeclaration(const QString& property, const QString& value);
    void chooseColour(QFrame* swatch, const std::function<void(const QString&)>& chosen);
    void updateSelector();
    QString rule() const;
    void addToSheet();
    void insertIntoDocument();
    void copyToClipboard();
    void insertComment();
    void openAsDocument();
    void tabChanged(int index);
    void showPreview();
    void removePreview();
    void setFolded(bool folded);

    QTabWidget* m_tabs;
    QComboBox* m_marginSide = nullptr;
    QComboBox* m_paddingSide = nullptr;
    QComboBox* m_borderSide = nullptr;
    QComboBox* m_borderWidth = nullptr;
    QComboBox* m_borderStyle = nullptr;
    QCheckBox* m_withBorderStyle = nullptr;
    QFrame* m_borderSwatch = nullptr;
    QString m_borderColour;
    QLineEdit* m_image = nullptr;
    QLabel* m_selector = nullptr;
    QCheckBox* m_forTag = nullptr;
    QComboBox* m_tag = nullptr;
    QCheckBox* m_forClass = nullptr;
    QLineEdit* m_className = nullptr;
    QPlainTextEdit* m_declarations = nullptr;
    QPlainTextEdit* m_sheet = nullptr;
    QLineEdit* m_comment = nullptr;
    VisualEditor* m_preview = nullptr;
    QPushButton* m_fold = nullptr;
    FileIdentity m_previewWritten;
    bool m_folded = false;
};

} // namespace Tagomat
