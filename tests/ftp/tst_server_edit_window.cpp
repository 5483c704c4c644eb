// Editing a page on a server through the program's own windows, against pyftpdlib on
// 127.0.0.1: "Otevřít z FTP" opens it as an FTP document, "FTP-edit" and "Uložit na server"
// save it back; the question when the page changed on the server; a server that is gone
// when the document is saved.

#include "../support/ftp_servers.h"
#include "../support/main_window_fixture.h"
#include "../support/message_log.h"
#include "core/documents/text_codec.h"
#include "core/ftp/ftp_accounts.h"
#include "editor/task_progress.h"
#include "ftp/server_edit_window.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/task_service.h"
#include "platform/password_store.h"
#include "platform/source_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Tagomat;

namespace {

bool putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

ServerEditWindow* openWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ServerEditWindow*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

QTreeWidgetItem* childNamed(QTreeWidgetItem* node, const QString& name)
{
    for (int i = 0; i < node->childCount(); ++i)
        if (RemoteTree::name(node->child(i)) == name)
            return node->child(i);
    return nullptr;
}

} // namespace

class TestServerEditWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // No keyring runs for this test: the one notice that says so is had here.
        m_log.install();
        PasswordStore::instance().read(QStringLiteral("-"), this, [](const QString&) {});
        QTRY_VERIFY(PasswordStore::instance().sessionOnly());
        MessageLog::uninstall();
        QVERIFY2(m_server.startFtp(QStringLiteral("plain"), m_root.path()),
                 qPrintable(m_server.output()));
    }
    void init()
    {
        m_main = openMainWindow(m_log);
        QVERIFY(FtpAccountsFile::write(
            FtpAccountsFile::path(),
            {FtpAccount{QStringLiteral("test"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()),
                        QStringLiteral("21"), QStringLiteral("tester"), QString()}}));
        // The account's password, kept for this run (no keyring runs here).
        PasswordStore::instance().write(QStringLiteral("test"), QStringLiteral("heslo"));
    }
    void cleanup()
    {
        while (ServerEditWindow* w = openWindow())
            w->close();
        closeMainWindow(m_main);
    }

    // Open, edit, save back: the server holds the editor's text in the document's encoding,
    // the folder's change list has the page's entry, and the document is no longer modified.
    void roundTrip()
    {
        const QByteArray original = toWindows1250(QStringLiteral("<p>Příliš žluťoučký</p>\r\n"));
        QVERIFY(putFile(m_root.filePath(QStringLiteral("web/stránka.htm")), original));
        // What a broken upload left goes when the folder is listed.
        const QString leftover =
            m_root.filePath(QStringLiteral("web/.stránka.htm.tagomat-7-0badcafe.tmp"));
        QVERIFY(putFile(leftover, "<p>Příl"));
        DocumentWindow* doc = openFromServer(QStringLiteral("web"), QStringLiteral("stránka.htm"));
        QVERIFY(doc);
        QVERIFY(!QFile::exists(leftover));
        QCOMPARE(doc->caption(), QStringLiteral("FTP_1_tmp.htm"));
        QCOMPARE(doc->editor()->text(), QStringLiteral("<p>Příliš žluťoučký</p>\r\n"));
        QVERIFY(!doc->isModified());
        QVERIFY(doc->isUnnamed());

        doc->editor()->setText(QStringLiteral("<p>Příliš žluťoučký kůň</p>\r\n"));
        QVERIFY(doc->isModified());
        // "FTP-edit" shows the panel with the page's origin; a key in the source hides it.
        doc->findChild<QPushButton*>(QStringLiteral("cmd_ftp"))->click();
        QWidget* panel = doc->findChild<QWidget*>(QStringLiteral("pict_ftp"));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("Label10"))->text(),
                 QStringLiteral("Soubor: stránka.htm"));
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_End);
        QVERIFY(!panel->isVisible());
        ServerEditWindow* window = saveMode(doc);
        QVERIFY(window);
        saveInto(window, QStringLiteral("web"));
        QCOMPARE(readFile(m_root.filePath(QStringLiteral("web/stránka.htm"))),
                 toWindows1250(QStringLiteral("<p>Příliš žluťoučký kůň</p>\r\n")));
        const QString list =
            fromWindows1250(readFile(m_root.filePath(QStringLiteral("web/sezn_hs.dat"))));
        QVERIFY2(list.startsWith(QStringLiteral("\r\nstránka.htm  upraven: ")), qPrintable(list));
        QVERIFY(list.endsWith(QStringLiteral("*\r\n")));
        QVERIFY(!doc->isModified());
        QVERIFY2(m_log.texts().isEmpty(), qPrintable(m_log.texts().join('|')));

        // Saving with a file selected asks for a folder and sends nothing.
        doc->editor()->setText(QStringLiteral("jinak"));
        window->close();
        window = saveMode(doc);
        QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        tree->setCurrentItem(childNamed(tree->topLevelItem(0), QStringLiteral("web")));
        expand(window);
        tree->setCurrentItem(childNamed(tree->currentItem(), QStringLiteral("stránka.htm")));
        window->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        QCOMPARE(m_log.texts(), QStringList{QStringLiteral("Vyberte adresář na serveru")});
        QVERIFY(doc->isModified());
        QCOMPARE(fromWindows1250(readFile(m_root.filePath(QStringLiteral("web/stránka.htm")))),
                 QStringLiteral("<p>Příliš žluťoučký kůň</p>\r\n"));
    }

    // The page changed on the server since it was opened: the user is asked; "Storno" sends
    // nothing, "Ne" opens the server's version beside his own.
    void conflict()
    {
        const QString page = m_root.filePath(QStringLiteral("spor/index.htm"));
        QVERIFY(putFile(page, "puvodni\r\n"));
        DocumentWindow* doc = openFromServer(QStringLiteral("spor"), QStringLiteral("index.htm"));
        QVERIFY(doc);
        QVERIFY(putFile(page, "zmeneno jinde\r\n"));
        doc->editor()->setText(QStringLiteral("moje\r\n"));
        ServerEditWindow* window = saveMode(doc);
        m_log.answers = {Messages::Answer::Cancel};
        saveInto(window, QStringLiteral("spor"));
        QCOMPARE(m_log.texts().size(), 1);
        QVERIFY(m_log.texts().first().startsWith(
            QStringLiteral("Dokument na serveru se od otevření změnil.")));
        QCOMPARE(readFile(page), "zmeneno jinde\r\n");
        QVERIFY(doc->isModified());

        const int before = m_main->documents().size();
        m_log.clear();
        m_log.answers = {Messages::Answer::No};
        saveInto(window, QStringLiteral("spor"), false);
        QTRY_COMPARE(m_main->documents().size(), before + 1);
        QCOMPARE(m_main->documents().last()->editor()->text(), QStringLiteral("zmeneno jinde\r\n"));
        QCOMPARE(doc->editor()->text(), QStringLiteral("moje\r\n"));
        QCOMPARE(readFile(page), "zmeneno jinde\r\n");

        m_log.clear();
        m_log.answers = {Messages::Answer::Yes};
        saveInto(window, QStringLiteral("spor"), false);
        QTRY_COMPARE(readFile(page), "moje\r\n");
        QTRY_VERIFY(!doc->isModified());
    }

    // The server is gone when the document is saved: the error is reported, the document
    // stays modified with its text, the page on the server is unchanged.
    void serverGone()
    {
        TestServer other;
        QVERIFY(other.startFtp(QStringLiteral("plain"), m_root.path()));
        QVERIFY(FtpAccountsFile::write(
            FtpAccountsFile::path(),
            {FtpAccount{QStringLiteral("test"), QStringLiteral("127.0.0.1:%1").arg(other.port()),
                        QStringLiteral("21"), QStringLiteral("tester"), QString()}}));
        const QString page = m_root.filePath(QStringLiteral("pad/index.htm"));
        QVERIFY(putFile(page, "puvodni\r\n"));
        DocumentWindow* doc = openFromServer(QStringLiteral("pad"), QStringLiteral("index.htm"));
        QVERIFY(doc);
        doc->editor()->setText(QStringLiteral("nove\r\n"));
        ServerEditWindow* window = saveMode(doc);
        QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        tree->setCurrentItem(tree->topLevelItem(0));
        other.stop();
        m_log.answers = {Messages::Answer::No};
        window->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isBusy(), 20000);
        QVERIFY2(!m_log.texts().isEmpty() &&
                     m_log.texts().last().startsWith(QStringLiteral("FtpPutFile Chyba: ")) &&
                     m_log.texts().last().endsWith(QStringLiteral("\r\nUkončit aktivní spojení?")),
                 qPrintable(m_log.texts().join('|')));
        QVERIFY(doc->isModified());
        QCOMPARE(doc->editor()->text(), QStringLiteral("nove\r\n"));
        QCOMPARE(readFile(page), "puvodni\r\n");
    }

    // The window's messages for what is missing: no node, an account that is no longer in
    // the table, an empty folder; in save mode, no folder chosen.
    void missingChoices()
    {
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("prazdna")));
        QVERIFY(putFile(m_root.filePath(QStringLiteral("vyber/index.htm")), "x\r\n"));
        ServerEditWindow* window = connectedWindow();
        QVERIFY(window);
        window->toggleNode(nullptr);
        window->chooseAccount(5);
        QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        QTreeWidgetItem* empty = childNamed(tree->topLevelItem(0), QStringLiteral("prazdna"));
        tree->setCurrentItem(empty);
        expand(window);
        QCOMPARE(m_log.texts(), (QStringList{QStringLiteral("Není nic vybráno"),
                                             QStringLiteral("Chyba OFTP 11_002"),
                                             QStringLiteral("Tento adresář je prázdný!")}));
        QCOMPARE(empty->childCount(), 0);
        QCOMPARE(RemoteTree::picture(empty), QStringLiteral("open"));
        window->close();

        m_log.clear();
        DocumentWindow* doc = openFromServer(QStringLiteral("vyber"), QStringLiteral("index.htm"));
        QVERIFY(doc);
        window = saveMode(doc);
        QVERIFY(window);
        window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"))->setCurrentItem(nullptr);
        window->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        QCOMPARE(m_log.texts(), QStringList{QStringLiteral("Vyberte adresář")});
        QVERIFY(!window->isBusy());
    }

    // A long transfer shows its progress with "Zrušit" in the window. Cancelled, an opening
    // makes no document, and a save leaves the page on the server (no temporary file beside
    // it) and the document as they were; the window says so.
    void cancelLongTransfer_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void cancelLongTransfer()
    {
        QFETCH(bool, save);
        TestServer slow;
        QVERIFY(slow.startFtp(QStringLiteral("plain"), m_root.path(),
                              {QStringLiteral("--throttle"), QStringLiteral("50000")}));
        QVERIFY(FtpAccountsFile::write(
            FtpAccountsFile::path(),
            {FtpAccount{QStringLiteral("test"), QStringLiteral("127.0.0.1:%1").arg(slow.port()),
                        QStringLiteral("21"), QStringLiteral("tester"), QString()}}));
        const QString folder = save ? QStringLiteral("dlouhe-ulozeni") : QStringLiteral("dlouha");
        const QByteArray page = save ? QByteArray("mala\r\n") : QByteArray(1000000, 'a');
        QVERIFY(putFile(m_root.filePath(folder + QStringLiteral("/index.htm")), page));
        const int before = m_main->documents().size();
        ServerEditWindow* window = nullptr;
        DocumentWindow* doc = nullptr;
        const QString large(1000000, QLatin1Char('b'));
        if (save) {
            doc = openFromServer(folder, QStringLiteral("index.htm"));
            QVERIFY(doc);
            doc->editor()->setText(large);
            window = saveMode(doc);
            QVERIFY(window);
            QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
            tree->setCurrentItem(childNamed(tree->topLevelItem(0), folder));
            window->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        } else {
            window = connectedWindow();
            QVERIFY(window);
            QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
            tree->setCurrentItem(childNamed(tree->topLevelItem(0), folder));
            expand(window);
            tree->setCurrentItem(childNamed(tree->currentItem(), QStringLiteral("index.htm")));
            window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        }
        QVERIFY(window->isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<TaskProgressRow*>(), 5000);
        TaskProgressRow* row = window->findChild<TaskProgressRow*>();
        QTRY_VERIFY(row->label()->text().contains(QStringLiteral(" z ")));
        QVERIFY(row->label()->text().startsWith(save ? QStringLiteral("Odesílám index.htm: ")
                                                     : QStringLiteral("Přijímám index.htm: ")));
        row->cancelButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isBusy(), 20000);
        QVERIFY2(m_log.texts().isEmpty(), qPrintable(m_log.texts().join('|')));
        auto* status = window->findChild<QLabel*>(QStringLiteral("transferStatus"));
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(),
                 save ? QStringLiteral(
                            "Ukládání zrušeno: stránka na serveru i dokument zůstaly beze změny.")
                      : QStringLiteral("Otevírání zrušeno: stránka na serveru zůstala beze "
                                       "změny, dokument nebyl otevřen."));
        QTRY_VERIFY(!window->findChild<TaskProgressRow*>());
        QCOMPARE(readFile(m_root.filePath(folder + QStringLiteral("/index.htm"))), page);
        QCOMPARE(QDir(m_root.filePath(folder)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("index.htm")});
        QCOMPARE(m_main->documents().size(), before + (save ? 1 : 0));
        if (save) {
            QVERIFY(doc->isModified());
            QCOMPARE(doc->editor()->text(), large);
        }
    }

    // "<< Detail, uložení" narrows the window to the server side and widens it again.
    void detailToggle()
    {
        CommandList::trigger(m_main, CommandId::FileOpenFromFtp);
        ServerEditWindow* window = openWindow();
        QVERIFY(window);
        // The session is open at once, without a proxy; its frame is hidden.
        QVERIFY(window->isSessionOpen());
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("Frame3"))->isVisible());
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("txtProxy"))->text().isEmpty());
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("cmdInternetOpen"))->isEnabled());
        auto* detail = window->findChild<QPushButton*>(QStringLiteral("Command4"));
        auto* list = window->findChild<QWidget*>(QStringLiteral("Text1"));
        QVERIFY(list->isVisible());
        const int wide = window->width();
        detail->click();
        QCOMPARE(detail->text(), QStringLiteral("Detail, uložení >>"));
        QVERIFY(!list->isVisible());
        QTRY_VERIFY(window->width() < wide);
        detail->click();
        QCOMPARE(detail->text(), QStringLiteral("<< Detail, uložení"));
        QVERIFY(list->isVisible());
        QTRY_COMPARE(window->width(), wide);
    }

