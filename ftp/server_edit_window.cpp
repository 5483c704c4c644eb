#include "ftp/server_edit_window.h"

#include "core/documents/document.h"
#include "core/documents/file_writer.h"
#include "core/documents/text_codec.h"
#include "editor/document_window.h"
#include "ftp/accounts_window.h"
#include "ftp/ftp_account_table.h"
#include "ftp/ftp_trust_questions.h"
#include "ftp/server_edit_transfer.h"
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
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

const QString NoListText =
    QStringLiteral("Nebylo zahájeno spojení není možné načíst seznam souborů a jejich změn");
const QString NoListStatus = QStringLiteral("Adresář neobsahuje soubor informací o změnách.");
const QString HelpText = QStringLiteral(
    "Toto okno slouží k otevření existuijícího dokumentu na serveru FTP.Pokud otevřete dokument "
    "pomocí tohoto průvodce je mmožné jej po ukončení editace uložit na server do původního "
    "adresáře k čemuž slouží žluté tlačítko v záložce editačního okna 'FTP-edit'.Dokument si po "
    "dobu editace 'nese informace s sebou'.Na serveru bude v příslušných adresářích vytvořen "
    "seznam souborů, které byly otevřeny a uloženy pomocí programu.O nastavení účtů více v "
    "hlavní nápovědě v kapitole 'pomocníci'.");
const QString ConflictQuestion = QStringLiteral(
    "Dokument na serveru se od otevření změnil.\r\nAno – přepsat jej vaší verzí\r\nNe – otevřít "
    "verzi ze serveru v novém okně vedle vaší\r\nStorno – neukládat");

int g_openedFromServer = 0; // documents opened from a server in this run

QLineEdit* lockedBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAccessibleName(name);
    return box;
}

} // namespace

struct ServerEditWindow::Call
{
    std::shared_ptr<FtpSession> session;
    Job job;
    FtpResult result;
    QList<RemoteEntry> entries;
    QString changeList;
    bool listPresent = false;
    RemoteStamp stamp;
    ServerEditTransfer::SaveOutcome saved;
};

ServerEditWindow::ServerEditWindow(ProgramHost* host, QWidget* parent)
    : QDialog(parent), m_host(host), m_session(std::make_shared<FtpSession>())
{
    setObjectName(QStringLiteral("frmOFtp"));
    setWindowTitle(QStringLiteral("Otevření dokumentu ze serveru ..."));
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
    m_passive->setChecked(true);
    m_binaryOption->setChecked(true);
    m_accounts->addItems(FtpAccountTable::shared().load());
    m_accounts->setCurrentIndex(-1);
    setControls();
}

ServerEditWindow::~ServerEditWindow()
{
    if (m_task)
        m_task->cancel();
}

bool ServerEditWindow::isBusy() const
{
    return m_task != nullptr;
}

