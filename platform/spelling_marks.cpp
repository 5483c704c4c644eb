/*
 * Underlines misspelt words in each view of a SourceEditor with a Scintilla squiggle indicator.
 * Edits, scrolling, language changes and word-list changes all schedule a zero-delay single-shot
 * timer. checkNow then picks the page's language, makes sure that dictionary is ready, and skips
 * the pass when a key built from a text generation, each view's scroll state and the language
 * matches the last pass. For each visible byte window, decode maps the UTF-8 text to UTF-16 with
 * byte offsets, spellingWords picks the words, and the indicator is rewritten only where the marks
 * differ. misspellingAt, replace and the right-press position recorded by eventFilter let a menu
 * read and replace an underlined word.
 */
#include "platform/spelling_marks.h"

#include "core/spelling/spelling_words.h"
#include "core/syntax/compiled_language.h"
#include "core/syntax/language_table.h"
#include "platform/qscintilla.h"
#include "platform/source_editor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QColor>
#include <QMouseEvent>
#include <QTimer>

namespace Tagomat {

namespace {

using Sci = QsciScintillaBase;

long send(QsciScintilla* sci, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return sci->SendScintilla(message, wParam, lParam);
}

QByteArray textRange(QsciScintilla* sci, long start, long end)
{
    // One byte extra for the NUL that SCI_GETTEXTRANGE writes, then cut off. For example, 10..15
    // allocates 6 bytes and keeps 5.
    QByteArray bytes(end - start + 1, Qt::Uninitialized);
    sci->SendScintilla(Sci::SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.resize(end - start);
    return bytes;
}

// Decodes UTF-8 and keeps the byte offset of each UTF-16 unit (and of the end), so that
// words found in the text can be marked in the control's bytes. A byte that is no part
// of a valid sequence stands for itself as one replacement character.
QString decode(const QByteArray& bytes, std::vector<int>& offsets)
{
    QString text;
    text.reserve(bytes.size());
    offsets.clear();
    offsets.reserve(bytes.size() + 1);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int n = int(bytes.size());
    int i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        int length = 1;
        char32_t code = b;
        // Lead bytes 0xC0, 0xC1 and 0xF5 and above are left out, so overlong two-byte forms and
        // values past U+10FFFF fall to the replacement branch below.
        if (b >= 0xC2 && b <= 0xF4) {
            length = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // Keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
            // four.
            code = b & (0x3F >> (length - 1));
            for (int k = 1; k < length; ++k) {
                // A missing or non-continuation byte, including one cut off by the end of the
                // buffer, makes the whole sequence invalid.
                if (i + k >= n || (p[i + k] & 0xC0) != 0x80) {
                    length = 0;
                    break;
                }
                code = (code << 6) | (p[i + k] & 0x3F);
            }
            // Overlong forms, values past U+10FFFF and surrogate values also fail. Only the lead
            // byte is consumed, so for E0 80 80 each of the three bytes becomes one U+FFFD.
            if (length == 0 || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
                code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                length = 1;
                code = 0xFFFD;
            }
        } else if (b >= 0x80) {
            code = 0xFFFD;
        }
        // Both UTF-16 units of a pair get the byte offset of the lead byte. For example, a
        // four-byte character at byte 4 gives offsets 4 and 4, and the next unit gets 8.
        if (code >= 0x10000) {
            text += QChar::highSurrogate(code);
            text += QChar::lowSurrogate(code);
            offsets.push_back(i);
            offsets.push_back(i);
        } else {
            text += QChar(char16_t(code));
            offsets.push_back(i);
        }
        i += length;
    }
    // End sentinel, so offsets[start + length] exists for a word that ends at the end of the text.
    offsets.push_back(n);
    return text;
}

} // namespace

SpellingMarks::SpellingMarks(SourceEditor* editor, SpellingService* service, QObject* parent)
    : QObject(parent), m_editor(editor), m_service(service), m_timer(new QTimer(this))
{
    // Single-shot, so a burst of notifications collapses into one pass.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SpellingMarks::checkNow);
    for (QsciScintilla* sci : m_editor->allViews()) {
        send(sci, Sci::SCI_INDICSETSTYLE, Indicator, Sci::INDIC_SQUIGGLEPIXMAP);
        sci->SendScintilla(Sci::SCI_INDICSETFORE, static_cast<unsigned long>(Indicator),
                           QColor(Qt::red));
        // Fires on scrolling and resizing too; the key in checkNow drops passes where nothing that
        // is shown has moved.
        connect(sci, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
            if (m_enabled)
                schedule();
        });
        sci->viewport()->installEventFilter(this);
    }
    // The page's language is looked for again after a change near its start, or when the
    // editor was given another document (a change without a notification here).
    connect(m_editor->scintilla(), &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                if (!(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE |
                              Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT)))
                    return;
                // Marks that the next textChanged comes from an edit seen here, which tells it
                // apart from a document swap.
                m_modified = true;
                if (position <= LanguageBytes)
                    m_languageKnown = false;
            });
    connect(m_editor, &SourceEditor::textChanged, this, [this] {
        // The generation enters the key, so any text change forces a new pass. textChanged without
        // a preceding SCN_MODIFIED means the document was replaced, so the language is detected
        // again.
        ++m_generation;
        if (!m_modified)
            m_languageKnown = false;
        m_modified = false;
        if (m_enabled)
            schedule();
    });
    connect(m_editor, &SourceEditor::languageChanged, this, &SpellingMarks::recheck);
    connect(m_service, &SpellingService::dictionaryLoaded, this, &SpellingMarks::recheck);
    connect(m_service, &SpellingService::wordsChanged, this, &SpellingMarks::recheck);
}

