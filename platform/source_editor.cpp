#include "platform/source_editor.h"

#include "platform/find_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

namespace Tagomat {

namespace {

constexpr int HighlightMarker = 1;

QColor fromColourNumber(int n)
{
    return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
}

// The control's own colours, used for items set to -1.
QColor ownColour(int item)
{
    switch (item) {
    case SourceEditor::Window:
    case SourceEditor::TextBk:
        return QColor(Qt::white);
    case SourceEditor::Left:
    case SourceEditor::LineNumberBk:
        return QColor(0xF0, 0xF0, 0xF0);
    case SourceEditor::LineNumber:
        return QColor(0x80, 0x80, 0x80);
    case SourceEditor::Highlight:
        return QColor(0xFF, 0xFF, 0xC0);
    default:
        return QColor(Qt::black);
    }
}

// QScintilla's accessibility object counts the characters from the start of the
// document on every change and every repaint, which makes typing near the end of a
// large file take hundreds of milliseconds. Unless an assistive technology is
// listening, the editing widget gets Qt's plain widget interface instead.
QAccessibleInterface* plainEditorAccessible(const QString& key, QObject* object)
{
    if (QAccessible::isActive() || !object->isWidgetType())
        return nullptr;
    if (key != QLatin1String("QsciScintilla") && key != QLatin1String("QsciScintillaBase"))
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

SourceEditor::SourceEditor(QWidget* parent) : QWidget(parent), m_sci(new QsciScintilla(this))
{
    installPlainEditorAccessible();
    m_colours.fill(-1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sci);
    setFocusProxy(m_sci);

    m_sci->setUtf8(true);
    m_sci->setEolMode(QsciScintilla::EolWindows);
    m_sci->setMarginType(0, QsciScintilla::NumberMargin);
    m_sci->setMarginLineNumbers(0, true);
    m_sci->setMarginWidth(0, QStringLiteral("000000"));
    m_sci->setMarginWidth(1, 0);
    m_sci->markerDefine(QsciScintilla::Background, HighlightMarker);
    // The document window shows its own context menu on a right click.
    m_sci->setContextMenuPolicy(Qt::PreventContextMenu);
    m_sci->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_font.name = fixed.family();
    m_font.size = fixed.pointSizeF() > 0 ? fixed.pointSizeF() : 10;
    applyFont();
    applyColours();

    m_sci->installEventFilter(this);
    m_sci->viewport()->installEventFilter(this);
    // Scintilla reports only that a change is about to happen: QScintilla answers the
    // after-change reports by counting the characters from the start of the document,
    // which is far too slow for large files. The change is announced once Scintilla
    // is done: at the end of each of our own editing calls, or right after the event
    // (typing, drag and drop) that made it.
    m_sci->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                         QsciScintillaBase::SC_MOD_BEFOREINSERT |
                             QsciScintillaBase::SC_MOD_BEFOREDELETE);
    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                if (type & (QsciScintillaBase::SC_MOD_BEFOREINSERT |
                            QsciScintillaBase::SC_MOD_BEFOREDELETE))
                    markChangePending();
            });
    connect(m_sci, &QsciScintilla::cursorPositionChanged, this, &SourceEditor::caretMoved);
}

SourceEditor::~SourceEditor() = default;

void SourceEditor::markChangePending()
{
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(this, &SourceEditor::flushChange, Qt::QueuedConnection);
}

void SourceEditor::flushChange()
{
    if (!m_changePending)
        return;
    m_changePending = false;
    emit textChanged();
}

QString SourceEditor::text() const
{
    return m_sci->text();
}

void SourceEditor::setText(const QString& text)
{
    m_sci->setText(text);
    flushChange();
}

void SourceEditor::setTextUtf8(const QByteArray& utf8)
{
    m_sci->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, utf8.constData());
    m_sci->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    flushChange();
}

QString SourceEditor::selectedText() const
{
    return m_sci->selectedText();
}

void SourceEditor::replaceSelectedText(const QString& text)
{
    m_sci->replaceSelectedText(text);
    flushChange();
}

SourceEditor::Selection SourceEditor::selection(bool normalised) const
{
    const long anchor = m_sci->SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    const long caretPos = m_sci->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    long from = anchor;
    long to = caretPos;
    if (normalised && from > to)
        std::swap(from, to);
    Selection s;
    m_sci->lineIndexFromPosition(int(from), &s.startLine, &s.startColumn);
    m_sci->lineIndexFromPosition(int(to), &s.endLine, &s.endColumn);
    return s;
}

void SourceEditor::selectAll()
{
    m_sci->selectAll(true);
}

void SourceEditor::setSelection(const Selection& selection)
{
    const int anchor = positionOf(selection.startLine, selection.startColumn);
    const int caretPos = positionOf(selection.endLine, selection.endColumn);
    m_sci->SendScintilla(QsciScintillaBase::SCI_SETSEL, anchor, caretPos);
}

int SourceEditor::positionOf(int line, int column) const
{
    line = std::clamp(line, 0, std::max(0, m_sci->lines() - 1));
    const int lineEnd = int(m_sci->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line));
    const int lineStart = int(m_sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    if (column <= 0)
        return lineStart;
    const int pos = m_sci->positionFromLineIndex(line, column);
    return std::clamp(pos, lineStart, lineEnd);
}

