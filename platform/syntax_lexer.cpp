#include "platform/syntax_lexer.h"

#include "core/syntax/compiled_language.h"
#include "core/syntax/language_table.h"
#include "platform/colour_number.h"
#include "platform/qscintilla.h"

#include <algorithm>

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>

namespace Tagomat {

namespace {

QColor itemColour(const std::array<int, ColourItemCount>& colours, int item)
{
    return colourFromNumber(shownColour(colours, static_cast<ColourItem>(item)));
}

bool isAscii(const char* bytes, qsizetype length)
{
    unsigned char any = 0;
    for (qsizetype i = 0; i < length; ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    return any < 0x80;
}

// Decodes UTF-8, recording for each UTF-16 unit how many bytes it stands for, so that
// runs measured in units can be measured in bytes again. A byte that starts no valid
// sequence stands for one replacement character.
void decodeUtf8(const char* bytes, qsizetype length, std::u16string& text,
                std::vector<unsigned char>& unitBytes)
{
    text.clear();
    unitBytes.clear();
    qsizetype i = 0;
    while (i < length) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text.push_back(b);
            unitBytes.push_back(1);
            ++i;
            continue;
        }
        int n = 0;
        char32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            cp = b & 0x07;
        }
        bool valid = n > 0 && i + n <= length;
        for (int k = 1; valid && k < n; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80)
                valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            text.push_back(0xFFFD);
            unitBytes.push_back(1);
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            text.push_back(QChar::highSurrogate(cp));
            unitBytes.push_back(static_cast<unsigned char>(n));
            text.push_back(QChar::lowSurrogate(cp));
            unitBytes.push_back(0);
        } else {
            text.push_back(static_cast<char16_t>(cp));
            unitBytes.push_back(static_cast<unsigned char>(n));
        }
        i += n;
    }
}

// Lines up to this long leave their buffers to the next line.
constexpr qsizetype KeptBufferBytes = 1024 * 1024;

long send(const QsciScintilla* editor, unsigned int message, unsigned long wParam = 0,
          long lParam = 0)
{
    return editor->SendScintilla(message, wParam, lParam);
}

} // namespace

SyntaxLexer::SyntaxLexer(QObject* parent) : QsciLexerCustom(parent), m_tokenizer(nullptr) {}

SyntaxLexer::~SyntaxLexer() = default;

const char* SyntaxLexer::language() const
{
    return "Tagomat";
}

QString SyntaxLexer::description(int style) const
{
    if (style < 0 || style >= WordClassCount)
        return {};
    return colourItemName(static_cast<ColourItem>(colourItem(wordClassOfStyle(style))));
}

QColor SyntaxLexer::defaultColor(int style) const
{
    if (style < 0 || style >= WordClassCount)
        return QsciLexerCustom::defaultColor(style);
    return itemColour(m_colours, colourItem(wordClassOfStyle(style)));
}

QColor SyntaxLexer::defaultPaper(int style) const
{
    if (style < 0 || style >= WordClassCount)
        return QsciLexerCustom::defaultPaper(style);
    return itemColour(m_colours, backgroundItem(wordClassOfStyle(style)));
}

void SyntaxLexer::setColours(const std::array<int, ColourItemCount>& colours)
{
    m_colours = colours;
    setDefaultColor(itemColour(colours, colourItem(WordClass::Text)));
    setDefaultPaper(itemColour(colours, static_cast<int>(ColourItem::Window)));
    for (int style = 0; style < WordClassCount; ++style) {
        setColor(defaultColor(style), style);
        setPaper(defaultPaper(style), style);
    }
}

void SyntaxLexer::setEditorFont(const QFont& font)
{
    setDefaultFont(font);
    for (int style = 0; style < WordClassCount; ++style)
        setFont(font, style);
}

void SyntaxLexer::applySettings(const EditorSettings& settings)
{
    QFont font = QsciLexerCustom::font(0);
    if (!settings.font.isEmpty())
        font.setFamily(settings.font);
    font.setPointSizeF(settings.fontSize);
    font.setItalic(settings.italic);
    font.setBold(settings.bold);
    setColours(settings.colours);
    setEditorFont(font);
}

