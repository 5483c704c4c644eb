/*
 * Builds the window for one Document: a source editor, a preview and a visual editor on three tabs
 * at the bottom, with a language box in the tab corner. The editor's signals feed the document's
 * modified flag, the host's status bar, menus and commands, and the DocumentViews object that
 * rules the moves between tabs. The window's background shows through a small margin as the change
 * mark. It is recoloured on each modifiedChanged signal and whenever program settings change.
 * start() must follow construction to apply stored editor settings, the language and the visual
 * options. While a background reading runs, the source is read-only and the other tabs are
 * disabled. Closing checks the locked source and unsaved changes before release() hands the
 * document back to the host.
 */
#include "editor/document_window.h"

#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/syntax/hot_keys.h"
#include "core/syntax/language_setup.h"
#include "core/syntax/language_table.h"
#include "core/views/caret_status.h"
#include "editor/document_views.h"
#include "editor/editor_setup.h"
#include "editor/task_progress.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "host/task_service.h"
#include "platform/colour_number.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "platform/visual_editor.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tagomat {

const QStringList DocumentWindow::FontNames = {
    QStringLiteral("Times New Roman"), QStringLiteral("Arial"),   QStringLiteral("Tahoma"),
    QStringLiteral("Courier"),         QStringLiteral("Verdana"), QStringLiteral("Wingdings")};
const QStringList DocumentWindow::FontSizes = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};

DocumentWindow::DocumentWindow(DocumentWindowHost* host, Document* document, QWidget* parent)
    : QWidget(parent), m_host(host), m_document(document), m_editor(new SourceEditor(this)),
      m_tabs(new QTabWidget(this)), m_languageBox(new QComboBox(m_tabs)),
      m_preview(new VisualEditor(this)), m_visual(new VisualEditor(this))
{
    // An accepted close destroys the window. The destructor's release() then finds m_released
    // already set and does nothing more.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without this the Window colour that setMarkColour puts in the palette would not be painted,
    // and the change mark would not show.
    setAutoFillBackground(true);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setTabPosition(QTabWidget::South);
    // The tab order must match DocumentViews::Tab (source 0, preview 1, visual 2). beginReading
    // and endReading also rely on every tab from index 1 on being a non-source view.
    m_tabs->addTab(m_editor, QStringLiteral("HTML"));
    m_tabs->addTab(m_preview, QStringLiteral("Náhled"));
    m_tabs->addTab(m_visual, QStringLiteral("Vizuálně"));
    // Only the visual editor is switched out of browse mode, so the user can edit it; the preview
    // is left as constructed.
    m_visual->setBrowseMode(false);
    m_languageBox->setObjectName(QStringLiteral("jazyk"));
    m_languageBox->setAccessibleName(QStringLiteral("Jazyk"));
    m_languageBox->setToolTip(QStringLiteral("Jazyk obarvení dokumentu"));
    m_languageBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_tabs->setCornerWidget(m_languageBox, Qt::BottomRightCorner);
    // activated is emitted only for a choice the user makes, not for setCurrentIndex in
    // showLanguage. Setting the language here therefore cannot loop back through languageChanged.
    connect(m_languageBox, &QComboBox::activated, this, [this](int index) {
        m_editor->setLanguage(m_languageBox->itemText(index));
        m_editor->setEditorFocus();
    });
    connect(m_editor, &SourceEditor::languageChanged, this, &DocumentWindow::showLanguage);

    // The margin lets the window's background (the change mark) show round the tabs.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);

    // Every text change marks the document modified and the source as changed for the visual
    // editor; see onTextChanged.
    connect(m_editor, &SourceEditor::textChanged, this, &DocumentWindow::onTextChanged);
    connect(m_editor, &SourceEditor::keyDown, this, &DocumentWindow::onKeyDown);
    connect(m_editor, &SourceEditor::mouseDown, this, &DocumentWindow::onMouseDown);
    connect(m_editor, &SourceEditor::caretMoved, this, &DocumentWindow::showCaretPosition);
    connect(m_editor, &SourceEditor::selectionChanged, this, [this] {
        if (m_host)
            m_host->documentStateChanged(this);
    });
    // The mark is drawn when the document becomes changed or saved, and again when the
    // program settings give it another colour: typing reads no settings. Stored editor
    // settings are not applied here: a window keeps the ones it was opened with.
    connect(m_document, &Document::modifiedChanged, this, &DocumentWindow::showModified);
    // Only sections that concern ProgramSettings recolour the mark; other settings changes are
    // ignored.
    connect(&SettingsService::instance(), &SettingsService::changed, this,
            [this](const QString& section) {
                if (Settings::concerns<ProgramSettings>(section))
                    showModified(m_document->isModified());
            });
    connect(m_editor, &SourceEditor::filesDropped, this, [this](const QStringList& files) {
        if (ProgramHost* program = this->host())
            for (const QString& file : files)
                program->openFile(file);
    });
    connect(m_document, &Document::pathChanged, this, &DocumentWindow::setCaption);
    // Saved under another extension, the document is coloured by its new one.
    connect(m_document, &Document::pathChanged, this, &DocumentWindow::chooseLanguageByFile);
    setWindowTitle(m_document->path());
    // A new line gets the line break the document came with.
    m_editor->setLfLineEnds(m_document->usesLfOnly());
    // The connections above exist before m_views does, so onTextChanged and resizeEvent check
    // m_views for null.
    m_views = new DocumentViews(this);
    // A hot key runs its command in this editor when the program's command of the same
    // id may run in this window's state (a writer not while the source is hidden).
    if (this->host())
        m_editor->setCommandRunner([this](EditorCommand command) {
            // A command with no program counterpart has no needs value and is never run.
            const std::optional<int> needs =
                this->host()->actions().needsOf(editorCommandId(command));
            // The state is this window's own: no document while reading, source unlocked only on
            // the source tab, and whether text is selected.
            ActionRegistry::State own;
            own.document = !isReading();
            own.unlocked = !m_views->sourceLocked();
            own.selection = m_editor->hasSelectedText();
            if (needs && ActionRegistry::allows(*needs, own))
                m_editor->runCommand(command);
        });
    // The go-to-line hot key opens the program's go-to-line dialog, as its command does.
    connect(m_editor, &SourceEditor::goToLineRequested, this, [this] {
        if (ProgramHost* program = this->host())
            CommandList::trigger(program, CommandId::EditGoToLine);
    });
}

