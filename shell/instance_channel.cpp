#include "shell/instance_channel.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

namespace Tagomat {

namespace {

// The request is one path per line and ends with an empty line; the answer is "ok".
constexpr qsizetype MaxRequestBytes = 1024 * 1024;
const QByteArray Answer = "ok\n";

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

// The address of a socket file; false when the path does not fit.
bool socketAddress(const QString& path, sockaddr_un* address)
{
    const QByteArray local = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (local.isEmpty() || local.size() >= qsizetype(sizeof(address->sun_path)))
        return false;
    std::memcpy(address->sun_path, local.constData(), size_t(local.size()));
    return true;
}

// A socket that closes itself.
struct Socket
{
    int fd = -1;
    explicit Socket(int f) : fd(f) {}
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int release() { return std::exchange(fd, -1); }
};

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Waits for the socket to become ready for events; false after the time left.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd p = {fd, events, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Connects the socket, waiting at most until the deadline; false when nobody answers.
bool connectBefore(int fd, const sockaddr_un& address,
                   std::chrono::steady_clock::time_point deadline)
{
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return true;
    if ((errno != EINPROGRESS && errno != EAGAIN) || !waitFor(fd, POLLOUT, deadline))
        return false;
    int error = 0;
    socklen_t size = sizeof(error);
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// True when a program answers on the socket.
bool someoneListens(const sockaddr_un& address)
{
    Socket probe(newSocket());
    return probe.fd >= 0 &&
           connectBefore(probe.fd, address,
                         std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
}

// The peer runs as this user.
bool sameUser(int socket)
{
    ucred peer = {};
    socklen_t size = sizeof(peer);
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent) {}

InstanceChannel::~InstanceChannel()
{
    if (m_listener < 0)
        return;
    ::close(m_listener);
    // Only the socket this program made, and only while it is still that one.
    const QByteArray local = QFile::encodeName(m_path);
    struct stat now = {};
    if (::lstat(local.constData(), &now) == 0 && now.st_dev == m_device && now.st_ino == m_inode)
        ::unlink(local.constData());
}

QString InstanceChannel::socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/tagomat-") + displayName() + QStringLiteral(".socket");
}

bool InstanceChannel::handOver(const QStringList& files, const QString& path, int timeoutMs)
{
    sockaddr_un address;
    if (!socketAddress(path, &address))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Socket socket(newSocket());
    if (socket.fd < 0 || !connectBefore(socket.fd, address, deadline))
        return false;
    QByteArray request;
    for (const QString& file : files)
        request += file.toUtf8() + '\n';
    request += '\n';
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t n = ::send(socket.fd, request.constData() + sent,
                                 size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        else if (!waitFor(socket.fd, POLLOUT, deadline))
            return false;
    }
    QByteArray answer;
    while (!answer.contains('\n')) {
        char buffer[16];
        const ssize_t n = ::recv(socket.fd, buffer, sizeof(buffer), 0);
        if (n > 0)
            answer.append(buffer, n);
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            return false;
        else if (!waitFor(socket.fd, POLLIN, deadline))
            return false;
    }
    return answer == Answer;
}

bool InstanceChannel::listen(const QString& path)
{
    sockaddr_un address;
    if (m_listener >= 0 || !socketAddress(path, &address))
        return false;
    Socket listener(newSocket());
    if (listener.fd < 0)
        return false;
    // The socket file is made for this user only.
    const mode_t mask = ::umask(0077);
    int bound = ::bind(listener.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    if (bound != 0 && errno == EADDRINUSE && !someoneListens(address)) {
        // A socket nobody answers on is left by a program that ended badly: take it over.
        ::unlink(address.sun_path);
        bound = ::bind(listener.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }
    ::umask(mask);
    struct stat made = {};
    if (bound != 0 || ::listen(listener.fd, 8) != 0 || ::lstat(address.sun_path, &made) != 0)
        return false;
    m_listener = listener.release();
    m_path = path;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    auto* notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InstanceChannel::acceptConnections);
    return true;
}

void InstanceChannel::acceptConnections()
{
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0)
            return;
        if (!sameUser(socket)) {
            ::close(socket);
            continue;
        }
        auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        auto request = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this, [this, socket, notifier, request] {
            readRequest(socket, notifier, request.get());
        });
    }
}

void InstanceChannel::readRequest(int socket, QSocketNotifier* notifier, QByteArray* request)
{
    auto finish = [socket, notifier] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(socket);
    };
    for (;;) {
        char buffer[4096];
        const ssize_t n = ::recv(socket, buffer, sizeof(buffer), 0);
        if (n > 0) {
            request->append(buffer, n);
            if (request->size() > MaxRequestBytes)
                return finish();
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            break;
        // The other side went away before its request was whole.
        return finish();
    }
    if (!request->endsWith("\n\n") && *request != "\n")
        return;
    QStringList files;
    for (const QByteArray& line : request->split('\n'))
        if (!line.isEmpty())
            files << QString::fromUtf8(line);
    [[maybe_unused]] const ssize_t sent =
        ::send(socket, Answer.constData(), size_t(Answer.size()), MSG_NOSIGNAL);
    finish();
    Q_EMIT filesRequested(files);
}

} // namespace Tagomat
