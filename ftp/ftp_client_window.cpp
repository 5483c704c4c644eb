/*
 * Runs the FTP client dialog: a server side with login boxes, an account list and a tree of remote
 * folders, a local side listing the folders and files of one local folder, and two buttons between
 * them that download into or upload from that folder. Every network call goes through m_runner,
 * with a work step that fills a Call using the FtpSession and a finish step in the window that
 * reads it. Three states gate the controls: m_sessionOpen, m_connected and whether the runner's
 * task is running. A session must be open to connect, and a connection must exist before the tree
 * lists folders or files are moved; ending the session or disconnecting clears the tree.
 */
#include "ftp/ftp_client_window.h"

#include "core/ftp/ftp_paths.h"
#include "core/ftp/ftp_texts.h"
#include "ftp/accounts_window.h"
#include "ftp/ftp_trust_questions.h"
#include "ftp/transfer_feedback.h"
#include "host/program_host.h"
#include "host/task_service.h"
#include "platform/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Turns a UTF-8 text constant into a QString.
QString text(const char* t)
{
    return QString::fromUtf8(t);
}

// Makes an accessible name from a caption by removing mnemonic '&', any ':' and outer spaces, so
// "&Proxy: " gives "Proxy".
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

// Moves through the folder list with the keys: Right or Space opens the current folder.
class FolderKeys : public QObject
{
public:
    // The filter is a child of the list, so it is deleted with it.
    FolderKeys(QListWidget* list, std::function<void(QListWidgetItem*)> open)
        : QObject(list), m_list(list), m_open(std::move(open))
    {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true eats the key so the list does not also act on it; without a current item
        // the key passes on.
        if ((key == Qt::Key_Right || key == Qt::Key_Space) && m_list->currentItem()) {
            m_open(m_list->currentItem());
            return true;
        }
        return false;
    }

private:
    QListWidget* m_list;
    std::function<void(QListWidgetItem*)> m_open;
};

} // namespace

// What a network call brings back.
struct FtpClientWindow::Call
{
    // Filled by a call's work step and read by its finish step; only the connecting and listing
    // steps use it.
    QList<RemoteEntry> entries;
};

// Both runner callbacks refresh the buttons, so their enabled state follows the runner's task; the
// second also emits operationFinished.
FtpClientWindow::FtpClientWindow(ProgramHost* host, QWidget* parent)
    : QDialog(parent), m_host(host),
      m_runner(
          host->tasks(), this, [this] { setControls(m_sessionOpen); },
          [this] {
              setControls(m_sessionOpen);
              Q_EMIT operationFinished();
          })
{
    setObjectName(QStringLiteral("frmFtp"));
    setWindowTitle(text(FtpTexts::ClientCaption));
    buildWindow();
    // Opening: passive mode, binary transfers, the session opened at once, the accounts.
    m_login.passive->setChecked(true);
    m_binaryOption->setChecked(true);
    // setControls(false) followed by openSession: the window opens with the session already open
    // and the server controls usable.
    setControls(false);
    openSession();
    reloadAccounts();
    // A folder that is not a readable directory is ignored by setLocalFolder.
    setLocalFolder(QDir::currentPath());
}

FtpClientWindow::~FtpClientWindow() = default;

