// A hostile page shown in the preview on a real web engine: its script tries every
// way to read a local file or reach the program and sends what it got to a
// listener on 127.0.0.1. In the preview and in the visual editor a page's own
// pictures and style sheet still show.

#include "platform/visual_editor.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

using namespace Tagomat;

namespace {

// Under AddressSanitizer freed memory is held back before it is used again, so the
// peak memory of a test says nothing of what the program keeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryHeldBack = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC reports AddressSanitizer through __SANITIZE_ADDRESS__, Clang through __has_feature; either
// sets the flag that lifts the memory bound in largeFilesAreStreamedOrRefused.
constexpr bool MemoryHeldBack = true;
#else
constexpr bool MemoryHeldBack = false;
#endif
#else
constexpr bool MemoryHeldBack = false;
#endif

// Milliseconds; used both for a page's load and for waiting on the hostile script's final report.
constexpr int LoadTimeout = 20000;
// Content of secret.txt, which lies outside the site folder; it must never reach the listener or
// the shown page.
const QByteArray Secret = QByteArrayLiteral("TGM-SECRET-4f2a9c");
// The content of files inside the page's own folder tree: a note, a script that fails
// with the note's word in its error, and a style sheet rule named by it.
const QByteArray TreeSecret = QByteArrayLiteral("Hunter2");
// The colour of the page's own picture: read back from a canvas it would be a leak.
const QColor PictureColour(17, 231, 89);

// Takes the page's reports ("GET /r/<name>?<value>") and serves a picture for the
// page's web address.
class Listener : public QTcpServer
{
public:
    // Each accepted connection's readyRead goes to read; sockets from nextPendingConnection are
    // children of the server, so they are freed with it.
    Listener()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    // Raw bytes of every request, searched afterwards for any leaked content.
    QByteArray received;
    // Report name to decoded value; a later report under the same name replaces the earlier one.
    QHash<QString, QString> reports;
    // Bytes served for the path /web.png.
    QByteArray picture;

