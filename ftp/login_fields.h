#pragma once

#include "platform/ftp_session.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Tagomat {

// The account list of a window, read again from the accounts file, with no account chosen.
void listAccounts(QComboBox* accounts);

// Shows the account at a position in the boxes: its server and user at once, its password
// once the keyring has given it, unless another account has been chosen by then.
void showAccount(int position, QComboBox* accounts, QLineEdit* server, QLineEdit* user,
                 QLineEdit* password);

// The login of a window that connects to a server (the FTP client, editing on the server):
// the account list, the server, user and password boxes the account fills, passive mode
// and the proxy.
struct LoginFields
{
    QComboBox* accounts = nullptr;
    QLineEdit* server = nullptr;
    QLineEdit* user = nullptr;
    QLineEdit* password = nullptr;
    QCheckBox* passive = nullptr;
    QLineEdit* proxy = nullptr;

    // Makes the accounts button ("Command3", returned), the account list and the three
    // locked boxes with their labels in rows 0 to 3 of grid, all in frame. Passive mode and
    // the proxy are the window's to make.
    QPushButton* build(QWidget* frame, QGridLayout* grid);

    void listAccounts() { Tagomat::listAccounts(accounts); }
    void showAccount(int position)
    {
        Tagomat::showAccount(position, accounts, server, user, password);
    }
    // The login the boxes give, with the certificate remembered for its server.
    FtpLogin login() const;
    // Empties the server, user, password and proxy boxes.
    void clear();
};

} // namespace Tagomat
