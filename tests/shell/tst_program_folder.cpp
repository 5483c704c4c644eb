#include "shell/program_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Tagomat::ProgramFolder;

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void seedFillsMissingFilesOnly()
    {
        QTemporaryDir shipped, user;
        writeFile(shipped.filePath("src/hz/a.zt"), "shipped a");
        writeFile(shipped.filePath("hlp/index.html"), "help");
        writeFile(shipped.filePath("tipdne.txt"), "tip");
        writeFile(user.filePath("src/hz/a.zt"), "my own a");
        QFile(shipped.filePath("tipdne.txt")).setPermissions(QFile::ReadOwner);

        QCOMPARE(ProgramFolder::seed(shipped.path(), user.path()), QString());
        QCOMPARE(readFile(user.filePath("src/hz/a.zt")), QByteArray("my own a"));
        QCOMPARE(readFile(user.filePath("hlp/index.html")), QByteArray("help"));
        QCOMPARE(readFile(user.filePath("tipdne.txt")), QByteArray("tip"));
        // The copy of a read-only shipped file can be changed by the user.
        QVERIFY(QFileInfo(user.filePath("tipdne.txt")).isWritable());
    }

    void seedWithoutShippedDataStillMakesSrc()
    {
        QTemporaryDir user;
        QCOMPARE(ProgramFolder::seed(QString(), user.filePath("Tagomat")), QString());
        QVERIFY(QFileInfo(user.filePath("Tagomat/src")).isDir());
    }

    // A file where the folder should be blocks it even for root.
    void unwritableFolderIsReported()
    {
        QTemporaryDir shipped, parent;
        writeFile(shipped.filePath("src/a.txt"), "a");
        writeFile(parent.filePath("Tagomat"), "not a folder");
        QVERIFY(!ProgramFolder::seed(shipped.path(), parent.filePath("Tagomat")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
