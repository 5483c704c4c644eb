/*
 * Checks how EditorSettings maps to and from the settings store: the defaults from an empty store,
 * a full round trip, the keys written, per-key fallback for bad values, case-insensitive reading
 * of a file edited by hand, and tolerated value forms. init deletes the whole store before every
 * test, so each starts from an empty store, and test mode keeps that store out of the user's own
 * paths. Values are stored as text: booleans as True/False, colours as decimal numbers with -1 for
 * the editor's own colour.
 */
#include "core/settings/settings_keys.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/syntax/editor_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;

class TestEditorSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { SettingsStore::deleteAll(); }

    // An empty store gives the editor's look out of the box.
    void emptyStoreGivesDefaults()
    {
        const EditorSettings s = Settings::get<EditorSettings>();
        QCOMPARE(s.colour(ColourItem::Keyword), 16711680);  // blue
        QCOMPARE(s.colour(ColourItem::Operator), 255);      // red
        QCOMPARE(s.colour(ColourItem::Comment), 32896);     // olive
        QCOMPARE(s.colour(ColourItem::String), 8388736);    // purple
        QCOMPARE(s.colour(ColourItem::TagEle), 128);        // dark red
        QCOMPARE(s.colour(ColourItem::LineNum), 16777215);  // white
        QCOMPARE(s.colour(ColourItem::LineNumBk), 8421504); // on grey
        QCOMPARE(s.colour(ColourItem::Highlight), 65535);   // yellow
        // Window has no colour of its own by default and reads as OwnColour.
        QCOMPARE(s.colour(ColourItem::Window), OwnColour);
        QCOMPARE(s.tabWidth, 4);
        QVERIFY(!s.tabsAsSpaces);
        QVERIFY(s.lineNumbers && s.horizontalScrollBar && s.verticalScrollBar);
        QCOMPARE(s.fontSize, 10.0);
        QVERIFY(!s.bold && !s.italic);
        QCOMPARE(s.language, QStringLiteral("HTML"));
        QVERIFY(s.font.isEmpty());
        QCOMPARE(s.lineNumberStyle, 1);
        QCOMPARE(s.autoIndent, 2);
        QCOMPARE(s.undoLimit, -1);
        // Comparing with a default-constructed value also covers the fields not checked one by one
        // above.
        QCOMPARE(s, EditorSettings{});
    }

    void roundTripThroughTheStore()
    {
        EditorSettings s;
        for (int i = 0; i < ColourItemCount; ++i)
            s.colours[i] = i * 1000 + 7; // every item distinct, so no two keys can be swapped
        // Item 0 is set to OwnColour to check that -1 survives the trip; the "window" key below
        // reads -1, so item 0 is the window colour.
        s.colours[0] = OwnColour;
        s.selectionBounds = false;
        s.leftMargin = false;
        s.lineNumbers = false;
        s.lineNumberTips = false;
        s.lineNumberStyle = 3;
        // Zero is a legal first line number here, though it differs from the default.
        s.firstLineNumber = 0;
        s.language = QStringLiteral("PHP");
        s.syntaxColouring = false;
        s.font = QStringLiteral("DejaVu Sans Mono");
        s.fontSize = 11.5;
        s.italic = true;
        s.bold = true;
        s.horizontalScrollBar = false;
        s.verticalScrollBar = false;
        s.horizontalSplit = false;
        s.verticalSplit = false;
        s.undoLimit = 100;
        s.dragAndDrop = false;
        s.columnSelection = false;
        s.tabsAsSpaces = true;
        s.tabWidth = 8;
        s.autoIndent = 0;
        Settings::set(s);
        // Every field differs from its default, so a key that is dropped or misread shows up in
        // this comparison.
        QCOMPARE(Settings::get<EditorSettings>(), s);

        // The stored forms: booleans as True/False, colours as decimal text.
        QCOMPARE(SettingsStore::read("Nasted", "syntan"), QStringLiteral("False"));
        QCOMPARE(SettingsStore::read("Nasted", "tabmizera"), QStringLiteral("True"));
        // Keyword is item 8 in the catalogue order, so it holds 8 * 1000 + 7 = 8007.
        QCOMPARE(SettingsStore::read("Barvy", "keyword"), QString::number(8 * 1000 + 7));
        QCOMPARE(SettingsStore::read("Barvy", "window"), QStringLiteral("-1"));
    }

    // Every key of both sections is written, under the catalogue's names.
    void writesEveryKey()
    {
        // Even default settings write every key, not only the changed ones.
        Settings::set(EditorSettings{});
        for (const char* key : Settings::EditorOptionKeys)
            QVERIFY2(SettingsStore::contains("Nasted", key), key);
        for (const char* key : Settings::EditorColourKeys)
            QVERIFY2(SettingsStore::contains("Barvy", key), key);
    }

    // A stored value that does not parse, or lies outside its range, reads as the key's
    // own default, and only that key: the other stored values stay as written.
    void badValuesFallBack_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected"); // what the key reads as, as it is stored
        QTest::newRow("colour not a number") << "Barvy"
                                             << "keyword"
                                             << "modra"
                                             << "16711680";
        // 16777216 is 2^24, one past 16777215, the largest 24-bit colour (white).
        QTest::newRow("colour beyond 24 bits") << "Barvy"
                                               << "operator"
                                               << "16777216"
                                               << "255";
        // -1 is allowed as the editor's own colour; -2 is the first value below the range.
        QTest::newRow("colour below -1") << "Barvy"
                                         << "string"
                                         << "-2"
                                         << "8388736";
        QTest::newRow("boolean not True/False") << "Nasted"
                                                << "numbering"
                                                << "ano"
                                                << "True";
        // An empty value reads as the key's default, True.
        QTest::newRow("boolean empty") << "Nasted"
                                       << "dragdrop"
                                       << ""
                                       << "True";
        QTest::newRow("integer with text") << "Nasted"
                                           << "numberingstart"
                                           << "1x"
                                           << "1";
        // A zero tab width is out of range and reads as the default of 4.
        QTest::newRow("tab width zero") << "Nasted"
                                        << "mizeravel"
                                        << "0"
                                        << "4";
        QTest::newRow("undo limit below -1") << "Nasted"
                                             << "limitundo"
                                             << "-5"
                                             << "-1";
        // fontSizeText(10) gives the default size in the text form the entries report.
        QTest::newRow("font size not a number") << "Nasted"
                                                << "fontvel"
                                                << "velké" << fontSizeText(10);
        QTest::newRow("font size zero") << "Nasted"
                                        << "fontvel"
                                        << "0" << fontSizeText(10);
    }
    void badValuesFallBack()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // A good value of another key beside the bad one.
        const bool tabWidthTested = key == QLatin1String("mizeravel");
        // A valid 7 in a second key shows that the fallback touches only the bad key; when the tab
        // width itself is tested, the witness moves to "numberingstart".
        SettingsStore::write(QStringLiteral("Nasted"),
                             tabWidthTested ? QStringLiteral("numberingstart")
                                            : QStringLiteral("mizeravel"),
                             QStringLiteral("7"));
        SettingsStore::write(section, key, value);
        const EditorSettings read = Settings::get<EditorSettings>();
        QString readValue;
        // Section and key are compared without case, and a missing value counts as empty text.
        for (const SettingsEntry& entry : read.entries())
            if (entry.section.compare(section, Qt::CaseInsensitive) == 0 &&
                entry.key.compare(key, Qt::CaseInsensitive) == 0)
                readValue = entry.value.value_or(QString());
        QCOMPARE(readValue, expected);
        QCOMPARE(tabWidthTested ? read.firstLineNumber : read.tabWidth, 7);
    }

    // A file edited by hand, with names in other cases than the program writes them.
    void handWrittenFileIsRead()
    {
        // The directory of the store may not exist yet in test mode, so it is created first.
        QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
        QFile file(SettingsStore::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Section and key names in cases other than those the program writes must still be found.
        file.write("[BARVY]\nKeyword=255\n[nasted]\nTabMizera=True\nMIZERAVEL=8\n");
        file.close();
        EditorSettings expected;
        expected.setColour(ColourItem::Keyword, 255);
        expected.tabsAsSpaces = true;
        expected.tabWidth = 8;
        QCOMPARE(Settings::get<EditorSettings>(), expected);

        // Written back, each key is one line, in the case the file had.
        Settings::set(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("[BARVY]") && text.contains("\nKeyword=255\n"), text);
        // No lowercase duplicate of the key is added beside the one in the file's case.
        QVERIFY2(!text.contains("keyword="), text);
        QCOMPARE(Settings::get<EditorSettings>(), expected);
    }

    void goodValuesAreRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("True in any case") << "tabmizera"
                                          << "TRUE";
        // The surrounding blanks are trimmed before the number is parsed.
        QTest::newRow("blanks around a number") << "mizeravel"
                                                << " 8 ";
        // A decimal comma is accepted as well as a dot.
        QTest::newRow("size with decimal comma") << "fontvel"
                                                 << "11,5";
        QTest::newRow("size with decimal dot") << "fontvel"
                                               << "11.5";
    }
    void goodValuesAreRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        SettingsStore::write("Nasted", key, value);
        const EditorSettings s = Settings::get<EditorSettings>();
        // Each value differs from its default (tabs as spaces off, width 4, size 10), so a value
        // wrongly treated as bad makes this fail.
        QVERIFY(s != EditorSettings{});
        if (key == "fontvel")
            QCOMPARE(s.fontSize, 11.5);
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestEditorSettings)
#include "tst_editor_settings.moc"