void FtpClientWindow::buildWindow()
{
    // Buttons made here are never auto-default, so Enter goes to the close button set as default
    // below.
    const auto button = [this](const QString& caption, const char* name,
                               const char* tip = nullptr) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        if (tip) {
            b->setToolTip(text(tip));
            b->setAccessibleName(text(tip));
        }
        return b;
    };
    // The label shares the field's parent, and its buddy lets the mnemonic focus the field.
    const auto labelled = [this](QGridLayout* grid, int row, const char* label, QWidget* field) {
        auto* l = new QLabel(text(label), field->parentWidget());
        l->setBuddy(field);
        field->setAccessibleName(plain(text(label)));
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
    };

    // The server: accounts, the login boxes, connecting, and the tree.
    auto* serverSide = new QGroupBox(QStringLiteral("Server"), this);
    auto* frame1 = new QGroupBox(text(FtpTexts::ServerFrame), serverSide);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame1);
    // build lays the login boxes into frame1's grid and returns the button that opens the account
    // window.
    m_accountsButton = m_login.build(frame1, grid);
    m_accountsButton->setAutoDefault(false);
    m_login.accounts->setMinimumWidth(160);
    m_connect = new QPushButton(QStringLiteral("Připojit"), frame1);
    m_connect->setObjectName(QStringLiteral("cmdConnect"));
    m_disconnect = new QPushButton(QStringLiteral("Odpojit"), frame1);
    m_disconnect->setObjectName(QStringLiteral("cmdDisconnect"));
    for (auto [b, tip] : {std::pair{m_connect, FtpTexts::ConnectTip},
                          std::pair{m_disconnect, FtpTexts::DisconnectTip}}) {
        b->setAutoDefault(false);
        b->setToolTip(text(tip));
        b->setAccessibleName(text(tip));
    }
    auto* connectRow = new QHBoxLayout;
    connectRow->addWidget(m_connect);
    connectRow->addWidget(m_disconnect);
    // The connect row spans both columns of row 4 of the same grid.
    grid->addLayout(connectRow, 4, 0, 1, 2);

    m_tree = new RemoteTree(serverSide);
    m_tree->setMinimumSize(280, 260);
    auto* serverLayout = new QVBoxLayout(serverSide);
    serverLayout->addWidget(frame1);
    serverLayout->addWidget(m_tree, 1);

    // Between the two sides: downloading and uploading.
    m_get = button(QStringLiteral("→"), "cmdGet", FtpTexts::GetTip);
    m_put = button(QStringLiteral("←"), "cmdPut", FtpTexts::PutTip);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_get);
    middle->addWidget(m_put);
    middle->addStretch();

    // The local side, with the transfer type and the connection frames.
    auto* localSide = new QGroupBox(QStringLiteral("Místní disk"), this);
    auto* frame2 = new QGroupBox(text(FtpTexts::TransferFrame), localSide);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_binaryOption = new QRadioButton(text(FtpTexts::Binary), frame2);
    m_binaryOption->setObjectName(QStringLiteral("optBin"));
    m_asciiOption = new QRadioButton(text(FtpTexts::Ascii), frame2);
    m_asciiOption->setObjectName(QStringLiteral("optAscii"));
    // The passive box and the proxy box belong to m_login, though they are placed in the local
    // side's frames.
    m_login.passive = new QCheckBox(text(FtpTexts::Passive), frame2);
    m_login.passive->setObjectName(QStringLiteral("chkPassive"));
    auto* typeRow = new QHBoxLayout(frame2);
    typeRow->addWidget(m_binaryOption);
    typeRow->addWidget(m_asciiOption);
    typeRow->addWidget(m_login.passive);

    auto* frame3 = new QGroupBox(text(FtpTexts::ConnectionFrame), localSide);
    frame3->setObjectName(QStringLiteral("Frame3"));
    m_login.proxy = new QLineEdit(frame3);
    m_login.proxy->setObjectName(QStringLiteral("txtProxy"));
    m_open = new QPushButton(text(FtpTexts::OpenSession), frame3);
    m_open->setObjectName(QStringLiteral("cmdInternetOpen"));
    m_close = new QPushButton(text(FtpTexts::CloseSession), frame3);
    m_close->setObjectName(QStringLiteral("cmdClosehOpen"));
    m_open->setAutoDefault(false);
    m_close->setAutoDefault(false);
    auto* proxyGrid = new QGridLayout(frame3);
    labelled(proxyGrid, 0, FtpTexts::Proxy, m_login.proxy);
    auto* sessionRow = new QHBoxLayout;
    sessionRow->addWidget(m_open);
    sessionRow->addWidget(m_close);
    proxyGrid->addLayout(sessionRow, 1, 0, 1, 2);

    m_drives = new QComboBox(localSide);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setAccessibleName(QStringLiteral("Disk"));
    // The list starts with "/" and the home folder; each valid, ready volume whose root is not
    // already listed follows, so a root appears once.
    QStringList roots{QStringLiteral("/"), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    m_drives->addItems(roots);
    m_folderLabel = new QLabel(localSide);
    m_folderLabel->setObjectName(QStringLiteral("lblDir"));
    // Plain text, so a folder name is shown as written and never read as markup.
    m_folderLabel->setTextFormat(Qt::PlainText);
    m_folders = new QListWidget(localSide);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setAccessibleName(QStringLiteral("Složky"));
    m_files = new QListWidget(localSide);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Soubory"));
    auto* localLayout = new QVBoxLayout(localSide);
    localLayout->addWidget(frame2);
    localLayout->addWidget(frame3);
    localLayout->addWidget(m_drives);
    localLayout->addWidget(m_folderLabel);
    localLayout->addWidget(m_folders, 1);
    localLayout->addWidget(m_files, 1);

    m_help = button(text(FtpTexts::Help), "Command2");
    m_help->setAccessibleName(QStringLiteral("Nápověda"));
    m_closeWindow = button(text(FtpTexts::Close), "Command1");
    // Enter closes the window, which writes nothing: there is nothing to apply.
    m_closeWindow->setDefault(true);

    auto* sides = new QHBoxLayout;
    sides->addWidget(serverSide, 1);
    sides->addLayout(middle);
    sides->addWidget(localSide, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_help);
    bottom->addStretch();
    bottom->addWidget(m_closeWindow);
    m_progressArea = new QVBoxLayout;
    // The runner puts its progress display in this layout, which sits between the two sides and
    // the bottom row.
    m_runner.setProgressArea(m_progressArea);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addLayout(m_progressArea);
    layout->addLayout(bottom);

    // Tab follows the screen: the server side, the two buttons, the local side, the
    // bottom row.
    const QList<QWidget*> order{
        m_accountsButton, m_login.accounts, m_login.server,  m_login.user,  m_login.password,
        m_connect,        m_disconnect,     m_tree,          m_get,         m_put,
        m_binaryOption,   m_asciiOption,    m_login.passive, m_login.proxy, m_open,
        m_close,          m_drives,         m_folders,       m_files,       m_help,
        m_closeWindow};
    // Each widget is chained to the next: order[0] to order[1], order[1] to order[2], and so on to
    // the close button.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Each click makes a new, non-modal account window that deletes itself on close; when it
    // saves, this window lists the accounts again.
    connect(m_accountsButton, &QPushButton::clicked, this, [this] {
        auto* window = new AccountsWindow(this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        connect(window, &AccountsWindow::accountsSaved, this, &FtpClientWindow::reloadAccounts);
        window->show();
    });
    connect(m_login.accounts, &QComboBox::activated, this,
            [this](int position) { m_login.showAccount(position); });
    connect(m_connect, &QPushButton::clicked, this, &FtpClientWindow::connectToServer);
    connect(m_disconnect, &QPushButton::clicked, this, &FtpClientWindow::disconnectFromServer);
    connect(m_open, &QPushButton::clicked, this, &FtpClientWindow::openSession);
    connect(m_close, &QPushButton::clicked, this, &FtpClientWindow::endSession);
    connect(m_get, &QPushButton::clicked, this, &FtpClientWindow::download);
    connect(m_put, &QPushButton::clicked, this, &FtpClientWindow::upload);
    // Both options name the type of every later transfer.
    connect(m_binaryOption, &QRadioButton::toggled, this, [this](bool on) { m_binary = on; });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { toggleNode(node); });
    // The arrow keys open and close folders as a double-click does.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        // Expansion toggles a node only while its picture is "closed", and collapsing only while
        // it is "open"; any other picture leaves the node alone.
        if (node->data(0, PictureRole).toString() == QLatin1String("closed"))
            toggleNode(node);
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        if (node->data(0, PictureRole).toString() == QLatin1String("open"))
            toggleNode(node);
    });
    connect(m_drives, &QComboBox::activated, this, &FtpClientWindow::chooseDrive);
    // Example: in /home/a the item ".." gives /home/a/.., which setLocalFolder turns into /home
    // through its canonical path.
    const auto openFolder = [this](QListWidgetItem* item) {
        setLocalFolder(QDir(m_localFolder).absoluteFilePath(item->text()));
    };
    connect(m_folders, &QListWidget::itemDoubleClicked, this, openFolder);
    // Right and Space open a folder the same way as a double-click.
    new FolderKeys(m_folders, openFolder);
    connect(m_help, &QPushButton::clicked, this, [this] {
        Messages::help(this, text(FtpTexts::HelpCaption), text(FtpTexts::HelpText));
    });
    // close goes through closeEvent, which ends the session.
    connect(m_closeWindow, &QPushButton::clicked, this, &QDialog::close);
}

