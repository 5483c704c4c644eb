#include "core/settings/settings_store.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/language_setup.h"
#include "core/syntax/language_table.h"
#include "core/syntax/syntax_tokenizer.h"
#include "platform/qscintilla.h"
#include "platform/syntax_lexer.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;
using Sci = QsciScintillaBase;

namespace {

// A page that mixes every construct the languages know, with Czech letters and a
// character outside the basic plane.
const char kFixture[] = R"(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=windows-1250">
<title>Příliš žluťoučký kůň &amp; 😀</title>
<style type="text/css">
/* styl */ body { color: #FF0000; font-size: 10pt; }
</style>
<script language="JavaScript">
// komentář
function f(a, b) {
  if (a < b && b !== 'x\'y') { return "a\"b"; }
  /* víc
     řádků */ var s = "pokračuje \
na dalším řádku";
  switch (a) { case 1: break; }
}
</script>
</head>
<body bgcolor="#FFFFFF">
<?php
  $a = strlen($PHP_SELF); // délka
  $žecho = čstrlen($a) . Ťswitch; // a keyword glued to a Czech letter is no keyword
  foreach ($b as $c) { echo "<b>$c</b>"; }
  /* otevřený
  komentář */ ECHO 'text';
?>
<% Dim x
   x = Request.QueryString("id") ' poznámka
   Response.Write x
   Sub Foo
   End Sub %>
<!-- komentář
přes řádky -->
<table border=1 width="100%"><tr><td>&nbsp;&#233;</td></tr></table>
<img src="a.gif"
  alt="dlouhý
popis">
</body>
</html>
)";

// Pieces that open and close things, typed at random places.
const char* const kSnippets[] = {
    "/*",        "*/",         "\"",     "'",       "<!--",     "-->",  "<script>",
    "</script>", "<?php",      "?>",     "<%",      "%>",       "\\\n", "\n",
    "\r\n",      "<a href=\"", ">",      "echo ",   "Response", "//",   "ž",
    "😀",         "End Sub",    "&nbsp;", "<style>", "</style>", "x",    " ",
};

void colourAll(QsciScintilla& editor)
{
    // From where styling stopped to the end, as Scintilla asks when all of it is shown.
    editor.SendScintilla(Sci::SCI_COLOURISE, editor.SendScintilla(Sci::SCI_GETENDSTYLED), -1L);
}

QByteArray documentBytes(const QsciScintilla& editor)
{
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    return editor.bytes(0, static_cast<int>(length)).left(length);
}

QByteArray actualStyles(const QsciScintilla& editor)
{
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    QByteArray styles(length, '\0');
    for (long pos = 0; pos < length; ++pos)
        styles[qsizetype(pos)] = static_cast<char>(editor.SendScintilla(Sci::SCI_GETSTYLEAT, pos));
    return styles;
}

// The styles of the whole document coloured in one pass from its first line.
QByteArray expectedStyles(const QString& language, const QByteArray& bytes, bool utf8)
{
    const QString text = utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    // A page's scripts, styles and server blocks in their own languages, as the editor has it.
    SyntaxTokenizer tokenizer(LanguageTable::instance().compiled(language),
                              LanguageTable::instance().embeddedLanguages());
    std::vector<StyleRun> runs;
    tokenizer.colourText(text, 0, runs);
    QByteArray styles;
    qsizetype unit = 0;
    for (const StyleRun& run : runs) {
        const QByteArray runBytes = utf8 ? text.sliced(unit, run.length).toUtf8()
                                         : text.sliced(unit, run.length).toLatin1();
        styles.append(runBytes.size(), static_cast<char>(styleNumber(run.wordClass)));
        unit += run.length;
    }
    return styles;
}

// A position at a character boundary at or before `pos`.
long boundary(const QsciScintilla& editor, long pos)
{
    const long after = editor.SendScintilla(Sci::SCI_POSITIONAFTER, pos);
    return after == pos ? pos : editor.SendScintilla(Sci::SCI_POSITIONBEFORE, after);
}

struct Editor
{
    QsciScintilla widget;
    SyntaxLexer* lexer = new SyntaxLexer(&widget);

    Editor(const QString& language, bool utf8)
    {
        widget.setUtf8(utf8);
        widget.setLexer(lexer);
        lexer->setLanguage(language);
    }
};

} // namespace

