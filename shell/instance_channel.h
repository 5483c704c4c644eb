#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace Tagomat {

// One running program per user and display: the first program listens on a local
// socket in the user's runtime folder; a later start hands its files over that
// socket and ends. A socket left by a program that crashed is taken over. Only a
// program of the same user may hand files over.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit InstanceChannel(QObject* parent = nullptr);
    // Stops listening and removes the socket this program made.
    ~InstanceChannel() override;

    // The socket's path for this user and display.
    static QString socketPath();

    // Hands the files (absolute paths, possibly none) to a running program; true when
    // one took them. Waits at most timeoutMs for it to answer.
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
