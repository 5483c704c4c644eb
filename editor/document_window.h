#pragma once

#include "core/documents/text_codec.h"

#include <array>
#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

class QTabWidget;
class QPushButton;

namespace Tagomat {

class DocumentHost;
class DocumentViews;
class SourceEditor;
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

    // Origin of a document opened from an FTP server.
    struct FtpOrigin
    {
        QString account;
        QString folder;
        QString fileName;
        QString localFolder;
        QString extra;
    };

    DocumentWindow(DocumentHost* host, QWidget* parent = nullptr);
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
    VisualEditor* preview() const { return m_preview; }
    VisualEditor* visualEditor() const { return m_visual; }
    // The moves between the three views, the visual editor's tool bars and menu.
    DocumentViews* views() const { return m_views; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption);

    // Modified flag: set by every change of the source text, cleared by open and save.
    bool isModified() const { return m_modified; }
    // Clears the flag and gives the window back the system's window colour.
    void clearModified();
    // Unnamed marker: a document never saved under a name of the user's choice.
    bool isUnnamed() const { return m_unnamed; }
    void setUnnamed(bool unnamed) { m_unnamed = unnamed; }
    QString workingCopyPath() const { return m_workingCopyPath; }
    void setWorkingCopyPath(const QString& path) { m_workingCopyPath = path; }

    // View state used by the preview and visual views.
    bool sourceChanged() const { return m_sourceChanged; }
    void setSourceChanged(bool changed) { m_sourceChanged = changed; }
    bool visualChanged() const { return m_visualChanged; }
    void setVisualChanged(bool changed) { m_visualChanged = changed; }
    bool nonSourceView() const { return m_nonSourceView; }
    void setNonSourceView(bool on) { m_nonSourceView = on; }
    QString lastView() const { return m_lastView; }
    void setLastView(const QString& view) { m_lastView = view; }
    bool visualActive() const { return m_visualActive; }
    void setVisualActive(bool active) { m_visualActive = active; }

    // CSS classes read from the document, and the fields of the class reader and
    // of the active preview.
    QString classList() const { return m_classList; }
    void setClassList(const QString& list) { m_classList = list; }
    QString activePreviewField() const { return m_activePreview; }
    void setActivePreviewField(const QString& text) { m_activePreview = text; }
    QString cssScratch() const { return m_cssScratch; }
    void setCssScratch(const QString& text) { m_cssScratch = text; }

    FtpOrigin ftpOrigin() const { return m_ftp; }
    void setFtpOrigin(const FtpOrigin& origin) { m_ftp = origin; }
    QWidget* ftpPanel() const { return m_ftpPanel; }
    QPushButton* ftpButton() const { return m_ftpButton; }

    // True when the document uses LF alone as its line break.
    bool usesLfOnly() const { return m_lfOnly; }
    void setUsesLfOnly(bool lfOnly) { m_lfOnly = lfOnly; }
    // The encoding the document is written in.
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

    // Inserts a text in place of the selection and puts the caret minusKurz
    // characters before the end of its last line.
    void Vloz_Tag(const QString& JakejTag, int MinusKurz);
    // Wraps the selection between two texts, caret as Vloz_Tag.
    void Obloz_Tag(const QString& PredTag, const QString& ZaTag, int MinusKurz);
    // Writes the caret position into the main window's status bar.
    void KolikCeho();
    // Maximises the window and tells the user why it cannot be resized.
    void NesmiMin();
    // Removes this document from the main window's registries.
    void PovolOtevreni();
    // Opens quick insertion list "Jedna", "Dva" or "Tri".
    void RychleTagy(const QString& Jaky);
    // Reads the CSS classes of the document.
    void NactiCss();
    // Stores the editor settings of this window's source editor and the hot keys.
    void UlozNast();

    // Active preview of a PHP or ASP page through the local web server.
    void AktiNahled();

    // Visual editor options read at start (unset: the control's own default).
    std::optional<bool> visualOption(int index) const { return m_visualOptions[index]; }

signals:
    void quickListRequested(const QString& which);
    void cssClassesRequested();
    void activated();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onTextChanged();
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
    void onMouseDown(Qt::MouseButton button);
    void setMarkColour(const QColor& colour);
    void cutThroughClipboard();
    bool isMaximizedInHost() const;

    DocumentHost* m_host;
    SourceEditor* m_editor;
    QTabWidget* m_tabs;
    VisualEditor* m_preview;
    VisualEditor* m_visual;
    QWidget* m_ftpPanel;
    QPushButton* m_ftpButton;

    bool m_modified = false;
    bool m_unnamed = false;
    QString m_workingCopyPath;
    bool m_sourceChanged = false;
    bool m_visualChanged = false;
    bool m_nonSourceView = false;
    QString m_lastView = QStringLiteral("1");
    bool m_visualActive = false;
    QString m_classList;
    QString m_activePreview;
    QString m_cssScratch;
    FtpOrigin m_ftp;
    bool m_lfOnly = false;
    TextEncoding m_encoding = TextEncoding::Windows1250;
    std::array<std::optional<bool>, 5> m_visualOptions;
    bool m_released = false;
    DocumentViews* m_views = nullptr;
};

} // namespace Tagomat
