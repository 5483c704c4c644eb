/*
 * Tests the process-wide hot-key table: its default bindings, rebinding, its binary block form,
 * and loading and saving that block as a file. HotKeys::instance() is shared by all tests, so init
 * puts the defaults back before each one. Tests that install changedTable() compare against it
 * afterwards, to show that a refused load or a failed save left the table as it was. Most file
 * tests work in a temporary folder. The last one uses the program's own hot-key path and removes
 * the file it wrote there.
 */
#include "../support/file_size_limit.h"
#include "../support/special_files.h"
#include "../support/test_files.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_store.h"
#include "core/syntax/hot_keys.h"
#include "core/syntax/language_setup.h"
#include "core/syntax/language_table.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Tagomat;

namespace {

// A table that differs from the defaults.
HotKeyTable changedTable()
{
    // Two rebinds, one of them with the keypad modifier, so the round trips below also cover
    // modifier bits other than plain Ctrl or Alt.
    HotKeyTable table = HotKeyTable::defaults();
    table.bind(EditorCommand::GoToLine, QKeyCombination(Qt::ControlModifier, Qt::Key_L));
    table.bind(EditorCommand::Find,
               QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_1));
    return table;
}

} // namespace

class TestHotKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { HotKeys::instance().setTable(HotKeyTable::defaults()); }

    void defaultsBindTheEditorCommands()
    {
        const HotKeyTable table = HotKeyTable::defaults();
        QCOMPARE(table.commandFor(QKeyCombination(Qt::ControlModifier, Qt::Key_C)),
                 EditorCommand::Copy);
        QCOMPARE(table.commandFor(QKeyCombination(Qt::ShiftModifier, Qt::Key_F3)),
                 EditorCommand::FindPrevious);
        QCOMPARE(
            table.commandFor(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)),
            EditorCommand::Redo);
        // F12 belongs to the document window (class list), not to the editor.
        QVERIFY(!table.commandFor(QKeyCombination(Qt::NoModifier, Qt::Key_F12)));
        // Commands are numbered from 1 to LastEditorCommand, and each must have at least one
        // default key; the failing command's number becomes the message.
        for (quint16 c = 1; c <= LastEditorCommand; ++c)
            QVERIFY2(!table.keysFor(EditorCommand(c)).empty(), qPrintable(QString::number(c)));
        // The defaults must survive their own serialisation, or a saved default table could not be
        // read back.
        QVERIFY(HotKeyTable::fromBlock(table.toBlock()).has_value());
    }

    void bindTakesTheKeyFromItsOldCommand()
    {
        HotKeyTable table = HotKeyTable::defaults();
        const QKeyCombination ctrlF(Qt::ControlModifier, Qt::Key_F);
        // The check below shows that Ctrl+F was Find's only default key: binding it to Replace
        // moves it, so one key never names two commands.
        table.bind(EditorCommand::Replace, ctrlF);
        QCOMPARE(table.commandFor(ctrlF), EditorCommand::Replace);
        QVERIFY(table.keysFor(EditorCommand::Find).empty());
    }

    void blockRoundTripsByteExact()
    {
        const QByteArray block = changedTable().toBlock();
        const auto table = HotKeyTable::fromBlock(block);
        QVERIFY(table.has_value());
        QCOMPARE(*table, changedTable());
        // Writing out what was read gives the same bytes, so a load followed by a save leaves the
        // file unchanged.
        QCOMPARE(table->toBlock(), block);
    }

    void fileRoundTripsByteExact()
    {
        QTemporaryDir dir;
        // The "src" subfolder does not exist in the new temporary folder, so saving must make it
        // first.
        const QString path = dir.filePath("src/klavky.dat");
        HotKeys::instance().setTable(changedTable());
        QVERIFY(saveHotKeyFile(path));
        const QByteArray written = TestFiles::read(path);
        QCOMPARE(written, changedTable().toBlock()); // the block and nothing else

        HotKeys::instance().setTable(HotKeyTable::defaults());
        QSignalSpy changed(&HotKeys::instance(), &HotKeys::changed);
        QVERIFY(loadHotKeyFile(path));
        // A successful load announces the new table exactly once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(HotKeys::instance().table(), changedTable());
        QVERIFY(saveHotKeyFile(path));
        QCOMPARE(TestFiles::read(path), written);
    }

    // Any file that is not a whole valid block leaves the hot keys as they were.
    void badFileChangesNothing_data()
    {
        const QByteArray good = changedTable().toBlock();
        // Overwrites bytes in place, so the block keeps its good length and only the patched field
        // is wrong. The offsets rest on the layout of a little-endian block: four magic bytes, a
        // two-byte version at 4, a two-byte entry count at 6, then entries from 8. The first entry
        // has its command at 8, its key at 10 and its modifiers at 14, and the second entry starts
        // at 18.
        auto patched = [&](int offset, QByteArray bytes) {
            QByteArray b = good;
            b.replace(offset, bytes.size(), bytes);
            return b;
        };
        QByteArray entry16(4, '\0');
        qToLittleEndian<quint32>(
            0x40000000u, entry16.data()); // AltGr-like group switch: no modifier of a hot key
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("Ctrl+C=Copy\r\n") << true;
        QTest::newRow("truncated") << good.left(good.size() - 1) << true;
        QTest::newRow("trailing byte") << good + '\0' << true;
        // The first 8 bytes keep a count that promises entries, but none follow.
        QTest::newRow("header only") << good.left(8) << true;
        QTest::newRow("wrong magic") << patched(0, "XGHK") << true;
        QTest::newRow("future version") << patched(4, QByteArray("\x02\x00", 2)) << true;
        QTest::newRow("count too high") << patched(6, QByteArray("\xFF\x00", 2)) << true;
        QTest::newRow("unknown command") << patched(8, QByteArray("\x63\x00", 2)) << true;
        QTest::newRow("command zero") << patched(8, QByteArray("\x00\x00", 2)) << true;
        QTest::newRow("no key") << patched(10, QByteArray(4, '\0')) << true;
        QTest::newRow("odd modifier") << patched(14, entry16) << true;
        // The first two entries made equal: one key for two commands.
        QTest::newRow("key twice") << patched(18 + 2, good.mid(8 + 2, 8)) << true;
    }
    void badFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath("klavky.dat");
        // The "missing" row writes nothing, so the load meets no file at all; "empty" writes a
        // zero-length file.
        if (exists)
            TestFiles::write(path, content);
        HotKeys::instance().setTable(changedTable());
        QSignalSpy changed(&HotKeys::instance(), &HotKeys::changed);
        // A refused load returns false and must not emit changed.
        QVERIFY(!loadHotKeyFile(path));
        QCOMPARE(HotKeys::instance().table(), changedTable());
        QCOMPARE(changed.count(), 0);
    }

    // A hot-key file that is no regular file is refused at once: it must not hang
    // the start of the program nor fill its memory.
    void specialFileIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("link to /dev/zero") << int(SpecialFiles::LinkToDevZero);
        QTest::newRow("fifo") << int(SpecialFiles::Fifo);
    }
    void specialFileIsRefused()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("klavky.dat");
        // Not every system lets a test make a fifo or such a link, so the row is skipped rather
        // than failed.
        if (!SpecialFiles::make(SpecialFiles::Kind(kind), path))
            QSKIP("the system cannot make this kind of file here");
        HotKeys::instance().setTable(changedTable());
        QVERIFY(!loadHotKeyFile(path));
        QCOMPARE(HotKeys::instance().table(), changedTable());
    }

    // A write that fails half-way leaves the old file whole and no partial file beside it.
    void failedWriteKeepsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("klavky.dat");
        TestFiles::write(path, "old");
        HotKeys::instance().setTable(changedTable());
        // The block must be longer than the 3-byte limit, or the write would not be cut short.
        QVERIFY(HotKeys::instance().block().size() > 3);
        bool limited = false;
        bool written = true;
        {
            // Nothing is checked (and so logged) while the limit holds.
            FileSizeLimit limit(3);
            limited = limit.isSet();
            written = saveHotKeyFile(path).ok();
        }
        QVERIFY(limited);
        QVERIFY(!written);
        QCOMPARE(TestFiles::read(path), QByteArray("old"));
        // Hidden is included so that a leftover temporary file whose name starts with a dot would
        // also be counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"klavky.dat"});
        HotKeys::instance().setTable(HotKeyTable::defaults());
    }

    // A folder that cannot be made: nothing is written and nothing is reported.
    void unwritablePlaceIsSilent()
    {
        QTemporaryDir dir;
        // A plain file named "src" stands where the folder has to be made, so making the folder
        // fails.
        TestFiles::write(dir.filePath("src"), "a file where the folder should be");
        QVERIFY(!saveHotKeyFile(dir.filePath("src/klavky.dat")));
        QCOMPARE(TestFiles::read(dir.filePath("src")),
                 QByteArray("a file where the folder should be"));
    }

    // Loading the hot keys always goes on to the language set-up, even with no file.
    void loadingGoesOnToTheLanguageSetUp()
    {
        // With an empty store, the set-up picks HTML as the language, as checked below.
        SettingsStore::deleteAll();
        QFile::remove(hotKeyFilePath());
        QVERIFY(hotKeyFilePath().startsWith(ProgramFolder::path()));
        QVERIFY(hotKeyFilePath().endsWith("/src/klavky.dat"));
        LanguageTable table;
        QString language;
        // The callback records the language the set-up picks, and the set-up fills this local
        // table.
        LanguageSetup setup([&](const QString& name) { language = name; }, &table);
        loadHotKeyFile(hotKeyFilePath());
        setup.defineLanguages();
        QCOMPARE(language, QStringLiteral("HTML"));
        QVERIFY(table.contains(QStringLiteral("PHP")));
        QCOMPARE(HotKeys::instance().table(), HotKeyTable::defaults());

        HotKeys::instance().setTable(changedTable());
        saveHotKeyFile(hotKeyFilePath());
        HotKeys::instance().setTable(HotKeyTable::defaults());
        // A second set-up over the same table, with an empty callback, runs after a file now
        // exists, so the loaded table must be the saved one.
        LanguageSetup second({}, &table);
        loadHotKeyFile(hotKeyFilePath());
        second.defineLanguages();
        QCOMPARE(HotKeys::instance().table(), changedTable());
        // This file lies at the program's real hot-key path, not in a temporary folder, so it is
        // removed to leave nothing for later starts.
        QFile::remove(hotKeyFilePath());
    }
};

// These tests use no widgets, so the test runs under a core application.
QTEST_GUILESS_MAIN(TestHotKeys)
#include "tst_hot_keys.moc"
