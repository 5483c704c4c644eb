#include "shell/instance_channel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace Tagomat {

namespace {

// The request ends with an empty line; the answer is one line "ok".
constexpr qint64 MaxRequestBytes = 1024 * 1024;

QString displayName()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    QString name;
    for (const QChar c : display)
        name += c.isLetterOrNumber() ? c : QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("none") : name;
}

} // namespace

InstanceChannel::InstanceChannel(QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    // Only the same user may hand files over.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->bytesAvailable() > MaxRequestBytes) {
                    socket->abort();
                    return;
                }
                const QByteArray data = socket->peek(socket->bytesAvailable());
                if (!data.endsWith("\n\n") && data != "\n")
                    return;
                socket->readAll();
                QStringList files;
                for (const QByteArray& line : data.split('\n'))
                    if (!line.isEmpty())
                        files << QString::fromUtf8(line);
                socket->write("ok\n");
                socket->flush();
                Q_EMIT filesRequested(files);
            });
        }
    });
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/tagomat-") + displayName() + QStringLiteral(".socket");
}

bool InstanceChannel::handOver(const QStringList& files, const QString& path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray request;
    for (const QString& file : files)
        request += file.toUtf8() + '\n';
    request += '\n';
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    return socket.readLine() == "ok\n";
}

bool InstanceChannel::listen(const QString& path)
{
    if (m_server->listen(path))
        return true;
    // A socket nobody answers on is left by a program that ended badly: take it over.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

} // namespace Tagomat