void SyntaxLexer::setLanguage(const QString& name)
{
    setLanguage(name, LanguageTable::instance().compiled(name));
}

void SyntaxLexer::setLanguage(const QString& name, std::shared_ptr<const CompiledLanguage> language)
{
    m_languageName = name;
    // A page colours its scripts, styles and server blocks in their own languages.
    m_tokenizer =
        SyntaxTokenizer(std::move(language), LanguageTable::instance().embeddedLanguages());
    restyleAll();
}

void SyntaxLexer::setColouringEnabled(bool enabled)
{
    if (m_colouringEnabled == enabled)
        return;
    m_colouringEnabled = enabled;
    restyleAll();
}

void SyntaxLexer::restyleAll()
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    // Styling starts over from the top, for what Scintilla shows now and the rest when it
    // is shown; each line's saved state is rewritten before the line after it needs it.
    m_skippedFrom = -1;
    m_skippedTo = -1;
    startStyling(0);
    ed->viewport()->update();
}

int SyntaxLexer::styleLine(qsizetype lineStart, qsizetype lineLength, int state)
{
    QsciScintilla* ed = editor();
    const char* bytes = reinterpret_cast<const char*>(static_cast<intptr_t>(
        send(ed, QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(lineStart),
             static_cast<long>(lineLength))));
    m_styles.resize(lineLength);
    if (!m_colouringEnabled || !bytes) {
        m_styles.fill(static_cast<char>(styleNumber(WordClass::Text)));
        hideBeyondShownPart(bytes, lineStart, lineLength);
        ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(lineLength),
                          m_styles.constData());
        return 0;
    }

    const bool byteUnits = !ed->isUtf8() || isAscii(bytes, lineLength);
    if (byteUnits) {
        // Latin-1 documents and ASCII lines: one unit per byte.
        m_text.resize(static_cast<size_t>(lineLength));
        for (qsizetype i = 0; i < lineLength; ++i)
            m_text[i] = static_cast<unsigned char>(bytes[i]);
    } else {
        decodeUtf8(bytes, lineLength, m_text, m_unitBytes);
    }

    m_runs.clear();
    const int next = m_tokenizer.colourLine(
        QStringView(m_text.data(), static_cast<qsizetype>(m_text.size())), state, m_runs);

    char* out = m_styles.data();
    qsizetype unit = 0;
    for (const StyleRun& run : m_runs) {
        const char style = static_cast<char>(styleNumber(run.wordClass));
        qsizetype length = run.length;
        if (!byteUnits) {
            length = 0;
            for (int k = 0; k < run.length; ++k)
                length += m_unitBytes[static_cast<size_t>(unit + k)];
        }
        unit += run.length;
        std::fill(out, out + length, style);
        out += length;
    }
    hideBeyondShownPart(bytes, lineStart, lineLength);
    ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(lineLength),
                      m_styles.constData());
    if (lineLength > KeptBufferBytes) {
        // The buffers of a long line (four bytes and more for each of its bytes) are not
        // kept for the lines after it: Scintilla's layout of the line, which comes next
        // when it is shown, takes as much room again.
        std::u16string().swap(m_text);
        std::vector<unsigned char>().swap(m_unitBytes);
        std::vector<StyleRun>().swap(m_runs);
        m_styles = QByteArray();
    }
    return next;
}

void SyntaxLexer::setShownPart(long from, long to)
{
    m_shownPartFrom = from;
    m_shownPartTo = to;
    if (from < 0)
        m_hidesText = false;
}

void SyntaxLexer::hideHiddenStyle()
{
    QsciScintilla* ed = editor();
    if (ed && send(ed, QsciScintillaBase::SCI_STYLEGETVISIBLE, HiddenStyle) != 0)
        send(ed, QsciScintillaBase::SCI_STYLESETVISIBLE, HiddenStyle, 0);
}