void ServerEditWindow::buildWindow()
{
    // The two columns are read one after the other: the server side, then the lists.
    auto* outer = new QHBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* leftSide = new QGroupBox(this);
    leftSide->setFlat(true);
    leftSide->setObjectName(QStringLiteral("serverSide"));
    auto* left = new QVBoxLayout(leftSide);
    left->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(leftSide, 0);

    auto* serverFrame = new QGroupBox(QStringLiteral("FTP server"), leftSide);
    auto* grid = new QGridLayout(serverFrame);
    auto* accountsButton = new QPushButton(QStringLiteral("Účty"), serverFrame);
    accountsButton->setObjectName(QStringLiteral("Command3"));
    m_accounts = new QComboBox(serverFrame);
    m_accounts->setObjectName(QStringLiteral("cboAcount"));
    m_accounts->setAccessibleName(QStringLiteral("Účet"));
    m_server = lockedBox(QStringLiteral("FTP Server :"), serverFrame);
    m_user = lockedBox(QStringLiteral("Uživatel::"), serverFrame);
    m_password = lockedBox(QStringLiteral("Heslo:"), serverFrame);
    m_password->setEchoMode(QLineEdit::Password);
    m_server->setObjectName(QStringLiteral("txtServer"));
    m_user->setObjectName(QStringLiteral("txtUser"));
    m_password->setObjectName(QStringLiteral("txtPassword"));
    grid->addWidget(accountsButton, 0, 0);
    grid->addWidget(m_accounts, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("FTP Server :"), serverFrame), 1, 0);
    grid->addWidget(m_server, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Uživatel::"), serverFrame), 2, 0);
    grid->addWidget(m_user, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Heslo:"), serverFrame), 3, 0);
    grid->addWidget(m_password, 3, 1);
    m_connect = new QPushButton(QStringLiteral("Připojit"), serverFrame);
    m_connect->setObjectName(QStringLiteral("cmdConnect"));
    m_connect->setToolTip(QStringLiteral("Připojení k zadanému serveru"));
    m_disconnect = new QPushButton(QStringLiteral("Odpojit"), serverFrame);
    m_disconnect->setObjectName(QStringLiteral("cmdDisconnect"));
    m_disconnect->setToolTip(QStringLiteral("Ukončení aktivního připojení"));
    grid->addWidget(m_connect, 4, 0);
    grid->addWidget(m_disconnect, 4, 1);
    left->addWidget(serverFrame);

    auto* typeFrame = new QGroupBox(QStringLiteral("Typ přenosu"), leftSide);
    auto* types = new QHBoxLayout(typeFrame);
    m_binaryOption = new QRadioButton(QStringLiteral("Binární"), typeFrame);
    m_asciiOption = new QRadioButton(QStringLiteral("Ascii"), typeFrame);
    m_passive = new QCheckBox(QStringLiteral("Pasivní syntaxe"), typeFrame);
    types->addWidget(m_binaryOption);
    types->addWidget(m_asciiOption);
    types->addWidget(m_passive);
    left->addWidget(typeFrame);

    m_tree = new QTreeWidget(leftSide);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(300, 220);
    m_tree->setAccessibleName(QStringLiteral("Server"));
    left->addWidget(m_tree, 1);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("?"), leftSide);
    help->setToolTip(QStringLiteral("Nápověda"));
    m_open = new QPushButton(QStringLiteral("Otevřít"), leftSide);
    m_open->setObjectName(QStringLiteral("Command2"));
    m_open->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), leftSide);
    m_detail = new QPushButton(QStringLiteral("<< Detail, uložení"), leftSide);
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
    m_listFrame = new QGroupBox(QStringLiteral("Seznam dosud editovanýh dokumentů"), m_rightSide);
    auto* listLayout = new QVBoxLayout(m_listFrame);
    m_listStatus = new QLabel(m_listFrame);
    m_listStatus->setObjectName(QStringLiteral("Label5"));
    m_list = new QPlainTextEdit(NoListText, m_listFrame);
    m_list->setObjectName(QStringLiteral("Text1"));
    m_list->setReadOnly(true);
    m_list->setAccessibleName(QStringLiteral("Seznam dosud editovanýh dokumentů"));
    listLayout->addWidget(m_listStatus);
    listLayout->addWidget(m_list);
    right->addWidget(m_listFrame, 1);
    m_originFrame =
        new QGroupBox(QStringLiteral("Původní umístění ukládaného dokumnentu"), m_rightSide);
    auto* originLayout = new QVBoxLayout(m_originFrame);
    m_originText = new QPlainTextEdit(m_originFrame);
    m_originText->setObjectName(QStringLiteral("Text2"));
    m_originText->setReadOnly(true);
    m_originText->setAccessibleName(QStringLiteral("Původní umístění ukládaného dokumnentu"));
    m_save = new QPushButton(QStringLiteral("Uložit dokumet"), m_originFrame);
    m_save->setObjectName(QStringLiteral("Command5"));
    originLayout->addWidget(m_originText);
    originLayout->addWidget(m_save);
    right->addWidget(m_originFrame);

    const QList<QWidget*> order{
        accountsButton, m_accounts,     m_server,      m_user,    m_password,   m_connect,
        m_disconnect,   m_binaryOption, m_asciiOption, m_passive, m_tree,       help,
        m_open,         cancel,         m_detail,      m_list,    m_originText, m_save};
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
    connect(m_binaryOption, &QRadioButton::toggled, this, [this](bool on) { m_binary = on; });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { toggleNode(node); });
    connect(help, &QPushButton::clicked, this,
            [this] { Messages::help(this, QStringLiteral(" otevřít z FTP"), HelpText); });
    connect(m_open, &QPushButton::clicked, this, &ServerEditWindow::openSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_detail, &QPushButton::clicked, this, &ServerEditWindow::toggleDetail);
    connect(m_save, &QPushButton::clicked, this, &ServerEditWindow::saveDocument);
}

