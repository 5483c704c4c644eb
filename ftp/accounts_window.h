#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace Tagomat {

// The account window (frmSetup): creates, edits and deletes the accounts of the shared
// account table and writes the accounts file ("&Ok", "&Smazat"); "&Zavřít" writes nothing.
class AccountsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AccountsWindow(QWidget* parent = nullptr);

    QComboBox* accountList() const { return m_accounts; }

Q_SIGNALS:
    // "&Ok" wrote the file: the windows that list the accounts read them again.
    void accountsSaved();

private:
    void choose(int position);
    void newAccount();
    void deleteAccount();
    void saveAndClose();

    QComboBox* m_accounts;
    QLineEdit* m_server;
    QLabel* m_portLabel;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_ok;
    QPushButton* m_close;
};

} // namespace Tagomat
