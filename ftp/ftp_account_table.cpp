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
    if (reading.hadPasswords) {
        // A password in the clear goes to the keyring, and out of the file.
        for (FtpAccount& account : m_accounts) {
            if (account.password.isEmpty())
                continue;
            PasswordStore::instance().write(account.name, account.password);
            account.password.clear();
        }
        FtpAccountsFile::write(path, m_accounts);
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
    for (const FtpAccount& account : std::as_const(m_accounts))
        if (m_editedPasswords.contains(account.name))
            PasswordStore::instance().write(account.name, account.password);
    m_removed.clear();
    m_editedPasswords.clear();
    return FtpAccountsFile::write(FtpAccountsFile::path(), m_accounts);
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
    if (!shared)
        m_removed.insert(name);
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
