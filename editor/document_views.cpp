#include "editor/document_views.h"

#include "core/documents/document_file.h"
#include "core/documents/documents_service.h"
#include "core/html/html_merge.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/views/active_preview.h"
#include "core/views/view_messages.h"
#include "editor/document_window.h"
#include "editor/visual_panel.h"
#include "host/program_host.h"
#include "platform/browser_launcher.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "platform/visual_editor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

const QString PreviewCopyTaken = QStringLiteral(
    "Soubor %1 již existuje a program jej nevytvořil; aktivní náhled jej nepřepíše.");
const QString PreviewCopyFailed = QStringLiteral("Kopii pro aktivní náhled nelze zapsat");
const QString BrowserCopyFailed = QStringLiteral("Kopii pro náhled v prohlížeči nelze zapsat");

} // namespace

DocumentViews::DocumentViews(DocumentWindow* window)
    : QObject(window), m_window(window), m_visualPage(new QWidget(window)),
      m_panel(new VisualPanel(window, this, m_visualPage))
{
    // The "Vizuálně" tab holds the tool bar panel above the visual editor.
    QTabWidget* tabs = window->tabs();
    const QString caption = tabs->tabText(VisualTab);
    tabs->removeTab(VisualTab);
    auto* layout = new QVBoxLayout(m_visualPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel);
    layout->addWidget(window->visualEditor(), 1);
    // The tab strip hid the editor when it took it out.
    window->visualEditor()->setVisible(true);
    // The tool bars keep the system's colours when the window shows its change mark.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window));
    m_visualPage->setPalette(palette);
    m_visualPage->setAutoFillBackground(true);
    tabs->insertTab(VisualTab, m_visualPage, caption);
    window->visualEditor()->setBrowseMode(false);
    connect(tabs, &QTabWidget::currentChanged, this, &DocumentViews::onTabChanged);
}

void DocumentViews::onTabChanged(int index)
{
    switch (index) {
    case SourceTab:
        toSource();
        break;
    case PreviewTab:
        toPreview();
        break;
    case VisualTab:
        toVisual();
        break;
    default:
        break;
    }
    // After every tab change, failures included.
    m_panel->tableToolbar()->setEnabled(false);
}

void DocumentViews::toSource()
{
    if (m_visualChanged) {
        m_visualChanged = false;
        if (!takeVisualBack())
            Messages::notice(m_window, TakeBackFailedMessage);
    }
    m_visualActive = false;
    setCurrentView(SourceTab);
    layoutViews();
    m_window->editor()->setEditorFocus();
}

void DocumentViews::toPreview()
{
    maximize();
    const Tab last = m_current;
    if (last == PreviewTab)
        return;
    const WriteOutcome outcome = last == SourceTab ? writeWorkingCopy() : saveVisualToWorkingCopy();
    const bool written = outcome.ok();
    if (!written)
        Messages::error(m_window, workingCopyFailure(outcome));

    const QStringList warnings = previewWarnings(m_window->document()->path(),
                                                 Settings::get<ProgramSettings>().previewWarning);
    for (const QString& warning : warnings)
        Messages::notice(m_window, warning);

    setCurrentView(PreviewTab);
    layoutViews();
    VisualEditor* preview = m_window->preview();
    preview->reset();
    // A working copy that could not be written would show an earlier text.
    if (written)
        preview->loadFile(m_window->workingCopyPath(), m_window->encoding());
    m_visualActive = false;
}

void DocumentViews::toVisual()
{
    maximize();
    WriteOutcome outcome;
    // A document opened from disk has no working copy until a view needs one.
    if (m_sourceChanged || !m_window->document()->workingCopyWritten()) {
        outcome = writeWorkingCopy();
        if (outcome.ok())
            m_sourceChanged = false;
    }
    if (!outcome.ok()) {
        // Editing an earlier text would bring it back into the source: stay in the source.
        Messages::error(m_window, workingCopyFailure(outcome));
        m_window->tabs()->setCurrentIndex(SourceTab);
        return;
    }
    setCurrentView(VisualTab);
    layoutViews();
    const bool loaded =
        m_window->visualEditor()->loadFile(m_window->workingCopyPath(), m_window->encoding());
    m_visualActive = true;
    // Without its web engine the control shows why in its place; the page is not at fault.
    if (!loaded && m_window->visualEditor()->engineError().isEmpty()) {
        Messages::warning(m_window, EditErrorTitle, EditErrorText);
        m_window->tabs()->setCurrentIndex(SourceTab);
    }
}

bool DocumentViews::takeVisualBack()
{
    VisualEditor* visual = m_window->visualEditor();
    const QString path = m_window->workingCopyPath();
    if (!saveVisualToWorkingCopy())
        return false;
    const DocumentRead read = readDocumentFile(path);
    if (read.status != DocumentRead::Ok)
        return false;
    SourceEditor* editor = m_window->editor();
    const QString source = editor->text();
    // Only the pieces the user changed are rewritten in the source, provided the
    // result is exactly the page the visual editor holds; otherwise the source
    // becomes the whole saved page.
    const QString text = takeVisualChanges(
        source, visual->loadedHtml(), visual->documentHtml(), textFromUtf8(read.decoded.utf8),
        m_window->usesLfOnly(), [visual](const QString& html) { return visual->parsedHtml(html); });
    if (text == source)
        return true;
    int line = 0;
    int column = 0;
    editor->caret(&line, &column);
    // Setting the text runs the change handling: the document is marked as changed.
    editor->setText(text);
    editor->setCaret(std::min(line, editor->lineCount() - 1), column);
    return true;
}

