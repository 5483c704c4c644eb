#include "checks/page_check.h"
#include "checks/remote_check.h"
#include "described_problems.h"
#include "http_test_server.h"

#include <unistd.h>

#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using namespace Tagomat;

Q_DECLARE_METATYPE(Tagomat::RemoteAnswer::Outcome)

namespace {

// What the program writes to its standard output and error while run() runs.
QByteArray printedDuring(const std::function<void()>& run)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "cannot capture";
    fflush(stdout);
    fflush(stderr);
    const int out = dup(1);
    const int err = dup(2);
    dup2(capture.handle(), 1);
    dup2(capture.handle(), 2);
    run();
    fflush(stdout);
    fflush(stderr);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    capture.seek(0);
    return capture.readAll();
}

} // namespace

class TestPageCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every request goes straight to the test's own server, never through a proxy.
    void initTestCase() { qputenv("no_proxy", "*"); }

    // The problems of the markup at the places tidy gives (a tab is one column, a letter
    // with a diacritic one), and none for a clean page; nothing is printed.
    void findsMarkupProblems_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("unclosed element")
            << QStringLiteral("<!DOCTYPE html>\n<html>\n<head><title>T</title></head>\n<body>\n"
                              "<p>Žluťoučký\t<b>kůň\n</body>\n</html>\n")
            << QStringList{"4:13 Varování: missing </b> before </body>"};
        QTest::newRow("misplaced element")
            << QStringLiteral("<!DOCTYPE html>\n<html>\n<head><title>T</title></head>\n<body>\n"
                              "<table><tr><td>a</td></tr>\n  <p>x</p></table>\n</body>\n</html>\n")
            << QStringList{"5:2 Varování: <p> isn't allowed in <table> elements"};
        QTest::newRow("stray end tag, no doctype, no title")
            << QStringLiteral("<html>\n<body>\n<p>a</b>\n</body>\n")
            << QStringList{"0:0 Varování: missing <!DOCTYPE> declaration",
                           "1:0 Varování: inserting missing 'title' element",
                           "2:4 Varování: discarding unexpected </b>"};
        QTest::newRow("clean page")
            << QStringLiteral(
                   "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<title>Stránka</title>\n</head>\n<body>\n<p>Ahoj</p>\n</body>\n"
                   "</html>\n")
            << QStringList();
    }
    void findsMarkupProblems()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, problems);
        QList<CheckProblem> found;
        const QByteArray printed = printedDuring([&] { found = checkPageMarkup(page); });
        QCOMPARE(describedProblems(found), problems);
        QCOMPARE(printed, QByteArray());
    }

    // Each address asked once by HEAD (and by GET where HEAD is refused) of a server on
    // 127.0.0.1; redirects are not followed; a server that never answers runs out of time.
    void checksRemoteAddresses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RemoteAnswer::Outcome>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("200") << "/ok" << RemoteAnswer::Ok << 200 << "" << QStringList{"HEAD /ok"};
        QTest::newRow("404") << "/missing" << RemoteAnswer::HttpError << 404 << ""
                             << QStringList{"HEAD /missing"};
        QTest::newRow("500") << "/broken" << RemoteAnswer::HttpError << 500 << ""
                             << QStringList{"HEAD /broken"};
        QTest::newRow("redirect") << "/moved" << RemoteAnswer::Redirect << 301 << "/ok"
                                  << QStringList{"HEAD /moved"};
        QTest::newRow("HEAD refused, GET") << "/nohead" << RemoteAnswer::Ok << 200 << ""
                                           << QStringList{"HEAD /nohead", "GET /nohead"};
        QTest::newRow("never answers")
            << "/silent" << RemoteAnswer::TimedOut << 0 << "" << QStringList{"HEAD /silent"};
    }
    void checksRemoteAddresses()
    {
        QFETCH(QString, path);
        QFETCH(RemoteAnswer::Outcome, outcome);
        QFETCH(int, status);
        QFETCH(QString, location);
        QFETCH(QStringList, requests);
        HttpTestServer server;
        QVERIFY(server.isListening());
        const QList<LinkReference> links{{server.url(path), 3, 7}};
        std::atomic<bool> cancel = false;
        QList<std::pair<int, int>> progress;
        auto future = QtConcurrent::run([&] {
            return checkRemoteLinks(links, RemoteCheckOptions{1000, 4}, &cancel,
                                    [&](int done, int total) {
                                        progress.append({done, total});
                                    });
        });
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 10000);
        const QList<std::optional<RemoteAnswer>> answers = future.result();
        QCOMPARE(answers.size(), 1);
        QVERIFY(answers[0]);
        QCOMPARE(answers[0]->outcome, outcome);
        QCOMPARE(answers[0]->status, status);
        QCOMPARE(answers[0]->location, location.isEmpty() ? QString() : server.url(location));
        QCOMPARE(server.requests, requests);
        QCOMPARE(progress, (QList<std::pair<int, int>>{{1, 1}}));
    }

    // At most the given number of requests at once; a cancel drops the ones running at
    // once, long before their time-out, and keeps the answers so far.
    void limitsAndCancels()
    {
        HttpTestServer server;
        QList<LinkReference> links;
        for (const char* path : {"/ok", "/silent1", "/silent2", "/missing", "/silent3", "/moved"})
            links.append({server.url(QLatin1String(path)), 0, 0});
        std::atomic<bool> cancel = false;
        std::atomic<int> done = 0;
        QElapsedTimer clock;
        clock.start();
        auto future = QtConcurrent::run([&] {
            return checkRemoteLinks(links, RemoteCheckOptions{60000, 2}, &cancel,
                                    [&](int d, int) { done = d; });
        });
        // Two at once: the first answer frees a place, then two silent ones hold both.
        QTRY_COMPARE(server.requests, (QStringList{"HEAD /ok", "HEAD /silent1", "HEAD /silent2"}));
        QTest::qWait(300);
        QCOMPARE(server.requests.size(), 3);
        QCOMPARE(done.load(), 1);
        cancel = true;
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 3000);
        QVERIFY(clock.elapsed() < 10000);
        const QList<std::optional<RemoteAnswer>> answers = future.result();
        QCOMPARE(answers.size(), links.size());
        QVERIFY(answers[0] && answers[0]->outcome == RemoteAnswer::Ok);
        for (int i = 1; i < answers.size(); ++i)
            QVERIFY(!answers[i]);
    }

    // An address linked twice is asked once, its answer given to both links.
    void asksEachAddressOnce()
    {
        HttpTestServer server;
        const QList<LinkReference> links{{server.url(QStringLiteral("/missing")), 1, 0},
                                         {server.url(QStringLiteral("/ok")), 2, 0},
                                         {server.url(QStringLiteral("/missing")), 3, 0}};
        std::atomic<bool> cancel = false;
        auto future = QtConcurrent::run([&] {
            return checkRemoteLinks(links, RemoteCheckOptions{5000, 4}, &cancel);
        });
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 10000);
        const QList<std::optional<RemoteAnswer>> answers = future.result();
        server.requests.sort();
        QCOMPARE(server.requests, (QStringList{"HEAD /missing", "HEAD /ok"}));
        QVERIFY(answers[0] && answers[2]);
        QCOMPARE(answers[0]->status, 404);
        QCOMPARE(answers[2]->status, 404);
        QCOMPARE(answers[1]->status, 200);
    }

    // No other scheme is ever requested, even when asked to.
    void requestsOnlyHttp()
    {
        const QList<LinkReference> links{{QStringLiteral("file:///etc/passwd"), 0, 0}};
        std::atomic<bool> cancel = false;
        const auto answers = checkRemoteLinks(links, RemoteCheckOptions{}, &cancel);
        QVERIFY(answers[0] && answers[0]->outcome == RemoteAnswer::Failed);
    }
};

QTEST_GUILESS_MAIN(TestPageCheck)
#include "tst_page_check.moc"
