#include "platform/source_editor.h"

#include "core/documents/text_codec.h"
#include "core/syntax/hot_keys.h"
#include "core/syntax/language_table.h"
#include "core/syntax/word_class.h"
#include "platform/colour_number.h"
#include "platform/find_dialog.h"
#include "platform/qscintilla.h"
#include "platform/syntax_lexer.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QCursor>
#include <QDropEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

// Scintilla's interface of a document being loaded, declared as the control's own header
// declares it (QScintilla does not install that header): the same name, outside any
// namespace, and the same functions in the same order. A piece is far below 2 GB, so a
// control that takes its length as an int reads the same.
class ILoader
{
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;
};

namespace Tagomat {

namespace {

using Sci = QsciScintillaBase;

// Margins, left to right: bookmarks (the left margin), line numbers, the divider line.
constexpr int LeftMargin = 0;
constexpr int NumberMargin = 1;
constexpr int DividerMargin = 2;
constexpr int LeftMarginWidth = 16;
constexpr int DividerWidth = 1;

constexpr int HighlightMarker = 1;
constexpr int BookmarkMarker = 2;

constexpr int SplitHandleWidth = 5;

// Changes of the text that raise textChanged. The notifications before a change are
// enough to know that one is made, and cost nothing; QScintilla answers the ones after
// a change (inserted, deleted) with an accessibility event whose character offset it
// counts from the start of the document, which takes some hundred milliseconds per
// typed character near the end of a document of 20 MB. They are asked for only while
// an assistive technology listens.
constexpr int ChangeNotifications = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE;
constexpr int AccessibleNotifications = Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT;
// Only the notifications after a change tell that it began a new undo step; while the
// undo steps are limited they are asked for, to count the steps.
constexpr int UndoStepNotifications = Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT;

// Commands of QScintilla that the hot-key table binds: their own keys are taken away,
// so that only the table decides which key runs them.
constexpr QsciCommand::Command OwnedCommands[] = {
    QsciCommand::SelectionCut,
    QsciCommand::SelectionCopy,
    QsciCommand::Paste,
    QsciCommand::Undo,
    QsciCommand::Redo,
    QsciCommand::SelectAll,
    QsciCommand::LineDelete,
    QsciCommand::SelectionDuplicate,
    QsciCommand::SelectionLowerCase,
    QsciCommand::SelectionUpperCase,
    QsciCommand::EditToggleOvertype,
};

// Commands that extend a column (block) selection from the keyboard.
constexpr QsciCommand::Command ColumnSelectionCommands[] = {
    QsciCommand::LineDownRectExtend, QsciCommand::LineUpRectExtend,
    QsciCommand::CharLeftRectExtend, QsciCommand::CharRightRectExtend,
    QsciCommand::HomeRectExtend,     QsciCommand::VCHomeRectExtend,
    QsciCommand::LineEndRectExtend,  QsciCommand::PageUpRectExtend,
    QsciCommand::PageDownRectExtend,
};

std::optional<EditorCommand> hotKeyCommand(const QKeyEvent* event)
{
    const int key = event->key();
    if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Shift || key == Qt::Key_Control ||
        key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr)
        return std::nullopt;
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                              Qt::MetaModifier | Qt::KeypadModifier);
    const HotKeyTable& table = HotKeys::instance().table();
    if (auto command = table.commandFor(QKeyCombination(modifiers, Qt::Key(key))))
        return command;
    // A key of the numeric keypad also answers to the binding of the same key elsewhere.
    if (modifiers & Qt::KeypadModifier)
        return table.commandFor(QKeyCombination(modifiers & ~Qt::KeypadModifier, Qt::Key(key)));
    return std::nullopt;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Whether the line starts with the entry as a whole word (or as the operator it is).
bool startsWithEntry(const QString& line, const QString& entry, Qt::CaseSensitivity cs)
{
    if (entry.isEmpty() || !line.startsWith(entry, cs))
        return false;
    return line.size() == entry.size() || !isWordChar(entry.back()) ||
           !isWordChar(line.at(entry.size()));
}

bool endsWithEntry(const QString& line, const QString& entry, Qt::CaseSensitivity cs)
{
    if (entry.isEmpty() || !line.endsWith(entry, cs))
        return false;
    return line.size() == entry.size() || !isWordChar(entry.front()) ||
           !isWordChar(line.at(line.size() - entry.size() - 1));
}

// QScintilla's own accessibility object also counts the characters from the start of
// the document to the caret on every repaint. Unless an assistive technology is
// listening, the editing widgets get Qt's plain widget interface instead.
// The class name is looked at before the object: the factory is asked for every object
// that gets focus, Qt WebEngine's items too, whose classes are built without run-time type
// information, so no call is made on an object that is not an editing widget.
QAccessibleInterface* plainEditorAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String("QsciScintilla") && key != QLatin1String("QsciScintillaBase"))
        return nullptr;
    if (QAccessible::isActive() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

void installPlainEditorAccessible()
{
    // Factories installed last are asked first, so this must follow QScintilla's own,
    // which it installs when the first editing widget is made.
    static const bool installed = [] {
        QAccessible::installFactory(plainEditorAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// Turns the notifications of text changes for assistive technologies on while one is
// active.
class SourceEditor::AccessibilityWatch : public QAccessible::ActivationObserver
{
public:
    explicit AccessibilityWatch(SourceEditor* editor) : m_editor(editor)
    {
        QAccessible::installActivationObserver(this);
    }
    ~AccessibilityWatch() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool) override { m_editor->updateChangeNotifications(); }

private:
    SourceEditor* m_editor;
};

SourceEditor::SourceEditor(QWidget* parent)
    : QWidget(parent), m_columns(new QSplitter(Qt::Horizontal, this)),
      m_rows(new QSplitter(Qt::Vertical))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_columns);

    // The first view, and the two views a split shows: above it and left of it. They
    // all show one document.
    m_views.push_back(makeView(m_rows));
    m_views.push_back(makeView(m_rows));
    m_views.push_back(makeView(m_columns));
    installPlainEditorAccessible();
    QsciScintilla* first = m_views[0].sci;
    m_views[1].sci->setDocument(first->document());
    m_views[2].sci->setDocument(first->document());
    m_rows->addWidget(m_views[1].sci);
    m_rows->addWidget(first);
    m_columns->addWidget(m_views[2].sci);
    m_columns->addWidget(m_rows);
    for (QSplitter* splitter : {m_rows, m_columns}) {
        splitter->setHandleWidth(SplitHandleWidth);
        splitter->setChildrenCollapsible(true);
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        splitter->handle(1)->setAutoFillBackground(true);
        // The second view starts closed: only its bar shows, to be dragged open.
        splitter->setSizes({0, 1});
    }
    for (const View& view : m_views)
        setUpView(view);
    m_current = first;
    setFocusProxy(first);

    connect(first, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                if (type & (ChangeNotifications | AccessibleNotifications))
                    noteChange();
                if ((type & Sci::SC_PERFORMED_USER) && (type & Sci::SC_STARTACTION))
                    noteUndoStep();
            });
    m_accessibility = std::make_unique<AccessibilityWatch>(this);
    updateChangeNotifications();

    // The family the font database actually gives for the system's fixed font, not its
    // alias ("monospace"): the editor stores and shows the same name.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_settings.font = QFontInfo(fixed).family();
    m_settings.fontSize = fixed.pointSizeF() > 0 ? fixed.pointSizeF() : 10;
    m_settings.language.clear();
    applyColours();
    applyOptions();
    applyFont();
}

