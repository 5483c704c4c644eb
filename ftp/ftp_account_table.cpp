#include "ftp/ftp_account_table.h"

#include "platform/password_store.h"

namespace Tagomat {

FtpAccountTable& FtpAccountTable::shared()
{
    static FtpAccountTable table;
    return table;
}

QStringList FtpAccountTable::load()
{
    const QString path = FtpAccountsFile::path();
    FtpAccountsFile::Reading reading = FtpAccountsFile::read(path);
    m_accounts = reading.accounts;
    m_editedPasswords.clear();
    m_removed.clear();
    m_passwordsInFile.clear();
    // A password in the clear goes to the keyring, and out of the file only when the
    // keyring has it: a missing, locked or refusing keyring would otherwise lose it.
    // Meanwhile the table holds it, so it serves this run.
    for (const FtpAccount& account : std::as_const(m_accounts)) {
        if (!account.password.isEmpty()) {
            m_passwordsInFile.insert(account.name);
            movePassword(account.name, account.password);
        }
    }
    QStringList names;
    for (const FtpAccount& account : std::as_const(m_accounts))
        names << account.name;
    return names;
}

bool FtpAccountTable::save()
{
    for (const QString& name : std::as_const(m_removed))
        PasswordStore::instance().remove(name);
    for (const FtpAccount& account : std::as_const(m_accounts)) {
        if (!m_editedPasswords.contains(account.name))
            continue;
        // A password still kept in the file stays there, as edited, until the keyring
        // has the new one.
        if (m_passwordsInFile.contains(account.name))
            movePassword(account.name, account.password);
        else
            PasswordStore::instance().write(account.name, account.password);
    }
    m_removed.clear();
    m_editedPasswords.clear();
    return FtpAccountsFile::write(FtpAccountsFile::path(), m_accounts, m_passwordsInFile);
}

void FtpAccountTable::movePassword(const QString& name, const QString& password)
{
    PasswordStore::instance().write(name, password, [name, password](bool stored) {
        if (stored)
            shared().passwordStored(name, password);
    });
}

void FtpAccountTable::passwordStored(const QString& name, const QString& password)
{
    // The table no longer keeps it in the file, unless it was edited since.
    bool edited = false;
    for (const FtpAccount& account : std::as_const(m_accounts))
        edited = edited || (account.name == name && account.password != password);
    if (!edited)
        m_passwordsInFile.remove(name);
    // The file as it is now (saved meanwhile, perhaps), without that password.
    const QString path = FtpAccountsFile::path();
    FtpAccountsFile::Reading reading = FtpAccountsFile::read(path);
    bool changed = false;
    QSet<QString> kept;
    for (FtpAccount& account : reading.accounts) {
        if (account.name == name && account.password == password) {
            account.password.clear();
            changed = true;
        } else if (!account.password.isEmpty()) {
            kept.insert(account.name);
        }
    }
    if (changed)
        FtpAccountsFile::write(path, reading.accounts, kept);
}

int FtpAccountTable::append(const QString& name)
{
    FtpAccount account;
    account.name = name;
    m_accounts.append(account);
    m_removed.remove(name);
    return count() - 1;
}

void FtpAccountTable::removeAt(int position)
{
    if (position < 0 || position >= count())
        return;
    const QString name = m_accounts.takeAt(position).name;
    m_editedPasswords.remove(name);
    // Another account of the same name keeps the entry.
    bool shared = false;
    for (const FtpAccount& account : std::as_const(m_accounts))
        shared = shared || account.name == name;
    if (!shared) {
        m_removed.insert(name);
        m_passwordsInFile.remove(name);
    }
}

void FtpAccountTable::setServer(int position, const QString& server)
{
    if (position >= 0 && position < count())
        m_accounts[position].server = server;
}

void FtpAccountTable::setPort(int position, const QString& port)
{
    if (position >= 0 && position < count())
        m_accounts[position].port = port;
}

void FtpAccountTable::setUser(int position, const QString& user)
{
    if (position >= 0 && position < count())
        m_accounts[position].user = user;
}

void FtpAccountTable::setPassword(int position, const QString& password)
{
    if (position < 0 || position >= count())
        return;
    m_accounts[position].password = password;
    m_editedPasswords.insert(m_accounts[position].name);
}

void FtpAccountTable::readPassword(int position, QObject* context,
                                   std::function<void(const QString&)> done)
{
    if (position < 0 || position >= count())
        return;
    const FtpAccount& account = m_accounts[position];
    if (m_editedPasswords.contains(account.name) || !account.password.isEmpty()) {
        const QString password = account.password;
        QMetaObject::invokeMethod(
            context, [done, password] { done(password); }, Qt::QueuedConnection);
        return;
    }
    PasswordStore::instance().read(account.name, context, std::move(done));
}

} // namespace Tagomat