void SourceEditor::setCaret(int line, int column)
{
    const int pos = positionOf(line, column);
    m_sci->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, pos);
    emit caretMoved();
}

void SourceEditor::caret(int* line, int* column) const
{
    m_sci->getCursorPosition(line, column);
}

int SourceEditor::lineCount() const
{
    return m_sci->lines();
}

void SourceEditor::setHighlightedLine(int line)
{
    m_sci->markerDeleteAll(HighlightMarker);
    m_highlightedLine = -1;
    if (line >= 1 && line <= m_sci->lines()) {
        m_sci->markerAdd(line - 1, HighlightMarker);
        m_highlightedLine = line;
    }
}

bool SourceEditor::isOverwriteMode() const
{
    return m_sci->overwriteMode();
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
    if (forward)
        return m_sci->findFirst(what, false, caseSensitive, wholeWord, true, true);
    // Backwards from the start of the selection, so the current match is skipped.
    const Selection s = selection(true);
    return m_sci->findFirst(what, false, caseSensitive, wholeWord, true, false, s.startLine,
                            s.startColumn);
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
    const QString selected = m_sci->selectedText();
    if (what.isEmpty() ||
        selected.compare(what, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) != 0)
        return false;
    m_sci->replaceSelectedText(with);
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
    int count = 0;
    m_sci->beginUndoAction();
    // Search forward from the start without wrapping; each replacement leaves the
    // caret after the new text, so a replacement that contains the searched text
    // is never searched again.
    bool found = m_sci->findFirst(what, false, caseSensitive, wholeWord, false, true, 0, 0);
    while (found) {
        m_sci->replaceSelectedText(with);
        ++count;
        int line = 0, index = 0;
        m_sci->getCursorPosition(&line, &index);
        found = m_sci->findFirst(what, false, caseSensitive, wholeWord, false, true, line, index);
    }
    m_sci->endUndoAction();
    flushChange();
    return count;
}

bool SourceEditor::goToLine(int line)
{
    if (line < 1 || line > m_sci->lines())
        return false;
    m_sci->setCursorPosition(line - 1, 0);
    m_sci->ensureLineVisible(line - 1);
    return true;
}

void SourceEditor::cut()
{
    m_sci->cut();
    flushChange();
}

void SourceEditor::copy()
{
    m_sci->copy();
}

void SourceEditor::paste()
{
    m_sci->paste();
    flushChange();
}

void SourceEditor::undo()
{
    m_sci->undo();
    flushChange();
}

void SourceEditor::redo()
{
    m_sci->redo();
    flushChange();
}

bool SourceEditor::isUndoAvailable() const
{
    return m_sci->isUndoAvailable();
}

void SourceEditor::clearUndoHistory()
{
    m_sci->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
}

void SourceEditor::setEditorFont(const Font& font)
{
    m_font = font;
    applyFont();
}

void SourceEditor::setCharacterSet(int characterSet)
{
    m_font.characterSet = characterSet;
    applyFont();
}

void SourceEditor::applyFont()
{
    QFont f(m_font.name);
    f.setPointSizeF(m_font.size > 0 ? m_font.size : 10);
    f.setBold(m_font.bold);
    f.setItalic(m_font.italic);
    m_sci->setFont(f);
    m_sci->setMarginsFont(f);
    if (auto* lexer = m_sci->lexer())
        lexer->setFont(f, -1);
    if (m_font.characterSet != 0)
        m_sci->SendScintilla(QsciScintillaBase::SCI_STYLESETCHARACTERSET,
                             QsciScintillaBase::STYLE_DEFAULT, m_font.characterSet);
}

int SourceEditor::colour(int item) const
{
    return item >= 0 && item < ColourCount ? m_colours[item] : -1;
}

void SourceEditor::setColour(int item, int colourNumber)
{
    if (item < 0 || item >= ColourCount)
        return;
    m_colours[item] = colourNumber;
    applyColours();
}

void SourceEditor::applyColours()
{
    auto c = [this](int item) {
        return m_colours[item] == -1 ? ownColour(item) : fromColourNumber(m_colours[item]);
    };
    // The window colour is the paper; a separate text background wins where set.
    m_sci->setPaper(m_colours[TextBk] != -1 ? c(TextBk) : c(Window));
    m_sci->setColor(c(Text));
    m_sci->setMarginsBackgroundColor(m_colours[LineNumberBk] != -1 ? c(LineNumberBk) : c(Left));
    m_sci->setMarginsForegroundColor(c(LineNumber));
    m_sci->setMarkerBackgroundColor(c(Highlight), HighlightMarker);
}

QWidget* SourceEditor::keyTarget() const
{
    return m_sci;
}

QWidget* SourceEditor::mouseTarget() const
{
    return m_sci->viewport();
}

void SourceEditor::setEditorFocus()
{
    m_sci->setFocus(Qt::OtherFocusReason);
}

bool SourceEditor::hasEditorFocus() const
{
    return m_sci->hasFocus();
}

bool SourceEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == m_sci) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool consumed = false;
        emit keyDown(key->key(), key->modifiers(), &consumed);
        if (consumed)
            return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched == m_sci->viewport()) {
        emit mouseDown(static_cast<QMouseEvent*>(event)->button());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Tagomat
