/*
 * Checks isSettingsFileWritable against QSettings itself. Each row sets up files and folders in a
 * temporary folder, and the function's answer must equal whether a QSettings write to that path
 * ends without an access error. Rows that depend on permissions run in a child process as another
 * user when the tests run as root.
 */
#include "../support/child_run.h"
#include "../support/test_files.h"
#include "core/settings/settings_writable.h"

#include <unistd.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

class TestSettingsWritable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each answer is checked against what QSettings itself manages to write.
    void tellsWhetherChangesReachTheFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("permissions"); // holds only for a user without root rights
        QTest::newRow("existing file") << "file"
                                       << "s.ini" << true << false;
        // QSettings makes the missing folders on the way.
        QTest::newRow("file and folders still missing") << ""
                                                        << "a/b/s.ini" << true << false;
        // A plain file named like the parent folder blocks the folders QSettings would need to
        // make.
        QTest::newRow("a file where a folder should be") << "blocker"
                                                         << "blocker/s.ini" << false << false;
        // The path itself is a folder, so no file can be opened there.
        QTest::newRow("a folder where the file should be") << "folder"
                                                           << "folder" << false << false;
        // The case that lost every change without a word.
        QTest::newRow("read-only file") << "read-only file"
                                        << "s.ini" << false << true;
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "ro/s.ini" << false << true;
    }
    void tellsWhetherChangesReachTheFile()
    {
        QFETCH(QString, setup);
        QFETCH(QString, relativePath);
        QFETCH(bool, writable);
        QFETCH(bool, permissions);
        // Root writes whatever the permissions say: the rows run as another user.
        if (permissions && ChildRun::needsOtherUser())
            RUN_IN_CHILD(ChildRun::OtherUser);
        QTemporaryDir dir;
        const QString path = dir.filePath(relativePath);
        // Both file rows start from a readable INI file; the read-only row then drops its write
        // permission.
        if (setup == "file" || setup == "read-only file")
            TestFiles::write(path, "[a]\nb=c\n");
        if (setup == "read-only file")
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        if (setup == "blocker")
            TestFiles::write(dir.filePath("blocker"), "x");
        if (setup == "folder")
            QVERIFY(QDir(dir.path()).mkdir("folder"));
        if (setup == "read-only folder") {
            QVERIFY(QDir(dir.path()).mkdir("ro"));
            // The folder keeps read and execute but loses write: it can be entered and listed, but
            // no file can be made in it.
            QVERIFY(QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner));
        }

        // The function is asked before QSettings touches the path, because the write below may
        // make folders and files that would change the answer.
        QCOMPARE(isSettingsFileWritable(path), writable);
        QSettings store(path, QSettings::IniFormat);
        store.setValue("k", "v");
        store.sync();
        // sync flushes the value to disk, and only after it does status report whether writing
        // failed.
        QCOMPARE(store.status() != QSettings::AccessError, writable);
        // Write permission goes back on the read-only folder, so the temporary folder and its
        // contents can be removed when dir leaves scope.
        QFile::setPermissions(dir.filePath("ro"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(TestSettingsWritable)
#include "tst_settings_writable.moc"
