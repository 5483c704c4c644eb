/*
 * A dialog for editing web pages on an FTP server: the user picks a saved account, connects,
 * browses remote folders in a tree, and downloads a file that opens as an FTP document; later the
 * same dialog, in save mode, uploads that document back with a conflict check. Every server
 * operation goes through run(), which packs a Job into a Call, runs it as a host task against the
 * shared FtpSession, and hands the Call to a Done callback on the window that updates the tree,
 * change list and controls. Only one task is tracked in m_task, and isBusy() turns away new
 * requests while it runs. openServerDocument attaches a ServerOrigin object and a yellow panel to
 * a new document window; the panel's save button reaches saveToServer, which opens a fresh dialog
 * in save mode.
 */
#include "ftp/server_edit_window.h"

#include "core/documents/document.h"
#include "core/documents/file_writer.h"
#include "core/documents/text_codec.h"
#include "core/ftp/ftp_texts.h"
#include "editor/document_window.h"
#include "ftp/accounts_window.h"
#include "ftp/ftp_account_table.h"
#include "ftp/ftp_trust_questions.h"
#include "ftp/server_edit_transfer.h"
#include "ftp/transfer_feedback.h"
#include "host/program_host.h"
#include "host/task_service.h"
#include "platform/messages.h"
#include "platform/source_editor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Turns the UTF-8 C strings of FtpTexts into QString; every translated label and message here
// passes through it.
QString text(const char* t)
{
    return QString::fromUtf8(t);
}

// Shared by all dialogs and never reset: it goes up once for each window openServerDocument
// obtains, and that number goes into the document's caption.
int g_openedFromServer = 0; // documents opened from a server in this run

// The account fields are filled from the account table, not typed, so they are read-only. Their
// accessible name is the label without its colon, trimmed, e.g. "Server:" gives "Server".
QLineEdit* lockedBox(const char* label, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAccessibleName(text(label).remove(QLatin1Char(':')).trimmed());
    return box;
}

// The remote folder as the tree shows it: the server name and the path up to and
// including its last "/".
QString folderText(const ServerOriginData& origin)
{
    // The "/" is added only when missing: server "srv" with folder "/www" gives "srv/www/", and
    // "/www/" gives the same text rather than "srv/www//".
    return origin.server + origin.folder +
           (origin.folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"));
}

} // namespace

// State of one task, owned by the task and passed by reference first to the job and then to its
// Done callback. The job fills the fields and the callback reads them.
struct ServerEditWindow::Call
{
    // A copy of the window's session pointer, so the job keeps using the same session even if the
    // window replaces m_session while the job is running.
    std::shared_ptr<FtpSession> session;
    Job job;
    FtpResult result;
    QList<RemoteEntry> entries;
    // The folder's change list, with listPresent telling whether one was found; showChangeList
    // shows the text only when that flag is set.
    QString changeList;
    bool listPresent = false;
    // Remote stamp of a downloaded file; it becomes the origin's stamp and is later used to detect
    // changes on the server.
    RemoteStamp stamp;
    ServerEditTransfer::SaveOutcome saved;
    bool listed = false; // entries holds the folder's listing after a save
};