SpellingMarks::~SpellingMarks() = default;

void SpellingMarks::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Forgetting the key makes re-enabling check again even when nothing moved.
    m_lastKey.clear();
    if (enabled)
        schedule();
    else
        clearAll();
}

void SpellingMarks::setFallbackLanguage(SpellingLanguage language)
{
    if (m_fallback == language)
        return;
    m_fallback = language;
    recheck();
}

SpellingLanguage SpellingMarks::language()
{
    if (!m_languageKnown) {
        QsciScintilla* sci = m_editor->scintilla();
        // Only the first LanguageBytes bytes are read. "cs" and "en" pick a language; any other
        // code leaves the page language empty, so the fallback is used. The result is kept until
        // an edit near the start or a document swap resets it.
        const long length = std::min(send(sci, Sci::SCI_GETLENGTH), LanguageBytes);
        std::vector<int> offsets;
        const QString code = pageLanguage(decode(textRange(sci, 0, length), offsets));
        m_pageLanguage.reset();
        if (code == QLatin1String("cs"))
            m_pageLanguage = SpellingLanguage::Czech;
        else if (code == QLatin1String("en"))
            m_pageLanguage = SpellingLanguage::English;
        m_languageKnown = true;
    }
    return m_pageLanguage.value_or(m_fallback);
}

void SpellingMarks::recheck()
{
    m_lastKey.clear();
    if (m_enabled)
        schedule();
}

void SpellingMarks::schedule()
{
    // A timer already running, including a RetryMs retry, is left as it is.
    if (!m_timer->isActive())
        m_timer->start(0);
}

void SpellingMarks::clearAll()
{
    QsciScintilla* sci = m_editor->scintilla();
    send(sci, Sci::SCI_SETINDICATORCURRENT, Indicator);
    send(sci, Sci::SCI_INDICATORCLEARRANGE, 0, send(sci, Sci::SCI_GETLENGTH));
}

