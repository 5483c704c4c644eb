// Remote listings: MLSD facts, and LIST in its Unix (also SFTP's) and Windows forms.

#include "core/ftp/ftp_listing.h"

#include <QTest>

using namespace Tagomat;

Q_DECLARE_METATYPE(QList<Tagomat::RemoteEntry>)

namespace {
RemoteEntry dir(const QString& name)
{
    return RemoteEntry{name, true, -1};
}
RemoteEntry file(const QString& name, qint64 size)
{
    return RemoteEntry{name, false, size};
}
} // namespace

class TestFtpListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void machine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<RemoteEntry>>("entries");
        QTest::newRow("file and folder")
            << QByteArray("type=file;size=12;modify=20230101120000; index.htm\r\n"
                          "type=dir;modify=20230101120000; img\r\n")
            << QList<RemoteEntry>{file("index.htm", 12), dir("img")};
        // The folder itself and its parent are no entries.
        QTest::newRow("cdir and pdir")
            << QByteArray("type=cdir; .\r\ntype=pdir; ..\r\n") << QList<RemoteEntry>{};
        // The name runs from the first blank to the end of the line, blanks and all.
        QTest::newRow("blanks and Czech")
            << QString::fromUtf8("Type=DIR;perm=el; Moje stránky  \r\n").toUtf8()
            << QList<RemoteEntry>{dir("Moje stránky  ")};
        QTest::newRow("a link is a file") << QByteArray("type=OS.unix=slink:/x;size=3; odkaz\r\n")
                                          << QList<RemoteEntry>{file("odkaz", 3)};
    }
    void machine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<RemoteEntry>, entries);
        QCOMPARE(FtpListing::parseMachineListing(bytes), entries);
    }

    void list_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<RemoteEntry>>("entries");
        QTest::newRow("unix")
            << QByteArray("total 8\r\n"
                          "drwxr-xr-x   2 jan  users     4096 Jan  1 12:00 img\r\n"
                          "-rw-r--r--   1 jan  users      123 Dec 31  2022 index.htm\r\n")
            << QList<RemoteEntry>{dir("img"), file("index.htm", 123)};
        // Numeric owner and group, no group at all: the size is the number before the month.
        QTest::newRow("unix numeric owner")
            << QByteArray("-rw-r--r-- 1 1000 1000 77 Feb 3 09:15 a.txt\n"
                          "-rw-r--r-- 1 ftp 5 Feb 3 09:15 b.txt\n")
            << QList<RemoteEntry>{file("a.txt", 77), file("b.txt", 5)};
        QTest::newRow("unix blanks and Czech")
            << QString::fromUtf8("-rw-r--r-- 1 u g 9 Mar 10 10:00 Žluťoučký kůň.htm\n").toUtf8()
            << QList<RemoteEntry>{file("Žluťoučký kůň.htm", 9)};
        // SFTP lists the folder itself and its parent, and links with their targets.
        QTest::newRow("sftp dots and links")
            << QByteArray("drwx------ 3 u u 4096 Mar 10 10:00 .\n"
                          "drwxr-xr-x 9 root root 4096 Mar 10 10:00 ..\n"
                          "lrwxrwxrwx 1 u u 7 Mar 10 10:00 www -> /srv/www\n")
            << QList<RemoteEntry>{file("www", 7)};
        QTest::newRow("windows") << QByteArray(
                                        "01-02-23  10:30AM       <DIR>          Web pages\r\n"
                                        "12-31-2022  11:59PM              1234 index.htm\r\n")
                                 << QList<RemoteEntry>{dir("Web pages"), file("index.htm", 1234)};
        QTest::newRow("unreadable lines left out")
            << QByteArray("something else\r\n\r\n") << QList<RemoteEntry>{};
    }
    void list()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<RemoteEntry>, entries);
        QCOMPARE(FtpListing::parseList(bytes), entries);
    }
};

QTEST_GUILESS_MAIN(TestFtpListing)
#include "tst_ftp_listing.moc"