bool DocumentWindow::handlesKey(QKeyCombination keys)
{
    // F12 is handled whatever the modifiers are.
    const Qt::Key key = keys.key();
    if (key == Qt::Key_F12)
        return true;
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    // All other keys need Ctrl alone, with the keypad flag ignored. So Ctrl+Shift+X gives false,
    // while Ctrl+X gives true with or without the keypad.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    if (key == Qt::Key_X)
        return true;
    // The keypad keys need the keypad flag. With NumLock off, keypad 1, 2 and 3 arrive as End,
    // Down and PageDown, so those count too. Ctrl+End from the main block gives false.
    return (modifiers & Qt::KeypadModifier) &&
           (key == Qt::Key_1 || key == Qt::Key_2 || key == Qt::Key_3 || key == Qt::Key_End ||
            key == Qt::Key_Down || key == Qt::Key_PageDown);
}

DocumentWindow::~DocumentWindow()
{
    // A window destroyed without a close (its main window going away) still
    // gives its document back.
    release();
}

void DocumentWindow::start()
{
    applyStoredEditorSettings(*m_editor);
    chooseLanguageByFile();
    showLanguage();

    // Visual editor options: stored "a" on, "n" off, anything else the control's default.
    const ProgramSettings settings = Settings::get<ProgramSettings>();
    // Five stored options map by index onto VisualEditor::Option. An unset entry leaves the
    // control's own default.
    for (int i = 0; i < 5; ++i) {
        m_visualOptions[i] = settings.visualOptions[i];
        if (m_visualOptions[i])
            m_visual->setOption(VisualEditor::Option(i), *m_visualOptions[i]);
    }
    // Character set of the editor's font: 0 leaves the font's own.
    if (settings.characterSet != 0)
        m_editor->setCharacterSet(settings.characterSet);
}

void DocumentWindow::chooseLanguageByFile()
{
    const QString name =
        languageForFile(m_document->path(), m_document->kind() == Document::Kind::StyleSheet,
                        LanguageTable::instance());
    // An empty name leaves whatever language the editor already has, such as the one from stored
    // settings.
    if (!name.isEmpty())
        m_editor->setLanguage(name);
}

