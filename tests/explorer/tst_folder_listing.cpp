// The folder listing of the explorer: roots, folders, node paths and file masks.

#include "../support/child_run.h"
#include "core/explorer/folder_listing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat::FolderListing;

// Each private slot is one test; a slot ending in "_data" fills the rows that QTest feeds, one at
// a time, to the slot of the same name without the suffix.
class TestFolderListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows show that nodePath ends every path with "/", adds one after a root that lacks it
    // ("/media/usb" becomes "/media/usb/"), does not double the one a root already has, and keeps
    // the names' letters and case.
    void nodePaths_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("path");
        QTest::newRow("system root") << QStringLiteral("/") << QStringList{} << QStringLiteral("/");
        QTest::newRow("root without separator")
            << QStringLiteral("/media/usb") << QStringList{} << QStringLiteral("/media/usb/");
        QTest::newRow("nested, case kept")
            << QStringLiteral("/home/eva/") << QStringList{"Web", "obr", "ČÁST"}
            << QStringLiteral("/home/eva/Web/obr/ČÁST/");
    }
    void nodePaths()
    {
        QFETCH(QString, root);
        QFETCH(QStringList, names);
        QFETCH(QString, path);
        QCOMPARE(nodePath(root, names), path);
    }

    void rootTexts()
    {
        // With an empty name the text still starts with a blank before the parenthesised path.
        QCOMPARE(rootText(QString(), QStringLiteral("/")), QStringLiteral(" (/)"));
        // The path is shown without its trailing separator, so "/media/eva/DATA/" is shown as
        // "(/media/eva/DATA)".
        QCOMPARE(rootText(QStringLiteral("DATA"), QStringLiteral("/media/eva/DATA/")),
                 QStringLiteral("DATA (/media/eva/DATA)"));
        // roots() reads the real machine, so only the first two entries are fixed: the system
        // root, then the home folder.
        const QList<Root> all = roots();
        QVERIFY(all.size() >= 2);
        QCOMPARE(all[0].path, QStringLiteral("/"));
        // QDir::homePath has no trailing separator, while every root path ends with one.
        QCOMPARE(all[1].path, withSeparator(QDir::homePath()));
        for (const Root& r : all)
            QVERIFY2(r.path.endsWith(QLatin1Char('/')), qPrintable(r.path));
    }

    void subfoldersAreSortedAndOnlyFolders()
    {
        QTemporaryDir dir;
        // The hidden folder and the plain file made next to these folders are both missing from
        // the expected list.
        for (const char* name : {"beta", "Alfa", "gama", ".skryta", "alfa2"})
            QVERIFY(QDir(dir.path()).mkdir(QString::fromUtf8(name)));
        QFile file(dir.filePath(QStringLiteral("soubor.htm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(subfolders(dir.path()), (QStringList{"Alfa", "alfa2", "beta", "gama"}));
    }

    // Checked as a user without root's rights: root reads any folder.
    void unreadableOrMissingFolderGivesNone()
    {
        if (ChildRun::needsOtherUser())
            RUN_IN_CHILD(ChildRun::OtherUser);
        QTemporaryDir dir;
        const QString closed = dir.filePath(QStringLiteral("zavreno"));
        QVERIFY(QDir().mkpath(closed + QStringLiteral("/uvnitr")));
        // With write permission alone the folder cannot be listed. Its inner folder "uvnitr" makes
        // any listing that still succeeds non-empty, which is what the skip check on the next line
        // relies on.
        QVERIFY(QFile::setPermissions(closed, QFileDevice::WriteOwner));
        if (!QDir(closed).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
            QSKIP("running with rights that read any folder");
        QCOMPARE(subfolders(closed), QStringList{});
        // A folder that does not exist also gives an empty list rather than an error.
        QCOMPARE(subfolders(dir.filePath(QStringLiteral("neni"))), QStringList{});
        // Read and search permission are restored so that QTemporaryDir can remove the tree when
        // it goes out of scope.
        QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }

    // A mask is a list of patterns split at ";". The rows show that matching ignores case, that a
    // pattern must cover the whole name ("a.htmx" fails "*.html"), that "*." takes names without
    // an extension, that "*.*" takes such names as well, and that an empty mask takes nothing.
    void masks_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("htm") << QStringLiteral("*.htm;*.html") << QStringLiteral("a.htm") << true;
        QTest::newRow("html upper case")
            << QStringLiteral("*.htm;*.html") << QStringLiteral("INDEX.HTML") << true;
        QTest::newRow("htmx") << QStringLiteral("*.htm;*.html") << QStringLiteral("a.htmx")
                              << false;
        QTest::newRow("txt") << QStringLiteral("*.htm;*.html") << QStringLiteral("a.txt") << false;
        QTest::newRow("no extension")
            << QStringLiteral("*.frm;*.log;*.dat;*.") << QStringLiteral("README") << true;
        QTest::newRow("dat") << QStringLiteral("*.frm;*.log;*.dat;*.") << QStringLiteral("x.dat")
                             << true;
        QTest::newRow("other extension")
            << QStringLiteral("*.frm;*.log;*.dat;*.") << QStringLiteral("x.png") << false;
        QTest::newRow("every file") << QStringLiteral("*.*") << QStringLiteral("README") << true;
        QTest::newRow("typed mask")
            << QStringLiteral("index*") << QStringLiteral("index2.php") << true;
        QTest::newRow("empty mask") << QString() << QStringLiteral("a.htm") << false;
    }
    void masks()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(FileMask(mask).matches(name), matches);
    }
};

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folder_listing.moc"