void SyntaxLexer::hideBeyondShownPart(const char* bytes, qsizetype lineStart, qsizetype lineLength)
{
    if (lineLength <= LongLineBytes)
        return;
    qsizetype from = lineStart;
    qsizetype to = lineStart + ShownBytes;
    if (m_shownPartFrom >= lineStart && m_shownPartFrom < lineStart + lineLength) {
        from = m_shownPartFrom;
        to = std::max<qsizetype>(m_shownPartTo, from);
    }
    from = std::clamp<qsizetype>(from - lineStart, 0, lineLength);
    to = std::clamp<qsizetype>(to - lineStart, from, lineLength);
    // Both ends at the start of a character, so that no character is drawn in part.
    auto continuation = [bytes](qsizetype i) {
        return bytes && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
    };
    while (from > 0 && from < lineLength && continuation(from))
        --from;
    while (to < lineLength && continuation(to))
        ++to;
    if (from == 0 && to == lineLength)
        return;
    hideHiddenStyle();
    m_hidesText = true;
    char* styles = m_styles.data();
    std::fill(styles, styles + from, static_cast<char>(HiddenStyle));
    std::fill(styles + to, styles + lineLength, static_cast<char>(HiddenStyle));
}

long SyntaxLexer::styleFrom(long pos, long end, int overrun, qint64 deadline, bool* settled)
{
    if (settled)
        *settled = false;
    QsciScintilla* ed = editor();
    using Base = QsciScintillaBase;
    const long lineCount = send(ed, Base::SCI_GETLINECOUNT);
    const long docLength = send(ed, Base::SCI_GETLENGTH);
    auto line = static_cast<unsigned long>(
        send(ed, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
    pos = send(ed, Base::SCI_POSITIONFROMLINE, line);
    int state = line > 0 ? static_cast<int>(send(ed, Base::SCI_GETLINESTATE, line - 1)) : 0;
    startStyling(static_cast<int>(pos));
    QElapsedTimer timer;
    if (deadline >= 0)
        timer.start();
    int over = 0;
    for (; static_cast<long>(line) < lineCount; ++line) {
        const long next = static_cast<long>(line) + 1 < lineCount
                              ? send(ed, Base::SCI_POSITIONFROMLINE, line + 1)
                              : docLength;
        const int newState = styleLine(pos, next - pos, state);
        const auto oldState = static_cast<int>(send(ed, Base::SCI_GETLINESTATE, line));
        if (oldState != newState)
            send(ed, Base::SCI_SETLINESTATE, line, newState);
        state = newState;
        pos = next;
        if (pos >= end) {
            // Past the request: the lines below keep their styles once a line ends in the
            // state it ended in before.
            if (oldState == newState) {
                if (settled)
                    *settled = true;
                break;
            }
            if (++over > overrun)
                break;
        }
        if (deadline >= 0 && (line & 63) == 0 && timer.nsecsElapsed() > deadline)
            break;
    }
    return pos;
}

void SyntaxLexer::styleText(int start, int end)
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    using Base = QsciScintillaBase;
    // A document without styles (a very large one) shows no colours: nothing to do.
    if (send(ed, Base::SCI_GETDOCUMENTOPTIONS) & Base::SC_DOCUMENTOPTION_STYLES_NONE)
        return;
    if (m_colouringEnabled && end - start > m_jumpDistance) {
        // A jump: the screen from a restart point before it, the rest in the background.
        const long endLine = send(ed, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
        const long restartLine = std::max(0L, endLine - RestartLines);
        const long restart =
            send(ed, Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(restartLine));
        if (restart - start > m_jumpDistance / 2) {
            if (m_skippedFrom < 0 || start < m_skippedFrom)
                m_skippedFrom = start;
            m_skippedTo = std::max(m_skippedTo, restart);
            if (restartLine > 0)
                send(ed, Base::SCI_SETLINESTATE, static_cast<unsigned long>(restartLine - 1), 0);
            styleFrom(restart, end, MaxOverrunLines);
            if (!m_fillTimer) {
                m_fillTimer = new QTimer(this);
                m_fillTimer->setInterval(0);
                connect(m_fillTimer, &QTimer::timeout, this, &SyntaxLexer::fillSkippedText);
                connect(ed, &QsciScintillaBase::SCN_MODIFIED, this,
                        [this](int position, int type, const char*, int length) {
                            onModified(position, type, length);
                        });
                connect(ed, &QsciScintillaBase::SCN_UPDATEUI, this,
                        &SyntaxLexer::colourShownSkippedText);
            }
            m_fillTimer->start();
            return;
        }
    }
    styleFrom(start, end, MaxOverrunLines);
}

void SyntaxLexer::fillSkippedText()
{
    QsciScintilla* ed = editor();
    if (!ed || m_skippedFrom < 0) {
        if (m_fillTimer)
            m_fillTimer->stop();
        return;
    }
    using Base = QsciScintillaBase;
    // What Scintilla counts as coloured stays so: the slice moves its mark only while it
    // works.
    const long styledEnd = send(ed, Base::SCI_GETENDSTYLED);
    constexpr qint64 SliceNs = 4 * 1000 * 1000;
    // Up to the jump's restart point the text is exact from here on; past it, until the
    // states meet those the jump's colouring saved.
    bool settled = false;
    const long reached =
        styleFrom(m_skippedFrom, m_skippedTo, std::numeric_limits<int>::max(), SliceNs, &settled);
    if (settled || reached >= send(ed, Base::SCI_GETLENGTH)) {
        m_skippedFrom = -1;
        m_skippedTo = -1;
        m_fillTimer->stop();
    } else {
        m_skippedFrom = reached;
    }
    startStyling(static_cast<int>(styledEnd));
}

void SyntaxLexer::colourShownSkippedText()
{
    QsciScintilla* ed = editor();
    if (!ed || m_skippedFrom < 0)
        return;
    using Base = QsciScintillaBase;
    // The screen shows text still waiting (a drag of the scroll bar back into it): it is
    // coloured as a jump there would be; the background colouring passes over it again.
    const long first = send(ed, Base::SCI_DOCLINEFROMVISIBLE,
                            static_cast<unsigned long>(send(ed, Base::SCI_GETFIRSTVISIBLELINE)));
    const long shown = send(ed, Base::SCI_LINESONSCREEN) + 1;
    const long top = send(ed, Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    if (top < m_skippedFrom || top >= m_skippedTo || (top >= m_shownFrom && top < m_shownTo))
        return;
    const long restartLine = std::max(0L, first - RestartLines);
    const long restart = std::max(m_skippedFrom, send(ed, Base::SCI_POSITIONFROMLINE,
                                                      static_cast<unsigned long>(restartLine)));
    const long bottom =
        send(ed, Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first + shown));
    const long bottomPos = bottom < 0 ? send(ed, Base::SCI_GETLENGTH) : bottom;
    const long styledEnd = send(ed, Base::SCI_GETENDSTYLED);
    const long restartAt =
        send(ed, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(restart));
    if (restart > m_skippedFrom && restartAt > 0)
        send(ed, Base::SCI_SETLINESTATE, static_cast<unsigned long>(restartAt - 1), 0);
    const long reached = styleFrom(restart, bottomPos, 0);
    m_shownFrom = top;
    m_shownTo = std::min(reached, bottomPos);
    startStyling(static_cast<int>(styledEnd));
}

void SyntaxLexer::onModified(int position, int type, int length)
{
    using Base = QsciScintillaBase;
    if (m_skippedFrom < 0 || !(type & (Base::SC_MOD_INSERTTEXT | Base::SC_MOD_DELETETEXT)))
        return;
    const long delta = (type & Base::SC_MOD_INSERTTEXT) ? length : -length;
    m_shownFrom = m_shownTo = -1;
    // A change inside the skipped text moves where its exact colouring resumes back to it.
    if (position < m_skippedFrom)
        m_skippedFrom = position;
    if (position < m_skippedTo)
        m_skippedTo = std::max<long>(position, m_skippedTo + delta);
}

} // namespace Tagomat