// The runner may have no task yet, so the pointer is checked first.
bool FtpClientWindow::isBusy() const
{
    return m_runner.task() && m_runner.task()->isRunning();
}

void FtpClientWindow::setControls(bool sessionOpen)
{
    m_sessionOpen = sessionOpen;
    const bool e = sessionOpen;
    const bool c = m_connected;
    const bool busy = isBusy();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_login.server, m_login.user, m_login.password,
                                         m_login.passive, m_close, m_binaryOption, m_asciiOption})
        w->setEnabled(e);
    // Example: session open, not connected and idle gives Connect on, Disconnect, Get and Put off,
    // Open off. Disconnect stays usable while a task runs; Connect, Get and Put need the runner
    // idle. The proxy box is editable only while no session is open.
    m_connect->setEnabled(e && !c && !busy);
    m_disconnect->setEnabled(e && c);
    m_get->setEnabled(e && c && !busy);
    m_put->setEnabled(e && c && !busy);
    m_open->setEnabled(!e);
    m_login.proxy->setEnabled(!e);
}

void FtpClientWindow::openSession()
{
    // The transfer library needs no session of its own: opening it only makes the
    // server controls usable (and fixes the proxy for later connections).
    setControls(true);
}

void FtpClientWindow::endSession()
{
    // The tree is cleared only when connected; then the login boxes are emptied and
    // setControls(false) leaves only Open and the proxy box usable among the controls it handles.
    m_runner.renewSession();
    if (m_connected)
        m_tree->clear();
    m_connected = false;
    m_login.clear();
    setControls(false);
}

