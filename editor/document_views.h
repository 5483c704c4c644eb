#pragma once

#include "core/documents/document.h"
#include "core/documents/file_writer.h"

#include <QHash>
#include <QObject>

class QWidget;

namespace Tagomat {

class DocumentWindow;
class VisualPanel;

// The three views of a document window and the moves between them. The source
// text is the master copy: the preview and the visual editor load the working
// copy, which the source writes; the visual editor's page is taken back into the
// source only when the user returns to the source after a key or a click in it.
class DocumentViews : public QObject
{
    Q_OBJECT

public:
    enum Tab
    {
        SourceTab = 0,
        PreviewTab = 1,
        VisualTab = 2
    };

    explicit DocumentViews(DocumentWindow* window);
    ~DocumentViews() override;

    VisualPanel* panel() const { return m_panel; }

    // The view in front (the tab shown last).
    Tab currentView() const { return m_current; }
    // True while the preview or the visual view is in front: the source is read-only and
    // takes no text, because it is replaced when the user returns to it.
    bool sourceLocked() const { return m_current != SourceTab; }
    // True while the visual editor is the view in front and loaded its page.
    bool visualActive() const { return m_visualActive; }
    // The source changed since the visual editor last loaded it.
    bool sourceChanged() const { return m_sourceChanged; }
    void markSourceChanged() { m_sourceChanged = true; }
    // The visual editor's page may have changed (a key, a click, an inserted picture)
    // since it loaded: it is taken back into the source on the return to the source.
    bool visualChanged() const { return m_visualChanged; }
    void markVisualChanged() { m_visualChanged = true; }
    // The page of the "Vizuálně" tab: the panel above the visual editor.
    QWidget* visualPage() const { return m_visualPage; }

    // Lays the views out (the current tab's view fills the window).
    void layoutViews();
    // Active preview: a copy of the working copy beside the document, shown by the
    // local web server in the default browser.
    void showActivePreview();
    // Browser preview: the working copy when its extension is the document's own (a new
    // document's), else a copy of it beside the document with the document's own
    // extension, shown in the user's web browser. A copy is removed when the document
    // closes.
    void showBrowserPreview();

private:
    void onTabChanged(int index);
    void toSource();
    void toPreview();
    void toVisual();
    bool takeVisualBack();
    // The working copy written from the source, or from the visual editor; the cause of
    // a failure in the message.
    WriteOutcome writeWorkingCopy();
    WriteOutcome saveVisualToWorkingCopy();
    QString workingCopyFailure(const WriteOutcome& outcome) const;
    void maximize();
    // Makes a view the one in front: the source is locked while another one is.
    void setCurrentView(Tab view);
    // The name of a preview copy beside the document (page~tmp.htm).
    QString previewCopyName() const;
    QString browserPreviewCopy() const;
    // True for a copy the previews wrote and nobody has written over since.
    bool madeByPreview(const QString& path) const;
    // Writes the working copy's bytes to a preview copy and records it; a failure is
    // shown with the given text.
    bool writePreviewCopy(const QString& copy, const QString& failure);

    DocumentWindow* m_window;
    Tab m_current = SourceTab;
    bool m_visualActive = false;
    bool m_sourceChanged = false;
    bool m_visualChanged = false;
    QWidget* m_visualPage;
    VisualPanel* m_panel;
    // The copies the active and browser previews wrote, each with what it wrote: a copy that no
    // longer matches was written over by someone else and is theirs.
    QHash<QString, DiskStamp> m_previewCopies;
};

} // namespace Tagomat