// m_session exists from the start, so run() always has a session to hand to a job. With
// WA_DeleteOnClose, closing the dialog deletes it after closeEvent has ended the session.
ServerEditWindow::ServerEditWindow(ProgramHost* host, QWidget* parent)
    : QDialog(parent), m_host(host), m_session(std::make_shared<FtpSession>())
{
    setObjectName(QStringLiteral("frmOFtp"));
    setWindowTitle(text(FtpTexts::ServerEditCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
    // Opening: passive mode, binary transfers, the session opened at once (no proxy: its
    // frame is hidden in this window), the accounts.
    m_passive->setChecked(true);
    m_binaryOption->setChecked(true);
    openSession();
    // The accounts are listed with no selection, so the fields stay empty until the user activates
    // an entry. Only that activation calls chooseAccount; setCurrentIndex does not.
    m_accounts->addItems(FtpAccountTable::shared().load());
    m_accounts->setCurrentIndex(-1);
}

ServerEditWindow::~ServerEditWindow()
{
    // Stops a running job through the cancel flag that run() gave its session.
    if (m_task)
        m_task->cancel();
}

// Busy from run() until that task's Done callback clears m_task.
bool ServerEditWindow::isBusy() const
{
    return m_task != nullptr;
}

void ServerEditWindow::buildWindow()
{
    // The two columns are read one after the other: the server side, then the lists.
    auto* outer = new QHBoxLayout(this);
    // The window takes exactly the size its contents need, so hiding the right column in
    // toggleDetail shrinks it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* leftSide = new QGroupBox(this);
    leftSide->setFlat(true);
    leftSide->setObjectName(QStringLiteral("serverSide"));
    auto* left = new QVBoxLayout(leftSide);
    left->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(leftSide, 0);

    auto* serverFrame = new QGroupBox(text(FtpTexts::ServerFrame), leftSide);
    auto* grid = new QGridLayout(serverFrame);
    auto* accountsButton = new QPushButton(text(FtpTexts::Accounts), serverFrame);
    accountsButton->setObjectName(QStringLiteral("Command3"));
    m_accounts = new QComboBox(serverFrame);
    m_accounts->setObjectName(QStringLiteral("cboAcount"));
    m_accounts->setAccessibleName(QStringLiteral("Účet"));
    m_server = lockedBox(FtpTexts::ClientServerLabel, serverFrame);
    m_user = lockedBox(FtpTexts::ClientUserLabel, serverFrame);
    m_password = lockedBox(FtpTexts::ClientPasswordLabel, serverFrame);
    m_password->setEchoMode(QLineEdit::Password);
    m_server->setObjectName(QStringLiteral("txtServer"));
    m_user->setObjectName(QStringLiteral("txtUser"));
    m_password->setObjectName(QStringLiteral("txtPassword"));
    grid->addWidget(accountsButton, 0, 0);
    grid->addWidget(m_accounts, 0, 1);
    int row = 1;
    // Rows 1 to 3 each get a label in column 0 that is a buddy of its box; row ends at 4, where
    // the connect buttons go.
    for (auto [label, box] : {std::pair{FtpTexts::ClientServerLabel, m_server},
                              std::pair{FtpTexts::ClientUserLabel, m_user},
                              std::pair{FtpTexts::ClientPasswordLabel, m_password}}) {
        auto* l = new QLabel(text(label), serverFrame);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row++, 1);
    }
    m_connect = new QPushButton(QStringLiteral("Připojit"), serverFrame);
    m_connect->setObjectName(QStringLiteral("cmdConnect"));
    m_connect->setToolTip(text(FtpTexts::ConnectTip));
    m_disconnect = new QPushButton(QStringLiteral("Odpojit"), serverFrame);
    m_disconnect->setObjectName(QStringLiteral("cmdDisconnect"));
    m_disconnect->setToolTip(text(FtpTexts::DisconnectTip));
    grid->addWidget(m_connect, row, 0);
    grid->addWidget(m_disconnect, row, 1);
    left->addWidget(serverFrame);

    auto* typeFrame = new QGroupBox(text(FtpTexts::TransferFrame), leftSide);
    auto* types = new QHBoxLayout(typeFrame);
    m_binaryOption = new QRadioButton(text(FtpTexts::Binary), typeFrame);
    m_binaryOption->setObjectName(QStringLiteral("optBin"));
    m_asciiOption = new QRadioButton(text(FtpTexts::ServerEditAscii), typeFrame);
    m_asciiOption->setObjectName(QStringLiteral("optAscii"));
    m_passive = new QCheckBox(text(FtpTexts::Passive), typeFrame);
    m_passive->setObjectName(QStringLiteral("chkPassive"));
    types->addWidget(m_binaryOption);
    types->addWidget(m_asciiOption);
    types->addWidget(m_passive);
    left->addWidget(typeFrame);

    // The session with its proxy, as in the FTP client; hidden here: the session is
    // opened when the window opens, without a proxy.
    m_sessionFrame = new QGroupBox(text(FtpTexts::ConnectionFrame), leftSide);
    m_sessionFrame->setObjectName(QStringLiteral("Frame3"));
    auto* sessionGrid = new QGridLayout(m_sessionFrame);
    m_proxy = new QLineEdit(m_sessionFrame);
    m_proxy->setObjectName(QStringLiteral("txtProxy"));
    m_proxy->setAccessibleName(text(FtpTexts::Proxy));
    auto* proxyLabel = new QLabel(text(FtpTexts::Proxy), m_sessionFrame);
    proxyLabel->setBuddy(m_proxy);
    m_openSession = new QPushButton(text(FtpTexts::OpenSession), m_sessionFrame);
    m_openSession->setObjectName(QStringLiteral("cmdInternetOpen"));
    m_closeSession = new QPushButton(text(FtpTexts::CloseSession), m_sessionFrame);
    m_closeSession->setObjectName(QStringLiteral("cmdClosehOpen"));
    sessionGrid->addWidget(proxyLabel, 0, 0);
    sessionGrid->addWidget(m_proxy, 0, 1);
    sessionGrid->addWidget(m_openSession, 1, 0);
    sessionGrid->addWidget(m_closeSession, 1, 1);
    left->addWidget(m_sessionFrame);
    m_sessionFrame->hide();

    m_tree = new RemoteTree(leftSide);
    m_tree->setMinimumSize(300, 220);
    left->addWidget(m_tree, 1);

    // A transfer that takes a while: its progress and "Zrušit"; afterwards what became of it.
    m_progressArea = new QVBoxLayout;
    left->addLayout(m_progressArea);
    m_transferStatus = new QLabel(leftSide);
    m_transferStatus->setObjectName(QStringLiteral("transferStatus"));
    m_transferStatus->setTextFormat(Qt::PlainText);
    m_transferStatus->setWordWrap(true);
    m_transferStatus->hide();
    left->addWidget(m_transferStatus);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(text(FtpTexts::Help), leftSide);
    help->setObjectName(QStringLiteral("Command6"));
    help->setToolTip(text(FtpTexts::ServerEditHelp));
    help->setAccessibleName(text(FtpTexts::ServerEditHelp));
    m_open = new QPushButton(text(FtpTexts::OpenDocument), leftSide);
    m_open->setObjectName(QStringLiteral("Command2"));
    m_open->setDefault(true);
    auto* cancel = new QPushButton(text(FtpTexts::Cancel), leftSide);
    cancel->setObjectName(QStringLiteral("Command1"));
    m_detail = new QPushButton(text(FtpTexts::DetailWide), leftSide);
    m_detail->setObjectName(QStringLiteral("Command4"));
    buttons->addWidget(help);
    buttons->addWidget(m_open);
    buttons->addWidget(cancel);
    buttons->addWidget(m_detail);
    left->addLayout(buttons);

    m_rightSide = new QGroupBox(this);
    m_rightSide->setFlat(true);
    m_rightSide->setObjectName(QStringLiteral("detailSide"));
    auto* right = new QVBoxLayout(m_rightSide);
    right->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_rightSide, 1);
    m_listFrame = new QGroupBox(text(FtpTexts::ChangeListFrame), m_rightSide);
    auto* listLayout = new QVBoxLayout(m_listFrame);
    m_listStatus = new QLabel(m_listFrame);
    m_listStatus->setObjectName(QStringLiteral("Label5"));
    m_list = new QPlainTextEdit(text(FtpTexts::NoChangeListYet), m_listFrame);
    m_list->setObjectName(QStringLiteral("Text1"));
    m_list->setReadOnly(true);
    m_list->setAccessibleName(text(FtpTexts::ChangeListFrame));
    listLayout->addWidget(m_listStatus);
    listLayout->addWidget(m_list);
    right->addWidget(m_listFrame, 1);
    m_originFrame = new QGroupBox(text(FtpTexts::OriginFrame), m_rightSide);
    auto* originLayout = new QVBoxLayout(m_originFrame);
    m_originText = new QPlainTextEdit(m_originFrame);
    m_originText->setObjectName(QStringLiteral("Text2"));
    m_originText->setReadOnly(true);
    m_originText->setAccessibleName(text(FtpTexts::OriginFrame));
    m_save = new QPushButton(text(FtpTexts::SaveDocument), m_originFrame);
    m_save->setObjectName(QStringLiteral("Command5"));
    originLayout->addWidget(m_originText);
    originLayout->addWidget(m_save);
    right->addWidget(m_originFrame);

    const QList<QWidget*> order{
        accountsButton, m_accounts,     m_server,      m_user,    m_password, m_connect,
        m_disconnect,   m_binaryOption, m_asciiOption, m_passive, m_proxy,    m_openSession,
        m_closeSession, m_tree,         help,          m_open,    cancel,     m_detail,
        m_list,         m_originText,   m_save};
    // Chains each widget in the list to the next, so Tab follows the list order; the hidden proxy
    // widgets are skipped while hidden.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(accountsButton, &QPushButton::clicked, this, [this] {
        // Without modality; this window reads the accounts again only when opened again.
        auto* window = new AccountsWindow(this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    });
    connect(m_accounts, &QComboBox::activated, this, &ServerEditWindow::chooseAccount);
    connect(m_connect, &QPushButton::clicked, this, &ServerEditWindow::connectToServer);
    connect(m_disconnect, &QPushButton::clicked, this, &ServerEditWindow::disconnectFromServer);
    connect(m_openSession, &QPushButton::clicked, this, &ServerEditWindow::openSession);
    connect(m_closeSession, &QPushButton::clicked, this, &ServerEditWindow::endSession);
    // m_binary follows the binary radio button: checking ASCII unchecks binary and sets it to
    // false.
    connect(m_binaryOption, &QRadioButton::toggled, this, [this](bool on) { m_binary = on; });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { toggleNode(node); });
    // Expanding a closed folder (its arrow, the Right key) lists it as a double-click does.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        // Only a closed folder, while connected and idle, is listed. The signal blocker inside
        // toggleNode keeps any signal raised by its own marking from reaching this handler again.
        if (m_connected && !isBusy() && RemoteTree::picture(node) == QLatin1String("closed"))
            toggleNode(node);
    });
    connect(help, &QPushButton::clicked, this, [this] {
        Messages::help(this, text(FtpTexts::ServerEditHelpCaption),
                       text(FtpTexts::ServerEditHelpText));
    });
    connect(m_open, &QPushButton::clicked, this, &ServerEditWindow::openSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_detail, &QPushButton::clicked, this, &ServerEditWindow::toggleDetail);
    connect(m_save, &QPushButton::clicked, this, &ServerEditWindow::saveDocument);
}