void FtpClientWindow::reloadAccounts()
{
    m_login.listAccounts();
}

void FtpClientWindow::connectToServer()
{
    // Silently ignored while no session is open, while already connected or while busy; a blank or
    // whitespace-only server gives a notice.
    if (!m_sessionOpen || m_connected || isBusy())
        return;
    if (m_login.server->text().trimmed().isEmpty()) {
        Messages::notice(this, text(FtpTexts::NoServer));
        return;
    }
    connectWith(m_login.login());
}

void FtpClientWindow::connectWith(const FtpLogin& login)
{
    m_runner.run(
        text(FtpTexts::Connecting).arg(login.server),
        [login](FtpSession& session, TaskControl&, Call& call) {
            FtpResult result = session.connect(login);
            if (result.ok()) {
                const FtpResult listed = session.list(session.loginFolder(), &call.entries);
                if (!listed.ok())
                    call.entries.clear();
            }
            return result;
        },
        [this, login](const FtpResult& result, Call& call) {
            // A certificate or host key not yet trusted: asked once, then connected again.
            FtpLogin retry;
            // When askToTrust accepts, it fills retry, and this result is dropped in favour of a
            // fresh connect with that login.
            if (FtpTrust::askToTrust(this, login, result, &retry)) {
                connectWith(retry);
                return;
            }
            if (!result.ok()) {
                m_connected = false;
                // Only a Failed status shows the error; a Cancelled or other non-ok status just
                // leaves the window unconnected.
                if (result.status == FtpResult::Status::Failed)
                    errorOut(result, QStringLiteral("InternetConnect"));
                return;
            }
            connected(result, call.entries);
        });
}

