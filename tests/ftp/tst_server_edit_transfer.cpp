// Opening a page from a real server on 127.0.0.1 (pyftpdlib) and saving it back: the
// bytes on the server, the folder's change list, the question when the page changed on the
// server, and a server that goes away in the middle of a save.

#include "../support/ftp_fixture.h"
#include "core/documents/text_codec.h"
#include "ftp/server_edit_transfer.h"

#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;
using Status = ServerEditTransfer::SaveOutcome::Status;

namespace {

const QDateTime First(QDate(2026, 12, 13), QTime(10, 0, 0));
const QDateTime Second(QDate(2026, 12, 14), QTime(11, 30, 5));

} // namespace

class TestServerEditTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(m_work.isValid());
        QVERIFY2(m_server.startFtp(QStringLiteral("plain"), m_root.path()),
                 qPrintable(m_server.output()));
    }

    // Open, edit, save back twice: the server holds the editor's text in the page's
    // encoding, no temporary file is left, and the change list has one line for the page.
    void roundTrip()
    {
        const QString site = m_root.filePath(QStringLiteral("web"));
        TestFiles::write(site + QStringLiteral("/stránka.htm"),
                         toWindows1250(QStringLiteral("<p>Žluťoučký</p>\r\n")));
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_server.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("stránka.htm"));
        FtpResult r = ServerEditTransfer::download(session, QStringLiteral("/web"),
                                                   QStringLiteral("stránka.htm"), local, &opened);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(opened.exists);
        QCOMPARE(opened.size, 18);
        const DecodedText text = decodeDocument(TestFiles::read(local));
        QCOMPARE(text.text, QStringLiteral("<p>Žluťoučký</p>\r\n"));

        const QByteArray edited =
            encodeDocument(QStringLiteral("<p>Žluťoučký kůň</p>\r\n"), text.encoding);
        TestFiles::write(local, edited);
        ServerEditTransfer::SaveOutcome saved =
            ServerEditTransfer::save(session, QStringLiteral("/web"), QStringLiteral("stránka.htm"),
                                     local, opened, false, m_work.path(), First);
        QVERIFY2(saved.status == Status::Saved, qPrintable(saved.result.error));
        QCOMPARE(TestFiles::read(site + QStringLiteral("/stránka.htm")), edited);
        QVERIFY(saved.changeListSent);
        QCOMPARE(
            TestFiles::read(site + QStringLiteral("/sezn_hs.dat")),
            toWindows1250(QStringLiteral("\r\nstránka.htm  upraven: 13.12.2026 10:00:00*\r\n")));
        QCOMPARE(TestFiles::filesUnder(site), QStringList({"sezn_hs.dat", "stránka.htm"}));

        // Saved again from the stamp of the first save: the same line, the new time.
        saved =
            ServerEditTransfer::save(session, QStringLiteral("/web"), QStringLiteral("stránka.htm"),
                                     local, saved.stamp, false, m_work.path(), Second);
        QVERIFY2(saved.status == Status::Saved, qPrintable(saved.result.error));
        QCOMPARE(
            TestFiles::read(site + QStringLiteral("/sezn_hs.dat")),
            toWindows1250(QStringLiteral("\r\nstránka.htm  upraven: 14.12.2026 11:30:05*\r\n")));
        QCOMPARE(TestFiles::filesUnder(site), QStringList({"sezn_hs.dat", "stránka.htm"}));
    }

    // a.htm saved where the list holds data.htm: data.htm's entry stays as it was.
    void changeListExactName()
    {
        const QString site = m_root.filePath(QStringLiteral("jmena"));
        const QByteArray list = "\r\ndata.htm  upraven: 01.01.2026 08:00:00*\r\n";
        TestFiles::write(site + QStringLiteral("/sezn_hs.dat"), list);
        TestFiles::write(site + QStringLiteral("/a.htm"), "stara");
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_server.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("a.htm"));
        QVERIFY(ServerEditTransfer::download(session, QStringLiteral("/jmena"),
                                             QStringLiteral("a.htm"), local, &opened)
                    .ok());
        TestFiles::write(local, "nova");
        const auto saved =
            ServerEditTransfer::save(session, QStringLiteral("/jmena"), QStringLiteral("a.htm"),
                                     local, opened, false, m_work.path(), First);
        QVERIFY(saved.status == Status::Saved);
        QCOMPARE(TestFiles::read(site + QStringLiteral("/sezn_hs.dat")),
                 "\r\ndata.htm  upraven: 01.01.2026 08:00:00*\r\na.htm  upraven: 13.12.2026 "
                 "10:00:00*\r\n");
    }

    // The page changed on the server after it was opened: nothing is sent until the user
    // says to overwrite it.
    void conflict()
    {
        const QString page = m_root.filePath(QStringLiteral("spor/index.htm"));
        TestFiles::write(page, "puvodni");
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_server.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("index.htm"));
        QVERIFY(ServerEditTransfer::download(session, QStringLiteral("/spor"),
                                             QStringLiteral("index.htm"), local, &opened)
                    .ok());
        TestFiles::write(page, "zmeneno jinde");
        TestFiles::write(local, "moje");
        auto saved =
            ServerEditTransfer::save(session, QStringLiteral("/spor"), QStringLiteral("index.htm"),
                                     local, opened, false, m_work.path(), First);
        QVERIFY(saved.status == Status::Conflict);
        QCOMPARE(saved.stamp.size, 13);
        QCOMPARE(TestFiles::read(page), "zmeneno jinde");
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("spor/sezn_hs.dat"))));
        saved =
            ServerEditTransfer::save(session, QStringLiteral("/spor"), QStringLiteral("index.htm"),
                                     local, opened, true, m_work.path(), First);
        QVERIFY(saved.status == Status::Saved);
        QCOMPARE(TestFiles::read(page), "moje");
    }

    // The server goes away while the page is sent: a failure, and the page on the server is
    // the old one, whole.
    void serverStoppedDuringSave()
    {
        const QString page = m_root.filePath(QStringLiteral("pad/index.htm"));
        TestFiles::write(page, "puvodni stranka");
        TestServer slow;
        QVERIFY(slow.startFtp(QStringLiteral("plain"), m_root.path(),
                              {QStringLiteral("--throttle"), QStringLiteral("50000")}));
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(slow.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("velka.htm"));
        QVERIFY(ServerEditTransfer::download(session, QStringLiteral("/pad"),
                                             QStringLiteral("index.htm"), local, &opened)
                    .ok());
        TestFiles::write(local, QByteArray(400000, 'x'));
        ServerEditTransfer::SaveOutcome saved;
        std::thread worker([&] {
            saved = ServerEditTransfer::save(session, QStringLiteral("/pad"),
                                             QStringLiteral("index.htm"), local, opened, false,
                                             m_work.path(), First);
        });
        // Stopped once part of the upload has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(
            TestFiles::filesUnder(m_root.filePath(QStringLiteral("pad"))).size() > 1, 10000);
        slow.stop();
        worker.join();
        QVERIFY(saved.status == Status::Failed);
        QVERIFY(!saved.result.error.isEmpty());
        QCOMPARE(TestFiles::read(page), "puvodni stranka");
    }

    // What a broken upload left in a folder is deleted when the folder is listed, and left
    // out of its entries; files of other names stay.
    void leftoverRemoved()
    {
        const QString site = m_root.filePath(QStringLiteral("zbytky"));
        const QString leftover =
            ServerEdit::uploadName(QStringLiteral("index.htm"), QStringLiteral("4711-0badcafe"));
        const QStringList others{QStringLiteral(".index.htm.tagomat-4711-0badcafe.tmp.bak"),
                                 QStringLiteral("index.htm"),
                                 QStringLiteral("index.htm.tagomat-4711-0badcafe.tmp")};
        for (const QString& name : others + QStringList{leftover})
            TestFiles::write(site + QLatin1Char('/') + name, "obsah");
        FtpSession session;
        QVERIFY(session.connect(FtpFixture::login(m_server.port())).ok());
        QList<RemoteEntry> entries;
        QVERIFY(ServerEditTransfer::listFolder(session, QStringLiteral("/zbytky"), &entries).ok());
        QCOMPARE(TestFiles::filesUnder(site), others);
        QStringList listed;
        for (const RemoteEntry& entry : entries)
            listed << entry.name;
        listed.sort();
        QCOMPARE(listed, others);
    }

    // FTPS and SFTP save the same way: the page replaced (twice, over itself) through a
    // temporary name, a name with a blank and Czech letters, the change list beside it.
    void secure_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::newRow("ftps") << "ftps";
        QTest::newRow("sftp") << "sftp";
    }
    void secure()
    {
        QFETCH(QString, protocol);
        QTemporaryDir folder;
        TestServer server;
        FtpLogin login = FtpFixture::login(0);
        if (protocol == QLatin1String("ftps")) {
            const QString pem = folder.filePath(QStringLiteral("server.pem"));
            QVERIFY(TestServer::makeCertificate(pem));
            QVERIFY2(server.startFtp(QStringLiteral("tls"), m_root.path(),
                                     {QStringLiteral("--cert"), pem}),
                     qPrintable(server.output()));
            login = FtpFixture::login(server.port());
            login.server.prepend(QStringLiteral("ftps://"));
        } else {
            if (!server.startSsh(folder.path(), QDir::homePath()))
                QFAIL(qPrintable("sshd did not start: " + server.output()));
            login = FtpFixture::login(server.port());
            login.server.prepend(QStringLiteral("sftp://"));
            login.user = TestServer::userName();
            login.password.clear();
            login.knownHostsFile = folder.filePath(QStringLiteral("known_hosts"));
        }
        FtpSession session;
        FtpResult r = session.connect(login);
        if (r.status == FtpResult::Status::UntrustedCertificate)
            login.acceptedCertificateKey = r.certificateKey;
        if (r.status == FtpResult::Status::UnknownHostKey)
            login.acceptedHostKey = r.hostKey;
        r = session.connect(login);
        QVERIFY2(r.ok(), qPrintable(r.error));

        const QString site = m_root.filePath(protocol);
        // FTP names are from the server's top; SFTP's are the real paths.
        const QString remote = protocol == QLatin1String("sftp") ? site : "/" + protocol;
        const QString name = QStringLiteral("Žluťoučký kůň.htm");
        TestFiles::write(site + "/" + name, "puvodni");
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("secure.htm"));
        r = ServerEditTransfer::download(session, remote, name, local, &opened);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(TestFiles::read(local), "puvodni");
        for (const QByteArray& text : {QByteArray("prvni"), QByteArray("druhe ulozeni")}) {
            TestFiles::write(local, text);
            const auto saved = ServerEditTransfer::save(session, remote, name, local, opened, false,
                                                        m_work.path(), First);
            QVERIFY2(saved.status == Status::Saved, qPrintable(saved.result.error));
            QVERIFY(saved.changeListSent);
            QCOMPARE(TestFiles::read(site + "/" + name), text);
            opened = saved.stamp;
        }
        QCOMPARE(TestFiles::filesUnder(site), QStringList({"sezn_hs.dat", name}));
        QCOMPARE(ServerEdit::changeListText(TestFiles::read(site + QStringLiteral("/sezn_hs.dat"))),
                 QStringLiteral("\r\nŽluťoučký kůň.htm  upraven: 13.12.2026 10:00:00*"));
    }

private:
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    TestServer m_server;
};

QTEST_GUILESS_MAIN(TestServerEditTransfer)
#include "tst_server_edit_transfer.moc"