private:
    // "Otevřít z FTP", the account, "Připojit": the window, connected.
    ServerEditWindow* connectedWindow()
    {
        CommandList::trigger(m_main, CommandId::FileOpenFromFtp);
        ServerEditWindow* window = openWindow();
        if (!window)
            return nullptr;
        auto* accounts = window->findChild<QComboBox*>(QStringLiteral("cboAcount"));
        accounts->setCurrentIndex(0);
        Q_EMIT accounts->activated(0);
        window->findChild<QLineEdit*>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("heslo"));
        window->findChild<QPushButton*>(QStringLiteral("cmdConnect"))->click();
        if (!QTest::qWaitFor([&] { return window->isConnected() && !window->isBusy(); }, 20000))
            return nullptr;
        return window;
    }
    // The connected window, the folder, the file, "Otevřít": the new FTP document.
    DocumentWindow* openFromServer(const QString& folder, const QString& name)
    {
        const int before = m_main->documents().size();
        ServerEditWindow* window = connectedWindow();
        if (!window)
            return nullptr;
        QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        tree->setCurrentItem(childNamed(tree->topLevelItem(0), folder));
        expand(window);
        QTreeWidgetItem* file = childNamed(tree->currentItem(), name);
        if (!file)
            return nullptr;
        tree->setCurrentItem(file);
        window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        if (!QTest::qWaitFor([&] { return m_main->documents().size() == before + 1; }, 20000))
            return nullptr;
        return m_main->documents().last();
    }
    void expand(ServerEditWindow* window)
    {
        QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        window->toggleNode(tree->currentItem());
        QVERIFY(QTest::qWaitFor([&] { return !window->isBusy(); }, 20000));
    }
    // "FTP-edit", "Uložit na server": the window in save mode, connected.
    ServerEditWindow* saveMode(DocumentWindow* doc)
    {
        auto* button = doc->findChild<QPushButton*>(QStringLiteral("cmd_ftp"));
        if (!button || !button->isVisible()) {
            qWarning("no FTP-edit button");
            return nullptr;
        }
        button->click();
        doc->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        ServerEditWindow* window = openWindow();
        if (!window || !window->isSaveMode()) {
            qWarning("no window in save mode");
            return nullptr;
        }
        if (!QTest::qWaitFor([&] { return window->isConnected() && !window->isBusy(); }, 20000)) {
            qWarning("not connected: %s", qPrintable(m_log.texts().join('|')));
            return nullptr;
        }
        return window;
    }
    // Selects the folder under the root and presses "Uložit dokumet".
    void saveInto(ServerEditWindow* window, const QString& folder, bool select = true)
    {
        QTreeWidget* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        if (select)
            tree->setCurrentItem(childNamed(tree->topLevelItem(0), folder));
        window->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        QVERIFY(QTest::qWaitFor([&] { return !window->isBusy(); }, 20000));
    }

    MessageLog m_log;
    MainWindow* m_main = nullptr;
    QTemporaryDir m_root;
    TestServer m_server;
};

QTEST_MAIN(TestServerEditWindow)
#include "tst_server_edit_window.moc"