WriteOutcome DocumentViews::writeWorkingCopy()
{
    ProgramHost* host = m_window->host();
    if (!host) {
        WriteOutcome none;
        none.failure = WriteFailure::Other;
        return none;
    }
    return host->documentsService().writeWorkingCopy(m_window->document(),
                                                     m_window->editor()->text());
}

WriteOutcome DocumentViews::saveVisualToWorkingCopy()
{
    const WriteOutcome outcome = m_window->visualEditor()->saveFile(
        m_window->workingCopyPath(), m_window->encoding(), m_window->usesLfOnly());
    if (outcome.ok())
        if (ProgramHost* host = m_window->host())
            host->documentsService().takeWorkingCopyIdentity(m_window->document());
    return outcome;
}

QString DocumentViews::workingCopyFailure(const WriteOutcome& outcome) const
{
    const QString cause = writeFailureCause(outcome);
    return cause.isEmpty() ? WorkingCopyFailedMessage
                           : WorkingCopyFailedMessage + QLatin1Char('\n') + cause +
                                 QStringLiteral(": ") + m_window->workingCopyPath();
}

void DocumentViews::setCurrentView(Tab view)
{
    m_current = view;
    // Nothing may write into a source that is replaced when the user returns to it.
    m_window->editor()->setReadOnly(view != SourceTab);
    if (DocumentWindowHost* host = m_window->windowHost())
        host->documentStateChanged(m_window);
}

void DocumentViews::maximize()
{
    QWidget* frame = m_window->frame();
    if (frame != m_window && !frame->isMaximized())
        frame->showMaximized();
}

void DocumentViews::layoutViews()
{
    // The tab strip fills the window and the current view fills its tab; the
    // window's layout places them.
    if (QLayout* layout = m_window->layout())
        layout->activate();
}

DocumentViews::~DocumentViews()
{
    // The copies the previews made go with the document, unless someone
    // wrote over them since.
    for (auto it = m_previewCopies.cbegin(); it != m_previewCopies.cend(); ++it)
        if (madeByPreview(it.key()))
            QFile::remove(it.key());
}

QString DocumentViews::previewCopyName() const
{
    // Named after the document (page.htm gives page~tmp.htm) in its folder, so that
    // its relative links and pictures work; a new document's beside its working copy.
    const Document* document = m_window->document();
    return activePreviewCopy(document->isUnnamed() ? m_window->workingCopyPath()
                                                   : document->path() + QStringLiteral("_tmp"));
}

bool DocumentViews::madeByPreview(const QString& path) const
{
    // A file the previews did not write, or that was written over since (saved under
    // that name, changed by another program), is the user's.
    const auto made = m_previewCopies.constFind(path);
    return made != m_previewCopies.cend() && readDiskStamp(path) == made.value();
}

bool DocumentViews::writePreviewCopy(const QString& copy, const QString& failure)
{
    const QString workingCopy = m_window->workingCopyPath();
    QFile source(workingCopy);
    if (!source.open(QIODevice::ReadOnly)) {
        Messages::error(m_window, failure + QStringLiteral(": ") + workingCopy, false);
        return false;
    }
    const WriteOutcome written = writeFile(copy, source.readAll(), {true, QString()});
    if (!written.ok()) {
        Messages::error(m_window, writeFailureMessage(failure, written, copy), false);
        return false;
    }
    m_previewCopies.insert(copy, readDiskStamp(copy));
    return true;
}

QString DocumentViews::browserPreviewCopy() const
{
    const QFileInfo info(previewCopyName());
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("htm") : info.suffix();
    const QString head = info.dir().filePath(info.completeBaseName());
    // A file of that name that the program did not make is left alone: the next
    // free name is taken.
    for (int n = 0;; ++n) {
        const QString path =
            head + (n > 0 ? QString::number(n) : QString()) + QLatin1Char('.') + suffix;
        if (!QFileInfo::exists(path) || madeByPreview(path))
            return path;
    }
}

void DocumentViews::showBrowserPreview()
{
    // A working copy a browser reads as a page (a new document's Nový1_tmp.htm) is shown
    // itself; an opened document's (page.htm_tmp) through a copy with its own extension.
    const QString workingCopy = m_window->workingCopyPath();
    const QString copy = browserPreviewCopy();
    if (QFileInfo(workingCopy).suffix().compare(QFileInfo(copy).suffix(), Qt::CaseInsensitive) ==
            0 &&
        QFileInfo(workingCopy).isFile()) {
        BrowserLauncher::openInDefaultBrowser(m_window, workingCopy);
        return;
    }
    if (writePreviewCopy(copy, BrowserCopyFailed))
        BrowserLauncher::openInDefaultBrowser(m_window, copy);
}

void DocumentViews::showActivePreview()
{
    const QString copy = previewCopyName();
    if (QFileInfo::exists(copy) && !madeByPreview(copy)) {
        Messages::error(m_window, PreviewCopyTaken.arg(copy), false);
        return;
    }
    if (!writePreviewCopy(copy, PreviewCopyFailed))
        return;
    const ProgramSettings settings = Settings::get<ProgramSettings>();
    const std::optional<QString> address =
        activePreviewAddress(copy, settings.serverFolder, settings.serverAddress);
    if (!address) {
        Messages::notice(m_window, NoServerMessage);
        return;
    }
    BrowserLauncher::openInDefaultBrowser(m_window, *address);
}

} // namespace Tagomat