SourceEditor::~SourceEditor() = default;

SourceEditor::View SourceEditor::makeView(QWidget* parent)
{
    View view;
    view.sci = new QsciScintilla(parent);
    view.lexer = new SyntaxLexer(view.sci);
    return view;
}

void SourceEditor::setUpView(const View& view)
{
    QsciScintilla* sci = view.sci;
    sci->setUtf8(true);
    sci->setEolMode(QsciScintilla::EolWindows);
    // No notes under lines: shown, they would cost a pass over every line whenever the
    // view takes another document.
    sci->SendScintilla(Sci::SCI_ANNOTATIONSETVISIBLE,
                       static_cast<unsigned long>(Sci::ANNOTATION_HIDDEN));

    sci->setMarginType(LeftMargin, QsciScintilla::SymbolMarginColor);
    sci->setMarginMarkerMask(LeftMargin, 1 << BookmarkMarker);
    sci->setMarginSensitivity(LeftMargin, true);
    sci->setMarginType(NumberMargin, QsciScintilla::NumberMargin);
    sci->setMarginMarkerMask(NumberMargin, 0);
    sci->setMarginType(DividerMargin, QsciScintilla::SymbolMarginColor);
    sci->setMarginMarkerMask(DividerMargin, 0);
    sci->setMarginWidth(DividerMargin, DividerWidth);
    sci->markerDefine(QsciScintilla::Background, HighlightMarker);
    sci->markerDefine(QsciScintilla::Bookmark, BookmarkMarker);

    view.lexer->setAutoIndentStyle(QsciScintilla::AiMaintain);
    sci->setLexer(view.lexer);
    view.lexer->hideHiddenStyle();

    // The document window shows its own context menu on a right click.
    sci->setContextMenuPolicy(Qt::PreventContextMenu);
    sci->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);

    for (QsciCommand::Command id : OwnedCommands) {
        if (QsciCommand* command = sci->standardCommands()->find(id)) {
            command->setKey(0);
            command->setAlternateKey(0);
        }
    }

    sci->installEventFilter(this);
    sci->viewport()->installEventFilter(this);
    connect(sci, &QsciScintilla::cursorPositionChanged, this, [this, sci] {
        if (sci == m_current)
            Q_EMIT caretMoved();
    });
    connect(sci, &QsciScintilla::selectionChanged, this, [this, sci] {
        if (sci == m_current)
            Q_EMIT selectionChanged();
    });
    connect(sci, &QsciScintillaBase::SCN_UPDATEUI, this, [this, sci](int updated) {
        updateMarginNumbers(sci);
        if (sci == m_current && (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT)))
            showCaretPartSoon();
    });
    connect(sci, &QsciScintilla::marginClicked, this, [this](int margin, int line) {
        if (margin == LeftMargin)
            toggleBookmark(line);
    });
    connect(sci, &QsciScintillaBase::SCN_CHARADDED, this, [this, sci](int ch) {
        const bool newLine = ch == '\n' || (ch == '\r' && sci->eolMode() == QsciScintilla::EolMac);
        if (newLine && m_settings.autoIndent == IndentScope)
            indentNewLine(sci);
    });
    QScrollBar* scrollBar = sci->verticalScrollBar();
    connect(scrollBar, &QScrollBar::sliderMoved, this, &SourceEditor::showLineTip);
    connect(scrollBar, &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
}

QsciScintilla* SourceEditor::view() const
{
    return m_current;
}

SourceEditor::View* SourceEditor::viewOf(const QObject* object)
{
    for (View& view : m_views) {
        if (object == view.sci || object == view.sci->viewport())
            return &view;
    }
    return nullptr;
}

void SourceEditor::updateChangeNotifications()
{
    int mask = ChangeNotifications;
    if (QAccessible::isActive())
        mask |= AccessibleNotifications;
    if (undoLimited())
        mask |= UndoStepNotifications;
    for (const View& view : m_views)
        view.sci->SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
}

void SourceEditor::noteChange()
{
    if (m_changePending)
        return;
    m_changePending = true;
    // A change made by the user is reported when the event that made it is done.
    QMetaObject::invokeMethod(this, &SourceEditor::flushChange, Qt::QueuedConnection);
}

void SourceEditor::flushChange()
{
    if (!m_changePending)
        return;
    m_changePending = false;
    updateLineNumbers();
    Q_EMIT textChanged();
}

QString SourceEditor::text() const
{
    // Read as bytes: QsciScintilla::text() decodes with QString::fromUtf8, which drops
    // a leading byte-order mark that belongs to the text.
    QsciScintilla* sci = scintilla();
    const long length = sci->SendScintilla(Sci::SCI_GETLENGTH);
    QByteArray utf8(length + 1, Qt::Uninitialized);
    sci->SendScintilla(Sci::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                       static_cast<void*>(utf8.data()));
    utf8.resize(length);
    return textFromUtf8(utf8);
}

void SourceEditor::setText(const QString& text)
{
    // The program's own replacement of the text goes through even while the user
    // may not edit it.
    QsciScintilla* sci = scintilla();
    const bool readOnly = sci->isReadOnly();
    sci->setReadOnly(false);
    setShownPart(-1, -1);
    sci->setText(text);
    sci->setReadOnly(readOnly);
    flushChange();
}

void SourceEditor::setReadOnly(bool readOnly)
{
    for (const View& v : m_views)
        v.sci->setReadOnly(readOnly);
}

bool SourceEditor::isReadOnly() const
{
    return scintilla()->isReadOnly();
}

namespace {

ILoader* sciLoader(void* loader)
{
    return static_cast<ILoader*>(loader);
}

// Positions of a document that is not made for large texts are ints.
constexpr qint64 MaxTextBytes = std::numeric_limits<int>::max() - 1;

} // namespace

SourceEditor::TextLoader::TextLoader(qint64 expectedBytes)
    : m_maker(std::make_unique<QsciScintillaBase>()), m_expected(expectedBytes),
      m_coloured(expectedBytes <= MaxColouredBytes)
{}

SourceEditor::TextLoader::~TextLoader()
{
    if (m_loader)
        sciLoader(m_loader)->Release();
}