void ServerEditWindow::setControls()
{
    const bool idle = !isBusy();
    m_connect->setEnabled(idle && !m_connected);
    m_disconnect->setEnabled(idle && m_connected);
    m_accounts->setEnabled(idle && !m_connected);
    m_open->setEnabled(idle);
    m_save->setEnabled(idle && m_saveMode && m_connected);
}

void ServerEditWindow::run(const QString& title, Job job, Done done)
{
    auto call = std::make_unique<Call>();
    call->session = m_session;
    call->job = std::move(job);
    m_task = m_host->tasks().start<Call>(
        title, std::move(call),
        [](Call& c, TaskControl& control) {
            c.session->setStopFlag(control.cancelFlag());
            c.result = c.job(*c.session, c);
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
}

void ServerEditWindow::chooseAccount(int position)
{
    const FtpAccount account = FtpAccountTable::shared().account(position);
    m_server->setText(account.server);
    m_user->setText(account.user);
    m_password->clear();
    FtpAccountTable::shared().readPassword(position, m_password,
                                           [this, position](const QString& password) {
                                               if (m_accounts->currentIndex() == position)
                                                   m_password->setText(password);
                                           });
}

FtpLogin ServerEditWindow::login() const
{
    FtpLogin login;
    login.server = m_server->text().trimmed();
    login.user = m_user->text();
    login.password = m_password->text();
    login.passive = m_passive->isChecked();
    return FtpTrust::withRememberedCertificate(login);
}

void ServerEditWindow::connectToServer()
{
    if (m_connected || isBusy())
        return;
    if (m_server->text().trimmed().isEmpty()) {
        Messages::notice(this, QStringLiteral("Není vybrán účet (server ftp)."));
        return;
    }
    connectWith(login());
}

void ServerEditWindow::connectWith(const FtpLogin& login)
{
    const QString work = m_work.path();
    run(
        QStringLiteral("Připojení k %1").arg(login.server),
        [login, work](FtpSession& session, Call& call) {
            FtpResult result = session.connect(login);
            if (result.ok()) {
                if (!session.list(session.loginFolder(), &call.entries).ok())
                    call.entries.clear();
                ServerEditTransfer::fetchChangeList(session, session.loginFolder(), work,
                                                    &call.changeList, &call.listPresent);
            }
            return result;
        },
        [this, login](const FtpResult& result, Call& call) {
            FtpLogin retry;
            if (FtpTrust::askToTrust(this, login, result, &retry)) {
                connectWith(retry);
                return;
            }
            if (!result.ok()) {
                if (result.status == FtpResult::Status::Failed)
                    errorOut(result, QStringLiteral("InternetConnect"));
                return;
            }
            m_connected = true;
            auto* root = new QTreeWidgetItem(m_tree, {m_server->text().trimmed()});
            root->setData(0, KindRole, QStringLiteral("root"));
            root->setData(0, PathRole, m_session->loginFolder());
            m_currentFolder = m_session->loginFolder();
            addEntries(root, call.entries);
            root->setExpanded(true);
            m_tree->setCurrentItem(root);
            showChangeList(call.changeList, call.listPresent);
        });
}

void ServerEditWindow::disconnectFromServer()
{
    if (isBusy())
        return;
    m_session->disconnect();
    m_connected = false;
    m_tree->clear();
    setControls();
}

void ServerEditWindow::addEntries(QTreeWidgetItem* node, const QList<RemoteEntry>& entries)
{
    const QString folder = node->data(0, PathRole).toString();
    for (const RemoteEntry& entry : entries) {
        auto* child = new QTreeWidgetItem(node, {entry.name});
        child->setData(0, KindRole,
                       entry.isDirectory ? QStringLiteral("closed") : QStringLiteral("leaf"));
        child->setData(0, PathRole, FtpPaths::join(folder, entry.name));
    }
}

void ServerEditWindow::showChangeList(const QString& text, bool present)
{
    m_list->setPlainText(present ? text : QString());
    m_listStatus->setText(present ? QString() : NoListStatus);
}

void ServerEditWindow::fetchChangeList(const QString& folder)
{
    const QString work = m_work.path();
    run(
        QStringLiteral("Seznam změn"),
        [folder, work](FtpSession& session, Call& call) {
            return ServerEditTransfer::fetchChangeList(session, folder, work, &call.changeList,
                                                       &call.listPresent);
        },
        [this](const FtpResult&, Call& call) {
            showChangeList(call.changeList, call.listPresent);
        });
}

void ServerEditWindow::toggleNode(QTreeWidgetItem* node)
{
    if (!m_connected) {
        Messages::notice(this, QStringLiteral("Není navázáno spojení se serverem!"));
        return;
    }
    if (!node || isBusy())
        return;
    const QString kind = node->data(0, KindRole).toString();
    if (kind == QLatin1String("leaf"))
        return;
    if (kind == QLatin1String("open")) {
        qDeleteAll(node->takeChildren());
        node->setData(0, KindRole, QStringLiteral("closed"));
        return;
    }
    const QString folder = node->data(0, PathRole).toString();
    const QString work = m_work.path();
    QPointer<QTreeWidget> tree = m_tree;
    run(
        QStringLiteral("Výpis %1").arg(folder),
        [folder, work](FtpSession& session, Call& call) {
            FtpResult result = session.list(folder, &call.entries);
            ServerEditTransfer::fetchChangeList(session, folder, work, &call.changeList,
                                                &call.listPresent);
            return result;
        },
        [this, node, folder](const FtpResult& result, Call& call) {
            if (!result.ok()) {
                errorOut(result, QStringLiteral("FtpFindFirstFile"));
                return;
            }
            qDeleteAll(node->takeChildren());
            if (node->data(0, KindRole).toString() != QLatin1String("root"))
                node->setData(0, KindRole, QStringLiteral("open"));
            addEntries(node, call.entries);
            node->setExpanded(true);
            m_currentFolder = folder;
            showChangeList(call.changeList, call.listPresent);
        });
}

QString ServerEditWindow::selectedFolder() const
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || node->data(0, KindRole).toString() == QLatin1String("leaf"))
        return {};
    return node->data(0, PathRole).toString();
}