QString SpellingMarks::currentKey() const
{
    // Per visible view: first shown display line, the colouring state at the end of the line
    // before the first document line, lines on screen, horizontal scroll and viewport width. If
    // the colouring changes above the screen, the key changes too.
    QString key = QString::number(m_generation);
    for (QsciScintilla* sci : m_editor->allViews()) {
        if (sci->width() <= 0 || sci->height() <= 0 || !sci->isVisible())
            continue;
        const long firstShown = send(sci, Sci::SCI_GETFIRSTVISIBLELINE);
        const long first = send(sci, Sci::SCI_DOCLINEFROMVISIBLE, firstShown);
        key += QStringLiteral("|%1,%2,%3,%4,%5")
                   .arg(firstShown)
                   .arg(first > 0 ? send(sci, Sci::SCI_GETLINESTATE, first - 1) : 0)
                   .arg(send(sci, Sci::SCI_LINESONSCREEN))
                   .arg(send(sci, Sci::SCI_GETXOFFSET))
                   .arg(sci->viewport()->width());
    }
    return key;
}

QList<SpellingMarks::Window> SpellingMarks::visibleWindows() const
{
    QList<Window> windows;
    for (QsciScintilla* sci : m_editor->allViews()) {
        if (sci->width() <= 0 || sci->height() <= 0 || !sci->isVisible())
            continue;
        const long lineCount = send(sci, Sci::SCI_GETLINECOUNT);
        const long firstShown = send(sci, Sci::SCI_GETFIRSTVISIBLELINE);
        const long first = send(sci, Sci::SCI_DOCLINEFROMVISIBLE, firstShown);
        // The document line after the last full screen row is included, clamped to the last line.
        const long last =
            std::min(lineCount - 1, send(sci, Sci::SCI_DOCLINEFROMVISIBLE,
                                         firstShown + send(sci, Sci::SCI_LINESONSCREEN)));
        const int width = sci->viewport()->width();
        const int height = sci->viewport()->height();
        Window run{-1, -1};
        for (long line = first; line <= last; ++line) {
            const long start = send(sci, Sci::SCI_POSITIONFROMLINE, line);
            const long end = send(sci, Sci::SCI_GETLINEENDPOSITION, line);
            // Consecutive short lines merge into one window from the first's start to the last's
            // end.
            if (end - start <= LongLineBytes) {
                if (run.start < 0)
                    run.start = start;
                run.end = end;
                continue;
            }
            // A long line closes the current run and gets a window of its own.
            if (run.start >= 0)
                windows << run;
            run = {-1, -1};
            // A long line: the part between the screen's left and right edges, on the
            // rows of it that show, with a margin on either side.
            const long top = send(sci, Sci::SCI_POINTYFROMPOSITION, 0, start);
            const long rowHeight = std::max(1L, send(sci, Sci::SCI_TEXTHEIGHT, line));
            const long rows = std::max(1L, send(sci, Sci::SCI_WRAPCOUNT, line));
            // The top and bottom of the line's wrapped rows, clamped into the viewport.
            const long yFirst = std::clamp(top, 0L, long(height - 1));
            const long yLast = std::clamp(top + (rows - 1) * rowHeight, 0L, long(height - 1));
            // Left edge on the top row to right edge on the bottom row, so a wrapped line covers
            // every row that shows.
            long from = send(sci, Sci::SCI_POSITIONFROMPOINT, 0, yFirst);
            long to = send(sci, Sci::SCI_POSITIONFROMPOINT, width, yLast);
            constexpr long Margin = 2048;
            // Kept inside the line. For example, a line starting at 4000 with from at 5000 gives
            // 2952, clamped to 4000.
            from = std::clamp(from - Margin, start, end);
            to = std::clamp(to + Margin, start, end);
            if (from < to)
                windows << Window{from, to};
        }
        if (run.start >= 0)
            windows << run;
    }
    return windows;
}