bool SourceEditor::TextLoader::makeDocument()
{
    // Making a document takes the room for the whole text at once, which for a large file
    // is a while: it is done by the first append, on the reading thread. The message only
    // makes a new document; nothing of the control that receives it is touched, and the
    // control lives until the loader goes, on the widgets' thread.
    const auto room = static_cast<unsigned long>(std::clamp<qint64>(m_expected, 0, MaxTextBytes));
    const long options =
        m_coloured ? Sci::SC_DOCUMENTOPTION_DEFAULT : Sci::SC_DOCUMENTOPTION_STYLES_NONE;
    const auto* maker = static_cast<const QsciScintillaBase*>(m_maker.get());
    m_loader = reinterpret_cast<void*>(maker->SendScintilla(Sci::SCI_CREATELOADER, room, options));
    return m_loader != nullptr;
}

bool SourceEditor::TextLoader::append(const char* utf8, qsizetype size)
{
    if ((!m_loader && !makeDocument()) || m_bytes + size > MaxTextBytes)
        return false;
    m_bytes += size;
    return sciLoader(m_loader)->AddData(utf8, size) == Sci::SC_STATUS_OK;
}

void SourceEditor::adoptText(TextLoader& loader)
{
    // An empty text made no document yet.
    if (!loader.m_loader && !loader.makeDocument())
        return;
    void* document = sciLoader(loader.m_loader)->ConvertToDocument();
    loader.m_loader = nullptr;
    QsciScintilla* first = scintilla();
    setShownPart(-1, -1);
    // What Scintilla keeps with a document rather than a view goes over to the new one.
    const long eolMode = first->SendScintilla(Sci::SCI_GETEOLMODE);
    const bool readOnly = isReadOnly();
    // QsciScintilla's own record of the document it shows (its QsciDocument) is not told:
    // it is read only by setDocument, which this class calls only while it builds its
    // views, and when the last of the views sharing it goes, which needs it no more.
    first->SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, document);
    // The view holds the document now; the loader's own reference goes.
    first->SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, document);
    first->setUtf8(true);
    first->SendScintilla(Sci::SCI_SETEOLMODE, static_cast<unsigned long>(eolMode));
    first->setReadOnly(readOnly);
    // A view takes another document in a pass over its lines: the views of a split, closed
    // until the user drags one open, take it then.
    m_splitViewsBehind = true;
    for (const View& view : m_views)
        if (view.sci != first && view.sci->width() > 0 && view.sci->height() > 0)
            catchUpSplitViews();
    // Tabs, indentation and the undo history (none: a loaded text has nothing to undo).
    m_undoSteps = 0;
    m_countingUndoSteps = false;
    applyOptions();
    m_highlightedLine = -1;
    m_changePending = true;
    flushChange();
}

void SourceEditor::catchUpSplitViews()
{
    if (!m_splitViewsBehind)
        return;
    m_splitViewsBehind = false;
    QsciScintilla* first = scintilla();
    void* document = first->SendScintillaPtrResult(Sci::SCI_GETDOCPOINTER);
    for (const View& view : m_views) {
        if (view.sci == first)
            continue;
        view.sci->SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, document);
        view.sci->setUtf8(true);
        view.sci->setReadOnly(first->isReadOnly());
    }
}

QString SourceEditor::selectedText() const
{
    // The control is asked for the length first: QsciScintilla::selectedText() sizes
    // its buffer by the main selection alone and overruns it for several selections.
    QsciScintilla* sci = view();
    const long length = sci->SendScintilla(Sci::SCI_GETSELTEXT, 0UL, static_cast<char*>(nullptr));
    if (length <= 0)
        return {};
    // One byte more than asked: older controls count the closing NUL, newer ones not.
    QByteArray bytes(length + 1, '\0');
    sci->SendScintilla(Sci::SCI_GETSELTEXT, 0UL, bytes.data());
    bytes.truncate(qstrnlen(bytes.constData(), bytes.size()));
    return textFromUtf8(bytes);
}

bool SourceEditor::hasSelectedText() const
{
    return view()->hasSelectedText();
}

void SourceEditor::replaceSelectedText(const QString& text)
{
    uncoverSelection(view());
    view()->replaceSelectedText(text);
    flushChange();
}

namespace {

// The line of a position and its column in characters. QsciScintilla counts the column with
// one message for each character before it: seconds in a line of many megabytes, for each
// move of the caret.
void lineAndColumn(const QsciScintilla* sci, long pos, int* line, int* column)
{
    const long at = sci->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long start =
        sci->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(at));
    *line = int(at);
    *column =
        int(sci->SendScintilla(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), pos));
}

int caretLine(const QsciScintilla* sci)
{
    return int(
        sci->SendScintilla(Sci::SCI_LINEFROMPOSITION,
                           static_cast<unsigned long>(sci->SendScintilla(Sci::SCI_GETCURRENTPOS))));
}

} // namespace

SourceEditor::Selection SourceEditor::selection(bool normalised) const
{
    const long anchor = view()->SendScintilla(Sci::SCI_GETANCHOR);
    const long caretPos = view()->SendScintilla(Sci::SCI_GETCURRENTPOS);
    long from = anchor;
    long to = caretPos;
    if (normalised && from > to)
        std::swap(from, to);
    Selection s;
    lineAndColumn(view(), from, &s.startLine, &s.startColumn);
    lineAndColumn(view(), to, &s.endLine, &s.endColumn);
    return s;
}

void SourceEditor::selectAll()
{
    view()->selectAll(true);
}

void SourceEditor::setLfLineEnds(bool lfOnly)
{
    const auto mode = lfOnly ? QsciScintilla::EolUnix : QsciScintilla::EolWindows;
    for (const View& v : m_views)
        v.sci->setEolMode(mode);
}

bool SourceEditor::lfLineEnds() const
{
    return scintilla()->eolMode() == QsciScintilla::EolUnix;
}

void SourceEditor::setSelection(const Selection& selection)
{
    const int anchor = positionOf(selection.startLine, selection.startColumn);
    const int caretPos = positionOf(selection.endLine, selection.endColumn);
    view()->SendScintilla(Sci::SCI_SETSEL, anchor, caretPos);
}

int SourceEditor::positionOf(int line, int column) const
{
    QsciScintilla* sci = view();
    line = std::clamp(line, 0, std::max(0, sci->lines() - 1));
    const int lineEnd = int(sci->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line));
    const int lineStart = int(sci->SendScintilla(Sci::SCI_POSITIONFROMLINE, line));
    if (column <= 0)
        return lineStart;
    // Counted by the control itself (QsciScintilla steps with one message per character);
    // past the end of the text it answers 0.
    const int pos = int(sci->SendScintilla(Sci::SCI_POSITIONRELATIVE,
                                           static_cast<unsigned long>(lineStart), column));
    return pos <= lineStart ? lineEnd : std::min(pos, lineEnd);
}

