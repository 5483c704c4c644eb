/*
 * Tests the table of syntax-colouring languages and the per-window set-up that changes it. A fresh
 * LanguageTable starts with built-in definitions. LanguageSetup is given a callback and a table;
 * defineLanguages removes three built-in names, defines JavaScript, PHP and ASP, picks a language
 * from the stored setting and reports it through the callback. The tests cover copy semantics,
 * compiled forms that outlive a redefinition, the order and stopping rule of the removals, the
 * flags that guard single steps, the choice of language from the stored setting and from a file's
 * extension, and the exact word lists of the three added definitions.
 */
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/syntax/compiled_language.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/language_setup.h"
#include "core/syntax/language_table.h"

#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;

namespace {

// Names shared by the tests; kHtml is also the language expected whenever nothing stored or
// matched applies.
const QString kHtml = QStringLiteral("HTML");
const QString kJavaScript = QStringLiteral("JavaScript");
const QString kPhp = QStringLiteral("PHP");
const QString kAsp = QStringLiteral("ASP");

// The definition of a name after one window's set-up in a fresh table.
LanguageDefinition definedLanguage(const QString& name)
{
    LanguageTable table;
    LanguageSetup setup({}, &table);
    setup.defineLanguages();
    // value_or turns a name the set-up did not define into an empty definition, so the field
    // checks fail instead of dereferencing an empty optional.
    return table.copy(name).value_or(LanguageDefinition{});
}

} // namespace

class TestLanguageTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode of QStandardPaths moves the standard locations to test-only ones for the whole
    // run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before every test function and every data row, so a language written by one
    // storedLanguage row is gone before the next row starts.
    void init() { SettingsStore::deleteAll(); }

    void freshTableHoldsThePredefinedLanguages()
    {
        LanguageTable table;
        const QStringList names = table.names();
        // These five built-in names must be present before any set-up has run.
        for (const char* name : {"HTML", "Basic", "C/C++", "Pascal", "Java"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
        // JavaScript is not built in; only LanguageSetup adds it.
        QVERIFY(!names.contains(kJavaScript));
        // style is held as an int, so the enum is cast before comparing.
        QCOMPARE(table.copy(kHtml)->style, static_cast<int>(LanguageStyle::Markup));
        QVERIFY(!table.copy(QStringLiteral("Basic"))->keywords.isEmpty());
    }

    void copyDefineRemove()
    {
        LanguageTable table;
        // copy gives an empty optional for a name the table does not hold.
        QVERIFY(!table.copy(QStringLiteral("X")).has_value());
        LanguageDefinition d;
        d.keywords = QStringLiteral("alpha\nbeta\n");
        table.define(QStringLiteral("X"), d);
        // A new name is appended at the end of names().
        QCOMPARE(table.names().last(), QStringLiteral("X"));
        // A copy is a copy: changing it leaves the table's definition alone.
        LanguageDefinition copy = *table.copy(QStringLiteral("X"));
        copy.keywords.clear();
        QCOMPARE(table.copy(QStringLiteral("X"))->keywords, d.keywords);
        // Defining a name again never fails and gives the new content.
        d.caseSensitive = true;
        table.define(QStringLiteral("X"), d);
        // Redefining replaces the entry in place, so the name is still listed once.
        QCOMPARE(table.names().count(QStringLiteral("X")), 1);
        QVERIFY(table.copy(QStringLiteral("X"))->caseSensitive);
        // remove reports true only when the name was present; the second call finds nothing and
        // gives false.
        QVERIFY(table.remove(QStringLiteral("X")));
        QVERIFY(!table.remove(QStringLiteral("X")));
        QVERIFY(!table.contains(QStringLiteral("X")));
    }

    // A window keeps colouring by what it was given when the name is later redefined.
    void compiledFormOutlivesRedefinition()
    {
        LanguageTable table;
        LanguageDefinition d;
        d.keywords = QStringLiteral("alpha");
        table.define(QStringLiteral("X"), d);
        // The handle taken here keeps classifying by the keyword list "alpha", whatever is defined
        // later under the same name.
        const auto before = table.compiled(QStringLiteral("X"));
        d.keywords = QStringLiteral("beta");
        table.define(QStringLiteral("X"), d);
        const auto after = table.compiled(QStringLiteral("X"));
        QCOMPARE(before->classify(QStringLiteral("alpha")), WordClass::Keyword);
        // A word outside the lists classifies to a value that tests as false.
        QVERIFY(!after->classify(QStringLiteral("alpha")));
        QCOMPARE(after->classify(QStringLiteral("beta")), WordClass::Keyword);
        // An unknown name gives a handle that tests as false.
        QVERIFY(!table.compiled(QStringLiteral("Y")));
    }

    void firstWindowSetUp()
    {
        LanguageTable table;
        QStringList setNames;
        // The callback records every name the set-up sets; expecting exactly one entry shows it is
        // called once per run.
        LanguageSetup setup([&](const QString& name) { setNames << name; }, &table);
        setup.defineLanguages();
        const QStringList names = table.names();
        for (const char* gone : {"C/C++", "Pascal", "Java"})
            QVERIFY2(!names.contains(QLatin1String(gone)), gone);
        for (const QString& added : {kJavaScript, kPhp, kAsp})
            QVERIFY2(names.contains(added), qPrintable(added));
        QVERIFY(setup.javaScriptDefined());
        QVERIFY(setup.phpDefined());
        // No key is stored, so the set-up falls back to HTML.
        QCOMPARE(setNames, QStringList{kHtml});
    }

    // The second window finds the three names gone and the three languages defined; its
    // set-up goes on all the same and offers the same names.
    void secondWindowSetUp()
    {
        LanguageTable table;
        LanguageSetup first({}, &table);
        first.defineLanguages();
        // Snapshot of names and their order after the first window's set-up.
        const QStringList afterFirst = table.names();
        QString secondLanguage;
        LanguageSetup second([&](const QString& name) { secondLanguage = name; }, &table);
        second.defineLanguages();
        // The second run removes and defines nothing new: the list is equal, order included.
        QCOMPARE(table.names(), afterFirst);
        QCOMPARE(secondLanguage, kHtml);
    }

    // A removal that fails ends the removals: "Java" survives when "Pascal" is gone.
    void failedRemovalSkipsTheRest()
    {
        LanguageTable table;
        // With Pascal already gone its removal fails, so C/C++ (removed before it) is gone, Java
        // (after it) stays, and the definitions that follow still run.
        QVERIFY(table.remove(QStringLiteral("Pascal")));
        LanguageSetup setup({}, &table);
        setup.defineLanguages();
        QVERIFY(!table.contains(QStringLiteral("C/C++")));
        QVERIFY(table.contains(QStringLiteral("Java")));
        QVERIFY(table.contains(kAsp));
    }

    // A window's flags stop it from defining "JavaScript" and "PHP" twice; "ASP" has no
    // flag and is defined on every run.
    void flagsGuardTheirOwnStepOnly()
    {
        LanguageTable table;
        LanguageSetup setup({}, &table);
        setup.defineLanguages();
        // Removed after the first run, then the same setup object runs again.
        table.remove(kJavaScript);
        table.remove(kPhp);
        table.remove(kAsp);
        setup.defineLanguages();
        QVERIFY(!table.contains(kJavaScript));
        QVERIFY(!table.contains(kPhp));
        QVERIFY(table.contains(kAsp));
        // A new LanguageSetup has its own flags, so its definePhp defines PHP, while JavaScript
        // stays absent because only the PHP step is called.
        LanguageSetup other({}, &table);
        other.definePhp();
        QVERIFY(!table.contains(kJavaScript));
        QVERIFY(table.contains(kPhp));
    }

    // Each row gives the stored value and the language expected; a null QString means no key is
    // written at all.
    void storedLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing key") << QString() << kHtml;
        QTest::newRow("PHP whatever the file") << kPhp << kPhp;
        QTest::newRow("defined by the set-up") << kAsp << kAsp;
        // A language a later version no longer offers.
        QTest::newRow("unknown name") << QStringLiteral("Cobol") << kHtml;
        QTest::newRow("removed by the set-up") << QStringLiteral("Pascal") << kHtml;
    }
    void storedLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // Written under the same group and key names the set-up reads; "Nasted" and "jaksynt" are
        // used exactly as they stand.
        if (!stored.isNull())
            SettingsStore::write(QStringLiteral("Nasted"), QStringLiteral("jaksynt"), stored);
        LanguageTable table;
        QString set;
        LanguageSetup setup([&](const QString& name) { set = name; }, &table);
        setup.defineLanguages();
        // Both the callback and language() must give the same result; for the row "Pascal", the
        // set-up removes Pascal, so the stored name no longer exists and HTML is chosen.
        QCOMPARE(set, expected);
        QCOMPARE(setup.language(), expected);
    }

    // Opened files are coloured by their extension; any other file, and a new page, keep
    // the stored language (empty here); a new style sheet is CSS.
    void languageByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("styleSheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("php") << "/w/index.php" << false << kPhp;
        // The extension is matched without regard to letter case.
        QTest::newRow("php capitals") << "/w/INDEX.PHP" << false << kPhp;
        QTest::newRow("phtml") << "/w/a.phtml" << false << kPhp;
        QTest::newRow("asp") << "/w/a.asp" << false << kAsp;
        QTest::newRow("css") << "/w/styl.css" << false << QStringLiteral("CSS");
        QTest::newRow("js") << "/w/skript.js" << false << kJavaScript;
        // An empty expected value means languageForFile returns an empty string, leaving the
        // stored language in place.
        QTest::newRow("htm keeps the stored one") << "/w/a.htm" << false << QString();
        QTest::newRow("no extension") << "/w/README" << false << QString();
        // A dot in a folder's name is no extension of the file.
        QTest::newRow("dot in the folder") << "/w/my.js/page" << false << QString();
        QTest::newRow("new page") << "Nový1_tmp.htm" << false << QString();
        // The styleSheet flag marks a new, unsaved style sheet, which is given CSS.
        QTest::newRow("new style sheet") << "Nový1_tmp.css" << true << QStringLiteral("CSS");
    }
    void languageByExtension()
    {
        QFETCH(QString, path);
        QFETCH(bool, styleSheet);
        QFETCH(QString, expected);
        LanguageTable table;
        // The temporary setup is destroyed at the end of the statement, but the languages it
        // defined stay in the table.
        LanguageSetup({}, &table).defineLanguages();
        QCOMPARE(languageForFile(path, styleSheet, table), expected);
    }

    void javaScriptDefinition()
    {
        const LanguageDefinition d = definedLanguage(kJavaScript);
        QVERIFY(d.caseSensitive);
        QCOMPARE(d.singleLineComments, QStringLiteral("//"));
        QCOMPARE(d.multiLineCommentOpen, QStringLiteral("/*"));
        QCOMPARE(d.multiLineCommentClose, QStringLiteral("*/"));
        // Lists are entries separated by line feeds, and here the last entry is followed by one as
        // well.
        QCOMPARE(d.stringDelimiters, QStringLiteral("\"\n'\n"));
        QCOMPARE(d.escapeChar, QStringLiteral("\\"));
        QCOMPARE(d.terminatorChar, QStringLiteral(";"));
        QCOMPARE(d.style, 0);
        // tagAttributeNames holds the two entries "<%" and "%>".
        QCOMPARE(d.tagAttributeNames, QStringLiteral("<%\n%>\n"));
        QVERIFY(d.scopeOpeners.isEmpty() && d.scopeClosers.isEmpty());
        QVERIFY(d.tagElementNames.isEmpty() && d.tagEntities.isEmpty());

        // wordListEntries splits a list into its entries; duplicates count, so 224 includes both
        // copies of "for" and of "while".
        const QStringList keywords = wordListEntries(d.keywords);
        QCOMPARE(keywords.size(), 224);
        QVERIFY(d.keywords.endsWith(QLatin1Char('\n')));
        QCOMPARE(keywords.first(), QStringLiteral("@cc_on"));
        QCOMPARE(keywords.last(), QStringLiteral("writeln"));
        // Listed twice, and the odd spellings are kept as they are.
        QCOMPARE(keywords.count(QStringLiteral("for")), 2);
        QCOMPARE(keywords.count(QStringLiteral("while")), 2);
        for (const char* odd : {"calee", "cherAt", "Compileconcat", "ScrriptEngineBuildVersion",
                                "AQRT2", "swith", "undefinited", "unishift", "toGMTSting"})
            QVERIFY2(keywords.contains(QLatin1String(odd)), odd);
        // AQRT2 follows SQRT1_2 directly in list order.
        QCOMPARE(keywords.indexOf(QStringLiteral("SQRT1_2")) + 1,
                 keywords.indexOf(QStringLiteral("AQRT2")));

        const QStringList operators = wordListEntries(d.operators);
        QCOMPARE(operators.size(), 42);
        QVERIFY(d.operators.endsWith(QLatin1Char('\n')));
        QCOMPARE(operators.count(QStringLiteral("<")), 2);
        QVERIFY(!operators.contains(QStringLiteral("<<")));
        // The two "<" entries sit next to each other at indexes 19 and 20, followed by "<<=", and
        // "<<" appears nowhere in the list.
        QCOMPARE(operators.mid(19, 3),
                 (QStringList{QStringLiteral("<"), QStringLiteral("<"), QStringLiteral("<<=")}));
        QCOMPARE(operators.last(), QStringLiteral("^="));
    }

    void phpDefinition()
    {
        const LanguageDefinition d = definedLanguage(kPhp);
        // Unlike the JavaScript definition, PHP's is case-insensitive and has no terminator
        // character.
        QVERIFY(!d.caseSensitive);
        QCOMPARE(d.style, 0);
        QCOMPARE(d.singleLineComments, QStringLiteral("//"));
        QCOMPARE(d.multiLineCommentOpen, QStringLiteral("/*"));
        QCOMPARE(d.multiLineCommentClose, QStringLiteral("*/"));
        // No line feed after the last delimiter here, unlike JavaScript's.
        QCOMPARE(d.stringDelimiters, QStringLiteral("\"\n'"));
        QCOMPARE(d.escapeChar, QStringLiteral("\\"));
        QVERIFY(d.terminatorChar.isEmpty());
        // "<?php" is listed twice among the entities.
        QCOMPARE(d.tagEntities, QStringLiteral("<?php\n?>\n<?php\n<?\n"));
        QVERIFY(d.scopeOpeners.isEmpty() && d.scopeClosers.isEmpty());

        const QStringList operators = wordListEntries(d.operators);
        QCOMPARE(operators.size(), 21);
        // The word operators and, or, xor are entries 11 to 13.
        QCOMPARE(operators.mid(11, 3), (QStringList{"and", "or", "xor"}));
        QCOMPARE(operators.last(), QStringLiteral("`"));

        const QStringList attributes = wordListEntries(d.tagAttributeNames);
        // Indexes 0 to 38 (39 entries) end with "writeonly", and the remaining 31 start at
        // "class".
        QCOMPARE(attributes.size(), 70);
        QCOMPARE(attributes.at(38), QStringLiteral("writeonly")); // the last Pascal word
        QCOMPARE(attributes.at(39), QStringLiteral("class"));
        QVERIFY(attributes.contains(QStringLiteral("endswhile")));
        QCOMPARE(attributes.last(), QStringLiteral("while"));

        const QStringList elements = wordListEntries(d.tagElementNames);
        QCOMPARE(elements.size(), 59);
        QCOMPARE(elements.first(), QStringLiteral("__FILE__"));
        // Both spellings of each constant are kept as separate entries.
        QCOMPARE(elements.mid(4, 4), (QStringList{"TRUE", "true", "FALSE", "false"}));
        QCOMPARE(elements.last(), QStringLiteral("$REMOTE_USER"));

        const QStringList keywords = wordListEntries(d.keywords);
        QCOMPARE(keywords.size(), 1467);
        QCOMPARE(keywords.first(), QStringLiteral("call_user_method"));
        // mid(1463) of 1467 entries gives the last four.
        QCOMPARE(keywords.mid(1463), (QStringList{"print", "die", "echo", "new"}));
        QCOMPARE(keywords.count(QStringLiteral("die")), 2);
        QVERIFY(keywords.contains(QStringLiteral("strlen")));

        // Each of these lists ends in a line feed; stringDelimiters is left out because it does
        // not.
        for (const QString* list :
             {&d.operators, &d.tagAttributeNames, &d.tagElementNames, &d.keywords})
            QVERIFY(list->endsWith(QLatin1Char('\n')));
    }

    // "ASP" is made of the "Basic" and "HTML" definitions joined by single line feeds.
    void aspDefinition()
    {
        LanguageTable table;
        LanguageSetup setup({}, &table);
        setup.defineLanguages();
        const LanguageDefinition basic = *table.copy(QStringLiteral("Basic"));
        const LanguageDefinition html = *table.copy(kHtml);
        const LanguageDefinition d = *table.copy(kAsp);
        const QString lf = QStringLiteral("\n");
        // Each joined list is the Basic list, one line feed, then the HTML list.
        QCOMPARE(d.keywords, basic.keywords + lf + html.keywords);
        // After the two joined lists, "%>" and "<%" are appended, each preceded by a line feed,
        // with no line feed at the end.
        QCOMPARE(d.operators, basic.operators + lf + html.operators + "\n%>\n<%");
        QCOMPARE(d.scopeOpeners, basic.scopeOpeners + lf + html.scopeOpeners + "\nSub\nIf");
        QCOMPARE(d.scopeClosers, basic.scopeClosers + lf + html.scopeClosers + "\nEnd Sub\nEnd If");
        // Element names start from HTML's list alone, with no Basic part, followed by a fixed list
        // of ASP object and method names.
        QCOMPARE(d.tagElementNames,
                 html.tagElementNames + lf +
                     "Response\nWrite\nRedirect\nbuffer\nServer\nRequest\nSession\n"
                     "QueryString\nEnd\nExecute\nEOF\nExplicit\nURLEncode\n");
        // Attribute names are HTML's unchanged, and string delimiters are Basic's unchanged.
        QCOMPARE(d.tagAttributeNames, html.tagAttributeNames);
        QCOMPARE(d.tagEntities, html.tagEntities + "\n%>\n<%");
        QCOMPARE(d.stringDelimiters, basic.stringDelimiters);
        // The comment markers are ASP's own values and are not copied from either source
        // definition.
        QCOMPARE(d.multiLineCommentOpen, QStringLiteral("<!--"));
        QCOMPARE(d.multiLineCommentClose, QStringLiteral("-->"));
        QCOMPARE(d.singleLineComments, QStringLiteral("'"));
        QVERIFY(!d.caseSensitive);
        QCOMPARE(d.style, 0);
        QVERIFY(d.escapeChar.isEmpty() && d.terminatorChar.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLanguageTable)
#include "tst_language_table.moc"