void FtpClientWindow::connected(const FtpResult&, const QList<RemoteEntry>& entries)
{
    m_connected = true;
    setControls(true);
    // The root is named after the server box's current text and points at the folder the session
    // reports as the login folder.
    QTreeWidgetItem* root =
        m_tree->addRoot(m_login.server->text().trimmed(), m_runner.session()->loginFolder());
    m_tree->addEntries(root, entries);
}

void FtpClientWindow::listInto(QTreeWidgetItem* node)
{
    // A node carries its remote path in PathRole.
    const QString folder = node->data(0, PathRole).toString();
    m_runner.run(
        text(FtpTexts::Listing).arg(folder),
        [folder](FtpSession& session, TaskControl&, Call& call) {
            return session.list(folder, &call.entries);
        },
        [this, node, folder](const FtpResult& result, Call& call) {
            // The node may have gone meanwhile (disconnected).
            if (!m_tree->holds(node))
                return;
            // A cancelled listing is silent; other failures go to errorOut, which may end the
            // session.
            if (!result.ok()) {
                if (result.status != FtpResult::Status::Cancelled)
                    errorOut(result, QStringLiteral("FtpFindFirstFile"));
                return;
            }
            // An empty folder gets a notice and no children.
            if (call.entries.isEmpty()) {
                Messages::notice(this, text(FtpTexts::EmptyFolder));
                return;
            }
            m_tree->addEntries(node, call.entries);
        });
}

void FtpClientWindow::toggleNode(QTreeWidgetItem* node)
{
    if (!m_connected) {
        Messages::notice(this, text(FtpTexts::NotConnectedTree));
        return;
    }
    if (!node) {
        Messages::notice(this, text(FtpTexts::NothingChosen));
        return;
    }
    if (isBusy())
        return;
    // toggle returns true when the node needs listing, and only then is a listing call started.
    if (m_tree->toggle(node))
        listInto(node);
}

void FtpClientWindow::disconnectFromServer()
{
    // Unlike endSession, the session stays open and the login boxes keep their text, so Connect
    // can be pressed again at once.
    m_runner.renewSession();
    m_tree->clear();
    m_connected = false;
    setControls(true);
}

void FtpClientWindow::download()
{
    if (!m_connected) {
        Messages::notice(this, text(FtpTexts::NotConnected));
        return;
    }
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node) {
        Messages::notice(this, text(FtpTexts::ChooseFileToGet));
        return;
    }
    if (isBusy())
        return;
    const QString remote = RemoteTree::path(node);
    // For the root the shown text gives the name; for any other node RemoteTree::name does.
    const QString remoteName =
        RemoteTree::picture(node) == QLatin1String("root") ? node->text(0) : RemoteTree::name(node);
    // A name from the server is used only as a plain name inside the shown folder.
    const QString name = FtpPaths::plainLocalName(remoteName);
    // plainLocalName gives an empty name for one it refuses, and then no transfer is started.
    if (name.isEmpty()) {
        Messages::notice(this, text(FtpTexts::RefusedName).arg(remoteName));
        return;
    }
    // The local file always lies in the shown folder under the checked name. The overwrite
    // question follows only when the remote path has a file name and the local file exists, with
    // No as default; any answer but Yes stops here.
    const QString local = QDir(m_localFolder).filePath(name);
    // A path with no file name (the root standing for "/") is refused by the session
    // without a transfer: no question about a local file that will not be written.
    if (!FtpPaths::fileName(remote).isEmpty() && QFileInfo::exists(local) &&
        Messages::ask(this, text(FtpTexts::Overwrite).arg(local), Messages::Icon::Question,
                      Messages::Choice::YesNo, Messages::Answer::No) != Messages::Answer::Yes)
        return;
    // The transfer type is read now, so changing the option while the file moves has no effect on
    // it.
    const bool binary = m_binary;
    const QString what = text(FtpTexts::Downloading).arg(name);
    m_runner.run(
        what,
        [remote, local, binary, what](FtpSession& session, TaskControl& control, Call&) {
            return session.get(remote, local, binary, TransferFeedback::reportTo(control, what));
        },
        [this](const FtpResult& result, Call&) {
            // The local lists are refreshed whether or not the download worked.
            showLocalFolder();
            if (!result.ok() && result.status != FtpResult::Status::Cancelled)
                errorOut(result, QStringLiteral("FtpGetFile"));
        });
}