void SourceEditor::setCaret(int line, int column)
{
    QsciScintilla* sci = view();
    const int pos = positionOf(line, column);
    // Scrolling to the caret, and remembering its place across the line for the keys
    // up and down, lay out its whole line: a line of many megabytes takes seconds, and
    // the first paint lays it out once more. At the start of a line on screen, with the
    // view not scrolled sideways, the caret shows already; its place across is taken at
    // the next key, when the paint has laid the line out.
    const long first = sci->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long shown = sci->SendScintilla(Sci::SCI_LINESONSCREEN);
    const bool atShownLineStart = pos == sci->SendScintilla(Sci::SCI_POSITIONFROMLINE, line) &&
                                  line >= first && line < first + std::max(1L, shown) &&
                                  sci->SendScintilla(Sci::SCI_GETXOFFSET) == 0 &&
                                  sci->SendScintilla(Sci::SCI_GETWRAPMODE) == Sci::SC_WRAP_NONE;
    if (atShownLineStart) {
        sci->SendScintilla(Sci::SCI_SETEMPTYSELECTION, pos);
        m_caretXPendingIn = sci;
    } else {
        sci->SendScintilla(Sci::SCI_GOTOPOS, pos);
        m_caretXPendingIn = nullptr;
    }
    Q_EMIT caretMoved();
}

void SourceEditor::showCaretPartSoon()
{
    // After the event that moved the caret: the control may be painting.
    if (m_shownPartCheckQueued)
        return;
    m_shownPartCheckQueued = true;
    QMetaObject::invokeMethod(this, &SourceEditor::showCaretPart, Qt::QueuedConnection);
}

void SourceEditor::showCaretPart()
{
    m_shownPartCheckQueued = false;
    QsciScintilla* sci = view();
    if (sci->SendScintilla(Sci::SCI_GETDOCUMENTOPTIONS) & Sci::SC_DOCUMENTOPTION_STYLES_NONE)
        return;
    const long caretPos = sci->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const auto line = static_cast<unsigned long>(
        sci->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caretPos)));
    const long lineStart = sci->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long lineEnd = sci->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
    const long nextLine = line + 1 < static_cast<unsigned long>(sci->lines())
                              ? sci->SendScintilla(Sci::SCI_POSITIONFROMLINE, line + 1)
                              : sci->SendScintilla(Sci::SCI_GETLENGTH);
    if (nextLine - lineStart <= SyntaxLexer::LongLineBytes)
        return;
    // The part drawn of the caret's line: the one set when it lies there, else the start.
    const bool setHere = m_shownPartFrom >= lineStart && m_shownPartFrom < nextLine;
    const long from = setHere ? m_shownPartFrom : lineStart;
    const long to = setHere ? m_shownPartTo : lineStart + SyntaxLexer::ShownBytes;
    // The caret stays some way inside the part, so that the keys and the screen around it
    // find text drawn; at the line's own start or end the part ends with the line.
    constexpr long Margin = SyntaxLexer::ShownBytes / 8;
    if (caretPos >= (from <= lineStart ? lineStart : from + Margin) &&
        caretPos <= (to >= lineEnd ? lineEnd : to - Margin))
        return;
    long partTo = std::min(nextLine, caretPos + SyntaxLexer::ShownBytes / 2);
    const long partFrom = std::max(lineStart, partTo - SyntaxLexer::ShownBytes);
    partTo = std::min(nextLine, partFrom + SyntaxLexer::ShownBytes);
    setShownPart(partFrom, partTo);
    // The line is coloured again with the new part (the text after it is coloured again
    // when it is shown, as after an edit), and the caret is brought into view with it.
    sci->SendScintilla(Sci::SCI_COLOURISE, static_cast<unsigned long>(lineStart), nextLine);
    sci->SendScintilla(Sci::SCI_SCROLLCARET);
}

void SourceEditor::setShownPart(long from, long to)
{
    m_shownPartFrom = from;
    m_shownPartTo = to;
    for (const View& view : m_views)
        view.lexer->setShownPart(from, to);
}

bool SourceEditor::hidesText() const
{
    return std::any_of(m_views.begin(), m_views.end(),
                       [](const View& view) { return view.lexer->hidesText(); });
}

// Scintilla takes text of an invisible style for protected: it does not delete a selection
// that reaches into it (typing over it, Delete, Cut, a paste, a replacement), and for a
// replacement inserts the new text beside the old. Before any edit of such a range the text
// in it gets a drawn style again, and its colours are redone from its start when it is
// next shown, the parts of long lines hidden again as they are.
void SourceEditor::uncover(QsciScintilla* sci, long from, long to)
{
    if (from >= to || !hidesText())
        return;
    const auto start = static_cast<unsigned long>(from);
    sci->SendScintilla(Sci::SCI_STARTSTYLING, start, 0L);
    sci->SendScintilla(Sci::SCI_SETSTYLING, static_cast<unsigned long>(to - from),
                       static_cast<long>(styleNumber(WordClass::Text)));
    sci->SendScintilla(Sci::SCI_STARTSTYLING, start, 0L);
}

void SourceEditor::uncoverSelection(QsciScintilla* sci)
{
    if (!hidesText())
        return;
    long from = std::numeric_limits<long>::max();
    long to = -1;
    const long count = sci->SendScintilla(Sci::SCI_GETSELECTIONS);
    for (long i = 0; i < count; ++i) {
        const auto n = static_cast<unsigned long>(i);
        from = std::min(from, sci->SendScintilla(Sci::SCI_GETSELECTIONNSTART, n));
        to = std::max(to, sci->SendScintilla(Sci::SCI_GETSELECTIONNEND, n));
    }
    uncover(sci, from, to);
}

