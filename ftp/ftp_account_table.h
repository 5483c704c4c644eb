#pragma once

#include "core/ftp/ftp_accounts.h"

#include <functional>

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Tagomat {

// The account table the FTP windows share (the client, the account window, editing on
// the server): the accounts file of the program folder, with each password in the
// desktop keyring under its account's name.
class FtpAccountTable
{
public:
    static FtpAccountTable& shared();

    // Reads the accounts file into the table, replacing what it held, and returns the
    // account names in order (each window's account list). Passwords found in the file
    // are given to the keyring; each leaves the file once the keyring has stored it. Where
    // the keyring is missing or refuses, the file keeps it and the table holds it.
    QStringList load();
    // Writes the table to the file (no password in it, but those the keyring has not yet
    // taken from an older file) and the passwords edited since the last load or save to
    // the keyring.
    bool save();

    const QList<FtpAccount>& accounts() const { return m_accounts; }
    int count() const { return int(m_accounts.size()); }
    // The account at a position; a position outside the table gives an empty one.
    FtpAccount account(int position) const { return m_accounts.value(position); }

    // A new account with the name only (port "21") at the end; returns its position.
    int append(const QString& name);
    // Takes an account out; the later ones move up. Its keyring entry goes at save.
    void removeAt(int position);
    // Edits of a field of the account at a position (nothing outside the table).
    void setServer(int position, const QString& server);
    void setPort(int position, const QString& port);
    void setUser(int position, const QString& user);
    void setPassword(int position, const QString& password);

    // The password of the account at a position: the one typed in this run, else the
    // keyring's; done is called on the GUI thread while context lives.
    void readPassword(int position, QObject* context, std::function<void(const QString&)> done);

private:
    FtpAccountTable() = default;
    // Gives a password to the keyring; once it is stored, it leaves the file.
    void movePassword(const QString& name, const QString& password);
    void passwordStored(const QString& name, const QString& password);

    QList<FtpAccount> m_accounts;
    QSet<QString> m_editedPasswords; // account names
    QSet<QString> m_removed;         // account names whose keyring entry goes at save
    QSet<QString> m_passwordsInFile; // account names whose password the keyring has not taken
};

} // namespace Tagomat
