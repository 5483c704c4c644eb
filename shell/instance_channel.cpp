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
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

namespace Tagomat {

namespace {

// The request is each path as "<length in bytes>:<bytes>," (so that any name, one with
// a newline too, comes whole) and a newline at the end; the answer is "ok".
constexpr qsizetype MaxRequestBytes = 1024 * 1024;
const QByteArray Answer = "ok\n";
// A connection that has not brought a whole request by then is closed.
constexpr int IdleConnectionMs = 2000;

QByteArray encodeRequest(const QStringList& files)
{
    QByteArray request;
    for (const QString& file : files) {
        const QByteArray bytes = QFile::encodeName(file);
        request += QByteArray::number(bytes.size()) + ':' + bytes + ',';
    }
    return request + '\n';
}

enum class Parsed
{
    Whole,
    Incomplete,
    Broken
};

Parsed decodeRequest(const QByteArray& request, QStringList* files)
{
    files->clear();
    qsizetype at = 0;
    for (;;) {
        if (at >= request.size())
            return Parsed::Incomplete;
        if (request.at(at) == '\n')
            return at + 1 == request.size() ? Parsed::Whole : Parsed::Broken;
        // The length: one to ten digits.
        qsizetype colon = at;
        while (colon < request.size() && colon - at <= 10 && request.at(colon) >= '0' &&
               request.at(colon) <= '9')
            ++colon;
        if (colon == request.size())
            return colon - at > 10 ? Parsed::Broken : Parsed::Incomplete;
        if (colon == at || colon - at > 10 || request.at(colon) != ':')
            return Parsed::Broken;
        const qsizetype length = request.mid(at, colon - at).toLongLong();
        if (length <= 0)
            return Parsed::Broken;
        if (colon + 1 + length >= request.size())
            return Parsed::Incomplete;
        if (request.at(colon + 1 + length) != ',')
            return Parsed::Broken;
        *files << QFile::decodeName(request.mid(colon + 1, length));
        at = colon + 1 + length + 1;
    }
}

// A folder fit to hold the socket: a real folder (no link) of this user that no one else
// may write into. A socket in any other folder may be another user's.
bool privateFolder(const QByteArray& folder)
{
    struct stat st = {};
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool inPrivateFolder(const QString& path)
{
    const QByteArray local = QFile::encodeName(QFileInfo(path).absolutePath());
    return privateFolder(local);
}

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

// The peer runs (or, for a listening program, listened) as this user.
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
    // The user's runtime folder; without one, a folder of this user's own in the
    // temporary folder, made for this user alone. A shared folder is never used: when
    // neither is this user's alone, there is no channel.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !privateFolder(QFile::encodeName(folder))) {
        folder = QDir::tempPath() + QStringLiteral("/tagomat-") + QString::number(::getuid());
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
        if (!privateFolder(QFile::encodeName(folder)))
            return {};
    }
    return folder + QStringLiteral("/tagomat-") + displayName() + QStringLiteral(".socket");
}

bool InstanceChannel::handOver(const QStringList& files, const QString& path, int timeoutMs)
{
    sockaddr_un address;
    if (!socketAddress(path, &address) || !inPrivateFolder(path))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Socket socket(newSocket());
    // Only a program of this same user gets the files.
    if (socket.fd < 0 || !connectBefore(socket.fd, address, deadline) || !sameUser(socket.fd))
        return false;
    const QByteArray request = encodeRequest(files);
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
    if (m_listener >= 0 || !socketAddress(path, &address) || !inPrivateFolder(path))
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
        // A connection that brings no whole request soon is closed: nobody holds the
        // program's socket busy.
        QTimer::singleShot(IdleConnectionMs, notifier, [notifier] {
            if (!notifier->isEnabled())
                return;
            notifier->setEnabled(false);
            notifier->deleteLater();
            ::close(int(notifier->socket()));
        });
    }
}

void InstanceChannel::readRequest(int socket, QSocketNotifier* notifier, QByteArray* request)
{
    // The notifier goes with the socket, and with it the timer that would close it.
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
    QStringList files;
    const Parsed parsed = decodeRequest(*request, &files);
    if (parsed == Parsed::Incomplete)
        return;
    if (parsed == Parsed::Broken)
        return finish();
    [[maybe_unused]] const ssize_t sent =
        ::send(socket, Answer.constData(), size_t(Answer.size()), MSG_NOSIGNAL);
    finish();
    Q_EMIT filesRequested(files);
}

} // namespace Tagomat