void SourceEditor::uncoverForKey(QsciScintilla* sci, const QKeyEvent* key)
{
    if (!hidesText())
        return;
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QsciCommand* command = sci->standardCommands()->boundTo(key->key() | int(modifiers));
    const long caretPos = sci->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const auto caretLine = static_cast<unsigned long>(
        sci->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caretPos)));
    switch (command ? command->command() : QsciCommand::Command(0)) {
    case QsciCommand::DeleteLineLeft:
        uncover(sci, sci->SendScintilla(Sci::SCI_POSITIONFROMLINE, caretLine), caretPos);
        break;
    case QsciCommand::DeleteLineRight:
        uncover(sci, caretPos, sci->SendScintilla(Sci::SCI_GETLINEENDPOSITION, caretLine));
        break;
    case QsciCommand::LineCut: {
        // The lines of the selection, whole.
        const long first = sci->SendScintilla(
            Sci::SCI_LINEFROMPOSITION,
            static_cast<unsigned long>(sci->SendScintilla(Sci::SCI_GETSELECTIONSTART)));
        const long last = sci->SendScintilla(
            Sci::SCI_LINEFROMPOSITION,
            static_cast<unsigned long>(sci->SendScintilla(Sci::SCI_GETSELECTIONEND)));
        const long end = last + 1 < sci->lines()
                             ? sci->SendScintilla(Sci::SCI_POSITIONFROMLINE,
                                                  static_cast<unsigned long>(last + 1))
                             : sci->SendScintilla(Sci::SCI_GETLENGTH);
        uncover(sci,
                sci->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first)),
                end);
        break;
    }
    case QsciCommand::DeleteBack:
    case QsciCommand::DeleteBackNotLine:
    case QsciCommand::Delete:
    case QsciCommand::DeleteWordLeft:
    case QsciCommand::DeleteWordRight:
    case QsciCommand::DeleteWordRightEnd: {
        // The character beside the caret, hidden only until the part drawn follows a caret
        // just moved.
        const bool back = command->command() == QsciCommand::DeleteBack ||
                          command->command() == QsciCommand::DeleteBackNotLine ||
                          command->command() == QsciCommand::DeleteWordLeft;
        const long beside = back ? caretPos - 1 : caretPos;
        if (beside >= 0 &&
            sci->SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(beside)) ==
                SyntaxLexer::HiddenStyle)
            uncover(sci, std::max(0L, caretPos - 4),
                    std::min(sci->SendScintilla(Sci::SCI_GETLENGTH), caretPos + 4));
        uncoverSelection(sci);
        break;
    }
    case QsciCommand::Newline:
    case QsciCommand::Tab:
    case QsciCommand::Backtab:
    case QsciCommand::Paste:
    case QsciCommand::SelectionCut:
        // Keys that replace the selection.
        uncoverSelection(sci);
        break;
    default: {
        // Text typed replaces the selection.
        const QString text = key->text();
        if (!command && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
            !text.isEmpty() && text.front().isPrint())
            uncoverSelection(sci);
        break;
    }
    }
}

void SourceEditor::caret(int* line, int* column) const
{
    lineAndColumn(view(), view()->SendScintilla(Sci::SCI_GETCURRENTPOS), line, column);
}

int SourceEditor::lineCount() const
{
    return scintilla()->lines();
}

void SourceEditor::setHighlightedLine(int line)
{
    QsciScintilla* sci = scintilla();
    sci->markerDeleteAll(HighlightMarker);
    m_highlightedLine = -1;
    if (line >= 1 && line <= sci->lines()) {
        sci->markerAdd(line - 1, HighlightMarker);
        m_highlightedLine = line;
    }
}

bool SourceEditor::isOverwriteMode() const
{
    return view()->overwriteMode();
}

QList<int> SourceEditor::bookmarks() const
{
    QList<int> lines;
    QsciScintilla* sci = scintilla();
    int line = sci->markerFindNext(0, 1 << BookmarkMarker);
    while (line >= 0) {
        lines << line;
        line = sci->markerFindNext(line + 1, 1 << BookmarkMarker);
    }
    return lines;
}

void SourceEditor::toggleBookmark(int line)
{
    QsciScintilla* sci = scintilla();
    if (line < 0 || line >= sci->lines())
        return;
    if (sci->markersAtLine(line) & (1 << BookmarkMarker))
        sci->markerDelete(line, BookmarkMarker);
    else
        sci->markerAdd(line, BookmarkMarker);
}

void SourceEditor::showFindDialog()
{
    FindDialog::show(this, false);
}

void SourceEditor::showReplaceDialog()
{
    FindDialog::show(this, true);
}

bool SourceEditor::find(const QString& what, bool caseSensitive, bool wholeWord, bool forward)
{
    m_findText = what;
    m_findCase = caseSensitive;
    m_findWholeWord = wholeWord;
    if (what.isEmpty())
        return false;
    QsciScintilla* sci = view();
    if (forward)
        return sci->findFirst(what, false, caseSensitive, wholeWord, true, true);
    // Backwards from the start of the selection, so the current match is skipped. The search
    // starts at the caret, put there (QsciScintilla would find a line and column given with
    // one message for each character before it); nothing found, the selection stays.
    const long anchor = sci->SendScintilla(Sci::SCI_GETANCHOR);
    const long caretPos = sci->SendScintilla(Sci::SCI_GETCURRENTPOS);
    sci->SendScintilla(Sci::SCI_SETCURRENTPOS,
                       static_cast<unsigned long>(std::min(anchor, caretPos)));
    const bool found = sci->findFirst(what, false, caseSensitive, wholeWord, true, false);
    if (!found)
        sci->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caretPos);
    return found;
}

bool SourceEditor::findNext()
{
    return find(m_findText, m_findCase, m_findWholeWord, true);
}

bool SourceEditor::findPrevious()
{
    return find(m_findText, m_findCase, m_findWholeWord, false);
}

bool SourceEditor::replaceCurrent(const QString& what, const QString& with, bool caseSensitive)
{
    const QString selected = view()->selectedText();
    if (what.isEmpty() ||
        selected.compare(what, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) != 0)
        return false;
    uncoverSelection(view());
    view()->replaceSelectedText(with);
    flushChange();
    return true;
}

int SourceEditor::replaceAll(const QString& what, const QString& with, bool caseSensitive,
                             bool wholeWord)
{
    m_findText = what;
    m_findCase = caseSensitive;
    m_findWholeWord = wholeWord;
    if (what.isEmpty())
        return 0;
    QsciScintilla* sci = view();
    // Each match is replaced where it was found, forward from the start and without
    // wrapping, so that a replacement that contains the searched text is never searched
    // again. The replacement goes through the target, not the selection: it neither
    // scrolls nor lays the line out for each match, and text not drawn (the hidden part of
    // a long line) is replaced as any other.
    const QByteArray needle = what.toUtf8();
    const QByteArray replacement = with.toUtf8();
    const long flags =
        (caseSensitive ? Sci::SCFIND_MATCHCASE : 0) | (wholeWord ? Sci::SCFIND_WHOLEWORD : 0);
    sci->SendScintilla(Sci::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
    int count = 0;
    long from = 0;
    sci->beginUndoAction();
    for (;;) {
        sci->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from),
                           sci->SendScintilla(Sci::SCI_GETLENGTH));
        if (sci->SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(needle.size()),
                               needle.constData()) < 0)
            break;
        sci->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(replacement.size()),
                           replacement.constData());
        from = sci->SendScintilla(Sci::SCI_GETTARGETEND);
        ++count;
    }
    sci->endUndoAction();
    if (count > 0) {
        // The caret after the last replacement, as after a replacement by hand.
        sci->SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(from));
        sci->SendScintilla(Sci::SCI_SCROLLCARET);
    }
    flushChange();
    return count;
}

bool SourceEditor::goToLine(int line)
{
    QsciScintilla* sci = view();
    if (line < 1 || line > sci->lines())
        return false;
    sci->setCursorPosition(line - 1, 0);
    sci->ensureLineVisible(line - 1);
    return true;
}

void SourceEditor::setCommandRunner(CommandRunner runner)
{
    m_commandRunner = std::move(runner);
}

