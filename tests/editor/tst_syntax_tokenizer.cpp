/*
 * Checks the syntax tokenizer on its own, with no editor: the word class of marked fragments in
 * each language, runs that cover every UTF-16 unit, the state left at a line end, blocks embedded
 * in a page, and a missing language. The helpers build a set-up language table once and fall back
 * to an untouched table for languages the set-up removes. classesOf and the embedded-block test
 * expand runs into one class per unit, so a position in the text indexes its class. Several tests
 * colour a text whole with colourText, then again line by line with colourLine, passing each
 * returned state into the next line, and demand the same result.
 */
#include "core/settings/settings_store.h"
#include "core/syntax/compiled_language.h"
#include "core/syntax/language_setup.h"
#include "core/syntax/language_table.h"
#include "core/syntax/syntax_tokenizer.h"

#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;

// Lets WordClass serve as a QTest column type, as addColumn<WordClass> and QFETCH need.
Q_DECLARE_METATYPE(Tagomat::WordClass)

namespace {

// The language table as a document window has it after its set-up.
const LanguageTable& setUpTable()
{
    // Function-local statics: the table and its set-up are made on the first call only, so every
    // test shares one set-up table.
    static LanguageTable table;
    // The lambda runs once, pointing the set-up at this table; `ready` exists only to trigger it
    // and is otherwise unused.
    static const bool ready = [] {
        LanguageSetup setup({}, &table);
        setup.defineLanguages();
        return true;
    }();
    Q_UNUSED(ready);
    return table;
}

// The languages as a document window has them after its set-up, and those the set-up
// removes as they are at start.
std::shared_ptr<const CompiledLanguage> languageNamed(const QString& name)
{
    // Default-constructed and never set up, so it keeps languages as they are at start, including
    // those the set-up drops from `table`.
    static LanguageTable atStart;
    const LanguageTable& table = setUpTable();
    return table.contains(name) ? table.compiled(name) : atStart.compiled(name);
}

// A page's tokenizer, which colours its blocks in their own languages.
SyntaxTokenizer pageTokenizer()
{
    // The HTML language gets the set-up table's embedded languages, so a style, script or server
    // block inside the page is coloured in its own language.
    return SyntaxTokenizer(languageNamed(QStringLiteral("HTML")), setUpTable().embeddedLanguages());
}

// The class of every UTF-16 unit of the text.
std::vector<WordClass> classesOf(const QString& language, QStringView text)
{
    // Built without embedded languages, so an HTML text's script and server block bodies keep HTML
    // classes, as the "HTML script body" and "HTML server block body" rows expect Text.
    SyntaxTokenizer tokenizer(languageNamed(language));
    std::vector<StyleRun> runs;
    tokenizer.colourText(text, 0, runs);
    std::vector<WordClass> classes;
    for (const StyleRun& run : runs)
        classes.insert(classes.end(), static_cast<size_t>(run.length), run.wordClass);
    return classes;
}

// Each marker is a single UTF-16 unit; wordClasses removes both before colouring.
const QString kOpen = QStringLiteral("⟦");
const QString kClose = QStringLiteral("⟧");

} // namespace

class TestSyntaxTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends stored settings to a test location, and deleteAll empties it before any
        // table is built on first use.
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
    }

    // The text holds one fragment between ⟦ and ⟧; every unit of it must have the class.
    void wordClasses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        // The expected class, checked for every unit between the markers.
        QTest::addColumn<WordClass>("expected");
        const QString php = QStringLiteral("PHP");
        const QString js = QStringLiteral("JavaScript");
        const QString asp = QStringLiteral("ASP");
        const QString html = QStringLiteral("HTML");

        // PHP ignores case, JavaScript does not.
        QTest::newRow("PHP ECHO in capitals") << php << "⟦ECHO⟧ $a;" << WordClass::Keyword;
        QTest::newRow("JS switch") << js << "⟦switch⟧ (x) {" << WordClass::Keyword;
        QTest::newRow("JS Switch with capital S") << js << "⟦Switch⟧ (x) {" << WordClass::Text;
        // The keyword list's spelling is matched exactly as it stands.
        QTest::newRow("JS odd spelling kept") << js << "x.⟦cherAt⟧(1)" << WordClass::Keyword;
        // The "@" is part of the listed word, so the whole fragment takes the keyword class.
        QTest::newRow("JS word with sign") << js << "/*x*/ ⟦@cc_on⟧" << WordClass::Keyword;

        // Each PHP list gives its own class.
        QTest::newRow("PHP <?php") << php << "⟦<?php⟧ echo 1; ?>" << WordClass::TagEntity;
        QTest::newRow("PHP <?PHP") << php << "⟦<?PHP⟧\r\n" << WordClass::TagEntity;
        QTest::newRow("PHP ?>") << php << "echo 1; ⟦?>⟧" << WordClass::TagEntity;
        QTest::newRow("PHP $PHP_SELF") << php << "echo ⟦$PHP_SELF⟧;" << WordClass::TagElement;
        QTest::newRow("PHP foreach") << php << "⟦foreach⟧ ($a as $b)" << WordClass::TagAttribute;
        QTest::newRow("PHP strlen") << php << "$n = ⟦strlen⟧($s);" << WordClass::Keyword;
        QTest::newRow("PHP word operator") << php << "$a ⟦xor⟧ $b" << WordClass::Operator;
        // Words match whole: a keyword inside a longer word is no keyword.
        QTest::newRow("PHP strlength") << php << "⟦strlength⟧($s)" << WordClass::Text;
        QTest::newRow("PHP and inside a word") << php << "⟦sandbox⟧" << WordClass::Text;
        QTest::newRow("PHP keyword after a Czech letter") << php << "⟦čecho⟧" << WordClass::Text;
        QTest::newRow("PHP unknown variable") << php << "⟦$foo⟧ = 1;" << WordClass::Text;
        // A lone "@" is an operator, and the word after it is still matched, as the next row
        // shows.
        QTest::newRow("PHP @ before a function") << php << "⟦@⟧fopen($f)" << WordClass::Operator;
        QTest::newRow("PHP function after @") << php << "@⟦fopen⟧($f)" << WordClass::Keyword;
        // "list" is both a keyword and a tag attribute name; the tag list comes first.
        QTest::newRow("PHP word of two lists")
            << php << "⟦list⟧($a) = $b;" << WordClass::TagAttribute;
        // The escaped quote does not end the string, so the whole literal, both quotes included,
        // is String.
        QTest::newRow("PHP escaped quote") << php << "echo ⟦\"a\\\"b\"⟧;" << WordClass::String;
        QTest::newRow("PHP line comment") << php << "$a; ⟦// strlen⟧" << WordClass::Comment;
        // Once the block comment closes, words are classed again.
        QTest::newRow("PHP after block comment")
            << php << "/* strlen */ ⟦strlen⟧" << WordClass::Keyword;
        QTest::newRow("PHP number") << php << "$a = ⟦3.25⟧;" << WordClass::Number;
        QTest::newRow("PHP hex number") << php << "$a = ⟦0x1F⟧;" << WordClass::Number;

        // Strings end at the line end unless the escape character carries them on.
        QTest::newRow("JS open string ends with its line")
            << js << "x = 'abc\n⟦switch⟧" << WordClass::Keyword;
        // A backslash before the line break carries the string on, so the next line up to the
        // closing quote is String.
        QTest::newRow("JS string carried on")
            << js << "x = 'abc\\\n⟦def'⟧ switch" << WordClass::String;
        QTest::newRow("JS block comment across lines")
            << js << "/* a\n⟦b */⟧ c" << WordClass::Comment;
        QTest::newRow("JS after block comment")
            << js << "/* a\nb */ ⟦switch⟧" << WordClass::Keyword;
        QTest::newRow("JS division") << js << "a ⟦/⟧ b" << WordClass::Operator;
        // In JavaScript "<%" belongs to the tag attribute list.
        QTest::newRow("JS <%") << js << "⟦<%⟧ x" << WordClass::TagAttribute;

        // ASP: comments of HTML and of Basic, words of both.
        QTest::newRow("ASP apostrophe comment")
            << asp << "x = 1 ⟦' Response.Write⟧\r\nResponse" << WordClass::Comment;
        QTest::newRow("ASP comment across lines")
            << asp << "⟦<!-- a\r\nb -->⟧ Response" << WordClass::Comment;
        QTest::newRow("ASP after comment")
            << asp << "<!-- a\r\nb --> ⟦Response⟧" << WordClass::TagElement;
        QTest::newRow("ASP Response") << asp << "⟦Response⟧.Write x" << WordClass::TagElement;
        QTest::newRow("ASP response in lower case") << asp << "⟦response⟧" << WordClass::TagElement;
        // "End Sub" is matched as one two-word entry; "End" alone after "Response." falls back to
        // the element list.
        QTest::newRow("ASP End Sub") << asp << "⟦End Sub⟧\r\n" << WordClass::Scope;
        QTest::newRow("ASP End alone") << asp << "Response.⟦End⟧" << WordClass::TagElement;
        QTest::newRow("ASP Basic keyword") << asp << "⟦Dim⟧ x" << WordClass::Keyword;
        QTest::newRow("ASP <%") << asp << "⟦<%⟧ x = 1 %>" << WordClass::TagEntity;
        QTest::newRow("ASP HTML element") << asp << "<⟦table⟧>" << WordClass::TagElement;

        // HTML is a markup language: classes depend on where a word stands.
        QTest::newRow("HTML element") << html << "<⟦table⟧ border=1>" << WordClass::TagElement;
        QTest::newRow("HTML element in capitals") << html << "<⟦TABLE⟧>" << WordClass::TagElement;
        QTest::newRow("HTML attribute") << html << "<table ⟦border⟧=1>" << WordClass::TagAttribute;
        QTest::newRow("HTML attribute with hyphen")
            << html << "<meta ⟦http-equiv⟧=\"x\">" << WordClass::TagAttribute;
        QTest::newRow("HTML number") << html << "<table border=⟦1⟧>" << WordClass::Number;
        QTest::newRow("HTML value") << html << "<a href=⟦\"x.htm\"⟧>" << WordClass::String;
        QTest::newRow("HTML tag opener") << html << "⟦<⟧a>" << WordClass::Operator;
        QTest::newRow("HTML end tag opener") << html << "⟦</⟧a>" << WordClass::Operator;
        // An element name not in the lists is TagText, not TagElement.
        QTest::newRow("HTML unknown element") << html << "<⟦blah⟧>" << WordClass::TagText;
        QTest::newRow("HTML text") << html << "<p>⟦table border⟧</p>" << WordClass::Text;
        QTest::newRow("HTML entity") << html << "a⟦&nbsp;⟧b" << WordClass::TagEntity;
        QTest::newRow("HTML numeric entity") << html << "⟦&#233;⟧" << WordClass::TagEntity;
        QTest::newRow("HTML hex entity") << html << "⟦&#x1F600;⟧" << WordClass::TagEntity;
        // An ampersand that starts no entity, or a "<" followed by a space, stays plain text.
        QTest::newRow("HTML lone ampersand") << html << "a ⟦&⟧ b" << WordClass::Text;
        QTest::newRow("HTML less-than in text") << html << "a ⟦<⟧ b" << WordClass::Text;
        QTest::newRow("HTML comment") << html << "⟦<!-- <b> -->⟧x" << WordClass::Comment;
        QTest::newRow("HTML doctype") << html << "<!⟦DOCTYPE⟧ html>" << WordClass::Keyword;
        // Inside a script a "<" starts no tag, up to the script's end tag.
        QTest::newRow("HTML script body")
            << html << "<script>if (a⟦<b⟧) x();</script>" << WordClass::Text;
        QTest::newRow("HTML after script")
            << html << "<script>\nx\n</script><⟦b⟧>" << WordClass::TagElement;
        QTest::newRow("HTML tag across lines")
            << html << "<img\r\n  ⟦src⟧=\"a.gif\">" << WordClass::TagAttribute;
        // An attribute value left open at a line end continues on the next line up to its closing
        // quote.
        QTest::newRow("HTML value across lines")
            << html << "<img alt=\"a\n⟦b\"⟧ src=x>" << WordClass::String;
        QTest::newRow("HTML server block") << html << "⟦<?php⟧ echo 1 ?>" << WordClass::TagEntity;
        // classesOf has no embedded languages, so the server block body stays plain text.
        QTest::newRow("HTML server block body")
            << html << "<?php ⟦if ($a > 1) {⟧ ?>" << WordClass::Text;
        // "%" and ">" split by a line break do not close the block; only the later "%>" does,
        // after which the entity is recognised.
        QTest::newRow("HTML after server block")
            << html << "<% x %\n> %> ⟦&amp;⟧" << WordClass::TagEntity;

        // Rem starts a comment to the line end, but only as a whole word: "Remove" stays text.
        QTest::newRow("Basic Rem") << "Basic"
                                   << "x = 1: ⟦Rem note⟧" << WordClass::Comment;
        QTest::newRow("Basic Remove") << "Basic"
                                      << "⟦Remove⟧ x" << WordClass::Text;
        QTest::newRow("C++ #include") << "C/C++"
                                      << "⟦#include⟧ <x>" << WordClass::Keyword;
        QTest::newRow("C++ brace") << "C/C++"
                                   << "if (x) ⟦{⟧" << WordClass::Scope;
    }
    void wordClasses()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(WordClass, expected);
        // After the opener is removed the closer moves left by its size: in "⟦ECHO⟧ $a;" from is
        // 0, the closer is at 5, so to is 4 and units 0 to 3 are "ECHO".
        const qsizetype from = text.indexOf(kOpen);
        const qsizetype to = text.indexOf(kClose) - kOpen.size();
        QVERIFY(from >= 0 && to > from);
        text.remove(kOpen).remove(kClose);
        const std::vector<WordClass> classes = classesOf(language, text);
        // The runs must cover every unit, neither more nor fewer.
        QCOMPARE(qsizetype(classes.size()), text.size());
        for (qsizetype i = from; i < to; ++i) {
            if (classes[size_t(i)] != expected)
                QFAIL(qPrintable(QStringLiteral("unit %1 ('%2') has class %3, not %4")
                                     .arg(i)
                                     .arg(text.at(i))
                                     .arg(int(classes[size_t(i)]))
                                     .arg(int(expected))));
        }
    }

    // Runs cover every unit, line breaks of all three kinds included, and a line's
    // runs never reach into the next line.
    void runsCoverLines_data()
    {
        QTest::addColumn<QString>("language");
        // Every language colours the same mixed text, also constructs it does not know.
        for (const char* name : {"HTML", "JavaScript", "PHP", "ASP", "Basic", "C/C++", "CSS"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void runsCoverLines()
    {
        QFETCH(QString, language);
        // Mixes "\r\n", lone "\r" and "\n" line ends with open and closed comments, strings, a
        // carried string, tags, a script, and letters outside ASCII, one of them outside the basic
        // plane.
        const QString text = QStringLiteral(
            "<p class=\"a\">x &amp; y</p>\r\n/* c\r\n*/ echo 'x\\\r\ny';\rResponse\n<!-- a\n"
            "b --> <script>\r\nif (a<b) {}\r\n</script>\n\"open\n€ 😀 ž\n");
        SyntaxTokenizer tokenizer(languageNamed(language));
        std::vector<StyleRun> runs;
        std::vector<int> states;
        tokenizer.colourText(text, 0, runs, &states);
        qsizetype covered = 0;
        for (const StyleRun& run : runs) {
            // An empty run is refused, so each run moves the coverage on.
            QVERIFY(run.length > 0);
            covered += run.length;
        }
        QCOMPARE(covered, text.size());
        QCOMPARE(states.size(), size_t(11)); // "\r\n", "\r" and "\n" each end one line

        // Colouring line by line from the saved states gives the same runs.
        std::vector<StyleRun> byLine;
        // Starts from state 0, as colourText does when called with state 0.
        int state = 0;
        qsizetype pos = 0;
        for (size_t line = 0; line < states.size(); ++line) {
            std::vector<StyleRun> lineRuns;
            qsizetype end = pos;
            // A line ends at its first "\r" or "\n".
            while (end < text.size() && text[end] != '\n' && text[end] != '\r')
                ++end;
            // "\r\n" counts as one line end of two units; a lone "\r" or "\n" is one unit.
            if (end < text.size())
                end +=
                    (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
            // The state colourLine returns at the line end must equal the one colourText recorded
            // for that line.
            state = tokenizer.colourLine(QStringView(text).sliced(pos, end - pos), state, lineRuns);
            QCOMPARE(state, states[line]);
            qsizetype lineCovered = 0;
            for (const StyleRun& run : lineRuns)
                lineCovered += run.length;
            // A line's own runs cover exactly that line, its line end included, so none reaches
            // into the next line.
            QCOMPARE(lineCovered, end - pos);
            byLine.insert(byLine.end(), lineRuns.begin(), lineRuns.end());
            pos = end;
        }
        // Runs compared whole, lengths and classes alike, so colouring line by line must split
        // them just as colouring whole does.
        QCOMPARE(byLine, runs);
    }

    // A state at a line end is 0 when nothing is open, so unchanged lines after a closed
    // construct stop the incremental colouring at once.
    void closedConstructsLeaveNoState_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("open");
        QTest::newRow("closed comment") << "JavaScript"
                                        << "/* x */ y\n"
                                        << false;
        QTest::newRow("open comment") << "JavaScript"
                                      << "/* x\n"
                                      << true;
        // An unescaped open string closes at the line end and leaves no state, unlike the carried
        // string below.
        QTest::newRow("open string") << "JavaScript"
                                     << "'x\n"
                                     << false;
        QTest::newRow("carried string") << "JavaScript"
                                        << "'x\\\n"
                                        << true;
        QTest::newRow("closed tag") << "HTML"
                                    << "<a href=x>y</a>\n"
                                    << false;
        QTest::newRow("open tag") << "HTML"
                                  << "<a\n"
                                  << true;
        // An open script or server block leaves state, since the next line is still inside it.
        QTest::newRow("open script") << "HTML"
                                     << "<script>\n"
                                     << true;
        QTest::newRow("closed script") << "HTML"
                                       << "<script>x</script>\n"
                                       << false;
        QTest::newRow("open server block") << "HTML"
                                           << "<?php\n"
                                           << true;
        QTest::newRow("ASP open comment") << "ASP"
                                          << "<!--\n"
                                          << true;
    }
    void closedConstructsLeaveNoState()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        QFETCH(bool, open);
        SyntaxTokenizer tokenizer(languageNamed(language));
        std::vector<StyleRun> runs;
        // Only the line-end state is tested: any nonzero value counts as open.
        QCOMPARE(tokenizer.colourLine(line, 0, runs) != 0, open);
    }

    // In a page, a style is coloured as CSS, a script as JavaScript, "<?php ... ?>" as PHP
    // and "<% ... %>" as ASP, also over several lines, and the page as HTML again after the
    // block: the class of the first character of the marked word. Colouring line by line
    // from the saved states gives the same.
    void embeddedBlocks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<WordClass>("expected");
        QTest::newRow("CSS property") << "<style>\nbody { color: red }\n</style>"
                                      << "color" << WordClass::Keyword;
        QTest::newRow("CSS comment over lines")
            << "<STYLE type=\"text/css\">/* a\nb */ p { color: red }</STYLE>"
            << "b */" << WordClass::Comment;
        QTest::newRow("JS keyword") << "<script>\nvar x = 1;\n</script>"
                                    << "var" << WordClass::Keyword;
        QTest::newRow("JS keyword after a tag's own text")
            << "<p>a</p><script type=\"text/javascript\">return</script>"
            << "return" << WordClass::Keyword;
        // The backslash carries the string into the script's next line, so "return" there is
        // String, not a keyword.
        QTest::newRow("JS string carried to the next line") << "<script>s = 'a\\\nreturn';</script>"
                                                            << "return" << WordClass::String;
        // The line comment stops at "</script>", so the later "var" inside <b> is plain page text.
        QTest::newRow("JS comment ends with the script") << "<script>// x </script><b>var</b>"
                                                         << "var</b>" << WordClass::Text;
        QTest::newRow("PHP variable") << "<p><?php echo $PHP_SELF; ?></p>"
                                      << "$PHP_SELF" << WordClass::TagElement;
        QTest::newRow("PHP keyword over lines") << "<?php\n/* x\n*/ echo 1;\n?>"
                                                << "echo" << WordClass::Keyword;
        QTest::newRow("PHP block closer") << "<?php echo 1 ?>"
                                          << "?>" << WordClass::TagEntity;
        QTest::newRow("ASP element") << "<% Response.Write(\"x\") %>"
                                     << "Response" << WordClass::TagElement;
        // These rows check the page returns to HTML after each kind of block.
        QTest::newRow("HTML after a style") << "<style>p { color: red }</style>color"
                                            << "color" << WordClass::Text;
        QTest::newRow("HTML after a script over lines") << "<script>\nvar a;\n</script>\nvar"
                                                        << "var" << WordClass::Text;
        QTest::newRow("HTML after a PHP block") << "<?php echo 1; ?> echo"
                                                << "echo" << WordClass::Text;
        // "b>x" marks the "b" of the tag after the PHP block, whose first unit must be an element.
        QTest::newRow("tag after the block") << "<?php echo 1; ?><b>x</b>"
                                             << "b>x" << WordClass::TagElement;
    }
    void embeddedBlocks()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(WordClass, expected);
        const SyntaxTokenizer tokenizer = pageTokenizer();
        std::vector<StyleRun> runs;
        std::vector<int> states;
        tokenizer.colourText(text, 0, runs, &states);
        std::vector<WordClass> classes;
        for (const StyleRun& run : runs)
            classes.insert(classes.end(), static_cast<size_t>(run.length), run.wordClass);
        QCOMPARE(qsizetype(classes.size()), text.size());
        // The last occurrence is marked: in "HTML after a style" the CSS property "color" comes
        // first and the text after "</style>" last.
        const qsizetype at = text.lastIndexOf(word);
        QVERIFY(at >= 0);
        // Only the first unit of the marked word is checked.
        QCOMPARE(classes[static_cast<size_t>(at)], expected);

        std::vector<StyleRun> byLine;
        int state = 0;
        qsizetype pos = 0;
        // One line is coloured per saved state; lines are split at "\n" only, which is all these
        // texts use, and the last may run to the text's end without one.
        for (const int saved : states) {
            const qsizetype next = text.indexOf(QLatin1Char('\n'), pos);
            const qsizetype end = next < 0 ? text.size() : next + 1;
            // byLine is passed straight in, so the comparison below needs each line's runs added
            // after those before.
            state = tokenizer.colourLine(QStringView(text).sliced(pos, end - pos), state, byLine);
            QCOMPARE(state, saved);
            pos = end;
        }
        std::vector<WordClass> lineClasses;
        for (const StyleRun& run : byLine)
            lineClasses.insert(lineClasses.end(), static_cast<size_t>(run.length), run.wordClass);
        // Compared unit by unit rather than as runs, so runs split differently at line ends still
        // match.
        QCOMPARE(lineClasses, classes);
    }

    void nullLanguageIsPlainText()
    {
        // With no language, the whole line, newline included, is one Text run of 11 units, and no
        // state is left.
        SyntaxTokenizer tokenizer(nullptr);
        std::vector<StyleRun> runs;
        QCOMPARE(tokenizer.colourLine(u"/* echo */\n", 0, runs), 0);
        QCOMPARE(runs, (std::vector<StyleRun>{{11, WordClass::Text}}));
    }
};

// The tokenizer needs no widgets, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestSyntaxTokenizer)
#include "tst_syntax_tokenizer.moc"
