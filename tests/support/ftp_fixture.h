#pragma once

// What the FTP tests share besides their servers: the test user's login and accounts on a
// server started on 127.0.0.1, the files a server serves, and passwords kept for the run
// when no keyring runs.

#include "core/ftp/ftp_accounts.h"
#include "ftp_servers.h"
#include "platform/ftp_session.h"
#include "platform/password_store.h"
#include "test_files.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>

namespace FtpFixture {

// "127.0.0.1:<port>", as a server box holds it.
inline QString address(int port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}
inline QString address(const TestServer& server)
{
    return address(server.port());
}

// The test user ("tester", "heslo") on the server at port, after prefix ("ftps://",
// "sftp://"), given up after 5 seconds without an answer.
inline Tagomat::FtpLogin login(int port, const QString& prefix = {})
{
    Tagomat::FtpLogin login;
    login.server = prefix + address(port);
    login.user = QStringLiteral("tester");
    login.password = QStringLiteral("heslo");
    login.connectTimeoutSeconds = 5;
    login.stallTimeoutSeconds = 5;
    return login;
}

// An account of the test user on a server (its password is not in the accounts file).
inline Tagomat::FtpAccount account(const QString& name, const TestServer& server)
{
    return Tagomat::FtpAccount{name, address(server), QStringLiteral("21"),
                               QStringLiteral("tester"), QString()};
}

// Chooses the account at position in a window's account list ("cboAcount") as the user
// does, and puts password into its password box.
inline void chooseAccount(QWidget* window, int position,
                          const QString& password = QStringLiteral("heslo"))
{
    auto* accounts = window->findChild<QComboBox*>(QStringLiteral("cboAcount"));
    accounts->setCurrentIndex(position);
    Q_EMIT accounts->activated(position);
    window->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
}

// The files a server serves: index.htm, a page with blanks and Czech letters in its name in
// a folder of the same kind, and the empty folders prazdny and nahrane.
inline void makeSite(const QString& root)
{
    TestFiles::write(root + QStringLiteral("/index.htm"), "<p>ahoj</p>\n");
    TestFiles::write(root + QStringLiteral("/Moje stránky/Žluťoučký kůň.htm"), "kun\n");
    QVERIFY(QDir(root).mkpath(QStringLiteral("prazdny")));
    QVERIFY(QDir(root).mkpath(QStringLiteral("nahrane")));
}

// Waits until the password store keeps passwords for the run only: no keyring runs for
// the test. The one notice that says so comes during the wait.
inline void waitForPasswordsOfRun(QObject* context)
{
    Tagomat::PasswordStore::instance().read(QStringLiteral("-"), context, [](const QString&) {});
    QTRY_VERIFY(Tagomat::PasswordStore::instance().sessionOnly());
}

} // namespace FtpFixture