void DocumentWindow::showLanguage()
{
    const QStringList names = LanguageTable::instance().names();
    // The list is rebuilt only when its size differs. The blocker keeps the box's signals quiet
    // while it is cleared and refilled.
    if (names.size() != m_languageBox->count()) {
        const QSignalBlocker block(m_languageBox);
        m_languageBox->clear();
        m_languageBox->addItems(names);
    }
    // A language missing from the list gives findText -1, which shows no current item.
    m_languageBox->setCurrentIndex(m_languageBox->findText(m_editor->language()));
}

ProgramHost* DocumentWindow::host() const
{
    return m_host ? m_host->programHost() : nullptr;
}

void DocumentWindow::setFrame(QWidget* frame)
{
    m_frame = frame;
    if (frame)
        frame->setWindowTitle(windowTitle());
}

QWidget* DocumentWindow::frame() const
{
    // Falls back to the window itself when no frame was set or the frame has been destroyed, since
    // QPointer then reads null.
    return m_frame ? m_frame.data() : const_cast<DocumentWindow*>(this);
}

void DocumentWindow::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (m_frame)
        m_frame->setWindowTitle(caption);
}

void DocumentWindow::showModified(bool modified)
{
    // A changed document shows the colour of the setting baredi; a saved one the
    // system's window colour (or the colour it was given for that).
    setMarkColour(modified ? colourFromNumber(Settings::get<ProgramSettings>().changeMarkColour)
                           : QApplication::palette().color(m_unchangedRole));
}

void DocumentWindow::setUnchangedColourRole(QPalette::ColorRole role)
{
    // Applies the new role at once if the document is currently unchanged.
    m_unchangedRole = role;
    showModified(m_document->isModified());
}

void DocumentWindow::setMarkColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void DocumentWindow::onTextChanged()
{
    // A reloaded file may come with other line breaks than before.
    m_editor->setLfLineEnds(m_document->usesLfOnly());
    // A reload also counts as a change, so the visual editor reloads the source the next time it
    // is shown.
    m_document->setModified(true);
    if (m_views)
        m_views->markSourceChanged();
}

void DocumentWindow::cutThroughClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    // The clipboard is cleared before the selection is set. Replacing the selection with an empty
    // string then deletes it.
    clipboard->clear();
    clipboard->setText(m_editor->selectedText());
    m_editor->replaceSelectedText(QString());
}

void DocumentWindow::onKeyDown(int key, Qt::KeyboardModifiers modifiers, bool* consumed)
{
    // While reading, Escape only cancels the task and is consumed, so it never reaches the editor.
    if (m_reading && key == Qt::Key_Escape) {
        if (Task* task = m_reading->task())
            task->cancel();
        *consumed = true;
        return;
    }
    const Qt::KeyboardModifiers shiftState = modifiers & ~Qt::KeypadModifier;
    if (shiftState == Qt::ControlModifier) {
        if (key == Qt::Key_X) {
            cutThroughClipboard();
            *consumed = true;
        } else if (modifiers & Qt::KeypadModifier) {
            // The key opens its list and types nothing into the document.
            if (key == Qt::Key_1 || key == Qt::Key_End) {
                requestQuickList(QStringLiteral("Jedna"));
                *consumed = true;
            } else if (key == Qt::Key_2 || key == Qt::Key_Down) {
                requestQuickList(QStringLiteral("Dva"));
                *consumed = true;
            } else if (key == Qt::Key_3 || key == Qt::Key_PageDown) {
                requestQuickList(QStringLiteral("Tri"));
                *consumed = true;
            }
        }
    }
    // F12 is not marked consumed, so the editor still gets it. The caret position is refreshed
    // after every key.
    if (key == Qt::Key_F12)
        requestCssClasses();
    showCaretPosition();
}

void DocumentWindow::onMouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton && m_host)
        m_host->showEditMenu(QCursor::pos());
    // -1 clears any highlighted line on each mouse press.
    m_editor->setHighlightedLine(-1);
}

void DocumentWindow::showCaretPosition()
{
    if (!m_host)
        return;
    const SourceEditor::Selection s = m_editor->selection(false);
    m_host->setStatusText(caretStatusText(s.startLine, s.startColumn, m_editor->lineCount()));
}

bool DocumentWindow::insertText(const QString& text, int caretBack)
{
    // The text is refused while the source is locked or being read, so callers must check the
    // result.
    if (m_views->sourceLocked() || isReading())
        return false;
    // Line breaks are converted to the document's own style before the text is inserted.
    m_editor->replaceSelectedText(withLineEnds(text, m_document->usesLfOnly()));
    const SourceEditor::Selection s = m_editor->selection(false);
    // The column is counted back from the caret after the insertion. Example: "<b></b>" typed at
    // column 10 leaves the caret at 17; with caretBack 4 it lands at 13, between the tags.
    m_editor->setCaret(s.startLine, s.startColumn - caretBack);
    m_editor->setEditorFocus();
    return true;
}

