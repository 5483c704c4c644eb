/*
 * Checks how the program's settings record is read from and written to the settings store. An
 * empty store gives the default record, and writing then reading gives the same record back. Each
 * stored text maps to the one member it sets, and members with no value drop their keys. init
 * empties the store before every test. The last test goes through the service singleton: it writes
 * the record, emits one signal per change, and shows a value written straight to the store at
 * once.
 */
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;

// Registers ProgramSettings with the meta-type system, so it can be a QTest data column and be
// taken out of a QSignalSpy argument with value<ProgramSettings>().
Q_DECLARE_METATYPE(Tagomat::ProgramSettings)

namespace {

// Builds a default record and applies one change to it. Each data row then names only the member
// its stored text should alter, and every other member must still equal its default.
ProgramSettings with(const std::function<void(ProgramSettings&)>& change)
{
    ProgramSettings s;
    change(s);
    return s;
}

} // namespace

class TestProgramSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode makes QStandardPaths give test locations rather than the user's own; it is set
    // once, before any test runs.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Every test starts from an empty store, so no value written by an earlier test leaks into the
    // defaults checked next.
    void init() { SettingsStore::deleteAll(); }

    // An empty store gives what the program does on a first start.
    void emptyStoreGivesDefaults()
    {
        const ProgramSettings s = readProgramSettings();
        // Comparing with a default-built record ties the reader's defaults to the type's. The
        // lines after spell the values out, so a change made to both at once still fails.
        QCOMPARE(s, ProgramSettings{});
        QVERIFY(s.explorerShown);
        // The optional background colour stays empty rather than holding zero, so a stored 0 is a
        // real value (see the round trip).
        QVERIFY(!s.backgroundColour);
        QCOMPARE(s.changeMarkColour, 65280);
        // showTip is an optional that defaults to true, while unreadable stored text leaves it
        // with no value (see storedTextsAreRead).
        QCOMPARE(s.showTip, std::optional<bool>(true));
        QCOMPARE(s.lastTip, 1);
        QCOMPARE(s.characterSet, 0);
        for (const std::optional<bool>& option : s.visualOptions)
            QVERIFY(!option);
        QVERIFY(s.previewWarning);
        QVERIFY(s.workingFolder.isEmpty() && s.pathMode.isEmpty());
    }

    void roundTripThroughTheStore()
    {
        ProgramSettings s;
        s.explorerShown = false;
        s.rightPanelShown = false;
        s.backgroundPicture = QStringLiteral("/home/u/Obrázky/plocha.png");
        // Zero is written as "0" rather than dropped, since only an empty optional removes its
        // key.
        s.backgroundColour = 0;
        s.changeMarkColour = 255;
        s.workingFolder = QStringLiteral("/tmp/prace/");
        s.showTip = false;
        s.lastTip = 12;
        s.characterSet = 238;
        s.visualOptions = {true, false, true, false, false};
        s.previewWarning = false;
        s.serverFolder = QStringLiteral("/var/www/");
        s.serverAddress = QStringLiteral("http://localhost:8080/");
        s.pathMode = QStringLiteral("Ano11");
        s.ownPrefix = QStringLiteral("http://example.cz/");
        s.firstBrowser = QStringLiteral("/usr/bin/firefox");
        s.secondBrowser = QStringLiteral("/usr/bin/chromium");
        s.graphicsEditor = QStringLiteral("/usr/bin/gimp");
        // Every member is moved off its default, so a member that the writer or the reader drops
        // makes the comparison fail.
        writeProgramSettings(s);
        QCOMPARE(readProgramSettings(), s);

        // The stored forms the other readers of the store know.
        QCOMPARE(SettingsStore::read("nastaveni", "levy"), QStringLiteral("schovat"));
        // The section is written here in lower case, so the store's lookup must ignore the case of
        // section names.
        QCOMPARE(SettingsStore::read("nastaveni", "Tip"), QStringLiteral("0"));
        QCOMPARE(SettingsStore::read("nastaveni", "Nve1"), QStringLiteral("a"));
        QCOMPARE(SettingsStore::read("nastaveni", "Nve2"), QStringLiteral("n"));
        QCOMPARE(SettingsStore::read("nastaveni", "Guru"), QStringLiteral("Neuka"));
        QCOMPARE(SettingsStore::read("nastaveni", "barplo"), QStringLiteral("0"));
        // The graphics editor path is stored as it stands, so the raw text equals the member.
        QCOMPARE(SettingsStore::read("nastaveni", "gredi"), s.graphicsEditor);
    }

    // Each stored text, as the windows and the user write it, and what it gives.
    void storedTextsAreRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<ProgramSettings>("expected");
        // Each row writes one key into an empty store. It expects the default record with at most
        // that one member changed, so a text that cannot be read must leave its member as on a
        // first start.
        const ProgramSettings defaults;
        QTest::newRow("explorer hidden")
            << "levy"
            << "schovat" << with([](auto& s) { s.explorerShown = false; });
        QTest::newRow("explorer shown") << "levy"
                                        << "nechat" << defaults;
        // Spaces around a number are accepted: " 128 " reads as 128.
        QTest::newRow("background colour")
            << "barplo"
            << " 128 " << with([](auto& s) { s.backgroundColour = 128; });
        // Text that is not a number leaves the optional colour empty, as if there were no key.
        QTest::newRow("background colour not a number") << "barplo"
                                                        << "abc" << defaults;
        QTest::newRow("change mark") << "baredi"
                                     << "255" << with([](auto& s) { s.changeMarkColour = 255; });
        QTest::newRow("change mark empty") << "baredi"
                                           << "" << defaults;
        // 2^24 = 16777216 is one past the largest 24-bit value, so it is rejected and the default
        // colour stays.
        QTest::newRow("change mark beyond 24 bits") << "baredi"
                                                    << "16777216" << defaults;
        QTest::newRow("tip off") << "Tip"
                                 << "0" << with([](auto& s) { s.showTip = false; });
        // Unlike the colours, an unreadable tip flag does not fall back to its default of true; it
        // leaves showTip with no value.
        QTest::newRow("tip not a number")
            << "Tip"
            << "ano" << with([](auto& s) { s.showTip = std::nullopt; });
        QTest::newRow("tip empty") << "Tip"
                                   << "" << with([](auto& s) { s.showTip = std::nullopt; });
        QTest::newRow("last tip") << "TipX"
                                  << "7" << with([](auto& s) { s.lastTip = 7; });
        QTest::newRow("character set") << "ZnSada"
                                       << "204" << with([](auto& s) { s.characterSet = 204; });
        QTest::newRow("character set empty") << "ZnSada"
                                             << "" << defaults;
        QTest::newRow("visual option on")
            << "Nve1"
            << "a" << with([](auto& s) { s.visualOptions[0] = true; });
        QTest::newRow("visual option off")
            << "Nve5"
            << "n" << with([](auto& s) { s.visualOptions[4] = false; });
        // A visual option takes only the one-letter texts; a longer word such as "ano" leaves it
        // unset.
        QTest::newRow("visual option other text") << "Nve3"
                                                  << "ano" << defaults;
        QTest::newRow("no preview warning")
            << "Guru"
            << "Neuka" << with([](auto& s) { s.previewWarning = false; });
        // "Uka" keeps the preview warning at its default, which is on.
        QTest::newRow("preview warning") << "Guru"
                                         << "Uka" << defaults;
        QTest::newRow("path mode")
            << "RelCestAn"
            << "Ano22" << with([](auto& s) { s.pathMode = QStringLiteral("Ano22"); });
        QTest::newRow("working folder")
            << "adrtemp"
            << "/tmp/w/" << with([](auto& s) { s.workingFolder = QStringLiteral("/tmp/w/"); });
    }
    void storedTextsAreRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(ProgramSettings, expected);
        // The section is written capitalised, while the writer's checks read it in lower case;
        // both must name the same section.
        SettingsStore::write(QStringLiteral("Nastaveni"), key, value);
        QCOMPARE(readProgramSettings(), expected);
    }

    // A member without a value removes its key: the store is as on a first start.
    void noValueRemovesTheKey()
    {
        SettingsStore::write("nastaveni", "barplo", "255");
        SettingsStore::write("nastaveni", "Nve4", "a");
        SettingsStore::write("nastaveni", "Tip", "x");
        // Writing a default record must clear keys that hold no value, so the colour and visual
        // option vanish. showTip, whose default is true, overwrites its unreadable old text with
        // "1".
        writeProgramSettings(ProgramSettings{});
        QVERIFY(!SettingsStore::contains("nastaveni", "barplo"));
        QVERIFY(!SettingsStore::contains("nastaveni", "Nve4"));
        QCOMPARE(SettingsStore::read("nastaveni", "Tip"), QStringLiteral("1"));
    }

    // A file edited by hand with capitalised names is read, and writing keeps one copy.
    void handWrittenFile()
    {
        // The folder is made first, because the store's file and its folder may not exist after
        // deleteAll.
        QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
        QFile file(SettingsStore::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The key names use other cases than the writer uses, and both must be read.
        file.write("[Nastaveni]\nBaredi=255\nLEVY=schovat\n");
        file.close();
        ProgramSettings s = readProgramSettings();
        QCOMPARE(s.changeMarkColour, 255);
        QVERIFY(!s.explorerShown);

        s.changeMarkColour = 128;
        writeProgramSettings(s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lower-casing the whole file lets each count catch a second copy of a key or section
        // written in another case beside the hand-written one.
        const QByteArray text = file.readAll().toLower();
        QCOMPARE(text.count("baredi="), 1);
        QCOMPARE(text.count("[nastaveni]"), 1);
        QCOMPARE(readProgramSettings(), s);
    }

    // Storing through the service saves the record and tells the windows once.
    void serviceStoresAndTells()
    {
        // The service is a process-wide singleton. The spies are made here, after init, so signals
        // from earlier tests are not counted.
        SettingsService& service = SettingsService::instance();
        QSignalSpy programSpy(&service, &SettingsService::programChanged);
        QSignalSpy editorSpy(&service, &SettingsService::editorChanged);

        ProgramSettings program;
        program.changeMarkColour = 255;
        service.setProgram(program);
        QCOMPARE(programSpy.count(), 1);
        // The signal carries the new record, so a listener need not read the store back.
        QCOMPARE(programSpy.at(0).at(0).value<ProgramSettings>(), program);
        QCOMPARE(readProgramSettings(), program);

        EditorSettings editor;
        editor.tabWidth = 8;
        service.setEditor(editor);
        QCOMPARE(editorSpy.count(), 1);
        QCOMPARE(readEditorSettings(), editor);

        // No copy is kept: a value stored elsewhere is read at once.
        SettingsStore::write("nastaveni", "TipX", "9");
        // The key was written past the service, yet its getter already gives 9.
        QCOMPARE(service.program().lastTip, 9);

        // resetAll clears both records and emits each signal once more, bringing both counts to
        // two; the program signal then carries a default record.
        service.resetAll();
        QCOMPARE(service.program(), ProgramSettings{});
        QCOMPARE(service.editor(), EditorSettings{});
        QCOMPARE(programSpy.count(), 2);
        QCOMPARE(programSpy.at(1).at(0).value<ProgramSettings>(), ProgramSettings{});
        QCOMPARE(editorSpy.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_program_settings.moc"