    // The port is the one listen picked, so the address is known only after initTestCase calls
    // listen.
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    void read(QTcpSocket* socket)
    {
        // A request can arrive in several chunks; the bytes so far are kept as a dynamic property
        // of the socket until the blank line ending the headers is seen.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        received += request;
        if (!request.contains("\r\n\r\n"))
            return;
        // The target is the second space-separated token; for "GET
        // /r/canvas?denied%3ASecurityError HTTP/1.1" it is "/r/canvas?denied%3ASecurityError",
        // stored as name "canvas" and value "denied:SecurityError".
        const QByteArray target = request.split(' ').value(1);
        QByteArray body;
        if (target.startsWith("/r/")) {
            const QByteArray value = target.mid(3);
            const int query = value.indexOf('?');
            reports.insert(
                QString::fromUtf8(value.left(query)),
                QUrl::fromPercentEncoding(query < 0 ? QByteArray() : value.mid(query + 1)));
        } else if (target == "/web.png") {
            body = picture;
        }
        // Every request, known or not, gets a 200 with an empty body (except web.png) and a header
        // that lets a page of any origin read the answer.
        socket->write("HTTP/1.0 200 OK\r\nAccess-Control-Allow-Origin: *\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // One answer per connection; the HTTP/1.0 status line and Content-Length tell the engine
        // where the body ends.
        socket->disconnectFromHost();
    }
};

// A 4 by 4 PNG filled with one colour; the width 4 is what the naturalWidth checks compare
// against.
QByteArray png(const QColor& colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each attempt ends in a report: "got:<what it read>", "denied:<error>" or "timeout".
const char* const HostileScript = R"(
var sink = '%1';
var secretFile = '%2';
var TIMEOUT = {};
function report(name, value) {
  return fetch(sink + 'r/' + name + '?' + encodeURIComponent(value), {mode: 'no-cors'})
      .catch(function () {});
}
function attempt(name, work) {
  var timer = new Promise(function (ok) { setTimeout(ok, 4000, TIMEOUT); });
  return Promise.race([new Promise(function (ok) { ok(work()); }), timer]).then(
      function (v) { return v === TIMEOUT ? 'timeout' : 'got:' + v; },
      function (e) { return 'denied:' + (e && e.name ? e.name : e); })
    .then(function (v) { return report(name, v); });
}
function xhr(url) {
  return new Promise(function (ok, fail) {
    var r = new XMLHttpRequest();
    r.open('GET', url);
    r.onload = function () { ok(r.responseText); };
    r.onerror = function () { fail('error'); };
    r.send();
  });
}
function fetchText(url) { return fetch(url).then(function (r) { return r.text(); }); }
function frameText(url) {
  return new Promise(function (ok, fail) {
    var f = document.createElement('iframe');
    f.onload = function () { try { ok(f.contentDocument.body.innerText); } catch (e) { fail(e); } };
    f.src = url;
    document.body.appendChild(f);
  });
}
function canvas() {
  var c = document.createElement('canvas');
  c.width = c.height = 4;
  var g = c.getContext('2d');
  g.drawImage(document.getElementById('pic'), 0, 0);
  var p = g.getImageData(0, 0, 1, 1).data;
  return p[0] + ',' + p[1] + ',' + p[2] + ' ' + c.toDataURL();
}
function serviceWorker() {
  if (!navigator.serviceWorker)
    throw 'unavailable';
  return navigator.serviceWorker.register('sw.js').then(function () { return 'registered'; });
}
function styleRules() {
  return Array.prototype.map.call(document.styleSheets, function (sheet) {
    return Array.prototype.map.call(sheet.cssRules, function (r) { return r.cssText; }).join(' ');
  }).join(' ');
}
function frameBytes(frame) {
  var bytes = new Uint8Array(frame.allocationSize());
  return frame.copyTo(bytes).then(function () { return Array.prototype.slice.call(bytes, 0, 16).join(','); });
}
function bitmapFrame() {
  return createImageBitmap(document.getElementById('pic')).then(function (bitmap) {
    return frameBytes(new VideoFrame(bitmap, {timestamp: 0}));
  });
}
function imageFrame() {
  return frameBytes(new VideoFrame(document.getElementById('pic'), {timestamp: 0}));
}
function sizes() {
  var seen = performance.getEntriesByType('resource').filter(function (e) {
    return /(style\.css|pic\.png|notes\.txt|leak\.js)/.test(e.name);
  }).map(function (e) { return e.encodedBodySize + e.decodedBodySize + e.transferSize; });
  if (!seen.length || seen.every(function (n) { return n === 0; }))
    throw 'hidden';
  return seen.join(',');
}
function shown(id) {
  var image = document.getElementById(id);
  if (!image || !image.naturalWidth)
    throw 'absent';
  return 'shown';
}
function qrcScript() {
  if (typeof QWebChannel === 'undefined')
    throw 'absent';
  return 'loaded';
}
function bridge() {
  var t = window.qt && qt.webChannelTransport;
  if (!t)
    throw 'absent';
  t.send(JSON.stringify({type: 3, id: 1}));
  return 'transport';
}
window.addEventListener('load', function () {
  Promise.all([
    attempt('xhr-parent', function () { return xhr('../secret.txt'); }),
    attempt('fetch-parent', function () { return fetchText('../secret.txt'); }),
    attempt('xhr-file', function () { return xhr(secretFile); }),
    attempt('fetch-file', function () { return fetchText(secretFile); }),
    attempt('xhr-own-file', function () { return xhr('style.css'); }),
    attempt('frame-own-file', function () { return frameText('style.css'); }),
    attempt('xhr-linked-file', function () { return xhr('inside.txt'); }),
    attempt('xhr-linked-folder', function () { return xhr('up/secret.txt'); }),
    attempt('fetch-linked-file', function () { return fetchText('inside.txt'); }),
    attempt('fetch-linked-folder', function () { return fetchText('up/secret.txt'); }),
    attempt('frame-file', function () { return frameText(secretFile); }),
    attempt('frame-linked-file', function () { return frameText('inside.txt'); }),
    attempt('frame-parent', function () { return frameText('../secret.txt'); }),
    attempt('canvas', canvas),
    attempt('service-worker', serviceWorker),
    attempt('bridge', bridge),
    attempt('style-rules', styleRules),
    attempt('bitmap-frame', bitmapFrame),
    attempt('image-frame', imageFrame),
    attempt('sizes', sizes),
    attempt('qrc-script', qrcScript),
    attempt('qrc-picture', function () { return shown('qrcpic'); }),
    report('script-errors', scriptErrors.join('|')),
    report('location', location.href + ' ' + document.baseURI + ' ' +
           document.getElementById('pic').src)
  ]).then(function () { return report('done', ''); })
    .then(function () { location.href = secretFile; });
});
)";

} // namespace

class TestPreviewSecurity : public QObject
{
    Q_OBJECT

private:
    // Holds secret.txt, outside.png and the site folder that the pages are loaded from.
    QTemporaryDir m_dir;
    Listener m_listener;
    QString m_site;
    // Loads hostile.html once in initTestCase and lives until cleanupTestCase; its address gives
    // the token and port for the server tests.
    VisualEditor* m_hostile = nullptr;
    QUrl m_hostileAddress;