void ServerEditWindow::openSelected()
{
    if (isBusy())
        return;
    if (!m_connected) {
        // As the window has always done: the FTP document is made all the same, empty.
        Messages::notice(this, QStringLiteral("Chyba při spojení"));
        openServerDocument(m_host, QString(), ServerOriginData{});
        close();
        return;
    }
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || node->data(0, KindRole).toString() != QLatin1String("leaf")) {
        Messages::notice(this, QStringLiteral("Vyberte soubor pro příjem"));
        return;
    }
    const auto [folderPath, name] = FtpPaths::splitAtLastSlash(node->data(0, PathRole).toString());
    const QString folder = folderPath.size() > 1 && folderPath.endsWith(QLatin1Char('/'))
                               ? folderPath.chopped(1)
                               : folderPath;
    const QString localName = FtpPaths::plainLocalName(name);
    if (localName.isEmpty())
        return;
    const QString local = m_work.filePath(localName);
    ServerOriginData origin;
    origin.accountPosition = m_accounts->currentIndex();
    origin.server = m_server->text().trimmed();
    origin.folder = folder.isEmpty() ? QStringLiteral("/") : folder;
    origin.name = name;
    const QDateTime now = QDateTime::currentDateTime();
    origin.openedText = QStringLiteral("Otevřen: ") + ServerEdit::dateText(now) +
                        QStringLiteral("  v: ") + ServerEdit::timeText(now);
    run(
        QStringLiteral("Stahování %1").arg(name),
        [origin, local](FtpSession& session, Call& call) {
            return ServerEditTransfer::download(session, origin.folder, origin.name, local,
                                                &call.stamp);
        },
        [this, origin, local](const FtpResult& result, Call& call) mutable {
            if (!result.ok())
                errorOut(result, QStringLiteral("FtpGetFile"));
            origin.stamp = call.stamp;
            openServerDocument(m_host, local, origin);
            close();
        });
}