// e is session open, c is connected. Connect needs an open session, no connection and no task.
// Disconnect needs only the connection. The proxy and "open session" work only while the session
// is closed. Accounts are locked while connected or busy. Save needs save mode, a connection and
// no task.
void ServerEditWindow::setControls()
{
    const bool e = m_sessionOpen;
    const bool c = m_connected;
    const bool idle = !isBusy();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_server, m_user, m_password, m_passive, m_closeSession,
                                         m_binaryOption, m_asciiOption})
        w->setEnabled(e);
    m_connect->setEnabled(e && !c && idle);
    m_disconnect->setEnabled(e && c);
    m_openSession->setEnabled(!e);
    m_proxy->setEnabled(!e);
    m_accounts->setEnabled(idle && !c);
    m_open->setEnabled(idle);
    m_save->setEnabled(idle && m_saveMode && c);
}

// The worker sets the session's stop flag to the task's cancel flag for the job and clears it
// afterwards. The Done wrapper clears m_task before calling done, so done may start another run (a
// trust retry, an overwrite, the server's version). setControls then reflects whatever that left
// running.
void ServerEditWindow::run(const QString& title, Job job, Done done)
{
    auto call = std::make_unique<Call>();
    call->session = m_session;
    call->job = std::move(job);
    m_transferStatus->hide();
    // m_task is set before setControls, so the controls are disabled while the task runs.
    m_task = m_host->tasks().start<Call>(
        title, std::move(call),
        [](Call& c, TaskControl& control) {
            c.session->setStopFlag(control.cancelFlag());
            c.result = c.job(*c.session, control, c);
            c.session->setStopFlag(nullptr);
        },
        this,
        [this, done = std::move(done)](Task&, Call& c) {
            m_task = nullptr;
            done(c.result, c);
            setControls();
            Q_EMIT operationFinished();
        });
    setControls();
    // The progress area and the cancel button are shown through TransferFeedback, and only later
    // than the start of the task.
    TransferFeedback::showProgressLater(m_task, m_progressArea, this);
}