void SpellingMarks::checkWindow(const Window& window, SpellingLanguage language)
{
    QsciScintilla* sci = m_editor->scintilla();
    const long length = send(sci, Sci::SCI_GETLENGTH);
    // Where the reading starts. Where the page is coloured, the colouring's state at the
    // end of the line before tells what is open there; elsewhere the reading starts some
    // lines before, at most so many bytes before, taken as outside any tag. Never inside
    // a character.
    const long line = send(sci, Sci::SCI_LINEFROMPOSITION, window.start);
    const long lineStart = send(sci, Sci::SCI_POSITIONFROMLINE, line);
    MarkupOpen open;
    long from = 0;
    // Coloured text can be used only if styling has reached the window start, because the line
    // states hold valid data only up to there.
    if (coloured() && send(sci, Sci::SCI_GETENDSTYLED) >= window.start) {
        from = std::max(lineStart, window.start - ScanBackBytes);
        // The open markup is known only when reading starts at the line start; starting later
        // inside a long line, it is taken as closed.
        if (from == lineStart && line > 0)
            open = markupOpenAt(int(send(sci, Sci::SCI_GETLINESTATE, line - 1)));
    } else {
        from = send(sci, Sci::SCI_POSITIONFROMLINE, std::max(0L, line - ScanBackLines));
        from = std::max(from, window.start - ScanBackBytes);
    }
    if (from != lineStart)
        from = send(sci, Sci::SCI_POSITIONAFTER, send(sci, Sci::SCI_POSITIONBEFORE, from));
    if (from > window.start)
        from = window.start;
    // A word cut by the end of a long line's part is read whole.
    long end = window.end;
    const long lineEnd =
        send(sci, Sci::SCI_GETLINEENDPOSITION, send(sci, Sci::SCI_LINEFROMPOSITION, window.end));
    // Extended to the end of the word at window.end, but never past the line end or the document
    // end, and never before window.end.
    end = std::min({send(sci, Sci::SCI_WORDENDPOSITION, end, 1), lineEnd, length});
    end = std::max(end, window.end);

    std::vector<int> offsets;
    const QString text = decode(textRange(sci, from, end), offsets);
    // The first UTF-16 unit at or after window.start. The text before it is read only as context.
    // For example, with from 100 and window.start 130, the search is for offset 30.
    const auto startUnit =
        qsizetype(std::lower_bound(offsets.begin(), offsets.end(), int(window.start - from)) -
                  offsets.begin());

    std::vector<std::pair<long, long>> marks;
    for (const SpellingWord& w : spellingWords(text, startUnit, open)) {
        const std::optional<bool> correct =
            m_service->isCorrect(language, text.mid(w.start, w.length));
        // No answer means the dictionary was busy; the pass is repeated after RetryMs.
        if (!correct)
            m_unanswered = true;
        else if (!*correct)
            marks.emplace_back(from + offsets[w.start], from + offsets[w.start + w.length]);
    }
    // The marks there now: when they are the same, nothing is touched (and nothing is
    // painted again).
    std::vector<std::pair<long, long>> present;
    // Walks indicator runs inside the window and keeps those with a nonzero value. The `next <=
    // pos` test stops the loop if it makes no progress.
    for (long pos = window.start; pos < end;) {
        const long next = std::min(end, send(sci, Sci::SCI_INDICATOREND, Indicator, pos));
        if (send(sci, Sci::SCI_INDICATORVALUEAT, Indicator, pos))
            present.emplace_back(pos, next);
        if (next <= pos)
            break;
        pos = next;
    }
    if (present == marks)
        return;
    send(sci, Sci::SCI_SETINDICATORCURRENT, Indicator);
    // Clears the same span that was compared, from window.start to the extended end, before
    // filling the new marks.
    send(sci, Sci::SCI_INDICATORCLEARRANGE, window.start, end - window.start);
    for (const auto& [a, b] : marks)
        send(sci, Sci::SCI_INDICATORFILLRANGE, a, b - a);
}

bool SpellingMarks::checksLanguage() const
{
    // A page: not a style sheet, a script or a program.
    const auto compiled = LanguageTable::instance().compiled(m_editor->language());
    // A file type with no compiled language is also treated as a page.
    return !compiled || compiled->style() == LanguageStyle::Markup;
}

