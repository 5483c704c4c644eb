#include "page_server.h"

#include <memory>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace Tagomat {

namespace {

constexpr int MaxRequestHeadSize = 16 * 1024;
constexpr qint64 ChunkSize = 64 * 1024;
// What is handed to the socket before the engine took the earlier pieces: the file
// is read only as fast as the page reads it.
constexpr qint64 WriteAhead = 256 * 1024;
// A connection that sends no whole request in this time is closed.
constexpr int RequestTimeoutMs = 10000;
// Of a long page the first piece is sent alone and the rest after this pause. Given the
// whole page at once, the engine often parses all of it before it draws anything (a
// megabyte: most of a second); running out of text after the first piece, it draws the
// first screen at once and parses the rest after.
constexpr int FirstScreenPauseMs = 50;

// Every answer: the type its extension gives and nothing sniffed; a page (HTML of
// the tree, in a frame or reached by a link) is sandboxed with an opaque origin of
// its own, so that everything it loads is cross-origin to it; its address (which
// holds its token) is sent to no one; nothing is kept in a cache, so a working
// copy is always shown as it is now.
const QByteArray CommonHeaders =
    QByteArrayLiteral("X-Content-Type-Options: nosniff\r\n"
                      "Content-Security-Policy: sandbox allow-scripts allow-forms "
                      "allow-modals allow-popups\r\n"
                      "Referrer-Policy: no-referrer\r\n"
                      "Cache-Control: no-store\r\n"
                      "Connection: close\r\n");

QByteArray contentTypeOf(const QString& path)
{
    static const QStringList HtmlSuffixes = {QStringLiteral("htm"),   QStringLiteral("html"),
                                             QStringLiteral("shtml"), QStringLiteral("php"),
                                             QStringLiteral("php3"),  QStringLiteral("php4"),
                                             QStringLiteral("asp")};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (HtmlSuffixes.contains(suffix))
        return QByteArrayLiteral("text/html");
    if (suffix == QLatin1String("js") || suffix == QLatin1String("mjs"))
        return QByteArrayLiteral("text/javascript");
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
}

// One connection: reads one request, answers it and closes. A file is sent piece
// by piece as the socket takes it, so that its size costs no memory.
class Exchange : public QObject
{
public:
    Exchange(QTcpSocket* socket, const PageServer* server, const QByteArray& host, QObject* parent)
        : QObject(parent), m_socket(socket), m_server(server), m_host(host)
    {
        m_socket->setParent(this);
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { readRequest(); });
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { send(); });
        connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                deleteLater();
        });
        QTimer::singleShot(RequestTimeoutMs, this, [this] {
            if (!m_answered)
                close();
        });
        readRequest();
    }