void ServerEditWindow::openSession()
{
    // The transfer library needs no session of its own: opening it makes the server
    // controls usable.
    m_sessionOpen = true;
    setControls();
}

// m_task is not cleared here: after cancel the window stays busy until the task's Done callback
// runs. The fields and the proxy are emptied, so after reopening the user must choose an account
// again.
void ServerEditWindow::endSession()
{
    if (m_task)
        m_task->cancel();
    // A call still running keeps its own reference to the old session until it ends.
    m_session = std::make_shared<FtpSession>();
    m_tree->clear();
    m_connected = false;
    m_sessionOpen = false;
    m_server->clear();
    m_user->clear();
    m_password->clear();
    m_proxy->clear();
    setControls();
}

void ServerEditWindow::chooseAccount(int position)
{
    // The position is checked against the account table itself, not against the combo box.
    if (position < 0 || position >= FtpAccountTable::shared().count()) {
        Messages::error(this, text(FtpTexts::AccountError));
        return;
    }
    const FtpAccount account = FtpAccountTable::shared().account(position);
    m_server->setText(account.server);
    m_user->setText(account.user);
    // Cleared first, so the field never shows the previous account's password while the new one is
    // being read.
    m_password->clear();
    FtpAccountTable::shared().readPassword(position, m_password,
                                           [this, position](const QString& password) {
                                               // The password is read later. It is written only if
                                               // the combo box still shows this account, so a slow
                                               // read for an earlier choice cannot overwrite a
                                               // later one.
                                               if (m_accounts->currentIndex() == position)
                                                   m_password->setText(password);
                                           });
}

// Only the server name is trimmed; the user and the password are taken as typed. The proxy comes
// from the hidden box, which is empty unless it is filled elsewhere. FtpTrust adds any certificate
// it has remembered for this login.
FtpLogin ServerEditWindow::login() const
{
    FtpLogin login;
    login.server = m_server->text().trimmed();
    login.user = m_user->text();
    login.password = m_password->text();
    login.passive = m_passive->isChecked();
    login.proxy = m_proxy->text();
    return FtpTrust::withRememberedCertificate(login);
}

void ServerEditWindow::connectToServer()
{
    if (!m_sessionOpen || m_connected || isBusy())
        return;
    if (m_server->text().trimmed().isEmpty()) {
        Messages::notice(this, text(FtpTexts::NoAccount));
        return;
    }
    connectWith(login());
}

// The job connects, then lists the login folder and fetches its change list. A failed listing only
// empties the entries: the connection still counts as made. The change list's own result is
// ignored.
void ServerEditWindow::connectWith(const FtpLogin& login)
{
    const QString work = m_work.path();
    run(
        text(FtpTexts::Connecting).arg(login.server),
        [login, work](FtpSession& session, TaskControl&, Call& call) {
            FtpResult result = session.connect(login);
            if (result.ok()) {
                if (!ServerEditTransfer::listFolder(session, session.loginFolder(), &call.entries)
                         .ok())
                    call.entries.clear();
                ServerEditTransfer::fetchChangeList(session, session.loginFolder(), work,
                                                    &call.changeList, &call.listPresent);
            }
            return result;
        },
        [this, login](const FtpResult& result, Call& call) {
            FtpLogin retry;
            // FtpTrust first gets the chance to ask about the server's certificate. When it
            // returns a new login to retry with, the connection starts again; run() is free
            // because m_task was cleared before done was called.
            if (FtpTrust::askToTrust(this, login, result, &retry)) {
                connectWith(retry);
                return;
            }
            if (!result.ok()) {
                // Only a plain failure is reported; a cancelled connection or any other status
                // that is not ok ends silently.
                if (result.status == FtpResult::Status::Failed)
                    errorOut(result, QStringLiteral("InternetConnect"));
                return;
            }
            m_connected = true;
            QTreeWidgetItem* root =
                m_tree->addRoot(m_server->text().trimmed(), m_session->loginFolder());
            m_currentFolder = m_session->loginFolder();
            // Signals are blocked while the entries are added, so filling the tree does not
            // trigger itemExpanded listings.
            const QSignalBlocker quiet(m_tree);
            m_tree->addEntries(root, call.entries);
            showChangeList(call.changeList, call.listPresent);
        });
}

