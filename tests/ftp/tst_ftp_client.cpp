// The FTP client window against pyftpdlib on 127.0.0.1: connecting from an account,
// the remote tree, downloads and uploads as tasks (the window stays usable, progress and
// cancel), the error report, and names from the server that may not leave the folder.

#include "../support/fake_host.h"
#include "../support/ftp_fixture.h"
#include "../support/message_log.h"
#include "core/ftp/ftp_accounts.h"
#include "core/ftp/ftp_trust.h"
#include "core/settings/settings_service.h"
#include "editor/task_progress.h"
#include "ftp/ftp_client_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Tagomat;
using FtpFixture::address;

class TestFtpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_log.install();
        // No keyring runs for this test: the one notice that says so is had here.
        FtpFixture::waitForPasswordsOfRun(this);
        m_log.clear();
        FtpFixture::makeSite(m_root.path());
        QVERIFY2(m_server.startFtp(QStringLiteral("plain"), m_root.path()),
                 qPrintable(m_server.output()));
        QVERIFY2(m_evil.startFtp(QStringLiteral("evil"), m_root.path()),
                 qPrintable(m_evil.output()));
    }
    void init()
    {
        m_log.clear();
        // Two accounts: the server, and the same server with a wrong password.
        const QList<FtpAccount> accounts{FtpFixture::account(QStringLiteral("test"), m_server),
                                         FtpFixture::account(QStringLiteral("spatne"), m_server),
                                         FtpFixture::account(QStringLiteral("zly"), m_evil)};
        QVERIFY(FtpAccountsFile::write(FtpAccountsFile::path(), accounts));
        QVERIFY(m_local.isValid());
        for (const QString& f : TestFiles::filesUnder(m_local.path()))
            QFile::remove(m_local.filePath(f));
    }

    // Opening: the session is open, not connected; connecting without a server asks for one.
    void openingState()
    {
        FtpClientWindow window(&m_host);
        QCOMPARE(window.windowTitle(), QStringLiteral("FTP pro Tagomat"));
        QVERIFY(window.isSessionOpen());
        QVERIFY(!window.isConnected());
        QVERIFY(button(window, "cmdConnect")->isEnabled());
        QVERIFY(!button(window, "cmdGet")->isEnabled());
        QVERIFY(!button(window, "cmdInternetOpen")->isEnabled());
        QCOMPARE(combo(window, "cboAcount")->count(), 3);
        button(window, "cmdConnect")->click();
        QCOMPARE(m_log.texts(), QStringList{"Zadejte jméno serveru (bez ftp://)"});
        QVERIFY(!window.isBusy());

        button(window, "cmdClosehOpen")->click();
        QVERIFY(!window.isSessionOpen());
        QVERIFY(!button(window, "cmdConnect")->isEnabled());
        QVERIFY(button(window, "cmdInternetOpen")->isEnabled());
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("txtProxy"))->isEnabled());
    }

    // Connecting lists the login folder under the root; a folder opens on a double-click
    // and closes again; an empty one says so.
    void connectAndBrowse()
    {
        FtpClientWindow window(&m_host);
        connectWith(window, 0);
        QTreeWidget* tree = treeOf(window);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), address(m_server));
        QCOMPARE(childTexts(root),
                 (QStringList{address(m_server) + "/Moje stránky", address(m_server) + "/index.htm",
                              address(m_server) + "/nahrane", address(m_server) + "/prazdny"}));
        QTreeWidgetItem* folder = child(root, "Moje stránky");
        QCOMPARE(folder->data(0, FtpClientWindow::PictureRole).toString(),
                 QStringLiteral("closed"));
        QCOMPARE(child(root, "index.htm")->data(0, FtpClientWindow::PictureRole).toString(),
                 QStringLiteral("leaf"));
        waitFor(window, [&] { window.toggleNode(folder); });
        QCOMPARE(folder->data(0, FtpClientWindow::PictureRole).toString(), QStringLiteral("open"));
        QCOMPARE(childTexts(folder),
                 QStringList{address(m_server) + "/Moje stránky/Žluťoučký kůň.htm"});
        window.toggleNode(folder);
        QCOMPARE(folder->childCount(), 0);
        QCOMPARE(folder->data(0, FtpClientWindow::PictureRole).toString(),
                 QStringLiteral("closed"));

        QTreeWidgetItem* empty = child(root, "prazdny");
        waitFor(window, [&] { window.toggleNode(empty); });
        QCOMPARE(m_log.texts(), QStringList{"Tento adresář je prázdný!"});
        QCOMPARE(empty->childCount(), 0);
        QCOMPARE(empty->data(0, FtpClientWindow::PictureRole).toString(), QStringLiteral("open"));

        // The root is left as it is.
        window.toggleNode(root);
        QCOMPARE(root->childCount(), 4);

        button(window, "cmdDisconnect")->click();
        QVERIFY(!window.isConnected());
        QCOMPARE(tree->topLevelItemCount(), 0);
    }

    // A folder that went away on the server since it was listed: the change into it fails
    // and is reported as such ("rcd"); "Ne" keeps the connection.
    void folderGone()
    {
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("zmizi")));
        FtpClientWindow window(&m_host);
        connectWith(window, 0);
        QTreeWidgetItem* gone = child(treeOf(window)->topLevelItem(0), "zmizi");
        QVERIFY(gone);
        QVERIFY(QDir(m_root.path()).rmdir(QStringLiteral("zmizi")));
        m_log.answers = {Messages::Answer::No};
        waitFor(window, [&] { window.toggleNode(gone); });
        QVERIFY2(m_log.texts().last().startsWith(QStringLiteral("rcd Chyba: ")),
                 qPrintable(m_log.texts().join('|')));
        QVERIFY(window.isConnected());
        QCOMPARE(gone->childCount(), 0);
    }

    // A file with blanks and Czech letters comes down into the shown folder; a local file
    // goes up into the chosen folder, which is listed again.
    void downloadAndUpload()
    {
        FtpClientWindow window(&m_host);
        window.setLocalFolder(m_local.path());
        connectWith(window, 0);
        QTreeWidgetItem* root = treeOf(window)->topLevelItem(0);
        QTreeWidgetItem* folder = child(root, "Moje stránky");
        waitFor(window, [&] { window.toggleNode(folder); });
        treeOf(window)->setCurrentItem(folder->child(0));
        waitFor(window, [&] { button(window, "cmdGet")->click(); });
        QCOMPARE(TestFiles::read(m_local.filePath(QStringLiteral("Žluťoučký kůň.htm"))),
                 QByteArray("kun\n"));
        QListWidget* files = window.findChild<QListWidget*>(QStringLiteral("File1"));
        QCOMPARE(files->findItems(QStringLiteral("Žluťoučký kůň.htm"), Qt::MatchExactly).size(), 1);

        // Over an existing file: asked first; "Ne" keeps it.
        TestFiles::write(m_local.filePath(QStringLiteral("index.htm")), "moje");
        window.setLocalFolder(m_local.path());
        treeOf(window)->setCurrentItem(child(root, "index.htm"));
        m_log.answers = {Messages::Answer::No};
        button(window, "cmdGet")->click();
        QVERIFY(!window.isBusy());
        QCOMPARE(TestFiles::read(m_local.filePath(QStringLiteral("index.htm"))),
                 QByteArray("moje"));
        m_log.answers = {Messages::Answer::Yes};
        waitFor(window, [&] { button(window, "cmdGet")->click(); });
        QCOMPARE(TestFiles::read(m_local.filePath(QStringLiteral("index.htm"))),
                 QByteArray("<p>ahoj</p>\n"));

        QTreeWidgetItem* target = child(root, "nahrane");
        treeOf(window)->setCurrentItem(target);
        files->setCurrentItem(
            files->findItems(QStringLiteral("Žluťoučký kůň.htm"), Qt::MatchExactly).first());
        waitFor(window, [&] { button(window, "cmdPut")->click(); });
        QTRY_VERIFY(!window.isBusy());
        QCOMPARE(TestFiles::read(m_root.filePath(QStringLiteral("nahrane/Žluťoučký kůň.htm"))),
                 QByteArray("kun\n"));
        QCOMPARE(target->data(0, FtpClientWindow::PictureRole).toString(), QStringLiteral("open"));
        QVERIFY(childTexts(target).contains(address(m_server) + "/nahrane/Žluťoučký kůň.htm"));

        // Uploading onto a file node is refused with its message.
        m_log.clear();
        treeOf(window)->setCurrentItem(child(root, "index.htm"));
        button(window, "cmdPut")->click();
        QCOMPARE(m_log.texts(), QStringList{"Vyberte adresář na serveru"});
    }

    // Getting the root (the login folder) or a folder node fetches no file: the error
    // report of a failed get follows ("Ne" keeps the connection) and nothing is written.
    void downloadFolderOrRoot_data()
    {
        QTest::addColumn<QString>("node"); // empty: the root
        QTest::newRow("root") << "";
        QTest::newRow("folder") << "nahrane";
    }
    void downloadFolderOrRoot()
    {
        QFETCH(QString, node);
        FtpClientWindow window(&m_host);
        window.setLocalFolder(m_local.path());
        connectWith(window, 0);
        QTreeWidgetItem* root = treeOf(window)->topLevelItem(0);
        treeOf(window)->setCurrentItem(node.isEmpty() ? root : child(root, qPrintable(node)));
        m_log.answers = {Messages::Answer::No};
        waitFor(window, [&] { button(window, "cmdGet")->click(); });
        QVERIFY2(!m_log.texts().isEmpty() &&
                     m_log.texts().last().startsWith(QStringLiteral("FtpGetFile Chyba: ")),
                 qPrintable(m_log.texts().join('|')));
        QVERIFY2(TestFiles::filesUnder(m_local.path()).isEmpty(),
                 qPrintable(TestFiles::filesUnder(m_local.path()).join(',')));
        QVERIFY(window.isConnected());
    }

    // A refused login: the server's answer, then the question whether to end the session.
    void refusedLogin()
    {
        FtpClientWindow window(&m_host);
        m_log.answers = {Messages::Answer::Yes};
        FtpFixture::chooseAccount(&window, 1, QStringLiteral("x"));
        waitFor(window, [&] { button(window, "cmdConnect")->click(); });
        QVERIFY(!window.isConnected());
        const QStringList texts = m_log.texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[0].startsWith(QStringLiteral("InternetConnect Chyba při spojení: 530 ")),
                 qPrintable(texts[0]));
        QVERIFY2(texts[1].startsWith(QStringLiteral("InternetConnect Chyba: 67")),
                 qPrintable(texts[1]));
        QVERIFY(texts[1].contains(QStringLiteral("přihlášení")));
        QVERIFY(texts[1].endsWith(QStringLiteral("\r\nClose Connection and Session?")));
        // "Ano" ended the session.
        QVERIFY(!window.isSessionOpen());
    }

    // A name in the listing that would climb out of the local folder is refused, and
    // nothing is written outside it.
    void climbingNameRefused()
    {
        QTemporaryDir outer;
        const QString inner = outer.filePath(QStringLiteral("slozka"));
        QVERIFY(QDir().mkpath(inner));
        FtpClientWindow window(&m_host);
        window.setLocalFolder(inner);
        connectWith(window, 2);
        QTreeWidgetItem* root = treeOf(window)->topLevelItem(0);
        QTreeWidgetItem* evil = child(root, "../evil.txt");
        QVERIFY(evil);
        treeOf(window)->setCurrentItem(evil);
        m_log.clear();
        button(window, "cmdGet")->click();
        QVERIFY(!window.isBusy());
        QCOMPARE(m_log.texts().size(), 1);
        QVERIFY(m_log.texts().first().contains(QStringLiteral("\"../evil.txt\"")));
        QVERIFY(TestFiles::filesUnder(outer.path()).isEmpty());
        QVERIFY(TestFiles::filesUnder(inner).isEmpty());
    }

    // A slow download shows its progress with a cancel button after a moment; cancelling
    // leaves nothing; the window answers meanwhile. A server that goes away in the middle
    // of a download gives a clear error and leaves nothing either.
    void slowDownload_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("server stopped") << false;
    }
    void slowDownload()
    {
        QFETCH(bool, cancel);
        TestFiles::write(m_root.filePath(QStringLiteral("velky.bin")), QByteArray(600000, 'x'));
        TestServer slow;
        QVERIFY(slow.startFtp(QStringLiteral("plain"), m_root.path(),
                              {QStringLiteral("--throttle"), QStringLiteral("100000")}));
        FtpClientWindow window(&m_host);
        window.show();
        window.setLocalFolder(m_local.path());
        FtpFixture::chooseAccount(&window, 0);
        window.findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(address(slow));
        waitFor(window, [&] { button(window, "cmdConnect")->click(); });
        QVERIFY(window.isConnected());
        treeOf(window)->setCurrentItem(child(treeOf(window)->topLevelItem(0), "velky.bin"));
        button(window, "cmdGet")->click();
        QVERIFY(window.isBusy());
        // The window answers while the transfer runs.
        QTest::keyClick(window.findChild<QListWidget*>(QStringLiteral("File1")), Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<TaskProgressRow*>(), 3000);
        TaskProgressRow* row = window.findChild<TaskProgressRow*>();
        QTRY_VERIFY(row->label()->text().contains(QStringLiteral(" z ")));
        QTRY_VERIFY(row->progressBar()->value() > 0);
        m_log.clear();
        if (cancel)
            row->cancelButton()->click();
        else
            slow.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 20000);
        QVERIFY2(TestFiles::filesUnder(m_local.path()).isEmpty(),
                 qPrintable(TestFiles::filesUnder(m_local.path()).join(',')));
        if (cancel) {
            QVERIFY(m_log.texts().isEmpty());
        } else {
            QVERIFY(!m_log.texts().isEmpty());
            QVERIFY2(m_log.texts().last().startsWith(QStringLiteral("FtpGetFile Chyba: ")),
                     qPrintable(m_log.texts().join('|')));
        }
        QTRY_VERIFY(!window.findChild<TaskProgressRow*>());
    }

    // FTPS: a certificate the system does not trust is offered once with its key; once
    // accepted, later connections ask nothing. Refused, nothing is connected.
    void secureFtpAskedOnce()
    {
        QTemporaryDir folder;
        const QString pem = folder.filePath(QStringLiteral("server.pem"));
        QVERIFY(TestServer::makeCertificate(pem));
        TestServer tls;
        QVERIFY(
            tls.startFtp(QStringLiteral("tls"), m_root.path(), {QStringLiteral("--cert"), pem}));
        Settings::set(FtpTrustedCertificates{}); // no key remembered from an earlier run
        FtpClientWindow window(&m_host);
        const QString server = QStringLiteral("ftps://") + address(tls);
        const auto connectTo = [&] {
            window.findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(server);
            window.findChild<QLineEdit*>(QStringLiteral("txtUser"))
                ->setText(QStringLiteral("tester"));
            window.findChild<QLineEdit*>(QStringLiteral("txtPassword"))
                ->setText(QStringLiteral("heslo"));
            button(window, "cmdConnect")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 20000);
        };
        m_log.answers = {Messages::Answer::No};
        connectTo();
        QVERIFY(!window.isConnected());
        QCOMPARE(m_log.texts().size(), 1);
        QVERIFY(m_log.texts().first().contains(QStringLiteral("sha256//")));

        m_log.clear();
        m_log.answers = {Messages::Answer::Yes};
        connectTo();
        QTRY_VERIFY_WITH_TIMEOUT(window.isConnected(), 20000);
        QCOMPARE(m_log.texts().size(), 1);
        QVERIFY(child(treeOf(window)->topLevelItem(0), "index.htm"));

        button(window, "cmdDisconnect")->click();
        m_log.clear();
        connectTo();
        QVERIFY(window.isConnected());
        QVERIFY2(m_log.texts().isEmpty(), qPrintable(m_log.texts().join('|')));
    }

    // SFTP: an unknown host key is offered once and added to known_hosts; the tree's root
    // stands for the login folder (the home), whose files are listed under it.
    void sftpHostKeyAskedOnce()
    {
        QTemporaryDir folder;
        TestServer sshd;
        // The server starts the user in the test's folder.
        QVERIFY2(sshd.startSsh(folder.path(), QDir::homePath(), m_root.path()),
                 qPrintable(sshd.output()));
        QFile::remove(QDir::home().filePath(QStringLiteral(".ssh/known_hosts")));
        FtpClientWindow window(&m_host);
        window.setLocalFolder(m_local.path());
        const auto connectTo = [&] {
            window.findChild<QLineEdit*>(QStringLiteral("txtServer"))
                ->setText(QStringLiteral("sftp://") + address(sshd));
            window.findChild<QLineEdit*>(QStringLiteral("txtUser"))
                ->setText(TestServer::userName());
            button(window, "cmdConnect")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 20000);
        };
        m_log.answers = {Messages::Answer::Yes};
        connectTo();
        QTRY_VERIFY_WITH_TIMEOUT(window.isConnected(), 20000);
        QCOMPARE(m_log.texts().size(), 1);
        QVERIFY(m_log.texts().first().contains(QStringLiteral("known_hosts")));
        QTreeWidgetItem* root = treeOf(window)->topLevelItem(0);
        QTreeWidgetItem* file = child(root, "index.htm");
        QVERIFY(file);
        const QString start = QDir(m_root.path()).canonicalPath();
        QCOMPARE(root->data(0, FtpClientWindow::PathRole).toString(), start);
        QCOMPARE(file->text(0), root->text(0) + start + QStringLiteral("/index.htm"));
        treeOf(window)->setCurrentItem(file);
        waitFor(window, [&] { button(window, "cmdGet")->click(); });
        QCOMPARE(TestFiles::read(m_local.filePath(QStringLiteral("index.htm"))),
                 QByteArray("<p>ahoj</p>\n"));

        button(window, "cmdDisconnect")->click();
        m_log.clear();
        connectTo();
        QVERIFY(window.isConnected());
        QVERIFY2(m_log.texts().isEmpty(), qPrintable(m_log.texts().join('|')));
    }

    // "Účty" opens the account window; its "&Ok" reloads this window's account list.
    void accountsReloaded()
    {
        FtpClientWindow window(&m_host);
        window.show();
        QCOMPARE(combo(window, "cboAcount")->count(), 3);
        button(window, "Command3")->click();
        auto* setup = window.findChild<QDialog*>(QStringLiteral("frmSetup"));
        QVERIFY(setup);
        QVERIFY(setup->isVisible());
        QTimer::singleShot(0, [] {
            auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(input);
            input->setTextValue(QStringLiteral("novy"));
            input->accept();
        });
        setup->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        setup->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        QCOMPARE(combo(window, "cboAcount")->count(), 4);
        QCOMPARE(combo(window, "cboAcount")->itemText(3), QStringLiteral("novy"));
    }

    void help()
    {
        FtpClientWindow window(&m_host);
        button(window, "Command2")->click();
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests.first().kind, Messages::Kind::Help);
        QCOMPARE(m_log.requests.first().caption, QStringLiteral(" - FTP"));
        QVERIFY(m_log.requests.first().text.startsWith(
            QStringLiteral(" FTP klient slouží k posílání a příjmání dokumentů z/na server.")));
    }