bool DocumentWindow::wrapSelection(const QString& before, const QString& after, int caretBack)
{
    const QString selected = m_editor->selectedText();
    // With no selection, before and after are inserted next to each other.
    return insertText(before + selected + after, caretBack);
}

void DocumentWindow::beginReading(Task* task)
{
    // Ends any earlier reading first, so there is only ever one bar and one task.
    endReading();
    m_reading = new TaskProgressRow(task, this);
    m_reading->setObjectName(QStringLiteral("readingBar"));
    // Index 0 puts the progress bar above the tabs.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_reading);
    m_reading->show();
    m_editor->setReadOnly(true);
    for (int tab = 1; tab < m_tabs->count(); ++tab)
        m_tabs->setTabEnabled(tab, false);
    if (m_host)
        m_host->documentStateChanged(this);
}

void DocumentWindow::endReading()
{
    if (!m_reading)
        return;
    // The member is cleared before the bar is deleted, so isReading() turns false at once.
    delete std::exchange(m_reading, nullptr);
    m_editor->setReadOnly(false);
    for (int tab = 1; tab < m_tabs->count(); ++tab)
        m_tabs->setTabEnabled(tab, true);
    if (m_host)
        m_host->documentStateChanged(this);
}

void DocumentWindow::keepMaximized()
{
    if (m_frame)
        m_frame->showMaximized();
    Messages::notice(this, QStringLiteral("Měnit velikost okna je možné jen v záložce HTML"));
}

void DocumentWindow::release()
{
    if (m_released)
        return;
    m_released = true;
    // The m_released guard lets both closeEvent and the destructor call this, while the host is
    // told only once.
    if (m_host)
        m_host->releaseDocument(this);
}

void DocumentWindow::requestQuickList(const QString& which)
{
    Q_EMIT quickListRequested(which);
}

void DocumentWindow::requestCssClasses()
{
    Q_EMIT cssClassesRequested();
}

void DocumentWindow::saveEditorSettings()
{
    Tagomat::storeEditorSettings(*m_editor);
}

void DocumentWindow::showActivePreview()
{
    m_views->showActivePreview();
}

void DocumentWindow::showBrowserPreview()
{
    m_views->showBrowserPreview();
}

bool DocumentWindow::isMaximizedInHost() const
{
    return frame()->isMaximized();
}

void DocumentWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // While another view is in front, any resize that leaves the frame unmaximized is undone.
    if (m_views && m_views->sourceLocked() && !isMaximizedInHost())
        keepMaximized();
}

void DocumentWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

void DocumentWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape that no part of the window took (its tabs) gives a reading up too.
    if (m_reading && event->key() == Qt::Key_Escape && m_reading->task()) {
        m_reading->task()->cancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    // A reading still running is given up with the window.
    if (m_reading && m_reading->task())
        m_reading->task()->cancel();
    // A close is refused while the source is locked, because the visual editor's page has not yet
    // been taken back into it.
    if (m_views->sourceLocked()) {
        Messages::notice(this,
                         QStringLiteral("Pro zavření souboru nejprve přepněte do záložky HTML"));
        event->ignore();
        return;
    }
    if (m_document->isModified()) {
        const Messages::Answer answer = Messages::ask(
            this,
            QStringLiteral("Soubor: ") + m_document->path() + QStringLiteral(" byl změněn uložit?"),
            Messages::Icon::Question, Messages::Choice::YesNoCancel, Messages::Answer::Yes);
        if (answer == Messages::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == Messages::Answer::Yes) {
            // Read before saving, since a save can give the document a name.
            const bool unnamed = m_document->isUnnamed();
            ProgramHost* program = host();
            // Without a program host the save counts as failed and the window stays open.
            const WriteResult written = program
                                            ? program->saveDocument(this, QStringLiteral("FEDI_01"))
                                            : WriteResult::Failed;
            // Saved under a new name the window stays open: the user closes it again.
            // Not written: it stays so that nothing is lost (the host said why).
            if (unnamed || written != WriteResult::Written) {
                event->ignore();
                return;
            }
        }
    }
    // Reached after a successful save, a No answer, or an unmodified document.
    release();
    event->accept();
}

} // namespace Tagomat
