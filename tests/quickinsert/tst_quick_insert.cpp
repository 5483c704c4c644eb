// The pure rules of the quick insertion lists, custom buttons, templates and tips.

#include "core/quickinsert/quick_insert.h"
#include "core/settings/settings_service.h"

#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;
using namespace Tagomat::QuickInsert;

class TestQuickInsert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Entries are read line by line, CR LF or LF alike, up to the first empty line. In the first
    // row "<u></u>" comes after the blank third line and is dropped, and a blank first line leaves
    // no entries at all. Spaces around an entry are kept as written.
    void quickListEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("third line empty") << QStringLiteral("<b></b>\r\n<i></i>\r\n\r\n<u></u>\r\n")
                                          << QStringList{"<b></b>", "<i></i>"};
        QTest::newRow("LF only, no closing break")
            << QStringLiteral("<p>\n&nbsp;") << QStringList{"<p>", "&nbsp;"};
        QTest::newRow("first line empty") << QStringLiteral("\r\n<b>") << QStringList{};
        QTest::newRow("blanks kept") << QStringLiteral("  <li> \r\n") << QStringList{"  <li> "};
        QTest::newRow("empty file") << QString() << QStringList{};
    }
    void quickListEntries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(QuickInsert::quickListEntries(text), entries);
    }

    // Each number is how far the caret moves back from the end of the inserted entry. "<b></b>"
    // has 7 characters, so moving back 4 leaves the caret at column 3, between the two tags;
    // "&nbsp;" moves back 1 and ends before the semicolon.
    void caretBack_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("back");
        QTest::newRow("between two tags") << QStringLiteral("<b></b>") << 4;
        QTest::newRow("no >") << QStringLiteral("&nbsp;") << 1;
        QTest::newRow("> first") << QStringLiteral(">x") << 2;
        QTest::newRow("one tag") << QStringLiteral("<br>") << 5;
    }
    void caretBack()
    {
        QFETCH(QString, entry);
        QFETCH(int, back);
        QCOMPARE(quickEntryCaretBack(entry), back);
    }

    // List names match case-sensitively: "jedna" is not "Jedna" and falls to the third list like
    // any other name. Button numbers 1 to 5 map to the files a.zt to e.zt.
    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list Jedna")
            << quickListFile(QStringLiteral("Jedna")) << QStringLiteral("src/SeznTAg1.txt");
        QTest::newRow("list Dva") << quickListFile(QStringLiteral("Dva"))
                                  << QStringLiteral("src/SeznTAg2.txt");
        QTest::newRow("list Tri") << quickListFile(QStringLiteral("Tri"))
                                  << QStringLiteral("src/SeznTAg3.txt");
        QTest::newRow("any other name")
            << quickListFile(QStringLiteral("jedna")) << QStringLiteral("src/SeznTAg3.txt");
        QTest::newRow("button A") << customButtonFile(1) << QStringLiteral("src/hz/a.zt");
        QTest::newRow("button E") << customButtonFile(5) << QStringLiteral("src/hz/e.zt");
    }
    void files()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    void templateNames()
    {
        // One counter for all three templates: A, B, A in a row.
        int counter = 0;
        QStringList names;
        // The counter is raised before each call, so numbering starts at 1 and template 1 gets the
        // numbers 1 and 3.
        for (int t : {1, 2, 1})
            names << templateDocumentName(t, ++counter);
        QCOMPARE(names,
                 (QStringList{"Sablona1_1_tmp.htm", "Sablona2_2_tmp.htm", "Sablona1_3_tmp.htm"}));
    }

    void customCodeEndsWithLineBreak()
    {
        QCOMPARE(encodeCustomCode(QStringLiteral("<b></b>")), QByteArray("<b></b>\r\n"));
        // Every line ends with CR LF, however the box broke it.
        QCOMPARE(encodeCustomCode(QStringLiteral("<p>\n</p>\r\nx")),
                 QByteArray("<p>\r\n</p>\r\nx\r\n"));
        // editableText drops the CR of each break so the text box holds plain LF, the reverse of
        // what encodeCustomCode does.
        QCOMPARE(editableText("<p>\r\n</p>\r\n"), QStringLiteral("<p>\n</p>\n"));
        // Letters outside ASCII survive an encode and decode round trip, and the decoded text
        // keeps the CR LF that encoding added.
        QCOMPARE(decodeOwnText(encodeCustomCode(QStringLiteral("Příliš"))),
                 QStringLiteral("Příliš\r\n"));
        // A file of the old code page reads the same.
        QCOMPARE(decodeOwnText(QByteArray("\xe8\x61j")), QStringLiteral("čaj"));
    }

    // Unlike quick lists, empty lines here stay as entries of their own and do not end the list. A
    // last line without a break still counts.
    void tipLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty lines count")
            << QStringLiteral("a\r\n\r\nc\r\n") << QStringList{"a", "", "c"};
        QTest::newRow("no closing break") << QStringLiteral("a\nb") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QString() << QStringList{};
    }
    void tipLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(QuickInsert::tipLines(text), lines);
    }

    // Starts of the program in a row: each loads with the tip shown last and stores the
    // number it ends on.
    void tipSequenceAcrossStarts_data()
    {
        QTest::addColumn<int>("lastShown");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // The stored number is 1-based: after tip 1 the start shows the second tip and stores 2.
        // At tip 3 of 3 there is no next tip, so the end message shows and 0 is stored, which
        // makes the following start begin at tip 1.
        QTest::newRow("default start") << 1 << QStringLiteral("druhý") << 2;
        QTest::newRow("at the last tip") << 3 << TipSequence::EndMessage << 0;
        QTest::newRow("after the end") << 0 << QStringLiteral("první") << 1;
        // Numbers past the list or below zero are handled like the end: the end message and a
        // stored 0.
        QTest::newRow("number out of range") << 40 << TipSequence::EndMessage << 0;
        QTest::newRow("negative number") << -7 << TipSequence::EndMessage << 0;
    }
    void tipSequenceAcrossStarts()
    {
        QFETCH(int, lastShown);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        TipSequence tips;
        const TipSequence::Shown s = tips.load(
            {QStringLiteral("první"), QStringLiteral("druhý"), QStringLiteral("třetí")}, lastShown);
        QCOMPARE(s.text, shown);
        // The kind follows the text: End exactly when the end message is shown, and Tip otherwise.
        QCOMPARE(s.kind, shown == TipSequence::EndMessage ? TipSequence::Shown::End
                                                          : TipSequence::Shown::Tip);
        QCOMPARE(tips.number(), stored);
    }

    void tipSequenceAdvancesRoundTheEnd()
    {
        TipSequence tips;
        // Loaded at tip 1 of two, the sequence shows "b". Advancing past the last tip gives the
        // end with number 0, and the next advance starts again at "a". With no tips at all, both
        // load and advance report Nothing.
        tips.load({QStringLiteral("a"), QStringLiteral("b")}, 1);
        QCOMPARE(tips.advance().kind, TipSequence::Shown::End);
        QCOMPARE(tips.number(), 0);
        QCOMPARE(tips.advance().text, QStringLiteral("a"));
        TipSequence none;
        QCOMPARE(none.load({}, 1).kind, TipSequence::Shown::Nothing);
        QCOMPARE(none.advance().kind, TipSequence::Shown::Nothing);
    }

    void descriptionsRecord()
    {
        // Test mode points QStandardPaths at test locations, and deleteAll before and after keeps
        // stored values from leaking between runs.
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
        CustomButtonDescriptions d;
        d.texts[0] = QStringLiteral("Odstavec");
        d.texts[4] = QStringLiteral("Tabulka");
        Settings::set(d);
        // The first description is stored as plain text under the key "tlacitkoa" of group
        // "pamatovak", and reading the whole record back gives an equal value.
        QCOMPARE(SettingsStore::read(QStringLiteral("pamatovak"), QStringLiteral("tlacitkoa")),
                 QStringLiteral("Odstavec"));
        QCOMPARE(Settings::get<CustomButtonDescriptions>(), d);
        // Clearing a description removes its key instead of storing an empty string.
        d.texts[0].clear();
        Settings::set(d);
        QVERIFY(!SettingsStore::contains(QStringLiteral("Pamatovak"), QStringLiteral("TlacitkoA")));
        SettingsStore::deleteAll();
    }
};

QTEST_GUILESS_MAIN(TestQuickInsert)
#include "tst_quick_insert.moc"