private:
    static QPushButton* button(QWidget& w, const char* name)
    {
        return w.findChild<QPushButton*>(QLatin1String(name));
    }
    static QComboBox* combo(QWidget& w, const char* name)
    {
        return w.findChild<QComboBox*>(QLatin1String(name));
    }
    static QTreeWidget* treeOf(QWidget& w)
    {
        return w.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    }
    static QStringList childTexts(QTreeWidgetItem* node)
    {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        texts.sort();
        return texts;
    }
    static QTreeWidgetItem* child(QTreeWidgetItem* node, const char* name)
    {
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->data(0, FtpClientWindow::NameRole).toString() ==
                QString::fromUtf8(name))
                return node->child(i);
        return nullptr;
    }
    // Runs an action that starts a network call and waits until the call has ended.
    static void waitFor(FtpClientWindow& window, const std::function<void()>& action)
    {
        action();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isBusy(), 20000);
    }
    // Chooses an account (its password typed into the box) and connects.
    void connectWith(FtpClientWindow& window, int account)
    {
        FtpFixture::chooseAccount(&window, account);
        waitFor(window, [&] { button(window, "cmdConnect")->click(); });
        QVERIFY2(window.isConnected(), qPrintable(m_log.texts().join('|')));
    }

    MessageLog m_log;
    FakeHost m_host;
    QTemporaryDir m_root;
    QTemporaryDir m_local;
    TestServer m_server;
    TestServer m_evil;
};

QTEST_MAIN(TestFtpClient)
#include "tst_ftp_client.moc"
