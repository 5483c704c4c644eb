/*
 * Checks the settings store from outside. Each test writes through SettingsStore or hand-writes
 * the store file, then reads it back through the store and, where placement matters, inspects the
 * raw text with countLines. initTestCase switches QStandardPaths to test mode, and init empties
 * the store before every function and data row, so no row sees another's keys. The file-kind tests
 * put a FIFO, a link or an oversized file at the store path and catch write failures through a
 * reporter lambda. That lambda captures a local list by reference, so it is cleared before the
 * list goes out of scope.
 */
#include "../support/child_run.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Tagomat::SettingsEntry;
using Tagomat::SettingsStore;

namespace {

// Puts a hand-written file in the place of the store.
void writeStoreFile(const QByteArray& text)
{
    // The parent folder is created first because opening for writing does not create folders, and
    // the store's folder need not exist after deleteAll.
    QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
    QFile file(SettingsStore::filePath());
    // On failure QVERIFY marks the test failed and returns from this helper only; the calling test
    // goes on running.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A file that cannot be opened and an empty file both give an empty string.
QString storeFileText()
{
    QFile file(SettingsStore::filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// How many lines of the file's text match the pattern, letter case ignored.
qsizetype countLines(const QString& text, const QString& pattern)
{
    // The anchors with MultilineOption make the pattern match whole lines only: "baredi=.*"
    // matches "Baredi=255" but not "xbaredi=1". The pattern is inserted raw, so callers escape
    // brackets, as in "\\[nastaveni\\]".
    const QRegularExpression line(QStringLiteral("^") + pattern + QStringLiteral("$"),
                                  QRegularExpression::MultilineOption |
                                      QRegularExpression::CaseInsensitiveOption);
    qsizetype count = 0;
    // Whole-line matches cannot overlap, and "." does not cross a newline, so the number of
    // matches is the number of matching lines.
    for (auto matches = line.globalMatch(text); matches.hasNext(); matches.next())
        ++count;
    return count;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test, so every filePath() in this run resolves under the test-mode
    // configuration folder, not the user's real one.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { SettingsStore::deleteAll(); }

    // Each row writes a name in one case and reads it in another.
    void namesCompareWithoutCase_data()
    {
        QTest::addColumn<QString>("writeSection");
        QTest::addColumn<QString>("writeKey");
        QTest::addColumn<QString>("readSection");
        QTest::addColumn<QString>("readKey");
        // The program writes "Nastaveni" in some places and "nastaveni" in others.
        QTest::newRow("section case") << "Nastaveni"
                                      << "Tip"
                                      << "nastaveni"
                                      << "tip";
        QTest::newRow("key case") << "RecentS"
                                  << "PoslOtSoub1"
                                  << "recents"
                                  << "POSLOTSOUB1";
        QTest::newRow("same case") << "Barvy"
                                   << "window"
                                   << "Barvy"
                                   << "window";
    }
    void namesCompareWithoutCase()
    {
        QFETCH(QString, writeSection);
        QFETCH(QString, writeKey);
        QFETCH(QString, readSection);
        QFETCH(QString, readKey);
        SettingsStore::write(writeSection, writeKey, QStringLiteral("0"));
        // The default 1 differs from the written "0", so a lookup that misses the differently
        // cased name fails the comparison.
        QCOMPARE(SettingsStore::read(readSection, readKey, 1), QStringLiteral("0"));
    }

    void missingKeyGivesDefault_data()
    {
        // kind selects which read overload is called. A column cannot hold the default itself
        // because the defaults have different types.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("kind");
        QTest::newRow("no default") << QString() << 0;
        QTest::newRow("integer") << "1" << 1;
        QTest::newRow("negative integer") << "-1" << 2;
        QTest::newRow("true") << "True" << 3;
        QTest::newRow("false") << "False" << 4;
        QTest::newRow("text") << "nechat" << 5;
    }
    void missingKeyGivesDefault()
    {
        QFETCH(QString, expected);
        QFETCH(int, kind);
        const QString s = Tagomat::Settings::Section::Nastaveni;
        const QString k = QStringLiteral("neni");
        QString got;
        // The overload is fixed at compile time by the default's type, hence one call per kind.
        // For example, kind 3 passes true and must get "True" back.
        switch (kind) {
        case 0:
            got = SettingsStore::read(s, k);
            break;
        case 1:
            got = SettingsStore::read(s, k, 1);
            break;
        case 2:
            got = SettingsStore::read(s, k, -1);
            break;
        case 3:
            got = SettingsStore::read(s, k, true);
            break;
        case 4:
            got = SettingsStore::read(s, k, false);
            break;
        case 5:
            got = SettingsStore::read(s, k, "nechat");
            break;
        }
        QCOMPARE(got, expected);
        // A read with a default never creates the key.
        QVERIFY(!SettingsStore::contains(s, k));
    }

    // Values are texts of any content and come back unchanged.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        // With the default "default", this null row shows a stored empty value is returned as
        // empty rather than treated as missing.
        QTest::newRow("empty") << QString();
        QTest::newRow("czech path") << QStringLiteral("/home/u/Dokumenty/Příliš žluťoučký kůň.htm");
        QTest::newRow("comma") << QStringLiteral("a, b, c");
        QTest::newRow("windows path") << QStringLiteral("C:\\web\\index.htm");
        // Texts that resemble encoded forms, list separators or escapes in INI-style files; each
        // must come back unchanged.
        QTest::newRow("at sign") << QStringLiteral("@Variant(x)");
        QTest::newRow("quotes and semicolon") << QStringLiteral("\"x\";y=z");
        QTest::newRow("url") << QStringLiteral("http://localhost/");
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, value);
        // Written with lower-case names and read with capitalised and upper-case ones, so each
        // round trip also crosses case.
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("obrplo"), value);
        QCOMPARE(
            SettingsStore::read(QStringLiteral("Nastaveni"), QStringLiteral("OBRPLO"), "default"),
            value);
    }

    void writeReplacesValue()
    {
        SettingsStore::write("nastaveni", "barplo", "255");
        // Both names differ only in case from the first write, so this replaces the value: the
        // read gives "65280", not "255".
        SettingsStore::write("Nastaveni", "Barplo", "65280");
        QCOMPARE(SettingsStore::read("nastaveni", "barplo"), QStringLiteral("65280"));
    }

    // A file edited by hand may spell names in any case; every reader finds them.
    void handWrittenNamesAreFound_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("capitalised") << QByteArray("[Nastaveni]\nBaredi=255\n") << "nastaveni"
                                     << "baredi"
                                     << "255";
        QTest::newRow("upper case") << QByteArray("[NASTED]\nFONTVEL=12\n") << "Nasted"
                                    << "fontvel"
                                    << "12";
        QTest::newRow("mixed against mixed")
            << QByteArray("[recents]\nposlotsoub1=/a.htm\n") << "RecentS"
            << "PoslOtSoub1"
            << "/a.htm";
    }
    void handWrittenNamesAreFound()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // Hand-written, bypassing write(), so the names keep exactly the file's spelling.
        writeStoreFile(file);
        QCOMPARE(SettingsStore::read(section, key, "missing"), expected);
        // contains with an upper-cased section and snapshot with an upper-cased key check that the
        // same rule holds beyond read. For example, "Nasted" becomes "NASTED", matching
        // "[NASTED]".
        QVERIFY(SettingsStore::contains(section.toUpper(), key));
        QCOMPARE(SettingsStore::snapshot().value(section, key.toUpper(), "missing"), expected);
    }

    // A write replaces the key in whatever case the file holds it, leaves one copy only
    // and puts new keys into the section the file has, not into a second one.
    void writeLeavesOneCopyOfAKey()
    {
        // The file holds one section twice, in two cases, each with a baredi key, and Tip only in
        // the first copy.
        writeStoreFile("[Nastaveni]\nBaredi=255\nTip=0\n[nastaveni]\nbaredi=1\n");
        SettingsStore::write("nastaveni", "BAREDI", "65280");
        SettingsStore::write("NASTAVENI", "barplo", "0");
        QCOMPARE(SettingsStore::read("Nastaveni", "baredi"), QStringLiteral("65280"));
        const QString text = storeFileText();
        // countLines ignores case, so "Baredi=255" and "baredi=1" would both count. A count of 1
        // means a single copy is left.
        QCOMPARE(countLines(text, QStringLiteral("baredi=.*")), 1);
        QCOMPARE(countLines(text, QStringLiteral("\\[nastaveni\\]")), 1);
        QCOMPARE(countLines(text, QStringLiteral("barplo=0")), 1);
        // Tip from the first copy of the section must survive the merge.
        QCOMPARE(SettingsStore::read("nastaveni", "tip"), QStringLiteral("0"));
    }

    // Many values go to the file in one save; an entry without a value removes its key.
    void writeManyEntries()
    {
        writeStoreFile("[Nastaveni]\nObrPlo=/a.png\n");
        // The list form saves all entries at once. std::nullopt removes "obrplo", which must find
        // "ObrPlo" across case. Tip and TipX must join the existing [Nastaveni], checked by the
        // single-header count.
        SettingsStore::write({{"nastaveni", "Tip", "0"},
                              {"Barvy", "window", "255"},
                              {"NASTAVENI", "obrplo", std::nullopt},
                              {"nastaveni", "TipX", "7"}});
        QCOMPARE(SettingsStore::read("nastaveni", "tip"), QStringLiteral("0"));
        QCOMPARE(SettingsStore::read("barvy", "WINDOW"), QStringLiteral("255"));
        QCOMPARE(SettingsStore::read("nastaveni", "tipx"), QStringLiteral("7"));
        QVERIFY(!SettingsStore::contains("nastaveni", "obrplo"));
        QCOMPARE(countLines(storeFileText(), QStringLiteral("\\[nastaveni\\]")), 1);
    }

    void deleteAllRemovesEverySection()
    {
        SettingsStore::write("nastaveni", "Tip", "0");
        SettingsStore::write("Pamatovak", "Cesta1", "/tmp/a.htm");
        SettingsStore::write("RecentS", "PoslOtSoub1", "/tmp/b.htm");
        SettingsStore::write("Barvy", "window", "0");
        SettingsStore::deleteAll();
        // After deleteAll every read falls back to its default: "1", empty, and "-1".
        QCOMPARE(SettingsStore::read("nastaveni", "Tip", 1), QStringLiteral("1"));
        QCOMPARE(SettingsStore::read("Pamatovak", "Cesta1"), QString());
        QCOMPARE(SettingsStore::read("RecentS", "PoslOtSoub1"), QString());
        QCOMPARE(SettingsStore::read("Barvy", "window", -1), QStringLiteral("-1"));
    }

    // The store lives in the user's configuration folder, not in the program folder.
    void storeIsPerUser()
    {
        SettingsStore::write("nastaveni", "levy", "schovat");
        // The prefix is the test-mode GenericConfigLocation, since test mode is on for the whole
        // run.
        QVERIFY(SettingsStore::filePath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        // The write itself creates the file.
        QVERIFY(QFile::exists(SettingsStore::filePath()));
    }

    // Only a regular file of a sane size is read: a pipe does not stop the start, a
    // device or a huge file is not read; the defaults stay, the problem is told once,
    // and a write leaves the file as it was and says why.
    void unreadableFileGivesDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("oversized file") << "large";
    }
    void unreadableFileGivesDefaults()
    {
        QFETCH(QString, kind);
        // POSIX calls take the path as encoded bytes.
        const QByteArray path = QFile::encodeName(SettingsStore::filePath());
        QVERIFY(QFile::remove(SettingsStore::filePath()) ||
                !QFile::exists(SettingsStore::filePath()));
        QByteArray large;
        if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading waits for a writer, so a read that opened it would hang;
            // the elapsed-time check below catches that.
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            // /dev/zero yields bytes without end, so reading it to the end would never finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), SettingsStore::filePath()));
        } else {
            large = "[nastaveni]\ntip=0\n";
            // Appends "kN=1" lines, N being the current size, until the size passes MaxFileBytes.
            // The text starts at 18 bytes, so the first line added is "k18=1".
            while (large.size() <= SettingsStore::MaxFileBytes)
                large += "k" + QByteArray::number(large.size()) + "=1\n";
            writeStoreFile(large);
        }
        QStringList told;
        // Path and cause are joined with '|' so the checks can split the path prefix from the
        // cause.
        SettingsStore::setWriteFailureReporter([&told](const QString& at, const QString& cause) {
            told << at + QLatin1Char('|') + cause;
        });
        QElapsedTimer clock;
        clock.start();
        // Getting "7" back shows the file was skipped as a whole, even the large file's readable
        // "tip=0".
        QCOMPARE(SettingsStore::read(QStringLiteral("nastaveni"), QStringLiteral("tip"), 7),
                 QStringLiteral("7"));
        QVERIFY(clock.elapsed() < 2000);
        const QString problem = SettingsStore::takeReadProblem();
        QVERIFY2(problem.contains(SettingsStore::filePath()), qPrintable(problem));
        // The problem is handed out once; a second take finds it cleared.
        QVERIFY(SettingsStore::takeReadProblem().isEmpty());

        // This write must fail, be reported exactly once and leave the node as it was.
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("tip"),
                             QStringLiteral("1"));
        SettingsStore::setWriteFailureReporter({});
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().startsWith(SettingsStore::filePath() + QLatin1Char('|')));
        // Longer than path plus separator, so the cause text is not empty.
        QVERIFY(told.first().size() > SettingsStore::filePath().size() + 1);
        struct stat now = {};
        if (kind == QLatin1String("fifo")) {
            // lstat does not follow links, so this sees whether the FIFO itself is still there,
            // not replaced by a regular file.
            QCOMPARE(::lstat(path.constData(), &now), 0);
            QVERIFY(S_ISFIFO(now.st_mode));
        } else if (kind == QLatin1String("zero")) {
            QCOMPARE(QFileInfo(SettingsStore::filePath()).symLinkTarget(),
                     QStringLiteral("/dev/zero"));
        } else {
            // The oversized file must be unchanged byte for byte.
            QCOMPARE(storeFileText().toUtf8(), large);
        }
        // Removes the special node so later tests meet a plain path.
        QVERIFY(QFile::remove(SettingsStore::filePath()));
    }

    // A settings file that is a link: to a regular file, that file is written and the
    // link, the file's mode kept; to a device or a pipe, nothing is replaced and the
    // failure is told with its cause and path.
    void writesThroughLinks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("regular file") << "file";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("device node") << "device";
        QTest::newRow("dangling into a read-only folder") << "dangling";
    }
    void writesThroughLinks()
    {
        QFETCH(QString, target);
        // The temporary folder, with the node and "closed" in it, is removed when the test
        // returns.
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("node"));
        const QByteArray nodePath = QFile::encodeName(node);
        if (target == QLatin1String("file")) {
            QFile file(node);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[nastaveni]\ntip=0\n");
            file.close();
            // A known mode that the write must keep on the target file.
            QCOMPARE(::chmod(nodePath.constData(), 0640), 0);
        } else if (target == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(nodePath.constData(), 0600), 0);
        } else if (target == QLatin1String("device")) {
            // Making a device node needs root, so other users skip this row.
            if (::geteuid() != 0)
                QSKIP("only root makes a device node");
            QCOMPARE(::mknod(nodePath.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        } else {
            // Root writes into any folder: the row runs as another user.
            if (ChildRun::needsOtherUser())
                RUN_IN_CHILD(ChildRun::OtherUser);
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
            // Owner read and execute without write, so creating settings.ini inside fails for a
            // user other than root.
            QFile::setPermissions(dir.filePath(QStringLiteral("closed")),
                                  QFile::ReadOwner | QFile::ExeOwner);
        }
        const QString link = SettingsStore::filePath();
        QFile::remove(link);
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        // In the dangling row the link points at a file that does not exist, inside the closed
        // folder.
        QVERIFY(QFile::link(target == QLatin1String("dangling")
                                ? dir.filePath(QStringLiteral("closed/settings.ini"))
                                : node,
                            link));
        // In the dangling row node is never created, so lstat fails and before stays zeroed; the
        // node comparisons below skip that row.
        struct stat before = {};
        ::lstat(nodePath.constData(), &before);

        QStringList told;
        SettingsStore::setWriteFailureReporter([&told](const QString& at, const QString& cause) {
            told << at + QLatin1Char('|') + cause;
        });
        // Two writes, so every failed write is reported: the reporter must see two calls.
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("tip"),
                             QStringLiteral("1"));
        SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("baredi"),
                             QStringLiteral("2"));
        SettingsStore::setWriteFailureReporter({});

        // In every row the link stays a link; no write replaces it with a regular file.
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat after = {};
        if (target == QLatin1String("file")) {
            QVERIFY(told.isEmpty());
            QCOMPARE(::lstat(nodePath.constData(), &after), 0);
            QVERIFY(S_ISREG(after.st_mode));
            // Only the permission bits, masked with 07777, are compared with the mode set above.
            QCOMPARE(after.st_mode & 07777, 0640u);
            QCOMPARE(SettingsStore::read(QStringLiteral("nastaveni"), QStringLiteral("tip")),
                     QStringLiteral("1"));
            QFile file(node);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Reading node directly confirms the data reached the link's target.
            QVERIFY(file.readAll().contains("baredi=2"));
        } else {
            // Each write fails; the program's window says it once.
            QCOMPARE(told.size(), 2);
            QVERIFY2(told.first().startsWith(link + QLatin1Char('|')), qPrintable(told.first()));
            if (target != QLatin1String("dangling")) {
                QCOMPARE(::lstat(nodePath.constData(), &after), 0);
                // The same mode and device number mean the node was neither replaced nor changed
                // in kind.
                QCOMPARE(after.st_mode, before.st_mode);
                QCOMPARE(after.st_rdev, before.st_rdev);
            }
            // A single entry ("node", or "closed" in the dangling row) means no temporary or
            // leftover file stays next to the target.
            QCOMPARE(QDir(dir.path())
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot)
                         .size(),
                     1);
        }
        QVERIFY(QFile::remove(link));
    }
};

// Runs with a core application only, as the store needs no widgets.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