// Unlike endSession, this keeps the session open and the account fields filled, so Connect can be
// pressed again at once.
void ServerEditWindow::disconnectFromServer()
{
    if (m_task)
        m_task->cancel();
    m_session = std::make_shared<FtpSession>();
    m_connected = false;
    m_tree->clear();
    setControls();
}

void ServerEditWindow::showChangeList(const QString& list, bool present)
{
    // With no change list, the text box is emptied and the status label says there is none; with
    // one, the label is emptied.
    m_list->setPlainText(present ? list : QString());
    m_listStatus->setText(present ? QString() : text(FtpTexts::NoChangeList));
}

// The job's result is ignored: whatever the outcome, the change list is shown according to the
// flag the fetch set.
void ServerEditWindow::fetchChangeList(const QString& folder)
{
    if (!m_connected || isBusy())
        return;
    const QString work = m_work.path();
    run(
        text(FtpTexts::Listing).arg(folder),
        [folder, work](FtpSession& session, TaskControl&, Call& call) {
            return ServerEditTransfer::fetchChangeList(session, folder, work, &call.changeList,
                                                       &call.listPresent);
        },
        [this](const FtpResult&, Call& call) {
            showChangeList(call.changeList, call.listPresent);
        });
}

// A closed folder is marked open and listed. An open folder is marked closed and then the change
// list of the last listed folder is fetched again. Any other node, such as a file, only fetches
// that change list.
void ServerEditWindow::toggleNode(QTreeWidgetItem* node)
{
    if (!m_connected) {
        Messages::notice(this, text(FtpTexts::NotConnectedServerEdit));
        return;
    }
    if (!node) {
        Messages::notice(this, text(FtpTexts::NothingChosen));
        return;
    }
    if (isBusy())
        return;
    const QString picture = RemoteTree::picture(node);
    const QSignalBlocker quiet(m_tree);
    if (picture == QLatin1String("closed")) {
        m_tree->markOpen(node);
        listInto(node);
        return;
    }
    if (picture == QLatin1String("open"))
        m_tree->markClosed(node);
    // The change list of the folder last listed.
    fetchChangeList(m_currentFolder);
}

// Shows a folder: it is listed first, and its change list is fetched only when the listing
// succeeded.
void ServerEditWindow::listInto(QTreeWidgetItem* node)
{
    const QString folder = RemoteTree::path(node);
    const QString work = m_work.path();
    run(
        text(FtpTexts::Listing).arg(folder),
        [folder, work](FtpSession& session, TaskControl&, Call& call) {
            FtpResult result = ServerEditTransfer::listFolder(session, folder, &call.entries);
            if (result.ok())
                ServerEditTransfer::fetchChangeList(session, folder, work, &call.changeList,
                                                    &call.listPresent);
            return result;
        },
        [this, node, folder](const FtpResult& result, Call& call) {
            // The node may have gone meanwhile (disconnected).
            if (!m_tree->holds(node))
                return;
            if (!result.ok()) {
                if (result.status != FtpResult::Status::Cancelled)
                    errorOut(result, QStringLiteral("FtpFindFirstFile"));
                return;
            }
            m_currentFolder = folder;
            const QSignalBlocker quiet(m_tree);
            // The old children are removed only after a successful listing, so a failed or
            // cancelled listing leaves the folder as it was shown.
            qDeleteAll(node->takeChildren());
            if (call.entries.isEmpty())
                Messages::notice(this, text(FtpTexts::EmptyFolder));
            m_tree->addEntries(node, call.entries);
            showChangeList(call.changeList, call.listPresent);
        });
}

void ServerEditWindow::openSelected()
{
    if (isBusy())
        return;
    if (!m_connected) {
        // As the window has always done: the FTP document is made all the same, empty.
        Messages::notice(this, text(FtpTexts::ConnectFailed));
        // The empty path makes openServerDocument fail to read a file, after it has already made
        // the document window.
        openServerDocument(m_host, QString(), ServerOriginData{});
        close();
        return;
    }
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!RemoteTree::isFile(node)) {
        Messages::notice(this, text(FtpTexts::ChooseFileToGet));
        return;
    }
    const auto [folderPath, name] = FtpPaths::splitAtLastSlash(RemoteTree::path(node));
    // A folder part ending in "/" loses that slash unless it is the root alone: "/www/" becomes
    // "/www", while "/" stays as it is. An empty folder part is stored as "/".
    const QString folder = folderPath.size() > 1 && folderPath.endsWith(QLatin1Char('/'))
                               ? folderPath.chopped(1)
                               : folderPath;
    // The remote name is made into a plain local file name in the working folder; a name that
    // gives nothing is refused before any transfer.
    const QString localName = FtpPaths::plainLocalName(name);
    if (localName.isEmpty()) {
        Messages::notice(this, text(FtpTexts::RefusedName).arg(name));
        return;
    }
    const QString local = m_work.filePath(localName);
    ServerOriginData origin;
    // The account position travels with the document, so saving later can select the same account
    // and connect by itself.
    origin.accountPosition = m_accounts->currentIndex();
    origin.server = m_server->text().trimmed();
    origin.folder = folder.isEmpty() ? QStringLiteral("/") : folder;
    origin.name = name;
    const QDateTime now = QDateTime::currentDateTime();
    origin.openedText = QStringLiteral("Otevřen: ") + ServerEdit::dateText(now) +
                        QStringLiteral("  v: ") + ServerEdit::timeText(now);
    const QString what = text(FtpTexts::Downloading).arg(name);
    run(
        what,
        [origin, local, what](FtpSession& session, TaskControl& control, Call& call) {
            return ServerEditTransfer::download(
                session, origin.folder, origin.name, local, &call.stamp,
                [&control, what](qint64 done, qint64 total) {
                    // Percent is computed in 64 bits before the cast: 512 of 2048 bytes gives 25.
                    // When the total is unknown or zero, the bar shows 0.
                    control.setProgress(total > 0 ? int(done * 100 / total) : 0,
                                        TransferFeedback::progressText(what, done, total));
                });
        },
        [this, origin, local](const FtpResult& result, Call& call) mutable {
            if (result.status == FtpResult::Status::Cancelled) {
                // Nothing was written: no document, the page on the server as it was.
                m_transferStatus->setText(text(FtpTexts::OpenCancelled));
                m_transferStatus->show();
                return;
            }
            if (!result.ok())
                errorOut(result, QStringLiteral("FtpGetFile"));
            origin.stamp = call.stamp;
            openServerDocument(m_host, local, origin);
            close();
        });
}

