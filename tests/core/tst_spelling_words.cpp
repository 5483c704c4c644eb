/*
 * Checks which words of an HTML page the spelling check reads. Text between tags and the values of
 * some attributes count. Markup names, scripts, styles, comments, server blocks, addresses,
 * entities, and words with digits or underscores are left out. Reading can also start part-way
 * through a page, either by scanning the text before that point or by taking the open markup from
 * the colouring's state at the end of the line before; both must give the words a whole reading
 * gives. Last come the language named on the html element and the spelling settings record.
 */
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/spelling/spelling_settings.h"
#include "core/spelling/spelling_words.h"
#include "core/syntax/language_table.h"

#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;
using namespace Qt::StringLiterals;

// The words of a page that the spelling check reads, and the page's own language.
class SpellingWordsTest : public QObject
{
    Q_OBJECT

private:
    // spellingWords gives start and length pairs into the text; these are turned into strings so
    // rows can list the expected words. from is passed on as the point where reading starts.
    static QStringList wordsOf(const QString& text, qsizetype from = 0)
    {
        QStringList words;
        for (const SpellingWord& w : spellingWords(text, from))
            words << text.mid(w.start, w.length);
        return words;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("text between tags") << u"<p class=\"úvod\">Příliš žluťoučký</p>"_s
                                           << QStringList{u"Příliš"_s, u"žluťoučký"_s};
        // alt and title values are read, in either quotes; src and width values are not, even the
        // plain word in width.
        QTest::newRow("checked attribute values")
            << u"<img src=\"kun.gif\" alt=\"Kůň úpěl\" title='ódy' width=\"ahoj\">"_s
            << QStringList{u"Kůň"_s, u"úpěl"_s, u"ódy"_s};
        QTest::newRow("value, unquoted")
            << u"<input name=jmeno value=Odeslat>konec"_s << QStringList{u"Odeslat"_s, u"konec"_s};
        QTest::newRow("tag and attribute names never")
            << u"<tabulka sloupce=\"x\"></tabulka>"_s << QStringList{};
        QTest::newRow("script and style skipped")
            << u"a<script type=\"text/javascript\">var slovo = 'chyba';</script>b<STYLE>p { barva: red }</style>jedna dva"_s
            << QStringList{u"jedna"_s, u"dva"_s};
        QTest::newRow("comments and declarations")
            << u"<!DOCTYPE html><!-- poznámka\n přes řádky --><![CDATA[ data ]]>text"_s
            << QStringList{u"text"_s};
        // Server blocks are skipped even inside a quoted value, where the quote inside the block
        // must not end the value.
        QTest::newRow("server blocks, in text and in a value")
            << u"před <?php echo \"chyba\"; ?> po <% slovo %> <a title=\"<?= '\"' ?> titulek\">x</a>"_s
            << QStringList{u"před"_s, u"po"_s, u"titulek"_s};
        // A token that looks like an address, a domain, a mail address or a file name is dropped
        // whole, and so is the mailto text; the lone "a" goes as a single letter.
        QTest::newRow("addresses and file names")
            << u"viz http://example.com/stranka, www.seznam.cz a info@firma.cz nebo obr.gif (mailto:ja)"_s
            << QStringList{u"viz"_s, u"nebo"_s};
        // A word joined to an entity is dropped, and so is the entity itself.
        QTest::newRow("entities") << u"kr&aacute;l v&nbsp;Praze &amp; Brně &#225;bc ok"_s
                                  << QStringList{u"Praze"_s, u"Brně"_s, u"ok"_s};
        // Words in capitals, words with digits or underscores, and single letters are skipped; an
        // apostrophe inside a word keeps it whole.
        QTest::newRow("digits, underscores, capitals, single letters")
            << u"HTML verze 5 h2o moje_promenna a Dobrý den, isn't"_s
            << QStringList{u"verze"_s, u"Dobrý"_s, u"den"_s, u"isn't"_s};
        // A < followed by a space opens no tag, so the text after it is still read.
        QTest::newRow("a less-than sign in text")
            << u"a < b je pravda"_s << QStringList{u"je"_s, u"pravda"_s};
        QTest::newRow("hyphenated words are two")
            << u"česko-slovenský"_s << QStringList{u"česko"_s, u"slovenský"_s};
        QTest::newRow("unclosed comment to the end")
            << u"slovo <!-- dál nic"_s << QStringList{u"slovo"_s};
        // An unclosed tag runs to the end of the text, yet its title value is still read.
        QTest::newRow("unclosed tag to the end")
            << u"slovo <a title=\"jedna"_s << QStringList{u"slovo"_s, u"jedna"_s};
    }

