#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QString>

namespace Tagomat {

// Passwords in the desktop keyring (Secret Service, through QtKeychain), keyed by a name
// (an FTP account's). Where no keyring can be reached the user is told once and the
// passwords are kept in memory for this run alone. Every answer comes on the GUI thread.
class PasswordStore : public QObject
{
    Q_OBJECT

public:
    static PasswordStore& instance();

    // The password stored under key ("" when none), to done while context lives.
    void read(const QString& key, QObject* context, std::function<void(const QString&)> done);
    // Stores a password (an empty one removes the entry); done hears whether the keyring
    // took it (false: kept for this run only).
    void write(const QString& key, const QString& password,
               std::function<void(bool stored)> done = {});
    void remove(const QString& key);

    // True once the keyring could not be reached.
    bool sessionOnly() const { return m_sessionOnly; }

    // The keyring's service name under which the entries are kept.
    static QString service();

    // Forgets what it remembers of this run (tests: a later read asks the keyring again).
    void forgetForTests();

private:
    PasswordStore() = default;
    void keyringUnavailable(const QString& reason);

    QHash<QString, QString> m_known; // this run's passwords, read or written
    bool m_sessionOnly = false;
    bool m_told = false;
};

} // namespace Tagomat