// Save mode keeps the document window, its origin, and the bytes to upload, fixed when the user
// asked to save. An origin with no valid account position stops here: the user chooses an account
// and connects by hand.
void ServerEditWindow::startSaveMode(DocumentWindow* document, const ServerOriginData& origin,
                                     const QByteArray& bytes)
{
    m_saveMode = true;
    m_document = document;
    m_origin = origin;
    m_bytes = bytes;
    m_originText->setPlainText(
        ServerEdit::originText(origin.name, folderText(origin), origin.openedText));
    setControls();
    if (origin.accountPosition < 0 || origin.accountPosition >= m_accounts->count())
        return;
    // The account's fields, then the connection once its password has been read.
    const int position = origin.accountPosition;
    const FtpAccount account = FtpAccountTable::shared().account(position);
    m_accounts->setCurrentIndex(position);
    m_server->setText(account.server);
    m_user->setText(account.user);
    // The password is read asynchronously with this dialog as context; only then does the callback
    // fill it and connect, so the login is never sent without it.
    FtpAccountTable::shared().readPassword(position, this, [this](const QString& password) {
        m_password->setText(password);
        connectToServer();
    });
}

void ServerEditWindow::saveDocument()
{
    // Saving goes into a folder: a node must be selected and must not be a file. The name always
    // stays the one from the origin.
    if (!m_connected || !m_saveMode || isBusy())
        return;
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node) {
        Messages::notice(this, text(FtpTexts::ChooseFolder));
        return;
    }
    if (RemoteTree::isFile(node)) {
        Messages::notice(this, text(FtpTexts::ChooseServerFolder));
        return;
    }
    saveWith(false);
}

// overwriteChanged is false on the first attempt and true when the user chooses to replace a page
// that changed on the server.
void ServerEditWindow::saveWith(bool overwriteChanged)
{
    QTreeWidgetItem* node = m_tree->currentItem();
    const QString folder = RemoteTree::path(node);
    // The document's text as it was when "Uložit na server" was pressed, in its encoding.
    const QString local = m_work.filePath(QStringLiteral("upload.tmp"));
    if (!writeFile(local, m_bytes).ok()) {
        Messages::error(this, text(FtpTexts::TemporaryFileFailed));
        return;
    }
    // The conflict check compares with the page as opened only where it is that page.
    const RemoteStamp opened = folder == m_origin.folder ? m_origin.stamp : RemoteStamp{};
    const QString name = m_origin.name;
    const QString work = m_work.path();
    const QString what = text(FtpTexts::Uploading).arg(name);
    run(
        what,
        [folder, name, local, opened, overwriteChanged, work,
         what](FtpSession& session, TaskControl& control, Call& call) {
            call.saved = ServerEditTransfer::save(
                session, folder, name, local, opened, overwriteChanged, work,
                QDateTime::currentDateTime(), [&control, what](qint64 done, qint64 total) {
                    control.setProgress(total > 0 ? int(done * 100 / total) : 0,
                                        TransferFeedback::progressText(what, done, total));
                });
            // After a successful save the folder is listed again in the same task; listed records
            // whether that listing worked.
            if (call.saved.status == ServerEditTransfer::SaveOutcome::Status::Saved)
                call.listed = ServerEditTransfer::listFolder(session, folder, &call.entries).ok();
            return call.saved.result;
        },
        [this, folder, node](const FtpResult&, Call& call) { saved(folder, node, call); });
}