    void words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(text), words);
    }

    // A part of a page is read after the text before it: a comment, a script or a tag
    // open above the part keeps its words out.
    void partAfterText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("outside") << u"<p>první\n"_s << u"druhý řádek\n"_s
                                 << QStringList{u"druhý"_s, u"řádek"_s};
        QTest::newRow("inside a comment")
            << u"<!-- začátek\n"_s << u"uvnitř --> venku\n"_s << QStringList{u"venku"_s};
        QTest::newRow("inside a script")
            << u"<script>\nvar a;\n"_s << u"neslovo();\n</script>slovo\n"_s
            << QStringList{u"slovo"_s};
        QTest::newRow("inside a tag")
            << u"<img src=\"a.gif\"\n"_s << u"   width=\"10\" alt=\"obrázek\">text\n"_s
            << QStringList{u"obrázek"_s, u"text"_s};
        QTest::newRow("inside a server block")
            << u"<?php\n$a = 1;\n"_s << u"echo 'ne';\n?>ano\n"_s << QStringList{u"ano"_s};
    }

    void partAfterText()
    {
        QFETCH(QString, before);
        QFETCH(QString, part);
        QFETCH(QStringList, words);
        // Passing the offset makes the reader scan the text before it for open markup; only words
        // of the part come back, with starts counted in the whole text.
        QCOMPARE(wordsOf(before + part, before.size()), words);
    }

    // Read from any line on, starting in what the colouring's state at the end of the line
    // before says is open, a page gives the words that reading it whole gives there.
    void fromAnyLineByItsColouringState_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("comment") << u"<p>první\n<!-- jedna\ndvě\n--> tři\nčtyři\n"_s;
        QTest::newRow("script and style")
            << u"<script type=\"text/javascript\">\nvar neslovo;\n</script>ano\n<style>\np { x: y }\n</style>\nkonec\n"_s;
        QTest::newRow("tag and value across lines")
            << u"<img\n src=\"a.gif\"\n alt=\"první\" onclick=\"a(\n'b')\"\n width=1>text\n<script\n src=\"x.js\">\nvar nic;\n</script>po\n"_s;
        QTest::newRow("server blocks") << u"před\n<?php\necho 'ne';\n?>\nmezi\n<%\nne\n%>\nza\n"_s;
    }

    void fromAnyLineByItsColouringState()
    {
        QFETCH(QString, page);
        const LanguageTable& table = LanguageTable::instance();
        // The HTML tokenizer, with its embedded languages, fills states with the colouring state
        // at the end of each line.
        const SyntaxTokenizer tokenizer(table.compiled(u"HTML"_s), table.embeddedLanguages());
        std::vector<StyleRun> runs;
        std::vector<int> states;
        tokenizer.colourText(page, 0, runs, &states);
        const QStringList lines = page.split(QLatin1Char('\n'));
        qsizetype offset = 0;
        for (int line = 1; line < int(lines.size()); ++line) {
            // Adds the previous line and its newline: for "<p>první\n" the second line starts at 8
            // + 1 = 9.
            offset += lines[line - 1].size() + 1;
            const QString rest = page.mid(offset);
            QStringList expected;
            for (const SpellingWord& w : spellingWords(page, offset))
                expected << page.mid(w.start, w.length);
            QStringList words;
            // Here the text before is cut away, so the open markup comes from markupOpenAt on the
            // previous line's state, and starts are counted in rest.
            for (const SpellingWord& w : spellingWords(rest, 0, markupOpenAt(states[line - 1])))
                words << rest.mid(w.start, w.length);
            // The message names the line and both word lists, so a failing row shows where the two
            // readings part.
            QVERIFY2(words == expected,
                     qPrintable(QStringLiteral("from line %1: %2 / %3")
                                    .arg(line)
                                    .arg(words.join(u' '), expected.join(u' '))));
        }
    }

    void pageLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::newRow("cs") << u"<!DOCTYPE html>\n<html lang=\"cs\"><body>"_s << u"cs"_s;
        // Only the primary code counts, so cs-CZ gives cs; the attribute name may be in any case
        // and in single quotes.
        QTest::newRow("cs-CZ, upper case") << u"<HTML LANG='cs-CZ'>"_s << u"cs"_s;
        QTest::newRow("en-US") << u"<html lang=en-US>"_s << u"en"_s;
        QTest::newRow("xml:lang") << u"<?xml version=\"1.0\"?><html xml:lang=\"en\">"_s << u"en"_s;
        // "de" gives an empty string, just as a page with no language does.
        QTest::newRow("another language") << u"<html lang=\"de\">"_s << QString();
        // The lang must be on the html element; one on body is ignored.
        QTest::newRow("none") << u"<html><body lang=\"en\">"_s << QString();
        QTest::newRow("in a comment only") << u"<!-- <html lang=\"en\"> --><html>"_s << QString();
        QTest::newRow("english prefix only as a whole code")
            << u"<html lang=\"eng\">"_s << QString();
    }

    void pageLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QCOMPARE(Tagomat::pageLanguage(text), language);
    }

    void settingsRecord()
    {
        // The store is emptied here, since this class has no init that clears it between tests.
        SettingsStore::deleteAll();
        QCOMPARE(Settings::get<SpellingSettings>(), SpellingSettings{});
        QVERIFY(!Settings::get<SpellingSettings>().enabled);
        SpellingSettings stored;
        stored.enabled = true;
        stored.language = u"en"_s;
        Settings::set(stored);
        QCOMPARE(Settings::get<SpellingSettings>(), stored);
    }
};

QTEST_GUILESS_MAIN(SpellingWordsTest)
#include "tst_spelling_words.moc"
