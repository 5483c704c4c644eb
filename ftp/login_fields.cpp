/*
 * Builds and reads the login controls that FTP windows share. listAccounts fills the account list
 * from the shared account table and leaves nothing selected. showAccount copies the chosen account
 * into the boxes; the password arrives later through a callback from the table. LoginFields::build
 * makes the widgets, and login() reads them back into an FtpLogin with the remembered certificate
 * added.
 */
#include "ftp/login_fields.h"

#include "core/ftp/ftp_texts.h"
#include "ftp/ftp_account_table.h"
#include "ftp/ftp_trust_questions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Tagomat {

void listAccounts(QComboBox* accounts)
{
    accounts->clear();
    accounts->addItems(FtpAccountTable::shared().load());
    // Selecting index -1 means no account is chosen until the user picks one.
    accounts->setCurrentIndex(-1);
}

void showAccount(int position, QComboBox* accounts, QLineEdit* server, QLineEdit* user,
                 QLineEdit* password)
{
    const FtpAccount account = FtpAccountTable::shared().account(position);
    server->setText(account.server);
    user->setText(account.user);
    // The box is emptied first, so the previous account's password is not shown while this one's
    // is still being read.
    password->clear();
    FtpAccountTable::shared().readPassword(position, password,
                                           [accounts, password, position](const QString& text) {
                                               // The password may arrive after the user has picked
                                               // another account. Comparing the current index drops
                                               // such a late password instead of showing it under
                                               // the wrong server.
                                               if (accounts->currentIndex() == position)
                                                   password->setText(text);
                                           });
}

QPushButton* LoginFields::build(QWidget* frame, QGridLayout* grid)
{
    auto* accountsButton = new QPushButton(QString::fromUtf8(FtpTexts::Accounts), frame);
    accountsButton->setObjectName(QStringLiteral("Command3"));
    accounts = new QComboBox(frame);
    accounts->setObjectName(QStringLiteral("cboAcount"));
    accounts->setAccessibleName(QStringLiteral("Účet"));
    // The account fills the boxes; they are not typed into.
    const auto lockedBox = [frame](const char* name, const char* label) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QLatin1String(name));
        box->setReadOnly(true);
        // The accessible name is the label text without its colon, e.g. "Server:" becomes
        // "Server".
        box->setAccessibleName(QString::fromUtf8(label).remove(QLatin1Char(':')).trimmed());
        return box;
    };
    server = lockedBox("txtServer", FtpTexts::ClientServerLabel);
    user = lockedBox("txtUser", FtpTexts::ClientUserLabel);
    password = lockedBox("txtPassword", FtpTexts::ClientPasswordLabel);
    password->setEchoMode(QLineEdit::Password);
    grid->addWidget(accountsButton, 0, 0);
    grid->addWidget(accounts, 0, 1);
    int row = 1;
    // Rows 1 to 3 each get a label whose buddy is its box; row 0 holds the accounts button and
    // list.
    for (auto [label, box] : {std::pair{FtpTexts::ClientServerLabel, server},
                              std::pair{FtpTexts::ClientUserLabel, user},
                              std::pair{FtpTexts::ClientPasswordLabel, password}}) {
        auto* l = new QLabel(QString::fromUtf8(label), frame);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row++, 1);
    }
    return accountsButton;
}

FtpLogin LoginFields::login() const
{
    FtpLogin login;
    // Only the server is trimmed; the user and password are taken exactly as shown.
    login.server = server->text().trimmed();
    login.user = user->text();
    login.password = password->text();
    // build does not create passive and proxy, so the window must set them before login() or
    // clear() is called.
    login.passive = passive->isChecked();
    login.proxy = proxy->text();
    return FtpTrust::withRememberedCertificate(login);
}

void LoginFields::clear()
{
    server->clear();
    user->clear();
    password->clear();
    proxy->clear();
}

} // namespace Tagomat