void SourceEditor::runCommand(EditorCommand command)
{
    QsciScintilla* sci = view();
    const int line = caretLine(sci);
    const int bookmarkMask = 1 << BookmarkMarker;
    switch (command) {
    case EditorCommand::Cut:
        cut();
        break;
    case EditorCommand::Copy:
        copy();
        break;
    case EditorCommand::Paste:
        paste();
        break;
    case EditorCommand::Undo:
        undo();
        break;
    case EditorCommand::Redo:
        redo();
        break;
    case EditorCommand::SelectAll:
        selectAll();
        break;
    case EditorCommand::Find:
        showFindDialog();
        break;
    case EditorCommand::FindNext:
        findNext();
        break;
    case EditorCommand::FindPrevious:
        findPrevious();
        break;
    case EditorCommand::Replace:
        showReplaceDialog();
        break;
    case EditorCommand::GoToLine:
        Q_EMIT goToLineRequested();
        break;
    case EditorCommand::DeleteLine:
        sci->SendScintilla(Sci::SCI_LINEDELETE);
        break;
    case EditorCommand::DuplicateLine:
        sci->SendScintilla(Sci::SCI_SELECTIONDUPLICATE);
        break;
    case EditorCommand::LowerCase:
        sci->SendScintilla(Sci::SCI_LOWERCASE);
        break;
    case EditorCommand::UpperCase:
        sci->SendScintilla(Sci::SCI_UPPERCASE);
        break;
    case EditorCommand::ToggleOvertype:
        sci->SendScintilla(Sci::SCI_EDITTOGGLEOVERTYPE);
        break;
    case EditorCommand::ToggleBookmark:
        toggleBookmark(line);
        break;
    case EditorCommand::NextBookmark: {
        // Round the end of the document to the first bookmark.
        int next = sci->markerFindNext(line + 1, bookmarkMask);
        if (next < 0)
            next = sci->markerFindNext(0, bookmarkMask);
        if (next >= 0)
            goToLine(next + 1);
        break;
    }
    case EditorCommand::PreviousBookmark: {
        int previous = line > 0 ? sci->markerFindPrevious(line - 1, bookmarkMask) : -1;
        if (previous < 0)
            previous = sci->markerFindPrevious(sci->lines() - 1, bookmarkMask);
        if (previous >= 0)
            goToLine(previous + 1);
        break;
    }
    case EditorCommand::ClearBookmarks:
        sci->markerDeleteAll(BookmarkMarker);
        break;
    }
    flushChange();
}

void SourceEditor::cut()
{
    uncoverSelection(view());
    view()->cut();
    flushChange();
}

void SourceEditor::copy()
{
    view()->copy();
}

void SourceEditor::paste()
{
    uncoverSelection(view());
    view()->paste();
    flushChange();
}

void SourceEditor::undo()
{
    if (!isUndoAvailable())
        return;
    view()->undo();
    if (undoLimited())
        --m_undoSteps;
    flushChange();
}

void SourceEditor::redo()
{
    if (!view()->isRedoAvailable())
        return;
    view()->redo();
    if (undoLimited())
        m_undoSteps = std::min(m_undoSteps + 1, m_settings.undoLimit);
    flushChange();
}

bool SourceEditor::isUndoAvailable() const
{
    return scintilla()->isUndoAvailable() && (!undoLimited() || m_undoSteps > 0);
}

void SourceEditor::clearUndoHistory()
{
    scintilla()->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    m_undoSteps = 0;
}

void SourceEditor::noteUndoStep()
{
    // QScintilla keeps every step; the limit is kept by letting undo reach only the
    // newest ones.
    if (undoLimited())
        m_undoSteps = std::min(m_undoSteps + 1, m_settings.undoLimit);
}

SourceEditor::Font SourceEditor::editorFont() const
{
    return Font{m_settings.font, m_settings.fontSize, m_settings.bold, m_settings.italic,
                m_characterSet};
}

void SourceEditor::setEditorFont(const Font& font)
{
    m_settings.font = font.name;
    m_settings.fontSize = font.size > 0 ? font.size : 10;
    m_settings.bold = font.bold;
    m_settings.italic = font.italic;
    m_characterSet = font.characterSet;
    applyFont();
}

void SourceEditor::setCharacterSet(int characterSet)
{
    m_characterSet = characterSet;
    applyFont();
}

void SourceEditor::applyFont()
{
    QFont font(m_settings.font);
    font.setPointSizeF(m_settings.fontSize > 0 ? m_settings.fontSize : 10);
    font.setBold(m_settings.bold);
    font.setItalic(m_settings.italic);
    for (const View& view : m_views) {
        view.lexer->setEditorFont(font);
        view.lexer->hideHiddenStyle();
        view.sci->setMarginsFont(font);
        if (m_characterSet != 0) {
            for (int style = 0; style < WordClassCount; ++style)
                view.sci->SendScintilla(Sci::SCI_STYLESETCHARACTERSET, style, m_characterSet);
            view.sci->SendScintilla(Sci::SCI_STYLESETCHARACTERSET, Sci::STYLE_DEFAULT,
                                    m_characterSet);
        }
    }
    m_numberDigits = 0; // the width of the line numbers follows the font
    updateLineNumbers();
}

int SourceEditor::colour(int item) const
{
    return item >= 0 && item < ColourCount ? m_settings.colours[item] : OwnColour;
}

void SourceEditor::setColour(int item, int colourNumber)
{
    if (item < 0 || item >= ColourCount)
        return;
    m_settings.colours[item] = colourNumber;
    applyColours();
}

void SourceEditor::applyColours()
{
    auto shown = [this](ColourItem item) {
        return colourFromNumber(shownColour(m_settings.colours, item));
    };
    for (const View& view : m_views) {
        QsciScintilla* sci = view.sci;
        view.lexer->setColours(m_settings.colours);
        view.lexer->hideHiddenStyle();
        sci->SendScintilla(Sci::SCI_STYLESETBACK, Sci::STYLE_DEFAULT, shown(ColourItem::Window));
        sci->SendScintilla(Sci::SCI_STYLESETFORE, Sci::STYLE_DEFAULT, shown(ColourItem::Text));
        sci->setCaretForegroundColor(shown(ColourItem::Text));
        sci->setMarginBackgroundColor(LeftMargin, shown(ColourItem::Left));
        sci->setMarginsForegroundColor(shown(ColourItem::LineNum));
        sci->setMarginsBackgroundColor(shown(ColourItem::LineNumBk));
        sci->setMarginBackgroundColor(DividerMargin, shown(ColourItem::VDivider));
        sci->setMarkerBackgroundColor(shown(ColourItem::Highlight), HighlightMarker);
        sci->setMarkerForegroundColor(shown(ColourItem::Bookmark), BookmarkMarker);
        sci->setMarkerBackgroundColor(shown(ColourItem::BookmarkBk), BookmarkMarker);
    }
    // The bars of a split editor: the one above the text is horizontal.
    const std::pair<QSplitter*, ColourItem> bars[] = {{m_rows, ColourItem::Divider},
                                                      {m_columns, ColourItem::VDivider}};
    for (const auto& [splitter, item] : bars) {
        QWidget* handle = splitter->handle(1);
        QPalette palette = handle->palette();
        palette.setColor(QPalette::Window, shown(item));
        handle->setPalette(palette);
    }
}

