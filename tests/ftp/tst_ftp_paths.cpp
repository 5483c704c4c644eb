// Server addresses, remote paths of tree nodes, URLs and the plain local names that
// downloads are written under.

#include "core/ftp/ftp_paths.h"

#include <QTest>

using namespace Tagomat;

// Registering std::optional<FtpAddress> as a metatype lets it serve as a QTest data column and be
// read back by QFETCH; rows that expect no address carry an empty optional.
Q_DECLARE_METATYPE(std::optional<Tagomat::FtpAddress>)

class TestFtpPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void address_data()
    {
        using P = FtpAddress::Protocol;
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<FtpAddress>>("address");
        // A plain name keeps meaning FTP on its port.
        QTest::newRow("plain") << "ftp.example.cz"
                               << std::optional(FtpAddress{P::Ftp, "ftp.example.cz", 21});
        QTest::newRow("port") << "127.0.0.1:2121"
                              << std::optional(FtpAddress{P::Ftp, "127.0.0.1", 2121});
        // The scheme is matched regardless of case, and FTPS keeps FTP's default port 21.
        QTest::newRow("ftps") << "FTPS://host" << std::optional(FtpAddress{P::Ftps, "host", 21});
        // A lone trailing slash after the port is accepted here, while a path after the host (row
        // "path") makes the text invalid.
        QTest::newRow("sftp with port")
            << "sftp://host:2222/" << std::optional(FtpAddress{P::Sftp, "host", 2222});
        // Without a port, SFTP takes 22 rather than FTP's 21.
        QTest::newRow("sftp default port")
            << "sftp://host" << std::optional(FtpAddress{P::Sftp, "host", 22});
        // Each failure is an empty optional, never an address with defaults filled in: empty text,
        // a port above 65535, a path, or a user part before "@".
        QTest::newRow("empty") << "" << std::optional<FtpAddress>();
        QTest::newRow("bad port") << "host:99999" << std::optional<FtpAddress>();
        QTest::newRow("path") << "host/dir" << std::optional<FtpAddress>();
        QTest::newRow("credentials") << "user@host" << std::optional<FtpAddress>();
    }
    void address()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<FtpAddress>, address);
        QCOMPARE(FtpPaths::parseAddress(text), address);
    }

    void url_data()
    {
        using P = FtpAddress::Protocol;
        QTest::addColumn<FtpAddress>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QByteArray>("url");
        // FTP paths are absolute from "/" ("%2F"), not from the login folder.
        QTest::newRow("ftp top") << FtpAddress{P::Ftp, "h", 21} << "/" << true
                                 << QByteArray("ftp://h:21/%2F");
        // The port is always written into the URL, and a blank in the path becomes "%20".
        QTest::newRow("ftp file") << FtpAddress{P::Ftp, "h", 2121} << "/web/a b.htm" << false
                                  << QByteArray("ftp://h:2121/%2Fweb/a%20b.htm");
        QTest::newRow("ftps folder Czech") << FtpAddress{P::Ftps, "h", 21} << "/složka" << true
                                           << QByteArray("ftp://h:21/%2Fslo%C5%BEka/");
        // SFTP paths get no "%2F" prefix, and "#" is encoded as "%23" so it stays part of the file
        // name.
        QTest::newRow("sftp") << FtpAddress{P::Sftp, "h", 22} << "/home/u/x#y" << false
                              << QByteArray("sftp://h:22/home/u/x%23y");
    }
    void url()
    {
        QFETCH(FtpAddress, address);
        QFETCH(QString, path);
        QFETCH(bool, folder);
        QFETCH(QByteArray, url);
        QCOMPARE(FtpPaths::url(address, path, folder), url);
    }

    // A tree node's first segment is the server name ("srv" in nodeFolder); the rest becomes the
    // remote folder, and the bare server name, with or without a slash, maps to "/".
    void nodeFolder_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("folder");
        QTest::newRow("root") << "srv"
                              << "/";
        QTest::newRow("root slash") << "srv/"
                                    << "/";
        QTest::newRow("nested") << "srv/web/img"
                                << "/web/img";
        // A node that does not start with the server name comes back unchanged.
        QTest::newRow("no server name") << "/x"
                                        << "/x";
    }
    void nodeFolder()
    {
        QFETCH(QString, node);
        QFETCH(QString, folder);
        QCOMPARE(FtpPaths::folderOfNode(node, QStringLiteral("srv")), folder);
    }

    void split()
    {
        // The slash stays with the folder part, so the two halves concatenate back into the input.
        QCOMPARE(FtpPaths::splitAtLastSlash(QStringLiteral("srv/web/a.htm")),
                 std::pair(QStringLiteral("srv/web/"), QStringLiteral("a.htm")));
        // Joining onto the root "/" adds no second slash; any other folder gets one.
        QCOMPARE(FtpPaths::join(QStringLiteral("/"), QStringLiteral("a")), QStringLiteral("/a"));
        QCOMPARE(FtpPaths::join(QStringLiteral("/w"), QStringLiteral("a")), QStringLiteral("/w/a"));
    }

    // A path that names a folder by its form has no file name to fetch.
    void fileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << "/web/a.htm"
                              << "a.htm";
        QTest::newRow("top") << "/"
                             << "";
        QTest::newRow("folder with slash") << "/web/"
                                           << "";
        // A path ending in ".." names a folder, so it has no file name.
        QTest::newRow("parent") << "/web/.."
                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(FtpPaths::fileName(path), name);
    }

    // A name from a listing is used locally only when it is a plain name.
    void plainLocalName_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("local");
        QTest::newRow("plain") << "index.htm"
                               << "index.htm";
        QTest::newRow("blanks and Czech") << "moje stránka.htm"
                                          << "moje stránka.htm";
        // Only the whole names "." and ".." are refused; dots elsewhere in a name are allowed.
        QTest::newRow("dots inside") << "..a..b"
                                     << "..a..b";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("dot") << "."
                             << "";
        QTest::newRow("parent") << ".."
                                << "";
        // Any slash makes the name unusable, whether it climbs with ".." or is absolute.
        QTest::newRow("climbing") << "../../.bashrc"
                                  << "";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "";
        // A backslash is refused as well, even though the local system may not treat it as a
        // separator.
        QTest::newRow("backslash") << "..\\x"
                                   << "";
        // The NUL character is built with QChar(0) and placed between two letters, so the test
        // checks a NUL in the middle of the name.
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "";
    }
    void plainLocalName()
    {
        QFETCH(QString, remote);
        QFETCH(QString, local);
        QCOMPARE(FtpPaths::plainLocalName(remote), local);
    }
};

// The test runs without a GUI application, and the moc include builds the Q_OBJECT code for a
// class declared in this .cpp.
QTEST_GUILESS_MAIN(TestFtpPaths)
#include "tst_ftp_paths.moc"