private:
    void readRequest()
    {
        if (m_answered) {
            m_socket->readAll();
            return;
        }
        m_head += m_socket->read(MaxRequestHeadSize + 1 - m_head.size());
        const int end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > MaxRequestHeadSize)
                answer(431, "Request Header Fields Too Large");
            return;
        }
        const QList<QByteArray> lines = m_head.left(end).split('\n');
        const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
        QByteArray host;
        QByteArray range;
        for (const QByteArray& line : lines.mid(1)) {
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            if (colon > 0 && name == "host")
                host = line.mid(colon + 1).trimmed();
            else if (colon > 0 && name == "range")
                range = line.mid(colon + 1).trimmed();
        }
        const QByteArray method = request.value(0);
        // Only the engine's own requests, by the address it was given: a web page
        // of another name that resolves to this machine is refused.
        if (request.size() != 3 || host != m_host)
            answer(400, "Bad Request");
        else if (method != "GET" && method != "HEAD")
            answer(405, "Method Not Allowed");
        else
            serve(request.value(1), range, method == "HEAD");
    }

    void serve(const QByteArray& target, const QByteArray& range, bool headOnly)
    {
        const QUrl url = QUrl::fromEncoded("http://localhost" + target);
        const QString path = url.path(QUrl::FullyDecoded);
        const int slash = path.indexOf(QLatin1Char('/'), 1);
        const std::optional<PageServer::Site> site =
            slash > 1 ? m_server->site(path.mid(1, slash - 1)) : std::nullopt;
        if (!url.isValid() || !site) {
            answer(404, "Not Found");
            return;
        }
        // A regular file inside the tree, reached through no link that leads out of it.
        const QString file = QFileInfo(site->root + path.mid(slash + 1)).canonicalFilePath();
        if (file.isEmpty() || !file.startsWith(site->root) || !QFileInfo(file).isFile()) {
            answer(404, "Not Found");
            return;
        }
        auto device = std::make_unique<QFile>(file);
        if (!device->open(QIODevice::ReadOnly)) {
            answer(403, "Forbidden");
            return;
        }
        const qint64 size = device->size();
        if (size > PageServer::MaxResponseSize) {
            answer(413, "Content Too Large");
            return;
        }
        const QByteArray type = file == site->page
                                    ? QByteArrayLiteral("text/html; charset=") + site->charset
                                    : contentTypeOf(file);
        // One range of bytes, as media elements ask for when they seek.
        qint64 first = 0;
        qint64 last = size - 1;
        QByteArray extra = QByteArrayLiteral("Accept-Ranges: bytes\r\n");
        int status = 200;
        if (!range.isEmpty()) {
            if (!parseRange(range, size, &first, &last)) {
                answer(416, "Range Not Satisfiable", {}, 0,
                       "Content-Range: bytes */" + QByteArray::number(size) + "\r\n");
                return;
            }
            status = 206;
            extra += "Content-Range: bytes " + QByteArray::number(first) + '-' +
                     QByteArray::number(last) + '/' + QByteArray::number(size) + "\r\n";
        }
        answer(status, status == 206 ? "Partial Content" : "OK", type, last - first + 1, extra);
        if (headOnly || !device->seek(first))
            return close();
        m_file = std::move(device);
        m_remaining = last - first + 1;
        m_pauseAfterFirstPiece = file == site->page && first == 0 && m_remaining > ChunkSize;
        send();
    }

    // "bytes=first-last", "bytes=first-" or "bytes=-suffix" within a file of the
    // given size; false for anything else (several ranges, none inside the file).
    static bool parseRange(const QByteArray& range, qint64 size, qint64* first, qint64* last)
    {
        if (!range.startsWith("bytes="))
            return false;
        const QList<QByteArray> ends = range.mid(6).trimmed().split('-');
        if (ends.size() != 2)
            return false;
        bool okFirst = false;
        bool okLast = false;
        const qint64 from = ends[0].toLongLong(&okFirst);
        const qint64 to = ends[1].toLongLong(&okLast);
        if (ends[0].isEmpty()) {
            if (!okLast || to <= 0 || size == 0)
                return false;
            *first = qMax<qint64>(0, size - to);
            *last = size - 1;
            return true;
        }
        if (!okFirst || from < 0 || from >= size || (!ends[1].isEmpty() && (!okLast || to < from)))
            return false;
        *first = from;
        *last = ends[1].isEmpty() ? size - 1 : qMin(to, size - 1);
        return true;
    }

    void answer(int status, const char* reason, const QByteArray& type = {}, qint64 length = 0,
                const QByteArray& extra = {})
    {
        m_answered = true;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
        if (!type.isEmpty())
            head += "Content-Type: " + type + "\r\n";
        head += "Content-Length: " + QByteArray::number(length) + "\r\n" + extra + CommonHeaders +
                "\r\n";
        m_socket->write(head);
        if (status != 200 && status != 206)
            close();
    }

    void send()
    {
        if (!m_file || m_paused)
            return;
        while (m_remaining > 0 && m_socket->bytesToWrite() < WriteAhead) {
            const QByteArray piece = m_file->read(qMin(ChunkSize, m_remaining));
            if (piece.isEmpty()) {
                // The file shrank or cannot be read: the answer stays short, which
                // the engine takes as a failed load.
                m_socket->abort();
                deleteLater();
                return;
            }
            m_socket->write(piece);
            m_remaining -= piece.size();
            if (std::exchange(m_pauseAfterFirstPiece, false)) {
                m_paused = true;
                QTimer::singleShot(FirstScreenPauseMs, this, [this] {
                    m_paused = false;
                    send();
                });
                return;
            }
        }
        if (m_remaining == 0) {
            m_file.reset();
            close();
        }
    }

    // Closes once everything written has been sent.
    void close()
    {
        m_socket->disconnectFromHost();
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    }

    QTcpSocket* m_socket;
    const PageServer* m_server;
    const QByteArray m_host; // what the engine sends as the Host of the server's addresses
    QByteArray m_head;
    bool m_answered = false;
    std::unique_ptr<QFile> m_file;
    qint64 m_remaining = 0;
    bool m_pauseAfterFirstPiece = false;
    bool m_paused = false;
};

} // namespace

// Lives in the server's thread: the listening socket and every connection.
class PageServer::Worker : public QObject
{
public:
    explicit Worker(const PageServer* server) : m_server(server) {}

    quint16 listen()
    {
        auto* listener = new QTcpServer(this);
        if (!listener->listen(QHostAddress::LocalHost))
            return 0;
        const QByteArray host = "127.0.0.1:" + QByteArray::number(listener->serverPort());
        connect(listener, &QTcpServer::newConnection, this, [this, listener, host] {
            while (QTcpSocket* socket = listener->nextPendingConnection())
                new Exchange(socket, m_server, host, this);
        });
        return listener->serverPort();
    }

private:
    const PageServer* m_server;
};

PageServer::PageServer(QObject* parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("PageServer"));
}

PageServer::~PageServer()
{
    // The worker, its listener and its connections go in their own thread, while its
    // event loop still runs: a deletion left for after the loop would never come.
    if (m_worker)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool PageServer::start()
{
    if (m_port)
        return true;
    m_worker = new Worker(this);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        m_worker, [this, &port] { port = m_worker->listen(); }, Qt::BlockingQueuedConnection);
    m_port = port;
    return m_port != 0;
}

QUrl PageServer::addPage(const QString& path, const QByteArray& charset)
{
    const QFileInfo info(path);
    QString root = info.absoluteDir().canonicalPath();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString page = info.canonicalFilePath();
    QString token;
    {
        QMutexLocker lock(&m_mutex);
        token = m_tokens.value(path);
        if (token.isEmpty()) {
            quint32 random[4];
            QRandomGenerator::system()->fillRange(random);
            token = QString::fromLatin1(
                QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex());
            m_tokens.insert(path, token);
        }
        // A page whose folder cannot be resolved serves nothing.
        m_sites.insert(token, {page, page.isEmpty() ? QString() : root, charset});
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(QLatin1Char('/') + token + QLatin1Char('/') + info.fileName(), QUrl::DecodedMode);
    return url;
}

QString PageServer::tokenOf(const QUrl& url) const
{
    if (!m_port || url.scheme() != QLatin1String("http") ||
        url.host() != QLatin1String("127.0.0.1") || url.port() != m_port)
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    const int slash = path.indexOf(QLatin1Char('/'), 1);
    return slash > 1 ? path.mid(1, slash - 1) : QString();
}

std::optional<PageServer::Site> PageServer::site(const QString& token) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_sites.constFind(token);
    if (it == m_sites.constEnd() || it->root.isEmpty())
        return std::nullopt;
    return *it;
}

} // namespace Tagomat