void ServerEditWindow::startSaveMode(DocumentWindow* document, const ServerOriginData& origin,
                                     const QByteArray& bytes)
{
    m_saveMode = true;
    m_document = document;
    m_origin = origin;
    m_bytes = bytes;
    m_originText->setPlainText(ServerEdit::originText(
        origin.name, origin.server + origin.folder + QLatin1Char('/'), origin.openedText));
    setControls();
    if (origin.accountPosition < 0 || origin.accountPosition >= m_accounts->count())
        return;
    // The account's fields, then the connection once its password has been read.
    const int position = origin.accountPosition;
    const FtpAccount account = FtpAccountTable::shared().account(position);
    m_accounts->setCurrentIndex(position);
    m_server->setText(account.server);
    m_user->setText(account.user);
    FtpAccountTable::shared().readPassword(position, this, [this](const QString& password) {
        m_password->setText(password);
        connectToServer();
    });
}

void ServerEditWindow::saveDocument()
{
    if (!m_connected || !m_saveMode || isBusy())
        return;
    if (selectedFolder().isEmpty()) {
        Messages::notice(this, QStringLiteral("Vyberte adresář na serveru"));
        return;
    }
    saveWith(false);
}

void ServerEditWindow::saveWith(bool overwriteChanged)
{
    const QString folder = selectedFolder();
    // The document's text as it was when "Uložit na server" was pressed, in its encoding.
    const QString local = m_work.filePath(QStringLiteral("upload.tmp"));
    if (!writeFile(local, m_bytes).ok()) {
        Messages::error(this, QStringLiteral("FTP_05  nepodařilo se uložit dočasný soubor "
                                             "dokument nebude uložen aktuálně."));
        return;
    }
    // The conflict check compares with the page as opened only where it is that page.
    const RemoteStamp opened = folder == m_origin.folder ? m_origin.stamp : RemoteStamp{};
    const QString name = m_origin.name;
    const QString work = m_work.path();
    run(
        QStringLiteral("Ukládání %1").arg(name),
        [folder, name, local, opened, overwriteChanged, work](FtpSession& session, Call& call) {
            call.saved =
                ServerEditTransfer::save(session, folder, name, local, opened, overwriteChanged,
                                         work, QDateTime::currentDateTime());
            return call.saved.result;
        },
        [this, folder](const FtpResult&, Call& call) {
            using Status = ServerEditTransfer::SaveOutcome::Status;
            const auto& saved = call.saved;
            if (saved.status == Status::Failed) {
                errorOut(saved.result, QStringLiteral("FtpPutFile"));
                return;
            }
            if (saved.status == Status::Conflict) {
                const Messages::Answer answer =
                    Messages::ask(this, ConflictQuestion, Messages::Icon::Exclamation,
                                  Messages::Choice::YesNoCancel, Messages::Answer::Cancel);
                if (answer == Messages::Answer::Yes) {
                    saveWith(true);
                } else if (answer == Messages::Answer::No) {
                    // The server's version beside the user's own, as another FTP document.
                    ServerOriginData theirs = m_origin;
                    theirs.folder = folder;
                    const QString local = m_work.filePath(QStringLiteral("server-version.htm"));
                    run(
                        QStringLiteral("Stahování %1").arg(theirs.name),
                        [theirs, local](FtpSession& session, Call& c) {
                            return ServerEditTransfer::download(session, theirs.folder, theirs.name,
                                                                local, &c.stamp);
                        },
                        [this, theirs, local](const FtpResult& result, Call& c) mutable {
                            if (!result.ok()) {
                                errorOut(result, QStringLiteral("FtpGetFile"));
                                return;
                            }
                            theirs.stamp = c.stamp;
                            openServerDocument(m_host, local, theirs);
                        });
                }
                return;
            }
            m_origin.folder = folder;
            m_origin.stamp = saved.stamp;
            if (m_document) {
                if (ServerOriginData* origin = serverOrigin(m_document))
                    *origin = m_origin;
                if (m_document->document()->encoding() == decodeDocument(m_bytes).encoding &&
                    encodeDocument(m_document->editor()->text(),
                                   m_document->document()->encoding()) == m_bytes)
                    m_document->clearModified();
            }
            showChangeList(saved.changeList, true);
        });
}