class TestSyntaxLexer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
        LanguageSetup setup;
        setup.defineLanguages();
    }

    // A jump far ahead (Ctrl+End) colours the screen at once from a restart point before
    // it, wrongly here: a comment opened before the restart point runs into the screen's
    // restart region. The skipped text is coloured in the background, a change in it
    // meanwhile included, and at the end every style is the one a colouring from the first
    // line gives.
    void jumpColoursTheScreenFirstAndTheRestAfter()
    {
        QByteArray page;
        const int lines = 30000;
        for (int line = 0; line < lines; ++line) {
            if (line == lines - 1500)
                page += "<!-- a comment over many lines\n";
            else if (line == lines - 400)
                page += "end of it -->\n";
            else
                page += "<p>t</p>\n";
        }
        Editor editor(QStringLiteral("HTML"), true);
        QsciScintilla& w = editor.widget;
        editor.lexer->setJumpDistance(20000);
        w.setText(QString::fromUtf8(page));
        w.SendScintilla(Sci::SCI_COLOURISE, 0UL, 100L);
        const long length = w.SendScintilla(Sci::SCI_GETLENGTH);
        w.SendScintilla(Sci::SCI_COLOURISE, w.SendScintilla(Sci::SCI_GETENDSTYLED), length);
        QVERIFY(editor.lexer->fillingSkippedText());
        QCOMPARE(w.SendScintilla(Sci::SCI_GETENDSTYLED), length);
        const QByteArray expectedBefore = expectedStyles(QStringLiteral("HTML"), page, true);
        // The last lines are coloured as they must be; the middle waits.
        const QByteArray styles = actualStyles(w);
        QCOMPARE(styles.right(2000), expectedBefore.right(2000));
        QVERIFY(styles.mid(length / 2, 100) != expectedBefore.mid(length / 2, 100));
        // The scroll bar dragged back into the waiting text: that screen is coloured at once.
        w.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(lines / 2));
        Q_EMIT w.SCN_UPDATEUI(Sci::SC_UPDATE_V_SCROLL);
        const long middle =
            w.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lines / 2));
        QCOMPARE(actualStyles(w).mid(middle, 100), expectedBefore.mid(middle, 100));
        QVERIFY(editor.lexer->fillingSkippedText());
        QCOMPARE(w.SendScintilla(Sci::SCI_GETENDSTYLED), length);

        // A change in the skipped text while it waits.
        w.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(length / 3), "<b>");
        QTRY_VERIFY(!editor.lexer->fillingSkippedText());
        QCOMPARE(actualStyles(w), expectedStyles(QStringLiteral("HTML"), documentBytes(w), true));
    }

    void incrementalEqualsFromScratch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("utf8");
        for (const char* name : {"HTML", "PHP", "JavaScript", "ASP"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // One byte per character: styles are counted in bytes all the same.
        QTest::newRow("HTML, Latin-1 document") << QStringLiteral("HTML") << false;
        QTest::newRow("PHP, Latin-1 document") << QStringLiteral("PHP") << false;
    }
    // Random edits, each followed by styling of a random part of the document (as a
    // screen shows a part); at checkpoints the whole document must carry exactly the
    // styles of a colouring from scratch.
    void incrementalEqualsFromScratch()
    {
        QFETCH(QString, language);
        QFETCH(bool, utf8);
        Editor editor(language, utf8);
        QsciScintilla& w = editor.widget;
        w.setText(QString::fromUtf8(kFixture));
        colourAll(w);
        QCOMPARE(actualStyles(w), expectedStyles(language, documentBytes(w), utf8));

        QRandomGenerator random(20240611);
        for (int step = 0; step < 300; ++step) {
            const long length = w.SendScintilla(Sci::SCI_GETLENGTH);
            if (random.bounded(3) == 0 && length > 0) {
                const long from = boundary(w, random.bounded(int(length)));
                const long to = boundary(w, std::min<long>(length, from + random.bounded(40)));
                w.SendScintilla(Sci::SCI_DELETERANGE, from, to - from);
            } else {
                const char* snippet = kSnippets[random.bounded(int(std::size(kSnippets)))];
                QByteArray bytes =
                    utf8 ? QByteArray(snippet) : QString::fromUtf8(snippet).toLatin1();
                w.SendScintilla(Sci::SCI_INSERTTEXT, boundary(w, random.bounded(int(length + 1))),
                                bytes.constData());
            }
            const long newLength = w.SendScintilla(Sci::SCI_GETLENGTH);
            const long target = random.bounded(int(newLength + 1));
            w.SendScintilla(Sci::SCI_COLOURISE, w.SendScintilla(Sci::SCI_GETENDSTYLED), target);
            if (step % 10 == 9) {
                colourAll(w);
                const QByteArray bytes = documentBytes(w);
                if (actualStyles(w) != expectedStyles(language, bytes, utf8))
                    QFAIL(qPrintable(
                        QStringLiteral("styles differ after edit %1 of:\n%2")
                            .arg(step)
                            .arg(utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes))));
            }
        }
    }

    // An edit that changes no line state is styled up to the requested end only; one that
    // opens a comment runs on past it, as far as the states change.
    void stylingRunsOnOnlyWhileStatesChange()
    {
        Editor editor(QStringLiteral("JavaScript"), true);
        QsciScintilla& w = editor.widget;
        QString text;
        for (int i = 0; i < 100; ++i)
            text += QStringLiteral("var x%1 = 'a' + b;\n").arg(i);
        w.setText(text);
        colourAll(w);
        w.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "y");
        long line2 = w.SendScintilla(Sci::SCI_POSITIONFROMLINE, 2UL);
        w.SendScintilla(Sci::SCI_COLOURISE, w.SendScintilla(Sci::SCI_GETENDSTYLED), line2);
        QVERIFY(w.SendScintilla(Sci::SCI_GETENDSTYLED) <= line2);

        w.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "/*");
        line2 = w.SendScintilla(Sci::SCI_POSITIONFROMLINE, 2UL);
        w.SendScintilla(Sci::SCI_COLOURISE, w.SendScintilla(Sci::SCI_GETENDSTYLED), line2);
        QCOMPARE(w.SendScintilla(Sci::SCI_GETENDSTYLED), w.SendScintilla(Sci::SCI_GETLENGTH));
        const long last = w.SendScintilla(Sci::SCI_POSITIONFROMLINE, 99UL);
        QCOMPARE(w.SendScintilla(Sci::SCI_GETSTYLEAT, last), long(styleNumber(WordClass::Comment)));
    }

    void languageChangeRestyles()
    {
        Editor editor(QStringLiteral("HTML"), true);
        QsciScintilla& w = editor.widget;
        w.setText(QString::fromUtf8(kFixture));
        colourAll(w);
        editor.lexer->setLanguage(QStringLiteral("PHP"));
        QCOMPARE(editor.lexer->languageName(), QStringLiteral("PHP"));
        colourAll(w);
        QCOMPARE(actualStyles(w), expectedStyles(QStringLiteral("PHP"), documentBytes(w), true));
    }

    void colouringOffIsPlainText()
    {
        Editor editor(QStringLiteral("PHP"), true);
        QsciScintilla& w = editor.widget;
        w.setText(QString::fromUtf8(kFixture));
        editor.lexer->setColouringEnabled(false);
        colourAll(w);
        const QByteArray styles = actualStyles(w);
        QCOMPARE(styles.count(char(styleNumber(WordClass::Text))), styles.size());
        editor.lexer->setColouringEnabled(true);
        colourAll(w);
        QCOMPARE(actualStyles(w), expectedStyles(QStringLiteral("PHP"), documentBytes(w), true));
    }

    void coloursFollowTheSettings()
    {
        Editor editor(QStringLiteral("PHP"), true);
        SyntaxLexer& lexer = *editor.lexer;
        EditorSettings s;
        lexer.applySettings(s);
        const int keyword = styleNumber(WordClass::Keyword);
        QCOMPARE(lexer.color(keyword), QColor(0, 0, 255)); // 16711680: blue
        QCOMPARE(lexer.color(styleNumber(WordClass::TagElement)), QColor(128, 0, 0));
        QCOMPARE(lexer.color(styleNumber(WordClass::Comment)), QColor(128, 128, 0));
        QCOMPARE(lexer.paper(keyword), QColor(Qt::white)); // -1 everywhere: the editor's own

        s.setColour(ColourItem::Window, 0xCCBBAA);
        s.setColour(ColourItem::Keyword, OwnColour); // the item's own default stays blue
        s.setColour(ColourItem::StringBk, 255);
        s.font = QStringLiteral("DejaVu Sans Mono");
        s.fontSize = 12;
        s.bold = true;
        lexer.applySettings(s);
        QCOMPARE(lexer.color(keyword), QColor(0, 0, 255));
        QCOMPARE(lexer.paper(keyword), QColor(0xAA, 0xBB, 0xCC)); // red in the low byte
        QCOMPARE(lexer.paper(styleNumber(WordClass::String)), QColor(255, 0, 0));
        QCOMPARE(lexer.font(keyword).family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(lexer.font(keyword).pointSizeF(), 12.0);
        QVERIFY(lexer.font(keyword).bold());
        // The editor shows what the lexer holds.
        QCOMPARE(editor.widget.SendScintilla(Sci::SCI_STYLEGETBACK, ulong(keyword)),
                 long(0xCCBBAA));
    }
};

QTEST_MAIN(TestSyntaxLexer)
#include "tst_syntax_lexer.moc"
