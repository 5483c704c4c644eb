// Opening a page from a real server on 127.0.0.1 (pyftpdlib) and saving it back: the
// bytes on the server, the folder's change list, the question when the page changed on the
// server, and a server that goes away in the middle of a save.

#include "../support/ftp_servers.h"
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

// Times passed to save as its current time; they end up in the change-list lines on the server.
const QDateTime First(QDate(2026, 12, 13), QTime(10, 0, 0));
const QDateTime Second(QDate(2026, 12, 14), QTime(11, 30, 5));

// Writes a local file and creates its folder first; the servers serve m_root, so this also places
// files on the server. It returns true only if the whole array was written.
bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as "<missing>", so a failed comparison shows a clear value
// and not an empty one.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hidden files are included, so the dot-named temporary upload files show up; sorting keeps the
// comparisons stable.
QStringList filesIn(const QString& folder)
{
    QStringList list = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    list.sort();
    return list;
}

// Short timeouts keep a test from hanging long on a stalled server.
FtpLogin loginTo(int port)
{
    FtpLogin login;
    // Host and port go into one string; secure() later puts a scheme in front of it.
    login.server = QStringLiteral("127.0.0.1:%1").arg(port);
    login.user = QStringLiteral("tester");
    login.password = QStringLiteral("heslo");
    login.connectTimeoutSeconds = 5;
    login.stallTimeoutSeconds = 5;
    return login;
}

} // namespace

class TestServerEditTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // One plain FTP server on m_root is shared by the slots, and each slot uses its own
        // subfolder so their files stay apart.
        QVERIFY(m_root.isValid());
        QVERIFY(m_work.isValid());
        // The server's output goes into the failure message, so a failed start shows why.
        QVERIFY2(m_server.startFtp(QStringLiteral("plain"), m_root.path()),
                 qPrintable(m_server.output()));
    }

    // Open, edit, save back twice: the server holds the editor's text in the page's
    // encoding, no temporary file is left, and the change list has one line for the page.
    void roundTrip()
    {
        // The page is stored in Windows-1250, so the test checks that this encoding survives both
        // download and save.
        const QString site = m_root.filePath(QStringLiteral("web"));
        QVERIFY(put(site + QStringLiteral("/stránka.htm"),
                    toWindows1250(QStringLiteral("<p>Žluťoučký</p>\r\n"))));
        FtpSession session;
        QVERIFY(session.connect(loginTo(m_server.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("stránka.htm"));
        FtpResult r = ServerEditTransfer::download(session, QStringLiteral("/web"),
                                                   QStringLiteral("stránka.htm"), local, &opened);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(opened.exists);
        // The text has 18 characters and Windows-1250 gives each one byte, so the size on the
        // server is 18.
        QCOMPARE(opened.size, 18);
        // decodeDocument returns the encoding it read along with the text, and the edit below is
        // encoded the same way.
        const DecodedText text = decodeDocument(read(local));
        QCOMPARE(text.text, QStringLiteral("<p>Žluťoučký</p>\r\n"));

        const QByteArray edited =
            encodeDocument(QStringLiteral("<p>Žluťoučký kůň</p>\r\n"), text.encoding);
        QVERIFY(put(local, edited));
        // save gets the folder, the name, the local file, the stamp from opening, a flag to
        // overwrite changes on the server, a local folder and the time to write into the list.
        ServerEditTransfer::SaveOutcome saved =
            ServerEditTransfer::save(session, QStringLiteral("/web"), QStringLiteral("stránka.htm"),
                                     local, opened, false, m_work.path(), First);
        QVERIFY2(saved.status == Status::Saved, qPrintable(saved.result.error));
        QCOMPARE(read(site + QStringLiteral("/stránka.htm")), edited);
        // changeListSent reports that sezn_hs.dat was uploaded beside the page.
        QVERIFY(saved.changeListSent);
        QCOMPARE(
            read(site + QStringLiteral("/sezn_hs.dat")),
            toWindows1250(QStringLiteral("\r\nstránka.htm  upraven: 13.12.2026 10:00:00*\r\n")));
        // Only the page and the list remain, so no temporary upload name is left behind.
        QCOMPARE(filesIn(site), QStringList({"sezn_hs.dat", "stránka.htm"}));

        // Saved again from the stamp of the first save: the same line, the new time.
        saved =
            ServerEditTransfer::save(session, QStringLiteral("/web"), QStringLiteral("stránka.htm"),
                                     local, saved.stamp, false, m_work.path(), Second);
        QVERIFY2(saved.status == Status::Saved, qPrintable(saved.result.error));
        QCOMPARE(
            read(site + QStringLiteral("/sezn_hs.dat")),
            toWindows1250(QStringLiteral("\r\nstránka.htm  upraven: 14.12.2026 11:30:05*\r\n")));
        QCOMPARE(filesIn(site), QStringList({"sezn_hs.dat", "stránka.htm"}));
    }

    // a.htm saved where the list holds data.htm: data.htm's entry stays as it was.
    void changeListExactName()
    {
        const QString site = m_root.filePath(QStringLiteral("jmena"));
        // The list is written before the download, so the data.htm entry is already there when
        // a.htm is saved.
        const QByteArray list = "\r\ndata.htm  upraven: 01.01.2026 08:00:00*\r\n";
        QVERIFY(put(site + QStringLiteral("/sezn_hs.dat"), list));
        QVERIFY(put(site + QStringLiteral("/a.htm"), "stara"));
        FtpSession session;
        QVERIFY(session.connect(loginTo(m_server.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("a.htm"));
        QVERIFY(ServerEditTransfer::download(session, QStringLiteral("/jmena"),
                                             QStringLiteral("a.htm"), local, &opened)
                    .ok());
        QVERIFY(put(local, "nova"));
        const auto saved =
            ServerEditTransfer::save(session, QStringLiteral("/jmena"), QStringLiteral("a.htm"),
                                     local, opened, false, m_work.path(), First);
        QVERIFY(saved.status == Status::Saved);
        // The a.htm line is appended, and the data.htm line, whose name contains "a.htm", keeps
        // its old time.
        QCOMPARE(read(site + QStringLiteral("/sezn_hs.dat")),
                 "\r\ndata.htm  upraven: 01.01.2026 08:00:00*\r\na.htm  upraven: 13.12.2026 "
                 "10:00:00*\r\n");
    }

    // The page changed on the server after it was opened: nothing is sent until the user
    // says to overwrite it.
    void conflict()
    {
        const QString page = m_root.filePath(QStringLiteral("spor/index.htm"));
        QVERIFY(put(page, "puvodni"));
        FtpSession session;
        QVERIFY(session.connect(loginTo(m_server.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("index.htm"));
        QVERIFY(ServerEditTransfer::download(session, QStringLiteral("/spor"),
                                             QStringLiteral("index.htm"), local, &opened)
                    .ok());
        // After the download the page changes to 13 bytes against the 7 in the opened stamp, so
        // the sizes differ.
        QVERIFY(put(page, "zmeneno jinde"));
        QVERIFY(put(local, "moje"));
        auto saved =
            ServerEditTransfer::save(session, QStringLiteral("/spor"), QStringLiteral("index.htm"),
                                     local, opened, false, m_work.path(), First);
        // A conflict returns the server's current stamp, here the 13 bytes of the other text.
        QVERIFY(saved.status == Status::Conflict);
        QCOMPARE(saved.stamp.size, 13);
        QCOMPARE(read(page), "zmeneno jinde");
        // Neither the page nor a change list was sent.
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("spor/sezn_hs.dat"))));
        saved =
            ServerEditTransfer::save(session, QStringLiteral("/spor"), QStringLiteral("index.htm"),
                                     local, opened, true, m_work.path(), First);
        // With the overwrite flag the same old stamp is accepted and the page is replaced.
        QVERIFY(saved.status == Status::Saved);
        QCOMPARE(read(page), "moje");
    }

    // The server goes away while the page is sent: a failure, and the page on the server is
    // the old one, whole.
    void serverStoppedDuringSave()
    {
        const QString page = m_root.filePath(QStringLiteral("pad/index.htm"));
        QVERIFY(put(page, "puvodni stranka"));
        // A second, throttled server over the same root slows the upload, so it can be stopped
        // while the transfer is under way.
        TestServer slow;
        QVERIFY(slow.startFtp(QStringLiteral("plain"), m_root.path(),
                              {QStringLiteral("--throttle"), QStringLiteral("50000")}));
        FtpSession session;
        QVERIFY(session.connect(loginTo(slow.port())).ok());
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("velka.htm"));
        QVERIFY(ServerEditTransfer::download(session, QStringLiteral("/pad"),
                                             QStringLiteral("index.htm"), local, &opened)
                    .ok());
        // A large local file keeps the upload running long enough to be cut off.
        QVERIFY(put(local, QByteArray(400000, 'x')));
        ServerEditTransfer::SaveOutcome saved;
        // save blocks, so it runs on a thread while the main thread watches the folder; saved is
        // read only after join.
        std::thread worker([&] {
            saved = ServerEditTransfer::save(session, QStringLiteral("/pad"),
                                             QStringLiteral("index.htm"), local, opened, false,
                                             m_work.path(), First);
        });
        // Stopped once part of the upload has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(filesIn(m_root.filePath(QStringLiteral("pad"))).size() > 1, 10000);
        // Stopped as soon as a second file, the upload under its temporary name, has appeared
        // beside index.htm.
        slow.stop();
        worker.join();
        QVERIFY(saved.status == Status::Failed);
        QVERIFY(!saved.result.error.isEmpty());
        // The page keeps its old bytes because the upload went to a different name.
        QCOMPARE(read(page), "puvodni stranka");
    }

    // What a broken upload left in a folder is deleted when the folder is listed, and left
    // out of its entries; files of other names stay.
    void leftoverRemoved()
    {
        const QString site = m_root.filePath(QStringLiteral("zbytky"));
        // The exact temporary name a save of index.htm would use with this token.
        const QString leftover =
            ServerEdit::uploadName(QStringLiteral("index.htm"), QStringLiteral("4711-0badcafe"));
        // Near misses of that name: an extra suffix, the page itself and the name without the
        // leading dot; all of them must stay.
        const QStringList others{QStringLiteral(".index.htm.tagomat-4711-0badcafe.tmp.bak"),
                                 QStringLiteral("index.htm"),
                                 QStringLiteral("index.htm.tagomat-4711-0badcafe.tmp")};
        for (const QString& name : others + QStringList{leftover})
            QVERIFY(put(site + QLatin1Char('/') + name, "obsah"));
        FtpSession session;
        QVERIFY(session.connect(loginTo(m_server.port())).ok());
        QList<RemoteEntry> entries;
        // Listing the folder deletes the leftover on the server.
        QVERIFY(ServerEditTransfer::listFolder(session, QStringLiteral("/zbytky"), &entries).ok());
        QCOMPARE(filesIn(site), others);
        QStringList listed;
        for (const RemoteEntry& entry : entries)
            listed << entry.name;
        listed.sort();
        // The entries returned leave out the leftover as well.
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
        // The certificate, the SSH files and known_hosts are kept in a folder that is removed when
        // the row ends.
        QTemporaryDir folder;
        TestServer server;
        // Port 0 only fills in the other fields; the real port is set once the server has started.
        FtpLogin login = loginTo(0);
        if (protocol == QLatin1String("ftps")) {
            const QString pem = folder.filePath(QStringLiteral("server.pem"));
            QVERIFY(TestServer::makeCertificate(pem));
            QVERIFY2(server.startFtp(QStringLiteral("tls"), m_root.path(),
                                     {QStringLiteral("--cert"), pem}),
                     qPrintable(server.output()));
            login = loginTo(server.port());
            login.server.prepend(QStringLiteral("ftps://"));
        } else {
            // Without a running sshd the row fails and shows the server's output.
            if (!server.startSsh(folder.path(), QDir::homePath()))
                QFAIL(qPrintable("sshd did not start: " + server.output()));
            login = loginTo(server.port());
            login.server.prepend(QStringLiteral("sftp://"));
            // SFTP logs in as the local user with an empty password.
            login.user = TestServer::userName();
            login.password.clear();
            // Host keys accepted in this row are kept in the row's temporary folder.
            login.knownHostsFile = folder.filePath(QStringLiteral("known_hosts"));
        }
        FtpSession session;
        // The first connect may stop at an unknown certificate or host key; that key is copied
        // into the login as accepted and the connect is made again.
        FtpResult r = session.connect(login);
        if (r.status == FtpResult::Status::UntrustedCertificate)
            login.acceptedCertificateKey = r.certificateKey;
        if (r.status == FtpResult::Status::UnknownHostKey)
            login.acceptedHostKey = r.hostKey;
        r = session.connect(login);
        QVERIFY2(r.ok(), qPrintable(r.error));

        // Each protocol works in a folder under m_root named after it.
        const QString site = m_root.filePath(protocol);
        // FTP names are from the server's top; SFTP's are the real paths.
        const QString remote = protocol == QLatin1String("sftp") ? site : "/" + protocol;
        const QString name = QStringLiteral("Žluťoučký kůň.htm");
        QVERIFY(put(site + "/" + name, "puvodni"));
        RemoteStamp opened;
        const QString local = m_work.filePath(QStringLiteral("secure.htm"));
        r = ServerEditTransfer::download(session, remote, name, local, &opened);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(read(local), "puvodni");
        // Two saves in a row, the second replacing the page written by the first.
        for (const QByteArray& text : {QByteArray("prvni"), QByteArray("druhe ulozeni")}) {
            QVERIFY(put(local, text));
            const auto saved = ServerEditTransfer::save(session, remote, name, local, opened, false,
                                                        m_work.path(), First);
            QVERIFY2(saved.status == Status::Saved, qPrintable(saved.result.error));
            QVERIFY(saved.changeListSent);
            QCOMPARE(read(site + "/" + name), text);
            // Without the new stamp the second save would take the first save's page for a change
            // made on the server.
            opened = saved.stamp;
        }
        // After both saves only the page and the list are left.
        QCOMPARE(filesIn(site), QStringList({"sezn_hs.dat", name}));
        // Both saves use First, so the list keeps a single line with that time; changeListText
        // drops the closing CRLF.
        QCOMPARE(ServerEdit::changeListText(read(site + QStringLiteral("/sezn_hs.dat"))),
                 QStringLiteral("\r\nŽluťoučký kůň.htm  upraven: 13.12.2026 10:00:00*"));
    }

private:
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    TestServer m_server;
};

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(TestServerEditTransfer)
#include "tst_server_edit_transfer.moc"
