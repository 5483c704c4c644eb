#pragma once

#include "ftp/remote_tree.h"
#include "platform/ftp_session.h"

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;
class QVBoxLayout;

namespace Tagomat {

class ProgramHost;
class Task;
class TaskControl;

// The FTP client (frmFtp): the server as a tree of folders and files on the left, the
// local drive, folder and file lists on the right, and single files moved between them.
// Every network call runs as a task of the host's task service, so the window and the
// program stay usable; a transfer that takes a while shows its progress and can be
// cancelled.
class FtpClientWindow : public QDialog
{
    Q_OBJECT

public:
    explicit FtpClientWindow(ProgramHost* host, QWidget* parent = nullptr);
    ~FtpClientWindow() override;

    // Item data of the remote tree's nodes.
    enum Role
    {
        PictureRole = RemoteTree::PictureRole, // "root", "closed", "open", "leaf"
        PathRole = RemoteTree::PathRole,       // the absolute remote path
        NameRole = RemoteTree::NameRole        // the name the listing gave
    };

    bool isSessionOpen() const { return m_sessionOpen; }
    bool isConnected() const { return m_connected; }
    // True while a network call runs.
    bool isBusy() const;
    QString localFolder() const { return m_localFolder; }
    void setLocalFolder(const QString& folder);
    // The FTP session of this window (editing on the server builds on it).
    std::shared_ptr<FtpSession> session() const { return m_session; }

    // The operations of the window's buttons and tree.
    void openSession();
    void endSession();
    void connectToServer();
    void disconnectFromServer();
    void download();
    void upload();
    void toggleNode(QTreeWidgetItem* node);
    void reloadAccounts();

Q_SIGNALS:
    // A network call ended (done, failed or cancelled).
    void operationFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    struct Call;
    using Job = std::function<FtpResult(FtpSession&, TaskControl&, Call&)>;
    using Done = std::function<void(const FtpResult&, Call&)>;
    void run(const QString& title, Job job, Done done);

    void buildWindow();
    void setControls(bool sessionOpen);
    void chooseAccount(int position);
    FtpLogin login() const;
    void connectWith(const FtpLogin& login);
    void connected(const FtpResult& result, const QList<RemoteEntry>& entries);
    void listInto(QTreeWidgetItem* node);
    void errorOut(const FtpResult& result, const QString& function);
    void showLocalFolder();
    void chooseDrive(int index);

    ProgramHost* m_host;
    std::shared_ptr<FtpSession> m_session;
    bool m_sessionOpen = false;
    bool m_connected = false;
    bool m_binary = true;
    QString m_localFolder;
    QPointer<Task> m_task;

    QComboBox* m_accounts = nullptr;
    QPushButton* m_accountsButton = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_disconnect = nullptr;
    RemoteTree* m_tree = nullptr;
    QPushButton* m_get = nullptr;
    QPushButton* m_put = nullptr;
    QRadioButton* m_binaryOption = nullptr;
    QRadioButton* m_asciiOption = nullptr;
    QCheckBox* m_passive = nullptr;
    QLineEdit* m_proxy = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_close = nullptr;
    QComboBox* m_drives = nullptr;
    QLabel* m_folderLabel = nullptr;
    QListWidget* m_folders = nullptr;
    QListWidget* m_files = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_closeWindow = nullptr;
    QVBoxLayout* m_progressArea = nullptr;
};

} // namespace Tagomat