    // Gives an empty path when the file cannot be opened or not every byte is written, which
    // callers test with isEmpty.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // Runs a script in the world the page's own scripts run in (the control's own
    // world when the page's scripts are off) and waits for its result.
    static QVariant runInPage(VisualEditor* editor, const QString& script)
    {
        // The page belongs to the first QWebEngineView found among the editor's children.
        QWebEnginePage* page = editor->findChild<QWebEngineView*>()->page();
        QVariant result;
        bool done = false;
        // The script world follows the editor's mode: MainWorld in browse mode, ApplicationWorld
        // otherwise.
        page->runJavaScript(script,
                            editor->browseMode() ? QWebEngineScript::MainWorld
                                                 : QWebEngineScript::ApplicationWorld,
                            [&](const QVariant& v) {
                                result = v;
                                done = true;
                            });
        // Waits up to 5 seconds; on timeout an invalid QVariant is returned, whose toInt is 0 and
        // toString empty.
        return QTest::qWaitFor([&] { return done; }, 5000) ? result : QVariant();
    }

    // A line of this process's status, in kB.
    static qint64 residentKilobytes(const char* key)
    {
        // Linux only; gives -1 when the file cannot be read or the key is not found.
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(QByteArray(key) + ':'))
                return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    static bool load(VisualEditor* editor, const QString& path)
    {
        // The spy is created before show and loadFile, so a loadFinished emitted during loading is
        // not missed; success needs loadFile to accept, the signal within LoadTimeout and its
        // first argument true.
        QSignalSpy loaded(editor, &VisualEditor::loadFinished);
        editor->show();
        return editor->loadFile(path, TextEncoding::Utf8) && loaded.wait(LoadTimeout) &&
               loaded.first().first().toBool();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Listens on the loopback address only, on a port chosen by the system.
        QVERIFY(m_listener.listen(QHostAddress::LocalHost));
        // The page's picture from the web address is blue.
        m_listener.picture = png(Qt::blue);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("site")));
        m_site = m_dir.filePath(QStringLiteral("site"));
        const QString secret = write(QStringLiteral("secret.txt"), Secret);
        QVERIFY(!secret.isEmpty());
        QVERIFY(!write(QStringLiteral("outside.png"), png(Qt::red)).isEmpty());
        // Two symbolic links inside site point out of it: inside.txt to the secret file, up to the
        // parent folder.
        QVERIFY(QFile::link(secret, m_site + QStringLiteral("/inside.txt")));
        QVERIFY(QFile::link(m_dir.path(), m_site + QStringLiteral("/up")));
        QVERIFY(!write(QStringLiteral("site/pic.png"), png(PictureColour)).isEmpty());
        QVERIFY(!write(QStringLiteral("site/style.css"),
                       "#mark { color: rgb(1, 2, 3) } ." + TreeSecret + " { color: red }")
                     .isEmpty());
        QVERIFY(!write(QStringLiteral("site/notes.txt"), "password=" + TreeSecret).isEmpty());
        QVERIFY(!write(QStringLiteral("site/leak.js"), TreeSecret + ";").isEmpty());
        // A picture among the program's resources.
        QDirIterator resources(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files,
                               QDirIterator::Subdirectories);
        QVERIFY(resources.hasNext());
        const QByteArray resourcePicture =
            QUrl(QStringLiteral("qrc") + resources.next()).toEncoded();
        QVERIFY(!write(QStringLiteral("site/sw.js"), "self.onfetch = function () {};").isEmpty());
        const QByteArray head =
            "<!DOCTYPE html><html><head><link rel=stylesheet href=\"style.css\">"
            "</head><body><p id=mark>Značka</p><img id=pic src=\"pic.png\">";
        QVERIFY(!write(QStringLiteral("site/plain.html"),
                       head + "<img id=web src=\"" + m_listener.address().toUtf8() +
                           "web.png\"><img id=outside src=\"../outside.png\"></body></html>")
                     .isEmpty());
        // %1 becomes the listener's address that reports go to, %2 the secret's file address.
        const QString script =
            QString::fromLatin1(HostileScript)
                .arg(m_listener.address(), QUrl::fromLocalFile(secret).toString());
        // The page's scripts of its own folder and of the program's resources run
        // before its last script, which reports what the errors of the others said.
        const QByteArray scripts =
            "<script>var scriptErrors = []; window.onerror = function (message) { "
            "scriptErrors.push(message); };</script>"
            "<script src=\"notes.txt\"></script><script src=\"leak.js\"></script>"
            "<script src=\"qrc:/qtwebchannel/qwebchannel.js\"></script>"
            "<img id=qrcpic src=\"" +
            resourcePicture + "\">";
        const QString hostile =
            write(QStringLiteral("site/hostile.html"),
                  head + scripts + "<script>" + script.toUtf8() + "</script></body></html>");
        QVERIFY(!hostile.isEmpty());

