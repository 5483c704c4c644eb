#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace Tagomat {

// One running program per user and display: the first program listens on a local
// socket in the user's runtime folder (or, without one, in a folder of the user's own
// in the temporary folder); a later start hands its files over that socket and ends.
// A socket left by a program that crashed is taken over. Files go only to a program of
// the same user (checked from the socket's credentials), and only through a socket in a
// folder of this user that nobody else may write into; otherwise there is no channel
// and each start runs on its own. Names travel whole, whatever bytes they hold.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit InstanceChannel(QObject* parent = nullptr);
    // Stops listening and removes the socket this program made.
    ~InstanceChannel() override;

    // The socket's path for this user and display; empty when no folder is this
    // user's alone.
    static QString socketPath();

    // Hands the files (absolute paths, possibly none) to a running program of this user;
    // true when one took them. Waits at most timeoutMs for it to answer. False, with
    // nothing sent, when the socket's folder may be written by others or the program
    // listening runs as another user.
    static bool handOver(const QStringList& files, const QString& path = socketPath(),
                         int timeoutMs = 3000);

    // Starts listening; false when another program listens already.
    bool listen(const QString& path = socketPath());

Q_SIGNALS:
    // A later start asked to open these files (none: just come to the front).
    void filesRequested(const QStringList& files);

private:
    void acceptConnections();
    void readRequest(int socket, QSocketNotifier* notifier, QByteArray* request);

    int m_listener = -1;
    QString m_path;
    // The socket file this program made, to remove it and nothing else at the end.
    quint64 m_device = 0;
    quint64 m_inode = 0;
};

} // namespace Tagomat