void FtpClientWindow::upload()
{
    // Without a connection the click does nothing, with no notice.
    if (!m_connected)
        return;
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node) {
        Messages::notice(this, text(FtpTexts::ChooseFolderToPut));
        return;
    }
    // The target must be a folder node; a file node gives a notice.
    if (RemoteTree::isFile(node)) {
        Messages::notice(this, text(FtpTexts::ChooseServerFolder));
        return;
    }
    QListWidgetItem* file = m_files->currentItem();
    // A current item that is not selected counts as no file.
    if (!file || !file->isSelected()) {
        Messages::notice(this, text(FtpTexts::ChooseFileToPut));
        return;
    }
    if (isBusy())
        return;
    const QString local = QDir(m_localFolder).filePath(file->text());
    // The remote path joins the folder node's path with the local file's name.
    const QString remote = FtpPaths::join(RemoteTree::path(node), file->text());
    const bool binary = m_binary;
    const QString what = text(FtpTexts::Uploading).arg(file->text());
    m_runner.run(
        what,
        [local, remote, binary, what](FtpSession& session, TaskControl& control, Call&) {
            return session.put(local, remote, binary, TransferFeedback::reportTo(control, what));
        },
        [this, node](const FtpResult& result, Call&) {
            // On failure the folder in the tree is left as it was.
            if (!result.ok()) {
                if (result.status != FtpResult::Status::Cancelled)
                    errorOut(result, QStringLiteral("FtpPutFile"));
                return;
            }
            if (!m_tree->holds(node))
                return;
            // The folder is listed again.
            const QSignalBlocker quiet(m_tree);
            // Signals are blocked while the children are dropped and the node is marked open, so
            // no expand or collapse handler toggles it; listInto then fills it anew.
            qDeleteAll(node->takeChildren());
            m_tree->markOpen(node);
            listInto(node);
        });
}

void FtpClientWindow::errorOut(const FtpResult& result, const QString& call)
{
    // When the question is answered yes, the session ends just as with the Close button.
    if (TransferFeedback::askAfterError(this, result, call, text(FtpTexts::CloseQuestion)))
        endSession();
}

void FtpClientWindow::setLocalFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // An unusable folder is ignored and the current one stays.
    if (!info.isDir() || !info.isReadable())
        return;
    // The canonical form removes ".." and links, so the label and later paths use one plain path.
    m_localFolder = info.canonicalFilePath();
    showLocalFolder();
}

void FtpClientWindow::showLocalFolder()
{
    m_folderLabel->setText(m_localFolder);
    const QDir dir(m_localFolder);
    // The current file's name is kept across the refresh and chosen again if it is still there.
    const QString current = m_files->currentItem() ? m_files->currentItem()->text() : QString();
    m_folders->clear();
    // ".." is listed first, except at the root of the file system.
    if (!dir.isRoot())
        m_folders->addItem(QStringLiteral(".."));
    m_folders->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    m_files->clear();
    m_files->addItems(dir.entryList(QDir::Files, QDir::Name));
    const QList<QListWidgetItem*> same = m_files->findItems(current, Qt::MatchExactly);
    if (!same.isEmpty())
        m_files->setCurrentItem(same.first());
}

void FtpClientWindow::chooseDrive(int index)
{
    const QString root = m_drives->itemText(index);
    const QFileInfo info(root);
    // An unreadable root falls back to the first entry, "/".
    if (!info.isDir() || !info.isReadable()) {
        m_drives->setCurrentIndex(0);
        setLocalFolder(QStringLiteral("/"));
        return;
    }
    setLocalFolder(root);
}

void FtpClientWindow::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar or by the close button ends the session first.
    endSession();
    QDialog::closeEvent(event);
}

void FtpClientWindow::reject()
{
    // Escape calls reject, so it ends the session too.
    endSession();
    QDialog::reject();
}

} // namespace Tagomat