// Handles the outcome of a save. A failure shows either a cancellation note or the error. A
// conflict asks the user. A successful save updates the origin and the document, refreshes the
// tree, and shows the change list.
void ServerEditWindow::saved(const QString& folder, QTreeWidgetItem* node, Call& call)
{
    using Status = ServerEditTransfer::SaveOutcome::Status;
    const auto& saved = call.saved;
    if (saved.status == Status::Failed) {
        if (saved.result.status == FtpResult::Status::Cancelled) {
            // Stopped before the page was replaced: the page and the document as they were.
            m_transferStatus->setText(text(FtpTexts::SaveCancelled));
            m_transferStatus->show();
        } else {
            errorOut(saved.result, QStringLiteral("FtpPutFile"));
        }
        return;
    }
    if (saved.status == Status::Conflict) {
        // Yes, No or Cancel, with Cancel as the default. Yes retries with overwrite, provided the
        // folder node still exists. No opens the server's version beside the document. Cancel does
        // nothing.
        const Messages::Answer answer =
            Messages::ask(this, text(FtpTexts::ConflictQuestion), Messages::Icon::Exclamation,
                          Messages::Choice::YesNoCancel, Messages::Answer::Cancel);
        if (answer == Messages::Answer::Yes && m_tree->holds(node)) {
            m_tree->setCurrentItem(node);
            saveWith(true);
        } else if (answer == Messages::Answer::No) {
            openTheirs(folder);
        }
        return;
    }
    // The origin now names the folder and the stamp of this upload, so the next save from the same
    // document compares with it rather than with the page as first opened.
    m_origin.folder = folder;
    m_origin.stamp = saved.stamp;
    if (m_document) {
        if (ServerOriginData* origin = serverOrigin(m_document))
            *origin = m_origin;
        // The document is marked unmodified only if its encoding is still that of the uploaded
        // bytes and its current text, encoded that way, equals them. Edits made during the upload
        // keep it modified.
        if (m_document->document()->encoding() == decodeDocument(m_bytes).encoding &&
            encodeDocument(m_document->editor()->text(), m_document->document()->encoding()) ==
                m_bytes)
            m_document->clearModified();
    }
    // The folder listed again, with its change list.
    if (call.listed && m_tree->holds(node)) {
        const QSignalBlocker quiet(m_tree);
        m_tree->refill(node, call.entries);
        m_currentFolder = folder;
    }
    // The change list is shown if the save sent one or returned any text.
    showChangeList(saved.changeList, saved.changeListSent || !saved.changeList.isEmpty());
}

// The copy keeps the user's origin except for the folder. Because it receives the server's current
// stamp, that version can itself be saved without a conflict over its own download.
void ServerEditWindow::openTheirs(const QString& folder)
{
    // The server's version beside the user's own, as another FTP document.
    ServerOriginData theirs = m_origin;
    theirs.folder = folder;
    const QString local = m_work.filePath(QStringLiteral("server-version.htm"));
    run(
        text(FtpTexts::Downloading).arg(theirs.name),
        [theirs, local](FtpSession& session, TaskControl&, Call& c) {
            return ServerEditTransfer::download(session, theirs.folder, theirs.name, local,
                                                &c.stamp);
        },
        [this, theirs, local](const FtpResult& result, Call& c) mutable {
            // A cancelled download ends silently; no document is made.
            if (result.status == FtpResult::Status::Cancelled)
                return;
            if (!result.ok()) {
                errorOut(result, QStringLiteral("FtpGetFile"));
                return;
            }
            theirs.stamp = c.stamp;
            openServerDocument(m_host, local, theirs);
        });
}

// The button's text names the current layout, "wide" while both columns show, which matches its
// initial text.
void ServerEditWindow::toggleDetail()
{
    // Wide: both columns; narrow: the server side alone. The window keeps the size its
    // shown controls need.
    if (m_rightSide->isVisible()) {
        m_rightSide->hide();
        m_detail->setText(text(FtpTexts::DetailNarrow));
    } else {
        m_rightSide->show();
        m_detail->setText(text(FtpTexts::DetailWide));
    }
}

void ServerEditWindow::errorOut(const FtpResult& result, const QString& call)
{
    // A folder the server would not change into is reported as the change of folder.
    const QString function = result.folderRefused ? QStringLiteral("rcd") : call;
    if (!TransferFeedback::askAfterError(this, result, function,
                                         text(FtpTexts::CloseConnectionQuestion)))
        return;
    // "Ano" ends the session. Its frame is hidden in this window, so it is opened again
    // at once, as when the window opens: an account can be chosen and connected again.
    endSession();
    openSession();
}

// Ending the session first cancels any task, so the deleted window leaves no connection open.
void ServerEditWindow::closeEvent(QCloseEvent* event)
{
    endSession();
    QDialog::closeEvent(event);
}

void ServerEditWindow::reject()
{
    // Escape closes the window as "Storno" does, ending the session.
    endSession();
    QDialog::reject();
}

// The FTP document ------------------------------------------------------------------------