void ServerEditWindow::toggleDetail()
{
    // Wide: both columns; narrow: the server side alone. The window keeps the size its
    // shown controls need.
    if (m_rightSide->isVisible()) {
        m_rightSide->hide();
        m_detail->setText(QStringLiteral("Detail, uložení >>"));
    } else {
        m_rightSide->show();
        m_detail->setText(QStringLiteral("<< Detail, uložení"));
    }
}

void ServerEditWindow::errorOut(const FtpResult& result, const QString& call)
{
    const QString function = result.folderRefused ? QStringLiteral("rcd") : call;
    if (result.responseCode >= 400)
        Messages::notice(this, function + QStringLiteral(" chyba spojení: ") +
                                   QString::number(result.responseCode) + QLatin1Char(' ') +
                                   result.responseText);
    const QString question = function + QStringLiteral(" chyba: ") + QString::number(result.code) +
                             QStringLiteral(" – ") + result.error + QStringLiteral("\r\n") +
                             QStringLiteral("Ukončit aktivní spojení?");
    if (Messages::ask(this, question, Messages::Icon::Question, Messages::Choice::YesNo,
                      Messages::Answer::No) == Messages::Answer::Yes)
        disconnectFromServer();
}

void ServerEditWindow::closeEvent(QCloseEvent* event)
{
    if (m_task)
        m_task->cancel();
    m_session->disconnect();
    m_connected = false;
    QDialog::closeEvent(event);
}

// The FTP document ------------------------------------------------------------------------

namespace {

// The origin of an FTP document, kept as a child of its document.
class ServerOrigin : public QObject
{
public:
    ServerOrigin(const ServerOriginData& data, QObject* parent) : QObject(parent), data(data)
    {
        setObjectName(QStringLiteral("serverOrigin"));
    }
    ServerOriginData data;
};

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
    panel->adjustSize();
    panel->hide();

    QObject::connect(button, &QPushButton::clicked, panel, [panel, window] {
        panel->move(window->width() - panel->width() - 8, 32);
        panel->raise();
        panel->show();
    });
    QObject::connect(save, &QPushButton::clicked, panel, [host, window, panel] {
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
    ++g_openedFromServer;
    window->setCaption(ServerEdit::documentCaption(g_openedFromServer));
    new ServerOrigin(origin, window->document());
    addServerPanel(host, window, origin);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Messages::error(host->hostWindow(), QStringLiteral("FVIS_OFTP"));
        return nullptr;
    }
    const DecodedText decoded = decodeDocument(file.readAll());
    file.close();
    QFile::remove(localPath);
    window->document()->setEncoding(decoded.encoding);
    window->document()->setUsesLfOnly(decoded.lfOnly);
    window->editor()->setText(decoded.text);
    window->clearModified();
    host->writeWorkingCopy(window);
    return window;
}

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
    window->show();
    window->startSaveMode(
        document, *origin,
        encodeDocument(document->editor()->text(), document->document()->encoding()));
    return window;
}

} // namespace Tagomat