EditorSettings SourceEditor::settings() const
{
    EditorSettings s = m_settings;
    const QsciScintilla* sci = scintilla();
    s.language = language();
    s.syntaxColouring = colouringEnabled();
    s.tabWidth = sci->tabWidth();
    s.tabsAsSpaces = !sci->indentationsUseTabs();
    s.horizontalScrollBar = sci->SendScintilla(Sci::SCI_GETHSCROLLBAR) != 0;
    s.verticalScrollBar = sci->SendScintilla(Sci::SCI_GETVSCROLLBAR) != 0;
    return s;
}

void SourceEditor::applySettings(const EditorSettings& settings)
{
    const QString font = settings.font.isEmpty() ? m_settings.font : settings.font;
    m_settings = settings;
    m_settings.font = font;
    m_settings.language.clear(); // the language lives in the lexers
    applyColours();
    applyOptions();
    applyFont();
}

void SourceEditor::applyOptions()
{
    for (const View& view : m_views)
        applyOptions(view);
    QsciScintilla* sci = scintilla();
    // A limit of 0 steps keeps no undo history; a positive limit lets undo reach that
    // many of the newest steps (counted from now on, and at most those already made);
    // -1 keeps all of them.
    const bool undo = m_settings.undoLimit != 0;
    if (!undo)
        sci->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    sci->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, static_cast<unsigned long>(undo));
    if (!undoLimited())
        m_undoSteps = 0;
    else if (m_countingUndoSteps)
        m_undoSteps = std::min(m_undoSteps, m_settings.undoLimit);
    else
        m_undoSteps = sci->isUndoAvailable() ? m_settings.undoLimit : 0;
    m_countingUndoSteps = undoLimited();
    updateChangeNotifications();
    applySplitting();
    m_numberDigits = 0;
    updateLineNumbers();
}

void SourceEditor::applyOptions(const View& view)
{
    QsciScintilla* sci = view.sci;
    const EditorSettings& s = m_settings;
    sci->SendScintilla(Sci::SCI_SETVIRTUALSPACEOPTIONS,
                       s.selectionBounds
                           ? Sci::SCVS_NONE
                           : Sci::SCVS_RECTANGULARSELECTION | Sci::SCVS_USERACCESSIBLE);
    sci->setMarginWidth(LeftMargin, s.leftMargin ? LeftMarginWidth : 0);
    view.lexer->setColouringEnabled(s.syntaxColouring);
    sci->SendScintilla(Sci::SCI_SETHSCROLLBAR, static_cast<unsigned long>(s.horizontalScrollBar));
    sci->SendScintilla(Sci::SCI_SETVSCROLLBAR, static_cast<unsigned long>(s.verticalScrollBar));
    sci->setAcceptDrops(s.dragAndDrop);
    sci->viewport()->setAcceptDrops(s.dragAndDrop);

    // Column selection from the keyboard: the commands keep their own keys while it is
    // allowed, and have none while it is not. Their keys are the same in every view.
    static const auto columnKeys = [sci] {
        std::vector<std::pair<int, int>> keys;
        for (QsciCommand::Command id : ColumnSelectionCommands) {
            const QsciCommand* command = sci->standardCommands()->find(id);
            keys.emplace_back(command ? command->key() : 0, command ? command->alternateKey() : 0);
        }
        return keys;
    }();
    for (std::size_t i = 0; i < std::size(ColumnSelectionCommands); ++i) {
        if (QsciCommand* command = sci->standardCommands()->find(ColumnSelectionCommands[i])) {
            command->setKey(s.columnSelection ? columnKeys[i].first : 0);
            command->setAlternateKey(s.columnSelection ? columnKeys[i].second : 0);
        }
    }

    sci->setIndentationsUseTabs(!s.tabsAsSpaces);
    sci->setTabWidth(s.tabWidth);
    sci->setIndentationWidth(0); // one level of indentation is one tab width
    sci->setAutoIndent(s.autoIndent == IndentPreviousLine);
}

void SourceEditor::applySplitting()
{
    const std::pair<QSplitter*, bool> splits[] = {{m_rows, m_settings.horizontalSplit},
                                                  {m_columns, m_settings.verticalSplit}};
    for (const auto& [splitter, allowed] : splits) {
        QWidget* pane = splitter->widget(0);
        if (allowed && pane->isHidden()) {
            pane->show();
            splitter->setSizes({0, 1});
        } else if (!allowed && !pane->isHidden()) {
            pane->hide();
            if (viewOf(pane) && m_current == pane)
                m_current = scintilla();
        }
    }
}

QString SourceEditor::language() const
{
    return m_views.front().lexer->languageName();
}

void SourceEditor::setLanguage(const QString& name)
{
    const QString before = language();
    for (const View& view : m_views)
        view.lexer->setLanguage(name);
    m_scopeOpeners.clear();
    m_scopeClosers.clear();
    if (const auto definition = LanguageTable::instance().copy(name)) {
        m_scopeOpeners = wordListEntries(definition->scopeOpeners);
        m_scopeClosers = wordListEntries(definition->scopeClosers);
        m_scopeCase = definition->caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    }
    if (language() != before)
        Q_EMIT languageChanged(language());
}

bool SourceEditor::colouringEnabled() const
{
    return m_views.front().lexer->colouringEnabled();
}

void SourceEditor::setColouringEnabled(bool enabled)
{
    m_settings.syntaxColouring = enabled;
    for (const View& view : m_views)
        view.lexer->setColouringEnabled(enabled);
}

int SourceEditor::numberRadix() const
{
    const int style = m_settings.lineNumberStyle;
    return style == Binary || style == Octal || style == Hexadecimal ? style : 10;
}

QString SourceEditor::lineNumberText(int line) const
{
    return QString::number(qint64(m_settings.firstLineNumber) + line, numberRadix()).toUpper();
}

void SourceEditor::updateLineNumbers()
{
    const bool decimalFromOne = numberRadix() == 10 && m_settings.firstLineNumber == 1;
    const int last = std::max(0, lineCount() - 1);
    const int digits =
        std::max<int>({3, int(lineNumberText(0).size()), int(lineNumberText(last).size())});
    // Only a new number of digits changes the margin: typing costs nothing here.
    if (digits == m_numberDigits)
        return;
    m_numberDigits = digits;
    for (const View& view : m_views) {
        QsciScintilla* sci = view.sci;
        if (!m_settings.lineNumbers) {
            sci->setMarginWidth(NumberMargin, 0);
            continue;
        }
        // Scintilla numbers decimally from 1; other numbers are written for the lines
        // in view.
        const auto type =
            decimalFromOne ? QsciScintilla::NumberMargin : QsciScintilla::TextMarginRightJustified;
        if (sci->marginType(NumberMargin) != type) {
            sci->setMarginType(NumberMargin, type);
            sci->clearMarginText();
        }
        const QByteArray widest(digits + 1, '9');
        const auto width =
            sci->SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, widest.constData());
        sci->setMarginWidth(NumberMargin, int(width));
        updateMarginNumbers(sci);
    }
}