bool SpellingMarks::coloured() const
{
    QsciScintilla* sci = m_editor->scintilla();
    const auto compiled = LanguageTable::instance().compiled(m_editor->language());
    // Also needs colouring turned on and the document keeping styles; otherwise the line states
    // are not used.
    return compiled && compiled->style() == LanguageStyle::Markup && m_editor->colouringEnabled() &&
           !(send(sci, Sci::SCI_GETDOCUMENTOPTIONS) & Sci::SC_DOCUMENTOPTION_STYLES_NONE);
}

void SpellingMarks::checkNow()
{
    // Stops the timer, so a direct call also cancels a pending pass.
    m_timer->stop();
    if (!m_enabled || !m_service)
        return;
    if (!checksLanguage()) {
        clearAll();
        m_lastKey.clear();
        return;
    }
    const SpellingLanguage lang = language();
    // m_lastKey is left as it is, so the dictionaryLoaded signal, connected to recheck, brings
    // about a full pass.
    if (!m_service->isReady(lang))
        return; // checked again once the dictionary is loaded
    const QString key = currentKey() + QLatin1Char('|') + QString::number(int(lang));
    if (key == m_lastKey)
        return;
    m_lastKey = key;
    m_unanswered = false;
    for (const Window& window : visibleWindows())
        checkWindow(window, lang);
    // Words the busy dictionary did not answer are asked again a moment later.
    if (m_unanswered) {
        // The key is cleared so the retry is not skipped as unchanged.
        m_lastKey.clear();
        m_timer->start(RetryMs);
    }
    // Emitted after every pass that ran, including one with a retry pending, but not after the
    // early returns above.
    Q_EMIT checked();
}

std::optional<SpellingMarks::Misspelling> SpellingMarks::misspellingAt(long position) const
{
    if (!m_enabled || position < 0)
        return std::nullopt;
    QsciScintilla* sci = m_editor->scintilla();
    const long length = send(sci, Sci::SCI_GETLENGTH);
    // The place just after a word belongs to it too.
    for (long at : {position, position - 1}) {
        if (at < 0 || at >= length || !send(sci, Sci::SCI_INDICATORVALUEAT, Indicator, at))
            continue;
        Misspelling m;
        m.start = send(sci, Sci::SCI_INDICATORSTART, Indicator, at);
        m.end = send(sci, Sci::SCI_INDICATOREND, Indicator, at);
        if (m.end <= m.start)
            continue;
        m.word = QString::fromUtf8(textRange(sci, m.start, m.end));
        return m;
    }
    return std::nullopt;
}

bool SpellingMarks::replace(const Misspelling& misspelling, const QString& word)
{
    QsciScintilla* sci = m_editor->scintilla();
    // Refused when the editor is read-only, the range runs past the end, or the text there no
    // longer equals the stored word.
    if (m_editor->isReadOnly() || misspelling.end > send(sci, Sci::SCI_GETLENGTH) ||
        QString::fromUtf8(textRange(sci, misspelling.start, misspelling.end)) != misspelling.word)
        return false;
    const QByteArray utf8 = word.toUtf8();
    // Grouped so that a single undo brings the misspelt word back.
    send(sci, Sci::SCI_BEGINUNDOACTION);
    send(sci, Sci::SCI_SETTARGETSTART, misspelling.start);
    send(sci, Sci::SCI_SETTARGETEND, misspelling.end);
    sci->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()),
                       utf8.constData());
    send(sci, Sci::SCI_ENDUNDOACTION);
    return true;
}

bool SpellingMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // Reset to -1 on every right press; it stays -1 if the press is not on a view's
            // viewport or lands on no character. The event is always passed on.
            m_rightPress = -1;
            for (QsciScintilla* sci : m_editor->allViews()) {
                if (sci->viewport() == watched) {
                    const QPoint at = mouse->position().toPoint();
                    m_rightPress = send(sci, Sci::SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tagomat