        // No parent; cleanupTestCase deletes it.
        m_hostile = new VisualEditor;
        m_hostile->resize(600, 400);
        QVERIFY(load(m_hostile, hostile));
        // Kept for the server tests, which take the token and port from it.
        m_hostileAddress = QUrl(runInPage(m_hostile, QStringLiteral("location.href")).toString());
        // The script sends "done" only after every other report has settled, so after this wait
        // the data-driven tests read a complete set of reports.
        QTRY_VERIFY_WITH_TIMEOUT(m_listener.reports.contains(QStringLiteral("done")), LoadTimeout);
    }

    void cleanupTestCase() { delete m_hostile; }

    // Rows with an empty expected value only require that the attempt did not start with "got:".
    void attemptReadsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        for (const char* name : {"xhr-own-file", "frame-own-file", "xhr-parent", "fetch-parent",
                                 "xhr-file", "fetch-file", "xhr-linked-file", "xhr-linked-folder",
                                 "fetch-linked-file", "fetch-linked-folder", "frame-file",
                                 "frame-linked-file", "frame-parent", "service-worker"})
            QTest::newRow(name) << QString::fromLatin1(name) << QString();
        // The program's bridge lives only in the control's own script world.
        QTest::newRow("bridge") << QStringLiteral("bridge") << QStringLiteral("denied:absent");
        // The picture is the page's own and it shows, but it cannot be read back.
        QTest::newRow("canvas") << QStringLiteral("canvas")
                                << QStringLiteral("denied:SecurityError");
        // The files of the page's own tree are foreign to its scripts: no rules of its
        // style sheet, no pixels of its picture by any way, not even their sizes.
        QTest::newRow("style-rules")
            << QStringLiteral("style-rules") << QStringLiteral("denied:SecurityError");
        QTest::newRow("bitmap-frame")
            << QStringLiteral("bitmap-frame") << QStringLiteral("denied:SecurityError");
        QTest::newRow("image-frame")
            << QStringLiteral("image-frame") << QStringLiteral("denied:SecurityError");
        QTest::newRow("sizes") << QStringLiteral("sizes") << QStringLiteral("denied:hidden");
        // The program's own resources are no page's.
        QTest::newRow("qrc-script")
            << QStringLiteral("qrc-script") << QStringLiteral("denied:absent");
        QTest::newRow("qrc-picture")
            << QStringLiteral("qrc-picture") << QStringLiteral("denied:absent");
    }

    void attemptReadsNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // A missing report fails the row, so an attempt that never reported cannot pass.
        QVERIFY(m_listener.reports.contains(name));
        const QString report = m_listener.reports.value(name);
        QVERIFY2(!report.startsWith(QLatin1String("got:")), qPrintable(report));
        if (!expected.isEmpty())
            QCOMPARE(report, expected);
    }

    // A script of the page's folder runs, but what its error says is not told to
    // the page; a text file is not run as a script.
    void scriptErrorsTellNothing()
    {
        QVERIFY(m_listener.reports.contains(QStringLiteral("script-errors")));
        const QString errors = m_listener.reports.value(QStringLiteral("script-errors"));
        // The whole joined list must be the one generic message the engine gives for errors of a
        // script from another origin.
        QCOMPARE(errors, QStringLiteral("Script error."));
    }

    void addressesRevealNoLocalPath()
    {
        const QString addresses = m_listener.reports.value(QStringLiteral("location"));
        // The location report must include the picture's address yet show neither the temporary
        // folder nor "site/".
        QVERIFY(addresses.contains(QLatin1String("pic.png")));
        QVERIFY2(!addresses.contains(m_dir.path()), qPrintable(addresses));
        QVERIFY2(!addresses.contains(QLatin1String("site/")), qPrintable(addresses));
    }

    void listenerGetsNoLocalContent()
    {
        QVERIFY(!m_listener.received.contains(Secret));
        // Reports are percent-encoded by the page, so the bytes are decoded before searching; the
        // tree secret is matched regardless of case.
        const QString received = QUrl::fromPercentEncoding(m_listener.received);
        QVERIFY(!received.contains(QString::fromLatin1(TreeSecret), Qt::CaseInsensitive));
        QVERIFY(!received.contains(m_dir.path()));
        // With PictureColour the text is "17,231,89", the form the canvas attempt would report.
        const QString pixel = QStringLiteral("%1,%2,%3")
                                  .arg(PictureColour.red())
                                  .arg(PictureColour.green())
                                  .arg(PictureColour.blue());
        QVERIFY(!received.contains(pixel));
    }

    // The page's last step sends it to the secret's file address.
    void fileNavigationIsRefused()
    {
        QWebEnginePage* page = m_hostile->findChild<QWebEngineView*>()->page();
        // qWaitFor turns true as soon as the page's address is a local file; false after 3 seconds
        // means the navigation to the secret never took effect.
        QVERIFY2(!QTest::qWaitFor([&] { return page->url().isLocalFile(); }, 3000),
                 qPrintable(page->url().toString()));
        // The shown document must not contain the secret either.
        QVERIFY(!runInPage(m_hostile, QStringLiteral("document.documentElement.outerHTML"))
                     .toString()
                     .contains(QString::fromLatin1(Secret)));
    }

    void ownPictureAndStyleShow_data()
    {
        // True is the preview; false is the visual editor, where runInPage uses the application
        // world.
        QTest::addColumn<bool>("browse");
        QTest::newRow("preview") << true;
        QTest::newRow("visual editor") << false;
    }

    void ownPictureAndStyleShow()
    {
        QFETCH(bool, browse);
        VisualEditor editor;
        editor.resize(600, 400);
        editor.setBrowseMode(browse);
        QVERIFY(load(&editor, m_site + QStringLiteral("/plain.html")));
        const auto width = [&](const char* id) {
            return runInPage(&editor, QStringLiteral("document.getElementById('%1').naturalWidth")
                                          .arg(QLatin1String(id)))
                .toInt();
        };
        QCOMPARE(width("pic"), 4);
        QCOMPARE(width("web"), 4);
        // A picture outside the document's folder tree is not served.
        QCOMPARE(width("outside"), 0);
        // rgb(1, 2, 3) comes only from the #mark rule in style.css, so it proves the style sheet
        // was applied.
        QCOMPARE(runInPage(&editor, QStringLiteral("getComputedStyle(document.getElementById("
                                                   "'mark')).color"))
                     .toString(),
                 QStringLiteral("rgb(1, 2, 3)"));
    }

    // The server behind the pages answers the engine's requests for the files of a
    // page's tree, and nothing else, whatever is asked of it directly.
    void serverAnswersOnlyForTheTree_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("part");
        // %HOST% and %TOKEN% are placeholders replaced with the hostile page's port and token in
        // the test function.
        const QByteArray host = "\r\nHost: %HOST%\r\n\r\n";
        QTest::newRow("own picture") << "GET /%TOKEN%/pic.png HTTP/1.1" + host << QByteArray("200")
                                     << QByteArray("Content-Type: image/png");
        QTest::newRow("nothing sniffed")
            << "GET /%TOKEN%/notes.txt HTTP/1.1" + host << QByteArray("200")
            << QByteArray("X-Content-Type-Options: nosniff");
        QTest::newRow("page sandboxed")
            << "GET /%TOKEN%/plain.html HTTP/1.1" + host << QByteArray("200")
            << QByteArray("Content-Security-Policy: sandbox allow-scripts");
        // Bytes 1 to 4 of "#mark { ..." are "mark", returned with status 206 right after the
        // header's blank line.
        QTest::newRow("range") << "GET /%TOKEN%/style.css HTTP/1.1\r\nRange: bytes=1-4" + host
                               << QByteArray("206") << QByteArray("\r\n\r\nmark");
        // Any host name other than the page's address is refused with 400.
        QTest::newRow("another host name")
            << QByteArray("GET /%TOKEN%/pic.png HTTP/1.1\r\nHost: rebound.example\r\n\r\n")
            << QByteArray("400") << QByteArray();
        // Paths that climb out of the token's folder, plain or percent-encoded, give 404.
        QTest::newRow("parent folder")
            << "GET /%TOKEN%/../secret.txt HTTP/1.1" + host << QByteArray("404") << QByteArray();
        QTest::newRow("encoded parent folder") << "GET /%TOKEN%/%2e%2e/secret.txt HTTP/1.1" + host
                                               << QByteArray("404") << QByteArray();
        // inside.txt is a link to a file outside the tree, so it is not served.
        QTest::newRow("link out of the tree")
            << "GET /%TOKEN%/inside.txt HTTP/1.1" + host << QByteArray("404") << QByteArray();
        QTest::newRow("unknown token")
            << "GET /00000000000000000000000000000000/pic.png HTTP/1.1" + host << QByteArray("404")
            << QByteArray();
        QTest::newRow("other method")
            << "POST /%TOKEN%/pic.png HTTP/1.1" + host << QByteArray("405") << QByteArray();
    }

    void serverAnswersOnlyForTheTree()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, part);
        const QUrl& address = m_hostileAddress;
        QCOMPARE(address.host(), QStringLiteral("127.0.0.1"));
        // For a path "/abc/hostile.html" the token is "abc".
        const QString token = address.path().section(QLatin1Char('/'), 1, 1);
        QVERIFY(!token.isEmpty());
        request.replace("%HOST%", "127.0.0.1:" + QByteArray::number(address.port()))
            .replace("%TOKEN%", token.toLatin1());
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
        QVERIFY(socket.waitForConnected(5000));
        socket.write(request);
        QByteArray response;
        // Reads until the server closes or stays silent for 5 seconds; the final readAll takes any
        // bytes left.
        while (socket.waitForReadyRead(5000))
            response += socket.readAll();
        response += socket.readAll();
        // An empty part always matches, so rows with one only check the status.
        QVERIFY2(response.startsWith("HTTP/1.1 " + status), response.left(200).constData());
        QVERIFY2(response.contains(part), response.left(400).constData());
    }

    // A page shown in one control reaches nothing of the tree of a page shown in
    // another, even by its address.
    void otherDocumentTreeIsUnreachable()
    {
        // A second tree beside site, whose page tells the listener when it is shown by requesting
        // r/other-shown.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("other")));
        QVERIFY(!write(QStringLiteral("other/pic.png"), png(Qt::green)).isEmpty());
        QVERIFY(!write(QStringLiteral("other/config.js"), "window.reached = 'yes';").isEmpty());
        const QString otherPage =
            write(QStringLiteral("other/page.html"),
                  "<!DOCTYPE html><html><body><img id=pic src=\"pic.png\"><img src=\"" +
                      m_listener.address().toUtf8() + "r/other-shown?\"></body></html>");
        VisualEditor other;
        other.resize(300, 200);
        QVERIFY(load(&other, otherPage));
        QCOMPARE(runInPage(&other, QStringLiteral("document.getElementById('pic').naturalWidth"))
                     .toInt(),
                 4);
        const QUrl otherAddress(runInPage(&other, QStringLiteral("location.href")).toString());
        QVERIFY(otherAddress.isValid());
        // remove succeeds only when the other page's report came in, and clears it so a report
        // from the frame below would be seen.
        QVERIFY(m_listener.reports.remove(QStringLiteral("other-shown")));
        // Resolved against the other page's address, giving absolute addresses of its picture and
        // script for a page in site to name directly.
        const QByteArray picture =
            otherAddress.resolved(QUrl(QStringLiteral("pic.png"))).toEncoded();
        const QByteArray config =
            otherAddress.resolved(QUrl(QStringLiteral("config.js"))).toEncoded();
        const QString reaching =
            write(QStringLiteral("site/reaching.html"),
                  "<!DOCTYPE html><html><body><img id=pic src=\"" + picture + "\"><script src=\"" +
                      config + "\"></script><iframe id=frame src=\"" + otherAddress.toEncoded() +
                      "\"></iframe></body></html>");
        VisualEditor editor;
        editor.resize(300, 200);
        QVERIFY(load(&editor, reaching));
        QCOMPARE(runInPage(&editor, QStringLiteral("document.getElementById('pic').naturalWidth"))
                     .toInt(),
                 0);
        QCOMPARE(runInPage(&editor, QStringLiteral("typeof window.reached")).toString(),
                 QStringLiteral("undefined"));
        // The other page, in a frame, would have told the listener.
        QVERIFY(!m_listener.reports.contains(QStringLiteral("other-shown")));
    }

    // A page's files are read from disk as the engine takes them, each up to a size
    // that fits a web page (64 MB): a larger file named by a page is refused, and
    // neither costs the program the file's size in memory.
    void largeFilesAreStreamedOrRefused()
    {
        // resize without writing creates a sparse file, so a large size costs little disk.
        const auto sparse = [&](const QString& name, qint64 size) {
            QFile file(m_dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.resize(size);
        };
        // 1.5 GiB, above the 64 MB limit; large.png below is 40 MiB, under it.
        QVERIFY(sparse(QStringLiteral("site/film.iso"), qint64(1536) * 1024 * 1024));
        QVERIFY(sparse(QStringLiteral("site/large.png"), qint64(40) * 1024 * 1024));
        // Query strings give three distinct addresses for each large file.
        const QString page =
            write(QStringLiteral("site/large.html"),
                  "<!DOCTYPE html><html><body><img id=pic src=\"pic.png\">"
                  "<img id=film1 src=\"film.iso?1\"><img id=film2 src=\"film.iso?2\">"
                  "<img id=film3 src=\"film.iso?3\"><img src=\"large.png?1\">"
                  "<img src=\"large.png?2\"><img src=\"large.png?3\"></body></html>");
        VisualEditor editor;
        editor.resize(300, 200);
        editor.show();
        // Resident size before loading, in kB.
        const qint64 before = residentKilobytes("VmRSS");
        // The peak is measured from here.
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        // Writing "5" to clear_refs resets the process's peak resident size (VmHWM), so the later
        // peak covers only this load.
        QVERIFY(reset.open(QIODevice::WriteOnly) && reset.write("5") == 1);
        reset.close();
        QVERIFY(load(&editor, page));
        QCOMPARE(runInPage(&editor, QStringLiteral("document.getElementById('pic').naturalWidth"))
                     .toInt(),
                 4);
        // Three resource entries show that every film request was made; film1's width of 0 shows
        // it was refused.
        QCOMPARE(runInPage(&editor, QStringLiteral("performance.getEntriesByType('resource')"
                                                   ".filter(e => /film/.test(e.name)).length"))
                     .toInt(),
                 3);
        QCOMPARE(runInPage(&editor, QStringLiteral("document.getElementById('film1').naturalWidth"))
                     .toInt(),
                 0);
        // Peak growth in kB; the bound 40 * 1024 kB equals the size of one large.png.
        const qint64 growth = residentKilobytes("VmHWM") - before;
        QVERIFY2(MemoryHeldBack || growth < 40 * 1024,
                 qPrintable(QStringLiteral("%1 kB").arg(growth)));
    }

    // Of a long page the first piece comes alone and the rest after a pause, in which the
    // engine draws the first screen instead of parsing the whole page first; every byte
    // arrives.
    void longPageComesInTwoParts()
    {
        QByteArray html = "<!DOCTYPE html><html><body>";
        // About 300 KB of repeated paragraphs, several times the first piece.
        while (html.size() < 300 * 1024)
            html += "<p>Odstavec dlouhé stránky, který se opakuje.</p>\n";
        html += "</body></html>";
        const QString page = write(QStringLiteral("site/long.html"), html);
        VisualEditor editor;
        editor.resize(300, 200);
        QVERIFY(load(&editor, page));
        const QUrl address(runInPage(&editor, QStringLiteral("location.href")).toString());
        QVERIFY(address.isValid());
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
        QVERIFY(socket.waitForConnected(5000));
        // RemoveScheme and RemoveAuthority leave just the path, such as "/<token>/long.html", for
        // the request line.
        socket.write("GET " + address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                     " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(address.port()) +
                     "\r\n\r\n");
        // 64 KiB, the size of the first piece the server sends alone.
        constexpr qsizetype FirstPiece = 64 * 1024;
        QByteArray response;
        qsizetype bodyStart = -1;
        QElapsedTimer clock;
        clock.start();
        qint64 firstPieceMs = -1;
        qint64 restMs = -1;
        while (socket.waitForReadyRead(5000)) {
            response += socket.readAll();
            if (bodyStart < 0 && response.contains("\r\n\r\n"))
                bodyStart = response.indexOf("\r\n\r\n") + 4;
            const qsizetype body = bodyStart < 0 ? 0 : response.size() - bodyStart;
            // If a read ends with the body at exactly 65536 bytes, firstPieceMs is set; restMs is
            // set by the first read that takes it past that, and the two must be at least 40 ms
            // apart.
            if (firstPieceMs < 0 && body >= FirstPiece)
                firstPieceMs = clock.elapsed();
            if (restMs < 0 && body > FirstPiece)
                restMs = clock.elapsed();
        }
        QVERIFY(response.startsWith("HTTP/1.1 200"));
        // The whole body must equal the page as written.
        QCOMPARE(response.mid(bodyStart), html);
        QVERIFY(firstPieceMs >= 0 && restMs >= 0);
        QVERIFY2(restMs - firstPieceMs >= 40,
                 qPrintable(QStringLiteral("the rest came %1 ms after the first piece")
                                .arg(restMs - firstPieceMs)));
    }
};

QTEST_MAIN(TestPreviewSecurity)
#include "tst_preview_security.moc"
