#pragma once

#include "core/documents/document.h"

#include <array>
#include <optional>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QTabWidget;

namespace Tagomat {

class DocumentViews;
class DocumentWindowHost;
class ProgramHost;
class SourceEditor;
class Task;
class TaskProgressRow;
class VisualEditor;

// A document window: the source editor of one document, its rendered preview and
// its visual editor on three tabs, and the state of the document.
class DocumentWindow : public QWidget
{
    Q_OBJECT

public:
    // The entries of the visual editor's font and size boxes.
    static const QStringList FontNames;
    static const QStringList FontSizes;

    // A window showing the document; the document belongs to the host's documents service.
    DocumentWindow(DocumentWindowHost* host, Document* document, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // Keys the window handles itself before its source editor does: Ctrl+X (cut through
    // the clipboard), Ctrl with 1, 2 or 3 of the numeric keypad (quick insertion lists)
    // and F12 (CSS classes) with any shift state.
    static bool handlesKey(QKeyCombination keys);

    // Runs the start of the window: reads the settings the window depends on and
    // tells the main window that a document is open.
    void start();

    SourceEditor* editor() const { return m_editor; }
    QTabWidget* tabs() const { return m_tabs; }
    // The language the source is coloured in, shown beside the tabs and changed there for
    // this document alone: the file's by its extension, else the stored one.
    QComboBox* languageBox() const { return m_languageBox; }
    VisualEditor* preview() const { return m_preview; }
    VisualEditor* visualEditor() const { return m_visual; }
    // The moves between the three views, the visual editor's tool bars and menu.
    DocumentViews* views() const { return m_views; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption);

    // The frame the program shows the window in (a sub-window of its workspace): its
    // caption follows the document's, and it is kept maximised while the source is
    // behind another view. Without one, the window itself.
    void setFrame(QWidget* frame);
    QWidget* frame() const;

    Document* document() const { return m_document; }
    // The program the window's views and features reach, and what the window tells it.
    ProgramHost* host() const;
    DocumentWindowHost* windowHost() const { return m_host; }
    // Modified flag: set by every change of the source text, cleared by open and save;
    // the window shows it in its background colour.
    bool isModified() const { return m_document->isModified(); }
    void clearModified() { m_document->setModified(false); }
    // The colour the unchanged document shows: the system's window colour, or another
    // colour of the system's palette (the pages a site skeleton makes show the face of
    // a button).
    void setUnchangedColourRole(QPalette::ColorRole role);
    bool isUnnamed() const { return m_document->isUnnamed(); }
    QString workingCopyPath() const { return m_document->workingCopyPath(); }

    // True when the document uses LF alone as its line break.
    bool usesLfOnly() const { return m_document->usesLfOnly(); }
    // The encoding the document is written in.
    TextEncoding encoding() const { return m_document->encoding(); }

    // Inserts a text in place of the selection and puts the caret caretBack
    // characters before the end of its last line. Refused (false) while the preview
    // or the visual view is in front: the source is replaced when the user returns.
    bool insertText(const QString& text, int caretBack);
    // Wraps the selection between two texts, caret as insertText.
    bool wrapSelection(const QString& before, const QString& after, int caretBack);
    // Writes the caret position into the status bar.
    void showCaretPosition();
    // Maximises the window and tells the user why it cannot be resized.
    void keepMaximized();
    // Gives the document back to the host (once).
    void release();
    // Opens quick insertion list "Jedna", "Dva" or "Tri".
    void requestQuickList(const QString& which);
    // Reads the CSS classes of the document.
    void requestCssClasses();
    // Stores the editor settings of this window's source editor and the hot keys.
    void saveEditorSettings();

    // Active preview of a PHP or ASP page through the local web server.
    void showActivePreview();
    // The page in the default browser, as a copy beside the document.
    void showBrowserPreview();

    // While the document's text is read in the background (a large file opened or read
    // again): the source is read-only, the other views are shut, the commands see no
    // document here, and a bar above the tabs shows the task's progress with a button that
    // gives the reading up, as Escape in the window and closing the window do. The host
    // ends it once the task has ended.
    void beginReading(Task* task);
    void endReading();
    bool isReading() const { return m_reading != nullptr; }
    TaskProgressRow* readingBar() const { return m_reading; }

    // Visual editor options read at start (unset: the control's own default).
    std::optional<bool> visualOption(int index) const { return m_visualOptions[index]; }

Q_SIGNALS:
    void quickListRequested(const QString& which);
    void cssClassesRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onTextChanged();
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
    void onMouseDown(Qt::MouseButton button);
    void setMarkColour(const QColor& colour);
    void showModified(bool modified);
    void cutThroughClipboard();
    bool isMaximizedInHost() const;
    void chooseLanguageByFile();
    void showLanguage();

    DocumentWindowHost* m_host;
    QPointer<QWidget> m_frame;
    Document* m_document;
    QPalette::ColorRole m_unchangedRole = QPalette::Window;
    SourceEditor* m_editor;
    QTabWidget* m_tabs;
    QComboBox* m_languageBox;
    VisualEditor* m_preview;
    VisualEditor* m_visual;

    std::array<std::optional<bool>, 5> m_visualOptions;
    bool m_released = false;
    DocumentViews* m_views = nullptr;
    TaskProgressRow* m_reading = nullptr;
};

} // namespace Tagomat
