#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// A program of another user (uid and gid 65534) listening on a local socket, as a
// stranger on the same machine would: it answers "ok" to whatever comes and tells the
// test whether anything reached it. Only root can start one.
class StrangerListener
{
public:
    // folders: made by the stranger (mode 0777) before it listens, where missing.
    // bindAsRoot: the socket file is made before the user changes (a folder only root may
    // write into), the listening happens as the stranger, whose credentials it carries.
    bool start(const QString& socketPath, const QStringList& folders = {}, bool bindAsRoot = false)
    {
        if (::geteuid() != 0 || ::pipe2(m_pipe, O_CLOEXEC) != 0)
            return false;
        QList<QByteArray> made;
        for (const QString& folder : folders)
            made << QFile::encodeName(folder);
        const QByteArray path = QFile::encodeName(socketPath);
        m_pid = ::fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0)
            serve(path, made, bindAsRoot);
        ::close(m_pipe[1]);
        m_pipe[1] = -1;
        pollfd ready = {m_pipe[0], POLLIN, 0};
        char mark = 0;
        return ::poll(&ready, 1, 5000) == 1 && ::read(m_pipe[0], &mark, 1) == 1 && mark == 'R';
    }

    // True when any byte of a request reached the stranger.
    bool received()
    {
        char marks[64];
        ::fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
        const ssize_t n = ::read(m_pipe[0], marks, sizeof(marks));
        m_received = m_received || (n > 0 && std::memchr(marks, 'D', size_t(n)));
        return m_received;
    }

    ~StrangerListener()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (const int fd : m_pipe)
            if (fd >= 0)
                ::close(fd);
    }

private:
    [[noreturn]] void serve(const QByteArray& path, const QList<QByteArray>& folders,
                            bool bindAsRoot)
    {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        auto bindIt = [&] {
            ::unlink(path.constData());
            return ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) ==
                       0 &&
                   ::chmod(path.constData(), 0777) == 0;
        };
        if (bindAsRoot && !bindIt())
            ::_exit(1);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(1);
        for (const QByteArray& folder : folders) {
            ::mkdir(folder.constData(), 0777);
            ::chmod(folder.constData(), 0777);
        }
        if ((!bindAsRoot && !bindIt()) || ::listen(listener, 8) != 0)
            ::_exit(1);
        [[maybe_unused]] ssize_t w = ::write(m_pipe[1], "R", 1);
        for (;;) {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            char buffer[4096];
            if (::read(client, buffer, sizeof(buffer)) > 0)
                w = ::write(m_pipe[1], "D", 1);
            w = ::write(client, "ok\n", 3);
            ::close(client);
        }
    }

    pid_t m_pid = -1;
    int m_pipe[2] = {-1, -1};
    bool m_received = false;
};
