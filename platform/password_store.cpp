#include "platform/password_store.h"

#include "platform/messages.h"

#include <QPointer>
#include <qt6keychain/keychain.h>

namespace Tagomat {

namespace {

bool isUnreachable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::OtherError || error == QKeychain::AccessDenied ||
           error == QKeychain::AccessDeniedByUser;
}

} // namespace

PasswordStore& PasswordStore::instance()
{
    static PasswordStore store;
    return store;
}

QString PasswordStore::service()
{
    return QStringLiteral("Tagomat FTP");
}

void PasswordStore::read(const QString& key, QObject* context,
                         std::function<void(const QString&)> done)
{
    QPointer<QObject> guard = context;
    if (m_known.contains(key) || m_sessionOnly) {
        const QString password = m_known.value(key);
        QMetaObject::invokeMethod(
            this,
            [guard, done, password] {
                if (guard)
                    done(password);
            },
            Qt::QueuedConnection);
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(service(), this);
    job->setKey(key);
    job->setAutoDelete(true);
    connect(job, &QKeychain::Job::finished, this, [this, job, key, guard, done] {
        QString password;
        if (job->error() == QKeychain::NoError) {
            password = job->textData();
            m_known.insert(key, password);
        } else if (isUnreachable(job->error())) {
            keyringUnavailable(job->errorString());
        }
        if (guard)
            done(password);
    });
    job->start();
}

void PasswordStore::write(const QString& key, const QString& password,
                          std::function<void(bool stored)> done)
{
    m_known.insert(key, password);
    if (m_sessionOnly) {
        if (done)
            done(false);
        return;
    }
    QKeychain::Job* job = nullptr;
    if (password.isEmpty()) {
        auto* remove = new QKeychain::DeletePasswordJob(service(), this);
        remove->setKey(key);
        job = remove;
    } else {
        auto* store = new QKeychain::WritePasswordJob(service(), this);
        store->setKey(key);
        store->setTextData(password);
        job = store;
    }
    job->setAutoDelete(true);
    connect(job, &QKeychain::Job::finished, this, [this, job, done] {
        const bool stored =
            job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        if (!stored && isUnreachable(job->error()))
            keyringUnavailable(job->errorString());
        if (done)
            done(stored);
    });
    job->start();
}

void PasswordStore::remove(const QString& key)
{
    write(key, QString());
    m_known.remove(key);
}

void PasswordStore::forgetForTests()
{
    m_known.clear();
    m_sessionOnly = false;
    m_told = false;
}

void PasswordStore::keyringUnavailable(const QString& reason)
{
    m_sessionOnly = true;
    if (m_told)
        return;
    m_told = true;
    Messages::notice(nullptr, QStringLiteral("Úložiště hesel (klíčenka) není dostupné: %1\r\n"
                                             "Hesla si program pamatuje jen do svého ukončení.")
                                  .arg(reason));
}

} // namespace Tagomat
