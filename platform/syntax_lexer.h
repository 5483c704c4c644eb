#pragma once

#include "core/syntax/editor_settings.h"
#include "core/syntax/syntax_tokenizer.h"
#include "platform/qscintilla.h"

#include <array>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

class QTimer;

namespace Tagomat {

class CompiledLanguage;

// Colours the text of a QsciScintilla by a language definition of the language table.
// Styling is incremental: a request starts at the first line Scintilla wants styled,
// from the state saved (as Scintilla's line state) at the end of the line before, and
// goes past the requested end only while the saved states of the following lines change.
// Style numbers are the dense numbers of the word classes (styleNumber()).
class SyntaxLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    explicit SyntaxLexer(QObject* parent = nullptr);
    ~SyntaxLexer() override;

    const char* language() const override;
    QString description(int style) const override;
    void styleText(int start, int end) override;

    // Colours by the named definition of the process's language table; a name the table
    // does not hold colours nothing. Later changes of the table do not reach this lexer
    // until the language is set again.
    void setLanguage(const QString& name);
    // Colours by the given definition, under the given name.
    void setLanguage(const QString& name, std::shared_ptr<const CompiledLanguage> language);
    QString languageName() const { return m_languageName; }

    // Syntax colouring on or off ("syntan"); off draws everything as plain text.
    void setColouringEnabled(bool enabled);
    bool colouringEnabled() const { return m_colouringEnabled; }

    // Colours and backgrounds of every word class, from the 31 colour items.
    void setColours(const std::array<int, ColourItemCount>& colours);
    // The font of every word class.
    void setEditorFont(const QFont& font);
    // Colours, backgrounds and font of every word class. A font name that is empty keeps
    // the current font's family.
    void applySettings(const EditorSettings& settings);

    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;

    // Lines past the requested end coloured at most in one request; the rest is left
    // unstyled for Scintilla to ask for when it shows it.
    static constexpr int MaxOverrunLines = 2000;

    // A jump far ahead of the coloured text (Ctrl+End, a go-to-line, a drag of the scroll
    // bar in a large document) does not colour everything before the place first: the
    // screen is coloured from a restart point RestartLines before its end, taken as the
    // start of a line outside any construct, and the text skipped is coloured in the background in
    // slices of a few milliseconds, from the last exact state, until its states meet those
    // of the screen's colouring (which is then exact too).
    static constexpr long DefaultJumpDistance = 4 * 1024 * 1024; // bytes
    static constexpr int RestartLines = 1000;
    void setJumpDistance(long bytes) { m_jumpDistance = bytes; }
    // True while skipped text waits for its colours.
    bool fillingSkippedText() const { return m_skippedFrom >= 0; }

    // Scintilla measures every character of a line it shows with the font engine before it
    // draws any of it (a line of megabytes took seconds). Of a line longer than
    // LongLineBytes only a part is drawn: the shown part set here when it lies in that line,
    // else its first ShownBytes. The rest gets HiddenStyle, a style the views draw nowhere
    // and at no width, which Scintilla does not measure. Only the styles change: the text,
    // the positions and everything that reads them stay as they are.
    static constexpr long LongLineBytes = 128 * 1024;
    static constexpr long ShownBytes = 64 * 1024;
    static constexpr int HiddenStyle = 31;
    // The part of a long line drawn, as document positions from `from` up to `to`; the
    // caller restyles the lines it concerns.
    void setShownPart(long from, long to);
    // Whether the lexer gave any text the hidden style since the shown part was last
    // cleared (setShownPart(-1, -1)).
    bool hidesText() const { return m_hidesText; }
    // Makes the hidden style invisible in the lexer's editor (a view keeps the style's
    // properties, which a new font or colours may reset).
    void hideHiddenStyle();

private:
    void restyleAll();
    int styleLine(qsizetype lineStart, qsizetype lineLength, int state);
    void hideBeyondShownPart(const char* bytes, qsizetype lineStart, qsizetype lineLength);
    // Colours the lines from the one holding `pos`, from the state saved for the line before
    // it, until `end` is passed and then while the saved states change (at most `overrun`
    // lines more; `settled` tells whether they stopped changing), or until `deadline` ns
    // have passed. Returns where it stopped.
    long styleFrom(long pos, long end, int overrun, qint64 deadline = -1, bool* settled = nullptr);
    void fillSkippedText();
    void colourShownSkippedText();
    void onModified(int position, int type, int length);

    SyntaxTokenizer m_tokenizer;
    QString m_languageName;
    bool m_colouringEnabled = true;
    std::array<int, ColourItemCount> m_colours = DefaultColours;
    // Reused between lines.
    std::u16string m_text;
    std::vector<unsigned char> m_unitBytes; // UTF-8 bytes of each UTF-16 unit of m_text
    std::vector<StyleRun> m_runs;
    QByteArray m_styles;
    long m_jumpDistance = DefaultJumpDistance;
    // Text a jump skipped: from m_skippedFrom (the first line not exactly coloured) to
    // m_skippedTo (where the jump's colouring started); -1 when nothing waits.
    long m_skippedFrom = -1;
    long m_skippedTo = -1;
    // The screen last coloured inside the skipped text.
    long m_shownFrom = -1;
    long m_shownTo = -1;
    QTimer* m_fillTimer = nullptr;
    // The part of a long line drawn (setShownPart); -1 for none.
    long m_shownPartFrom = -1;
    long m_shownPartTo = -1;
    bool m_hidesText = false;
};

} // namespace Tagomat
