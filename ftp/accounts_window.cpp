/*
 * Builds the account dialog and ties its boxes to the shared FtpAccountTable. Choosing an account
 * fills the boxes, each keystroke writes that field into the table at the list's current position,
 * and the buttons add, delete or save. The edit handlers pass the combo index straight to the
 * table setters, so the list's positions must match the table's; new and deleted accounts are
 * therefore changed in both at the same position. Only Delete and Ok write the file, and closing
 * leaves any edits in the shared table in memory, where a later save writes them.
 */
#include "ftp/accounts_window.h"

#include "core/ftp/ftp_texts.h"
#include "ftp/ftp_account_table.h"
#include "ftp/login_fields.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

QString text(const char* t)
{
    return QString::fromUtf8(t);
}

// Drops the '&' mnemonic markers so a caption can serve as an accessible name; for example
// "&Server:" becomes "Server:", and the caller strips the colon.
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

AccountsWindow::AccountsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(text(FtpTexts::SetupCaption));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);

    m_accounts = new QComboBox(this);
    m_accounts->setObjectName(QStringLiteral("cboAcount"));
    m_accounts->setEditable(false);
    m_accounts->setMinimumWidth(200);
    m_server = new QLineEdit(this);
    m_server->setObjectName(QStringLiteral("txtURL"));
    m_portLabel = new QLabel(text(FtpTexts::PortLabel), this);
    m_port = new QLineEdit(this);
    m_port->setObjectName(QStringLiteral("txtPort"));
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("txtName"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPass"));
    m_password->setEchoMode(QLineEdit::Password);
    // A "|" would break the account's line in the file.
    auto* noBar =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), this);
    // One validator, owned by the dialog, serves all three boxes.
    m_server->setValidator(noBar);
    m_port->setValidator(noBar);
    m_user->setValidator(noBar);

    auto* form = new QFormLayout;
    // Adds a labelled row: the label's buddy lets its mnemonic focus the field, and the field's
    // accessible name is the caption without '&', ':' or outer spaces.
    const auto addRow = [this, form](const char* label, QWidget* field) {
        auto* l = new QLabel(text(label), this);
        l->setBuddy(field);
        field->setAccessibleName(plain(text(label)).remove(QLatin1Char(':')).trimmed());
        form->addRow(l, field);
    };
    addRow(FtpTexts::AccountLabel, m_accounts);
    addRow(FtpTexts::ServerLabel, m_server);
    // The port row is added by hand so its label stays in m_portLabel, which is hidden below
    // together with the field.
    form->addRow(m_portLabel, m_port);
    m_port->setAccessibleName(plain(text(FtpTexts::PortLabel)).remove(QLatin1Char(':')));
    addRow(FtpTexts::UserLabel, m_user);
    addRow(FtpTexts::PasswordLabel, m_password);
    // The port is kept in the file but not shown: a port goes into the server box
    // ("name:port").
    m_portLabel->hide();
    m_port->hide();

    m_new = new QPushButton(text(FtpTexts::NewAccount), this);
    m_new->setObjectName(QStringLiteral("Command1"));
    m_delete = new QPushButton(text(FtpTexts::Delete), this);
    m_delete->setObjectName(QStringLiteral("cmdDelete"));
    m_ok = new QPushButton(text(FtpTexts::Ok), this);
    m_ok->setObjectName(QStringLiteral("cmdClose"));
    m_ok->setDefault(true);
    m_close = new QPushButton(text(FtpTexts::CloseSetup), this);
    m_close->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only for a choice made by the user, not for setCurrentIndex, so code that
    // changes the current item calls choose itself.
    connect(m_accounts, &QComboBox::activated, this, &AccountsWindow::choose);
    // Every edit goes at once into the chosen account of the table (not to the file).
    connect(m_server, &QLineEdit::textEdited, this, [this](const QString& t) {
        // With no account chosen the index is -1, which the table's setters ignore, so typing then
        // changes nothing in the table.
        FtpAccountTable::shared().setServer(m_accounts->currentIndex(), t);
    });
    connect(m_port, &QLineEdit::textEdited, this, [this](const QString& t) {
        FtpAccountTable::shared().setPort(m_accounts->currentIndex(), t);
    });
    connect(m_user, &QLineEdit::textEdited, this, [this](const QString& t) {
        FtpAccountTable::shared().setUser(m_accounts->currentIndex(), t);
    });
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString& t) {
        FtpAccountTable::shared().setPassword(m_accounts->currentIndex(), t);
    });
    connect(m_new, &QPushButton::clicked, this, &AccountsWindow::newAccount);
    connect(m_delete, &QPushButton::clicked, this, &AccountsWindow::deleteAccount);
    connect(m_ok, &QPushButton::clicked, this, &AccountsWindow::saveAndClose);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // Opening reads the file; no account is chosen.
    listAccounts(m_accounts);
}

// showAccount fills server, user and password; the hidden port box is set here from the table, and
// a position outside the table gives an empty account and so an empty port.
void AccountsWindow::choose(int position)
{
    showAccount(position, m_accounts, m_server, m_user, m_password);
    m_port->setText(FtpAccountTable::shared().account(position).port);
}

void AccountsWindow::newAccount()
{
    const QString name = QInputDialog::getText(this, text(FtpTexts::NewAccountTitle),
                                               text(FtpTexts::NewAccountPrompt));
    if (name.isEmpty())
        return;
    if (!FtpAccountsFile::fitsField(name)) {
        Messages::notice(this, text(FtpTexts::NameWithBar));
        return;
    }
    // The table appends at its end and the combo adds at its end too, so the returned position
    // names the same account in both.
    const int position = FtpAccountTable::shared().append(name);
    m_accounts->addItem(name);
    m_accounts->setCurrentIndex(position);
    // Called by hand because setCurrentIndex does not emit activated; it fills the boxes from the
    // new, empty account.
    choose(position);
    m_server->setFocus();
}

void AccountsWindow::deleteAccount()
{
    const int position = m_accounts->currentIndex();
    // With no current item nothing is removed, but the file is still written below.
    if (position >= 0) {
        FtpAccountTable::shared().removeAt(position);
        m_accounts->removeItem(position);
        // Example: deleting from three accounts leaves two, so the first is chosen and shown;
        // deleting from two leaves one, and then the list has no current item and the boxes are
        // cleared.
        if (m_accounts->count() > 1) {
            m_accounts->setCurrentIndex(0);
            choose(0);
        } else {
            m_accounts->setCurrentIndex(-1);
            m_server->clear();
            m_user->clear();
            m_password->clear();
        }
    }
    // Deleting writes the file at once, taking along any other edits made so far in the table.
    FtpAccountTable::shared().save();
}

void AccountsWindow::saveAndClose()
{
    // The signal goes out after the file is written, so windows that reload their lists read the
    // saved accounts.
    FtpAccountTable::shared().save();
    Q_EMIT accountsSaved();
    accept();
}

} // namespace Tagomat