void SourceEditor::updateMarginNumbers(QsciScintilla* sci)
{
    if (!m_settings.lineNumbers ||
        sci->marginType(NumberMargin) != QsciScintilla::TextMarginRightJustified)
        return;
    const int first = sci->firstVisibleLine();
    const int count = int(sci->SendScintilla(Sci::SCI_LINESONSCREEN)) + 1;
    const int end = std::min(sci->lines(), first + count);
    QByteArray current;
    for (int line = first; line < end; ++line) {
        const QByteArray text = lineNumberText(line).toLatin1();
        // Writing a margin text redraws; the same text is not written again, so that
        // the redraw asks for no further update.
        const auto at = static_cast<unsigned long>(line);
        const long length = sci->SendScintilla(Sci::SCI_MARGINGETTEXT, at, 0L);
        current.resize(length + 1);
        sci->SendScintilla(Sci::SCI_MARGINGETTEXT, at, static_cast<void*>(current.data()));
        current.resize(length);
        if (current != text)
            sci->setMarginText(line, QString::fromLatin1(text), Sci::STYLE_LINENUMBER);
    }
}

void SourceEditor::showLineTip(int firstLine)
{
    if (!m_settings.lineNumberTips)
        return;
    QToolTip::showText(QCursor::pos(), QStringLiteral("Řádek %1").arg(lineNumberText(firstLine)));
}

bool SourceEditor::opensScope(const QString& line) const
{
    for (const QString& closer : m_scopeClosers) {
        if (startsWithEntry(line, closer, m_scopeCase))
            return false;
    }
    for (const QString& opener : m_scopeOpeners) {
        if (startsWithEntry(line, opener, m_scopeCase) || endsWithEntry(line, opener, m_scopeCase))
            return true;
    }
    return false;
}

void SourceEditor::indentNewLine(QsciScintilla* sci)
{
    const int line = caretLine(sci);
    if (line == 0)
        return;
    int indent = sci->indentation(line - 1);
    if (opensScope(sci->text(line - 1).trimmed()))
        indent += sci->tabWidth();
    sci->setIndentation(line, indent);
    sci->SendScintilla(Sci::SCI_GOTOPOS, sci->SendScintilla(Sci::SCI_GETLINEINDENTPOSITION, line));
}

QWidget* SourceEditor::keyTarget() const
{
    return scintilla();
}

QWidget* SourceEditor::mouseTarget() const
{
    return scintilla()->viewport();
}

void SourceEditor::setEditorFocus()
{
    view()->setFocus(Qt::OtherFocusReason);
}

bool SourceEditor::hasEditorFocus() const
{
    return std::any_of(m_views.begin(), m_views.end(),
                       [](const View& view) { return view.sci->hasFocus(); });
}

bool SourceEditor::handleKey(View& view, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // A hot key of the editor wins over the shortcuts of the windows around it.
        if (hotKeyCommand(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    m_current = view.sci;
    bool consumed = false;
    Q_EMIT keyDown(key->key(), key->modifiers(), &consumed);
    if (consumed)
        return true;
    if (const auto command = hotKeyCommand(key)) {
        if (m_commandRunner)
            m_commandRunner(*command);
        else
            runCommand(*command);
        return true;
    }
    return false;
}

bool SourceEditor::handleMouse(View& view, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress && !m_resending)
        Q_EMIT mouseDown(mouse->button());
    if (!(mouse->buttons() & Qt::LeftButton))
        return false;

    // Without column selection, Alt with the mouse selects as the mouse alone does.
    if (!m_settings.columnSelection && (mouse->modifiers() & Qt::AltModifier) && !m_resending) {
        QMouseEvent plain(mouse->type(), mouse->position(), mouse->globalPosition(),
                          mouse->button(), mouse->buttons(), mouse->modifiers() & ~Qt::AltModifier,
                          mouse->pointingDevice());
        m_resending = true;
        QCoreApplication::sendEvent(view.sci->viewport(), &plain);
        m_resending = false;
        return true;
    }
    // Without drag and drop, a press inside the selection starts a new selection
    // instead of dragging the selected text.
    if (event->type() == QEvent::MouseButtonPress && !m_settings.dragAndDrop &&
        !(mouse->modifiers() & Qt::ShiftModifier)) {
        QsciScintilla* sci = view.sci;
        const QPoint at = mouse->position().toPoint();
        const long pos = sci->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
        const long start = sci->SendScintilla(Sci::SCI_GETSELECTIONSTART);
        const long end = sci->SendScintilla(Sci::SCI_GETSELECTIONEND);
        if (pos >= 0 && start != end && pos >= start && pos <= end)
            sci->SendScintilla(Sci::SCI_SETEMPTYSELECTION, pos);
    }
    return false;
}

QStringList SourceEditor::localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

bool SourceEditor::eventFilter(QObject* watched, QEvent* event)
{
    View* view = viewOf(watched);
    if (!view)
        return QWidget::eventFilter(watched, event);
    const bool onEditor = watched == view->sci;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Files dragged from a file manager are opened, not pasted as their addresses;
        // text dragged inside the editor goes on as the editor's drag option says.
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = localFiles(drop->mimeData());
        if (files.isEmpty()) {
            // Text moved inside the editor leaves its place.
            if (event->type() == QEvent::Drop)
                uncoverSelection(view->sci);
            break;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            Q_EMIT filesDropped(files);
        return true;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (onEditor && event->type() == QEvent::KeyPress && m_caretXPendingIn == view->sci) {
            m_caretXPendingIn = nullptr;
            view->sci->SendScintilla(Sci::SCI_CHOOSECARETX);
        }
        if (onEditor && handleKey(*view, event))
            return true;
        if (onEditor && event->type() == QEvent::KeyPress)
            uncoverForKey(view->sci, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::InputMethod:
        if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            uncoverSelection(view->sci);
        break;
    case QEvent::Resize:
        // A split view dragged open shows the document the main view shows.
        if (onEditor && m_splitViewsBehind && view->sci != scintilla() &&
            !static_cast<QResizeEvent*>(event)->size().isEmpty())
            catchUpSplitViews();
        break;
    case QEvent::FocusIn:
        // A closed split view (no width or height) can still be reached by the focus
        // chain; the focus then goes back to the main view, which stays the current one.
        if (onEditor) {
            if (view->sci->width() > 0 && view->sci->height() > 0)
                m_current = view->sci;
            else if (view->sci != scintilla())
                scintilla()->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (!onEditor) {
            if (event->type() == QEvent::MouseButtonPress)
                m_current = view->sci;
            if (handleMouse(*view, event))
                return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Tagomat
