#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace Tagomat {

// One running program per user and display: the first program listens on a local
// socket in the user's runtime folder; a later start hands its files over that
// socket and ends. A socket left by a program that crashed is taken over.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit InstanceChannel(QObject* parent = nullptr);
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
    QLocalServer* m_server;
};

} // namespace Tagomat
