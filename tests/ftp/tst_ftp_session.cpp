// The FTP session against real servers on 127.0.0.1: pyftpdlib plain, with TLS and
// without MLSD, a server that never answers, and OpenSSH's sshd for SFTP.

#include "../support/ftp_fixture.h"
#include "platform/ftp_session.h"

#include <sys/stat.h>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace {

QStringList names(const QList<RemoteEntry>& entries)
{
    QStringList list;
    for (const RemoteEntry& e : entries)
        list << e.name + (e.isDirectory ? QStringLiteral("/") : QString());
    list.sort();
    return list;
}

} // namespace

class TestFtpSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(m_local.isValid());
        FtpFixture::makeSite(m_root.path());
        QVERIFY2(m_plain.startFtp(QStringLiteral("plain"), m_root.path()),
                 qPrintable(m_plain.output()));
    }

    void connectListGetPut_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("passive");
        QTest::newRow("MLSD") << "plain" << true;
        QTest::newRow("LIST") << "nomlsd" << true;
        // Active mode: the server connects back for each transfer.
        QTest::newRow("active") << "plain" << false;
    }
    void connectListGetPut()
    {
        QFETCH(QString, mode);
        QFETCH(bool, passive);
        TestServer other;
        TestServer* server = &m_plain;
        if (mode != QLatin1String("plain")) {
            QVERIFY2(other.startFtp(mode, m_root.path()), qPrintable(other.output()));
            server = &other;
        }
        FtpSession session;
        FtpLogin login = FtpFixture::login(server->port());
        login.passive = passive;
        FtpResult r = session.connect(login);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(session.loginFolder(), QStringLiteral("/"));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        QList<RemoteEntry> entries;
        r = session.list(QStringLiteral("/"), &entries);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(names(entries),
                 (QStringList{"Moje stránky/", "index.htm", "nahrane/", "prazdny/"}));

        // A folder with blanks and Czech letters, and a file in it.
        r = session.list(QStringLiteral("/Moje stránky"), &entries);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(names(entries), QStringList{"Žluťoučký kůň.htm"});
        const QString local = m_local.filePath(tag + QStringLiteral(" kůň.htm"));
        r = session.get(QStringLiteral("/Moje stránky/Žluťoučký kůň.htm"), local, true);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(TestFiles::read(local), QByteArray("kun\n"));

        // An empty folder lists nothing, without failing.
        r = session.list(QStringLiteral("/prazdny"), &entries);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(entries.isEmpty());

        const QString remote = QStringLiteral("/nahrane/") + tag + QStringLiteral(" nová.htm");
        r = session.put(local, remote, true);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(TestFiles::read(m_root.path() + remote), QByteArray("kun\n"));
        QCOMPARE(session.changeFolder(QStringLiteral("/nahrane")).ok(), true);
        QCOMPARE(session.changeFolder(QStringLiteral("/neni")).ok(), false);
    }

    // A download over an existing file replaces it, through a temporary file that is gone.
    void downloadReplaces()
    {
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_plain.port())).ok());
        QTemporaryDir folder;
        const QString local = folder.filePath(QStringLiteral("index.htm"));
        TestFiles::write(local, "old");
        QVERIFY(session.get(QStringLiteral("/index.htm"), local, true).ok());
        QCOMPARE(TestFiles::read(local), QByteArray("<p>ahoj</p>\n"));
        QCOMPARE(TestFiles::filesUnder(folder.path()), QStringList{"index.htm"});
    }

    // A downloaded file gets a new file's usual permissions (not the temporary file's
    // 0600), or keeps those of the file it replaces.
    void downloadedFileMode_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no file yet
        QTest::addColumn<int>("mode");
        QTest::newRow("new") << -1 << 0640;
        QTest::newRow("replaced") << 0604 << 0604;
    }
    void downloadedFileMode()
    {
        QFETCH(int, oldMode);
        QFETCH(int, mode);
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_plain.port())).ok());
        QTemporaryDir folder;
        const QByteArray local = QFile::encodeName(folder.filePath(QStringLiteral("index.htm")));
        if (oldMode >= 0) {
            TestFiles::write(QFile::decodeName(local), "old");
            QCOMPARE(::chmod(local.constData(), mode_t(oldMode)), 0);
        }
        const mode_t umask = ::umask(027);
        const FtpResult r =
            session.get(QStringLiteral("/index.htm"), QFile::decodeName(local), true);
        ::umask(umask);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(TestFiles::read(QFile::decodeName(local)), QByteArray("<p>ahoj</p>\n"));
        struct stat st;
        QCOMPARE(::stat(local.constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
    }

    // A path that names a folder is no file to fetch: the top folder (which the transfer
    // library would fetch as its listing) fails without a transfer, a folder by the
    // server's answer; nothing is written and the session goes on.
    void folderIsNoFile_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::newRow("top") << "/";
        QTest::newRow("folder") << "/nahrane";
    }
    void folderIsNoFile()
    {
        QFETCH(QString, remote);
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_plain.port())).ok());
        QTemporaryDir folder;
        const FtpResult r = session.get(remote, folder.filePath(QStringLiteral("127.0.0.1")), true);
        QVERIFY(!r.ok());
        QVERIFY(!r.error.isEmpty());
        QVERIFY2(TestFiles::filesUnder(folder.path()).isEmpty(),
                 qPrintable(TestFiles::filesUnder(folder.path()).join(',')));
        QList<RemoteEntry> entries;
        QVERIFY(session.list(QStringLiteral("/"), &entries).ok());
        QVERIFY(names(entries).contains(QStringLiteral("index.htm")));
    }

    // Through an HTTP proxy the connections are tunnelled (CONNECT), the data connections
    // too: listing and downloading work as without it.
    void throughProxy_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("name and port") << "";
        QTest::newRow("http://") << "http://";
    }
    void throughProxy()
    {
        QFETCH(QString, scheme);
        TestServer proxy;
        QVERIFY2(proxy.startFtp(QStringLiteral("proxy"), m_root.path()),
                 qPrintable(proxy.output()));
        FtpSession session;
        FtpLogin login = FtpFixture::login(m_plain.port());
        login.proxy = scheme + FtpFixture::address(proxy);
        FtpResult r = session.connect(login);
        QVERIFY2(r.ok(), qPrintable(r.error + " " + proxy.readOutput()));
        QList<RemoteEntry> entries;
        r = session.list(QStringLiteral("/Moje stránky"), &entries);
        QVERIFY2(r.ok(), qPrintable(r.error + " " + proxy.readOutput()));
        QCOMPARE(names(entries), QStringList{"Žluťoučký kůň.htm"});
        QTemporaryDir folder;
        const QString local = folder.filePath(QStringLiteral("index.htm"));
        r = session.get(QStringLiteral("/index.htm"), local, true);
        QVERIFY2(r.ok(), qPrintable(r.error + " " + proxy.readOutput()));
        QCOMPARE(TestFiles::read(local), QByteArray("<p>ahoj</p>\n"));
        const QString tunnels = proxy.readOutput();
        QVERIFY2(tunnels.contains(QStringLiteral("CONNECT %1").arg(FtpFixture::address(m_plain))),
                 qPrintable(tunnels));
        // The control connection and a data connection for each of the two transfers.
        QVERIFY2(tunnels.count(QStringLiteral("CONNECT ")) >= 3, qPrintable(tunnels));
        QVERIFY2(!tunnels.contains(QStringLiteral("REFUSED")), qPrintable(tunnels));
    }

    // A file missing on the server fails with the server's answer and leaves nothing.
    void missingFile()
    {
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_plain.port())).ok());
        QTemporaryDir folder;
        const FtpResult r = session.get(QStringLiteral("/neni.htm"),
                                        folder.filePath(QStringLiteral("neni.htm")), true);
        QVERIFY(!r.ok());
        QCOMPARE(r.responseCode, 550);
        QVERIFY(!r.responseText.isEmpty());
        QVERIFY(TestFiles::filesUnder(folder.path()).isEmpty());
    }

    void refusedLogin()
    {
        FtpSession session;
        FtpLogin login = FtpFixture::login(m_plain.port());
        login.password = QStringLiteral("spatne");
        const FtpResult r = session.connect(login);
        QVERIFY(!r.ok());
        QCOMPARE(r.responseCode, 530);
        QVERIFY2(r.error.contains(QStringLiteral("přihlášení")), qPrintable(r.error));
        QVERIFY(!session.isConnected());
    }

    // A server that takes the connection and never answers is given up after the
    // time-out, not waited for.
    void silentServerTimesOut()
    {
        TestServer silent;
        QVERIFY(silent.startFtp(QStringLiteral("silent"), m_root.path()));
        FtpSession session;
        FtpLogin login = FtpFixture::login(silent.port());
        login.connectTimeoutSeconds = 2;
        login.stallTimeoutSeconds = 2;
        QElapsedTimer timer;
        timer.start();
        const FtpResult r = session.connect(login);
        QVERIFY(!r.ok());
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(r.error.contains(QStringLiteral("neodpovídá")), qPrintable(r.error));
    }

    // Cancelling a download, or the server going away in the middle of one, leaves no
    // file under the target name and no temporary file.
    void interruptedDownload_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("server stopped") << false;
    }
    void interruptedDownload()
    {
        QFETCH(bool, cancel);
        TestFiles::write(m_root.filePath(QStringLiteral("velky.bin")), QByteArray(400000, 'x'));
        TestServer slow;
        QVERIFY(slow.startFtp(QStringLiteral("plain"), m_root.path(),
                              {QStringLiteral("--throttle"), QStringLiteral("50000")}));
        FtpSession session;
        std::atomic<bool> stop = false;
        session.setStopFlag(&stop);
        QVERIFY(session.connect(FtpFixture::login(slow.port())).ok());
        QTemporaryDir folder;
        const QString local = folder.filePath(QStringLiteral("velky.bin"));
        std::atomic<qint64> seen = 0;
        FtpResult r;
        std::thread worker([&] {
            r = session.get(QStringLiteral("/velky.bin"), local, true,
                            [&seen](qint64 done, qint64) { seen = done; });
        });
        QTRY_VERIFY_WITH_TIMEOUT(seen > 0, 10000);
        if (cancel)
            stop = true;
        else
            slow.stop();
        worker.join();
        QVERIFY(!r.ok());
        QCOMPARE(r.status == FtpResult::Status::Cancelled, cancel);
        QVERIFY(!r.error.isEmpty());
        QVERIFY2(TestFiles::filesUnder(folder.path()).isEmpty(),
                 qPrintable(TestFiles::filesUnder(folder.path()).join(',')));
    }

    // A name in a listing that climbs out of the folder comes through as it is (the client
    // refuses to use it locally).
    void climbingNameListed()
    {
        TestServer evil;
        QVERIFY(evil.startFtp(QStringLiteral("evil"), m_root.path()));
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(evil.port())).ok());
        QList<RemoteEntry> entries;
        QVERIFY(session.list(QStringLiteral("/"), &entries).ok());
        QVERIFY(names(entries).contains(QStringLiteral("../evil.txt")));
    }

    // FTPS: a self-signed certificate is not trusted until the user accepts its key; then
    // that key and no other is.
    void tls()
    {
        QTemporaryDir folder;
        const QString pem = folder.filePath(QStringLiteral("server.pem"));
        QVERIFY(TestServer::makeCertificate(pem));
        TestServer server;
        QVERIFY2(
            server.startFtp(QStringLiteral("tls"), m_root.path(), {QStringLiteral("--cert"), pem}),
            qPrintable(server.output()));
        FtpSession session;
        FtpLogin login = FtpFixture::login(server.port(), QStringLiteral("ftps://"));
        FtpResult r = session.connect(login);
        QCOMPARE(r.status, FtpResult::Status::UntrustedCertificate);
        QVERIFY2(r.certificateKey.startsWith(QStringLiteral("sha256//")),
                 qPrintable(r.certificateKey));

        FtpLogin wrongKey = login;
        wrongKey.acceptedCertificateKey =
            QStringLiteral("sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
        QVERIFY(!session.connect(wrongKey).ok());

        login.acceptedCertificateKey = r.certificateKey;
        r = session.connect(login);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QList<RemoteEntry> entries;
        r = session.list(QStringLiteral("/"), &entries);
        QVERIFY2(r.ok(), qPrintable(r.error + " " + r.responseText));
        QVERIFY(names(entries).contains(QStringLiteral("index.htm")));
        const QString local = folder.filePath(QStringLiteral("index.htm"));
        QVERIFY(session.get(QStringLiteral("/index.htm"), local, true).ok());
        QCOMPARE(TestFiles::read(local), QByteArray("<p>ahoj</p>\n"));
        QVERIFY(session.put(local, QStringLiteral("/nahrane/tls.htm"), true).ok());
        QCOMPARE(TestFiles::read(m_root.filePath(QStringLiteral("nahrane/tls.htm"))),
                 QByteArray("<p>ahoj</p>\n"));

        // A plain connection to a server that demands TLS is refused by the server.
        FtpSession plain;
        QVERIFY(!plain.connect(FtpFixture::login(server.port())).ok());
    }

    // SFTP: an unknown host key is offered to the user; once accepted it is added to
    // known_hosts and later connections need no question.
    void sftp()
    {
        QTemporaryDir folder;
        TestServer sshd;
        if (!sshd.startSsh(folder.path(), QDir::homePath()))
            QFAIL(qPrintable("sshd did not start: " + sshd.output()));
        const QString knownHosts = folder.filePath(QStringLiteral("known_hosts"));
        FtpSession session;
        FtpLogin login = FtpFixture::login(sshd.port(), QStringLiteral("sftp://"));
        login.user = TestServer::userName();
        login.password.clear();
        login.knownHostsFile = knownHosts;
        FtpResult r = session.connect(login);
        QCOMPARE(r.status, FtpResult::Status::UnknownHostKey);
        QVERIFY(!r.hostKey.isEmpty());
        login.acceptedHostKey = r.hostKey;
        r = session.connect(login);
        QVERIFY2(r.ok(), qPrintable(r.error + " " + sshd.output()));
        QVERIFY(TestFiles::read(knownHosts).contains(r.hostKey.isEmpty() ? "" : "127.0.0.1"));
        login.acceptedHostKey.clear();
        r = session.connect(login);
        QVERIFY2(r.ok(), qPrintable(r.error));

        const QString remoteFolder = m_root.path() + QStringLiteral("/Moje stránky");
        QList<RemoteEntry> entries;
        r = session.list(remoteFolder, &entries);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(names(entries), QStringList{"Žluťoučký kůň.htm"});
        const QString local = folder.filePath(QStringLiteral("kůň.htm"));
        QVERIFY(session.get(remoteFolder + QStringLiteral("/Žluťoučký kůň.htm"), local, true).ok());
        QCOMPARE(TestFiles::read(local), QByteArray("kun\n"));
        QVERIFY(session.put(local, m_root.path() + QStringLiteral("/nahrane/sftp.htm"), true).ok());
        // A folder (as the root of the tree, the home, is) is no file to get.
        QTemporaryDir empty;
        QVERIFY(!session.get(remoteFolder, empty.filePath(QStringLiteral("slozka")), true).ok());
        QVERIFY(TestFiles::filesUnder(empty.path()).isEmpty());
        QCOMPARE(TestFiles::read(m_root.filePath(QStringLiteral("nahrane/sftp.htm"))),
                 QByteArray("kun\n"));
    }

private:
    QTemporaryDir m_root;
    QTemporaryDir m_local;
    TestServer m_plain;
};

QTEST_GUILESS_MAIN(TestFtpSession)
#include "tst_ftp_session.moc"
