// "Kontrola stránky" in a real main window: the menu item and its hot key, the problems of
// a page saved in a folder, the caret put on a row, the remote check on request against a
// server on 127.0.0.1, stopped midway, and a large page checked while the window works.

#include "../support/main_window_fixture.h"
#include "../support/test_files.h"
#include "checks/check_window.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "http_test_server.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace Tagomat;

namespace {

CheckWindow* shownCheck()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* check = qobject_cast<CheckWindow*>(w); check && check->isVisible())
            return check;
    return nullptr;
}

// The rows as the user reads them: "line:column problem".
QStringList rows(const CheckWindow* check)
{
    QStringList list;
    const QAbstractItemModel* model = check->problemList()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        list << QStringLiteral("%1:%2 %3")
                    .arg(model->index(row, 0).data().toString(),
                         model->index(row, 1).data().toString(),
                         model->index(row, 2).data().toString());
    return list;
}

QPushButton* button(const CheckWindow* check, const char* name)
{
    return check->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestCheckWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Every request goes straight to the test's own server, never through a proxy.
        qputenv("no_proxy", "*");
        SettingsStore::deleteAll();
        QVERIFY(m_site.isValid());
        TestFiles::write(m_site.filePath(QStringLiteral("obr/logo.gif")), "GIF89a");
        TestFiles::write(m_site.filePath(QStringLiteral("druha.htm")),
                         "<html><body><h2 id=\"kapitola\">x</h2></body></html>");
        m_window = openMainWindow(m_log);
    }
    void cleanupTestCase() { closeMainWindow(m_window); }
    void cleanup()
    {
        delete shownCheck();
        for (DocumentWindow* d : m_window->documents()) {
            d->clearModified();
            d->close();
        }
    }

    // "Nástroje" has the item, with F9, which no other command of the program takes.
    void menuItemWithItsHotKey()
    {
        QMenu* tools = menuTitled(m_window, QStringLiteral("Nástroje"));
        QVERIFY(tools);
        QAction* item = m_window->actions().action(CommandId::ToolsPageCheck);
        QVERIFY(item && tools->actions().contains(item));
        QCOMPARE(item->text(), QStringLiteral("Kontrola stránky"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F9));
        for (QAction* other : m_window->findChildren<QAction*>())
            QVERIFY2(other == item || !other->shortcuts().contains(QKeySequence(Qt::Key_F9)),
                     qPrintable(other->text()));
    }

    // F9 in the document lists the problems of its markup and its links at their places;
    // the document is not changed. A double click puts the caret on a row, the window
    // staying; Enter puts it on the current row and closes the window.
    void listsProblemsAndGoesThere()
    {
        const QString path = m_site.filePath(QStringLiteral("index.htm"));
        const QByteArray page =
            "<!DOCTYPE html>\n<html>\n<head><title>T</title></head>\n<body>\n"
            "<p>Text <b>tučně\n"
            "<img src=\"obr/logo.gif\" alt=\"\"><img src=\"obr/chybi.gif\" alt=\"\">\n"
            "<a href=\"druha.htm#kapitola\">a</a> <a href=\"druha.htm#konec\">b</a>\n"
            "</body>\n</html>\n";
        TestFiles::write(path, page);
        DocumentWindow* doc = m_window->openFile(path);
        QVERIFY(doc);
        const QString text = doc->editor()->text();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(doc->editor()->keyTarget(), Qt::Key_F9);
        QTRY_VERIFY(shownCheck());
        CheckWindow* check = shownCheck();
        QTRY_VERIFY(!check->runningTask());
        QCOMPARE(rows(check), (QStringList{"5:9 Varování: missing </b> before </body>",
                                           "6:42 Soubor „obr/chybi.gif“ neexistuje",
                                           "7:45 Kotva „#konec“ v souboru „druha.htm“ není"}));
        QCOMPARE(check->statusText(), QStringLiteral("Nalezené problémy: 3."));
        QCOMPARE(doc->editor()->text(), text);
        QVERIFY(!doc->isModified());

        QTreeView* tree = check->problemList();
        const QPoint at = tree->visualRect(tree->model()->index(1, 2)).center();
        // As the system sends a double click: press, release, double click, release.
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_window->caretPosition(), (std::pair{5, 41}));
        QVERIFY(check->isVisible());

        tree->setCurrentIndex(tree->model()->index(2, 0));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(m_window->caretPosition(), (std::pair{6, 44}));
        QTRY_VERIFY(!shownCheck());
    }

    // A page never saved: its relative links cannot be checked, and the window says so.
    void unsavedPage()
    {
        DocumentWindow* doc = m_window->newDocument();
        doc->editor()->setText(QStringLiteral(
            "<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n"
            "<img src=\"a.gif\" alt=\"\"><img src=\"b.gif\" alt=\"\">\n</body></html>"));
        m_window->actions().action(CommandId::ToolsPageCheck)->trigger();
        QTRY_VERIFY(shownCheck() && !shownCheck()->runningTask());
        QCOMPARE(rows(shownCheck()),
                 QStringList{"3:11 Dokument není uložen: relativní odkazy nelze zkontrolovat"});
    }

    // Remote addresses are asked only on the button: each answer that is not fine is a
    // row; a stop drops what still runs at once and keeps the rows of the answers so far.
    void remoteOnRequestStoppedMidway()
    {
        HttpTestServer server;
        QVERIFY(server.isListening());
        const QString path = m_site.filePath(QStringLiteral("vzdalene.htm"));
        QByteArray page = "<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n";
        for (const char* remote : {"/ok", "/missing", "/moved", "/silent"})
            page += "<a href=\"" + server.url(QLatin1String(remote)).toUtf8() + "\">x</a>\n";
        page += "</body></html>\n";
        TestFiles::write(path, page);
        QVERIFY(m_window->openFile(path));
        m_window->actions().action(CommandId::ToolsPageCheck)->trigger();
        QTRY_VERIFY(shownCheck() && !shownCheck()->runningTask());
        CheckWindow* check = shownCheck();
        QVERIFY(rows(check).isEmpty());
        QVERIFY(check->statusText().contains(QStringLiteral("Vzdálené odkazy (4)")));
        QVERIFY(server.requests.isEmpty());

        button(check, "vzdalene")->click();
        QTRY_VERIFY(check->statusText().endsWith(QStringLiteral("3 z 4")));
        QTRY_VERIFY(server.requests.contains(QStringLiteral("HEAD /silent")));
        QElapsedTimer clock;
        clock.start();
        QSignalSpy finished(check, &CheckWindow::checkFinished);
        button(check, "zastavit")->click();
        QVERIFY(finished.wait(3000));
        QVERIFY(clock.elapsed() < 3000);
        const QString ok = server.url(QStringLiteral("/ok"));
        QCOMPARE(rows(check), (QStringList{QStringLiteral("4:10 „%1“ vrací chybu 404")
                                               .arg(server.url(QStringLiteral("/missing"))),
                                           QStringLiteral("5:10 „%1“ přesměrovává (301) na „%2“")
                                               .arg(server.url(QStringLiteral("/moved")), ok)}));
        QCOMPARE(check->statusText(),
                 QStringLiteral("Kontrola byla zastavena: zkontrolováno 3 z 4 vzdálených "
                                "odkazů, chybných: 2."));

        // A check started while another runs stops that one, whose end then changes
        // nothing of what the new one shows.
        const QString pageStatus = QStringLiteral(
            "Stránka je bez problémů. Vzdálené odkazy (4) se kontrolují jen na požádání.");
        button(check, "vzdalene")->click();
        QTRY_COMPARE(server.requests.count(QStringLiteral("HEAD /silent")), 2);
        finished.clear();
        button(check, "znovu")->click();
        QTRY_COMPARE(check->statusText(), pageStatus);
        QTest::qWait(300);
        QCOMPARE(check->statusText(), pageStatus);
        QVERIFY(rows(check).isEmpty());
        QCOMPARE(finished.count(), 1);
    }

    // A page of several megabytes with two problems on every line is checked on a worker
    // thread and its hundreds of thousands of rows shown at once: the window keeps working
    // (its timers keep firing) meanwhile.
    void largePageKeepsTheWindowWorking()
    {
        QString text =
            QStringLiteral("<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n");
        const QString paragraph =
            QStringLiteral("<p>Řádek textu s <a href=\"#k\">odkazem</a> a <em>důrazem.</p>\n");
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
        // Unoptimised or instrumented, tidy takes ten times as long: a smaller page.
        const qsizetype size = 1024 * 1024;
#else
        const qsizetype size = 6 * 1024 * 1024;
#endif
        while (text.size() < size)
            text += paragraph;
        const int paragraphs = int(text.count(QStringLiteral("<p>")));
        text += QStringLiteral("<p id=\"k\">konec</p>\n</body></html>\n");
        DocumentWindow* doc = m_window->newDocument();
        doc->editor()->setText(text);

        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        ticker.start();
        m_window->actions().action(CommandId::ToolsPageCheck)->trigger();
        QVERIFY(shownCheck() && shownCheck()->runningTask());
        const qint64 started = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!shownCheck()->runningTask(), 60000);
        const qint64 took = clock.elapsed() - started;
        ticker.stop();
        qInfo("a page of %lld characters checked in %lld ms, the longest pause of the window "
              "%lld ms",
              qint64(text.size()), took, longestGap);
        const QAbstractItemModel* model = shownCheck()->problemList()->model();
        QCOMPARE(model->rowCount(), 2 * paragraphs);
        QCOMPARE(model->index(0, 2).data().toString(),
                 QStringLiteral("Varování: missing </em> before </p>"));
        QVERIFY2(longestGap < took / 4, "the window waited for the check");
    }

private:
    MessageLog m_log;
    MainWindow* m_window = nullptr;
    QTemporaryDir m_site;
};

QTEST_MAIN(TestCheckWindow)
#include "tst_check_window.moc"
