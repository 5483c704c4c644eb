/*
 * A real TCP server for the link-check tests. The constructor listens at once, and connections are
 * handled inside the event loop. Each connection's bytes pile up in its own buffer until the blank
 * line that ends the headers arrives. Only then is the request line recorded and answered, so a
 * request that comes in several pieces is still read once.
 */
#pragma once

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A small HTTP server on 127.0.0.1 for the link checks, answering by path: "/ok" 200,
// "/missing" 404, "/moved" 301 to "/ok", "/nohead" 405 to HEAD and 200 to GET, "/broken"
// 500; "/silent…" takes the request and never answers. It keeps every request as
// "<method> <path>".
class HttpTestServer : public QTcpServer
{
public:
    HttpTestServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection, not just one, because a single newConnection signal
            // can stand for several.
            while (QTcpSocket* socket = nextPendingConnection()) {
                // With the server as parent, the sockets are deleted together with it, including
                // those left open by "/silent".
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
        listen(QHostAddress::LocalHost);
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    QStringList requests;

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // If the headers are not complete yet, the bytes wait in the buffer for the next
        // readyRead. Any request body is never read.
        if (!buffer.contains("\r\n\r\n"))
            return;
        // For "HEAD /ok HTTP/1.1" the split gives "HEAD" and "/ok". value() returns an empty array
        // when a part is missing, so a malformed line is still recorded.
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.clear();
        const QByteArray method = first.value(0);
        const QByteArray path = first.value(1);
        requests << QString::fromLatin1(method + ' ' + path);
        QByteArray status = "404 Not Found";
        QByteArray headers;
        // The request is already recorded, but the socket stays open without an answer. This lets
        // the check window stop a check in the middle.
        if (path.startsWith("/silent"))
            return;
        if (path == "/ok") {
            status = "200 OK";
        } else if (path == "/moved") {
            status = "301 Moved Permanently";
            headers = "Location: " + url(QStringLiteral("/ok")).toLatin1() + "\r\n";
        } else if (path == "/nohead") {
            status = method == "HEAD" ? "405 Method Not Allowed" : "200 OK";
        } else if (path == "/broken") {
            status = "500 Internal Server Error";
        }
        const QByteArray body = "<html><body>answer</body></html>";
        QByteArray answer =
            "HTTP/1.1 " + status + "\r\n" + headers +
            "Content-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n";
        // A HEAD answer keeps the body's Content-Length but sends no body.
        if (method != "HEAD")
            answer += body;
        socket->write(answer);
        // The socket is closed only after the answer has been written, which matches the
        // Connection: close header.
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket*, QByteArray> m_buffers;
};