namespace {

// The origin of an FTP document, kept as a child of its document.
class ServerOrigin : public QObject
{
public:
    // The object name is what serverOrigin() looks for among the document's direct children; as a
    // child of the document, it is deleted with it.
    ServerOrigin(const ServerOriginData& data, QObject* parent) : QObject(parent), data(data)
    {
        setObjectName(QStringLiteral("serverOrigin"));
    }
    // Kept as a plain public value: saved() overwrites it through the pointer serverOrigin()
    // returns.
    ServerOriginData data;
};

// Marks a document window as an FTP document: a yellow button in the tab bar's corner opens a
// floating panel with the file, server and opening time, and the panel's button saves back to the
// server.
void addServerPanel(ProgramHost* host, DocumentWindow* window, const ServerOriginData& origin)
{
    auto* button = new QPushButton(QStringLiteral("FTP-edit"), window);
    button->setObjectName(QStringLiteral("cmd_ftp"));
    button->setStyleSheet(QStringLiteral("background-color: yellow;"));
    window->tabs()->setCornerWidget(button, Qt::TopRightCorner);
    button->show();

    auto* panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("pict_ftp"));
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("QFrame#pict_ftp { background-color: #ffffe0; }"));
    auto* layout = new QVBoxLayout(panel);
    auto* file = new QLabel(QStringLiteral("Soubor: ") + origin.name, panel);
    file->setObjectName(QStringLiteral("Label10"));
    auto* from = new QLabel(QStringLiteral("Otevřen z: ") + origin.server, panel);
    from->setObjectName(QStringLiteral("Label11"));
    auto* when = new QLabel(origin.openedText, panel);
    when->setObjectName(QStringLiteral("Label12"));
    auto* note = new QLabel(
        QStringLiteral("Tímto uložíte soubor na server odkud byl stažen k úpravám"), panel);
    note->setStyleSheet(QStringLiteral("color: red;"));
    note->setAlignment(Qt::AlignCenter);
    auto* save = new QPushButton(QStringLiteral("Uložit na server"), panel);
    save->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(file);
    layout->addWidget(from);
    layout->addWidget(when);
    layout->addWidget(note);
    layout->addWidget(save);
    // Sized to its contents now, so its width is known when the button places it 8 pixels from the
    // window's right edge and 32 from the top.
    panel->adjustSize();
    panel->hide();

    // The panel sits in no layout, so it is moved by hand each time it is shown and raised above
    // the other widgets of the window.
    QObject::connect(button, &QPushButton::clicked, panel, [panel, window] {
        panel->move(window->width() - panel->width() - 8, 32);
        panel->raise();
        panel->show();
    });
    QObject::connect(save, &QPushButton::clicked, panel, [host, window, panel] {
        // The panel is hidden before the save dialog opens; saveToServer does nothing when the
        // document has no origin.
        panel->hide();
        saveToServer(host, window);
    });
    // The document window's own events hide the panel again: switching its tabs, typing
    // or clicking in the source, its activation.
    QObject::connect(window->tabs(), &QTabWidget::currentChanged, panel, &QWidget::hide);
    QObject::connect(window->editor(), &SourceEditor::keyDown, panel, &QWidget::hide);
    QObject::connect(window->editor(), &SourceEditor::mouseDown, panel, &QWidget::hide);
    QObject::connect(&host->events(), &HostEvents::activeDocumentChanged, panel, &QWidget::hide);
}

} // namespace

// Returns null for a missing window or document, or when the document has no origin; otherwise a
// pointer into the stored data, which callers may change in place.
ServerOriginData* serverOrigin(DocumentWindow* document)
{
    if (!document || !document->document())
        return nullptr;
    auto* origin = document->document()->findChild<ServerOrigin*>(QStringLiteral("serverOrigin"),
                                                                  Qt::FindDirectChildrenOnly);
    return origin ? &origin->data : nullptr;
}

DocumentWindow* openServerDocument(ProgramHost* host, const QString& localPath,
                                   const ServerOriginData& origin)
{
    DocumentWindow* window = host->newDocument();
    if (!window)
        return nullptr;
    // The count goes up before the file is read, so a file that cannot be opened still uses a
    // caption number.
    ++g_openedFromServer;
    window->setCaption(ServerEdit::documentCaption(g_openedFromServer));
    // The origin and the panel are attached before the file is read; on the error path below, the
    // window keeps them and nullptr is returned.
    new ServerOrigin(origin, window->document());
    addServerPanel(host, window, origin);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Messages::error(host->hostWindow(), QStringLiteral("FVIS_OFTP"));
        return nullptr;
    }
    // The decoder gives the text, its encoding and whether lines end in LF alone; all three go
    // into the document, so encodeDocument can later reproduce its bytes.
    const DecodedText decoded = decodeDocument(file.readAll());
    file.close();
    // The downloaded file is removed once read, so the working folder keeps no copy; the document
    // then counts as unmodified and gets its working copy.
    QFile::remove(localPath);
    window->document()->setEncoding(decoded.encoding);
    window->document()->setUsesLfOnly(decoded.lfOnly);
    window->editor()->setText(decoded.text);
    window->clearModified();
    host->writeWorkingCopy(window);
    return window;
}

// Only an FTP document can be saved this way. Its working copy must be written first. Each call
// opens a new dialog over the host window with the current text encoded in the document's
// encoding, which is the snapshot that is uploaded.
ServerEditWindow* saveToServer(ProgramHost* host, DocumentWindow* document)
{
    ServerOriginData* origin = serverOrigin(document);
    if (!origin)
        return nullptr;
    if (!host->writeWorkingCopy(document)) {
        Messages::error(host->hostWindow(), QStringLiteral("FTP_05  nepodařilo se uložit "
                                                           "dočasný soubor dokument nebude "
                                                           "uložen aktuálně."));
        return nullptr;
    }
    auto* window = new ServerEditWindow(host, host->hostWindow());
    // Shown before save mode starts, because startSaveMode may begin connecting at once and its
    // messages need a visible window.
    window->show();
    window->startSaveMode(
        document, *origin,
        encodeDocument(document->editor()->text(), document->document()->encoding()));
    return window;
}

} // namespace Tagomat
