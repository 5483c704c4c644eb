/*
 * Checks the generic Settings::get and Settings::set over the settings record types: each record
 * is written to its own store section and read back, and one changed signal names that section. It
 * also checks that hand-edited files are read whatever the case of their names, and that a record
 * covering part of a section leaves the other keys there. Further tests check that reads notice
 * changes made to the file by other means, and which records a section name concerns. init resets
 * every setting through the service, so each test starts from defaults.
 */
#include "core/documents/recent_files.h"
#include "core/documents/template_paths.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/syntax/editor_settings.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Tagomat;

namespace {

using Step = std::function<void()>;

// Replaces the whole settings file with the given text, making its folder first. The file closes
// when it leaves scope, so the text is on disk before the caller reads again.
void writeFile(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
    QFile file(SettingsStore::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Stores a changed record of type T and checks that reading gives it back.
template <SettingsRecord T> Step storeAndReadBack(const std::function<void(T&)>& change)
{
    // The step is built when the data rows are made but runs inside the test, after the spy
    // exists, so only its set is counted. It starts from the current record, and the first check
    // makes sure the change really differs from a default one.
    return [change] {
        T record = Settings::get<T>();
        change(record);
        QVERIFY(!(record == T{}));
        Settings::set(record);
        QCOMPARE(Settings::get<T>(), record);
    };
}

} // namespace

class TestSettingsRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Every test starts from default records, reset through the service.
    void init() { SettingsService::instance().resetAll(); }

    // Each record is stored through the one set, read back through the one get, and its
    // section is told once.
    void recordIsStoredAndItsSectionTold_data()
    {
        QTest::addColumn<Step>("store");
        QTest::addColumn<QString>("section");
        QTest::newRow("program") << storeAndReadBack<ProgramSettings>([](auto& s) {
            s.changeMarkColour = 255;
            s.explorerShown = false;
        }) << "nastaveni";
        // ExplorerState and TipCounter are smaller records kept in the same section as
        // ProgramSettings, so all three report the same section name.
        QTest::newRow("explorer") << storeAndReadBack<ExplorerState>([](auto& s) {
            s.rightPanelShown = false;
        }) << "nastaveni";
        QTest::newRow("tip counter")
            << storeAndReadBack<TipCounter>([](auto& s) { s.lastTip = 7; }) << "nastaveni";
        // The editor record is told under its own section, although its colours are read from a
        // further section in a hand-edited file (see below).
        QTest::newRow("editor") << storeAndReadBack<EditorSettings>([](auto& s) {
            s.tabWidth = 8;
            s.setColour(ColourItem::Keyword, 255);
        }) << "Nasted";
        QTest::newRow("recent files") << storeAndReadBack<RecentFiles>([](auto& s) {
            s.paths[0] = QStringLiteral("/tmp/a.htm");
        }) << "RecentS";
        QTest::newRow("templates") << storeAndReadBack<TemplatePaths>([](auto& s) {
            s.paths[2] = QStringLiteral("/tmp/sablona.htm");
        }) << "Pamatovak";
    }
    void recordIsStoredAndItsSectionTold()
    {
        QFETCH(Step, store);
        QFETCH(QString, section);
        QSignalSpy told(&SettingsService::instance(), &SettingsService::changed);
        store();
        // Exactly one signal comes per set, even for a record whose set changes several keys, and
        // its first argument is the section name as written.
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), section);
    }

    // A file edited by hand, its sections and keys in other cases, gives every record.
    void handEditedFileInAnotherCase()
    {
        // Sections and keys are in upper, lower and mixed case, unlike the names the records
        // write. Every record must still find its values, and TIP=0 must give showTip false.
        writeFile("[NASTAVENI]\nLEVY=schovat\nTIP=0\ntipx=4\nBaredi=255\n"
                  "[recents]\nposlotsoub2=/tmp/b.htm\n"
                  "[PAMATOVAK]\nCESTA2=/tmp/t.htm\n"
                  "[nasted]\nTABMIZERA=True\nJakSynt=PHP\n"
                  "[BARVY]\nKeyword=255\n");
        const ExplorerState explorer = Settings::get<ExplorerState>();
        QVERIFY(!explorer.explorerShown);
        // The right panel has no key in the file, so it keeps its default.
        QVERIFY(explorer.rightPanelShown);
        QCOMPARE(Settings::get<TipCounter>().showTip, std::optional<bool>(false));
        QCOMPARE(Settings::get<TipCounter>().lastTip, 4);
        const ProgramSettings program = Settings::get<ProgramSettings>();
        QCOMPARE(program.changeMarkColour, 255);
        // ProgramSettings derives from ExplorerState, and its explorer part must equal the smaller
        // record read on its own.
        QCOMPARE(static_cast<const ExplorerState&>(program), explorer);
        // List keys count from one: poslotsoub2 fills index 1, and the entries with no key stay
        // null strings; CESTA2 below works the same way.
        QCOMPARE(Settings::get<RecentFiles>().paths,
                 QStringList(
                     {QString(), QStringLiteral("/tmp/b.htm"), QString(), QString(), QString()}));
        QCOMPARE(Settings::get<TemplatePaths>().paths[1], QStringLiteral("/tmp/t.htm"));
        const EditorSettings editor = Settings::get<EditorSettings>();
        QVERIFY(editor.tabsAsSpaces);
        QCOMPARE(editor.language, QStringLiteral("PHP"));
        QCOMPARE(editor.colour(ColourItem::Keyword), 255);
    }

    // A small record stores only its own keys: the rest of its section stays.
    void smallRecordLeavesTheRestOfItsSection()
    {
        ProgramSettings program;
        program.backgroundPicture = QStringLiteral("/tmp/plocha.png");
        program.lastTip = 3;
        Settings::set(program);
        // Setting ExplorerState after the full record rewrites only its own keys, so the picture
        // and tip number from the first set must still be there.
        Settings::set(ExplorerState{false, true});
        const ProgramSettings read = Settings::get<ProgramSettings>();
        QVERIFY(!read.explorerShown);
        QCOMPARE(read.backgroundPicture, program.backgroundPicture);
        QCOMPARE(read.lastTip, 3);
        QCOMPARE(SettingsStore::read("nastaveni", "levy"), QStringLiteral("schovat"));
    }

    // Reads come from a kept snapshot, yet a change of the file made elsewhere (another
    // program, a hand edit, a write past the service) is seen at the next read.
    void keptSnapshotFollowsTheFile_data()
    {
        QTest::addColumn<Step>("change");
        QTest::newRow("store") << Step([] { SettingsStore::write("nastaveni", "TipX", "9"); });
        // The hand edit writes "09", which must read as 9, and names the section in yet another
        // case.
        QTest::newRow("hand edit") << Step([] { writeFile("[Nastaveni]\nTipX=09\n"); });
    }
    void keptSnapshotFollowsTheFile()
    {
        QFETCH(Step, change);
        // The first read takes 8 from this file; the change then happens without the service, and
        // the next read must see it.
        writeFile("[nastaveni]\ntipx=8\n");
        QCOMPARE(Settings::get<TipCounter>().lastTip, 8);
        change();
        QCOMPARE(Settings::get<TipCounter>().lastTip, 9);
        SettingsStore::deleteAll();
        // Once the file is deleted, the read gives the default tip number 1 rather than the last
        // value seen.
        QCOMPARE(Settings::get<TipCounter>().lastTip, 1);
    }

    // An empty entry of a list record removes its key.
    void emptyEntriesRemoveTheirKeys()
    {
        SettingsStore::write("RecentS", "PoslOtSoub3", "/tmp/c.htm");
        SettingsStore::write("Pamatovak", "Cesta1", "/tmp/t.htm");
        // TlacitkoA is not one of the template paths, so setting the template record must leave it
        // in place.
        SettingsStore::write("Pamatovak", "TlacitkoA", "kept");
        // Both records are set with default, empty lists, so the list keys they own are removed.
        Settings::set(RecentFiles{});
        Settings::set(TemplatePaths{});
        QVERIFY(!SettingsStore::contains("RecentS", "PoslOtSoub3"));
        QVERIFY(!SettingsStore::contains("Pamatovak", "Cesta1"));
        QCOMPARE(SettingsStore::read("Pamatovak", "TlacitkoA"), QStringLiteral("kept"));
    }

    // Removing every setting tells every record, with no section named.
    void resetAllTellsEveryRecord()
    {
        Settings::set(ExplorerState{false, false});
        QSignalSpy told(&SettingsService::instance(), &SettingsService::changed);
        // A reset gives one signal whose section every record accepts through concerns, rather
        // than one signal per section.
        SettingsService::instance().resetAll();
        QCOMPARE(told.count(), 1);
        const QString section = told.at(0).at(0).toString();
        QVERIFY(Settings::concerns<ExplorerState>(section));
        QVERIFY(Settings::concerns<EditorSettings>(section));
        QVERIFY(Settings::concerns<RecentFiles>(section));
        // The explorer values set before the reset read back as defaults.
        QCOMPARE(Settings::get<ExplorerState>(), ExplorerState{});
    }

    // A change is told by its section, whatever its case; it concerns only the records of it.
    void changeConcernsTheRecordsOfItsSection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("editor");
        QTest::newRow("nastaveni") << "nastaveni" << true << false;
        // Section names match without regard to case.
        QTest::newRow("other case") << "NASTAVENI" << true << false;
        QTest::newRow("editor") << "Nasted" << false << true;
        // A section that belongs to none of the three records concerns none of them.
        QTest::newRow("recent files") << "RecentS" << false << false;
    }
    void changeConcernsTheRecordsOfItsSection()
    {
        QFETCH(QString, section);
        QFETCH(bool, program);
        QFETCH(bool, editor);
        QCOMPARE(Settings::concerns<ProgramSettings>(section), program);
        QCOMPARE(Settings::concerns<ExplorerState>(section), program);
        QCOMPARE(Settings::concerns<EditorSettings>(section), editor);
    }
};

QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "tst_settings_records.moc"
