/*
 * Checks how ProgramFolder::seed fills a user folder from a shipped data folder. Files already in
 * the user folder are kept, missing ones are copied, and the src folder is created even without
 * shipped data. An empty returned string means success, and a non-empty one reports a failure.
 * Test mode keeps QStandardPaths away from the real user's folders.
 */
#include "../support/test_files.h"
#include "core/settings/program_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Tagomat::ProgramFolder;

class TestProgramFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void seedFillsMissingFilesOnly()
    {
        QTemporaryDir shipped, user;
        TestFiles::write(shipped.filePath("src/hz/a.zt"), "shipped a");
        TestFiles::write(shipped.filePath("hlp/index.html"), "help");
        TestFiles::write(shipped.filePath("tipdne.txt"), "tip");
        TestFiles::write(user.filePath("src/hz/a.zt"), "my own a");
        QFile(shipped.filePath("tipdne.txt")).setPermissions(QFile::ReadOwner);

        // The user's own a.zt must survive unchanged, while the help page and tip file, absent in
        // the user folder, are copied from the shipped tree.
        QCOMPARE(ProgramFolder::seed(shipped.path(), user.path()), QString());
        QCOMPARE(TestFiles::read(user.filePath("src/hz/a.zt")), QByteArray("my own a"));
        QCOMPARE(TestFiles::read(user.filePath("hlp/index.html")), QByteArray("help"));
        QCOMPARE(TestFiles::read(user.filePath("tipdne.txt")), QByteArray("tip"));
        // The copy of a read-only shipped file can be changed by the user.
        QVERIFY(QFileInfo(user.filePath("tipdne.txt")).isWritable());
    }

    void seedWithoutShippedDataStillMakesSrc()
    {
        QTemporaryDir user;
        // With an empty shipped path, seed still creates the nested Tagomat folder inside the
        // temporary one, together with its src subfolder.
        QCOMPARE(ProgramFolder::seed(QString(), user.filePath("Tagomat")), QString());
        QVERIFY(QFileInfo(user.filePath("Tagomat/src")).isDir());
    }

    // A file where the folder should be blocks it even for root.
    void unwritableFolderIsReported()
    {
        QTemporaryDir shipped, parent;
        TestFiles::write(shipped.filePath("src/a.txt"), "a");
        TestFiles::write(parent.filePath("Tagomat"), "not a folder");
        // The failure shows only as a non-empty returned text.
        QVERIFY(!ProgramFolder::seed(shipped.path(), parent.filePath("Tagomat")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
