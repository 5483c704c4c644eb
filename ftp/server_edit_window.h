#pragma once

#include "core/ftp/server_edit.h"
#include "ftp/remote_tree.h"
#include "platform/ftp_session.h"

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QTreeWidgetItem;

namespace Tagomat {

class DocumentWindow;
class ProgramHost;
class Task;
class TaskControl;

// Where a document opened from a server came from (kept with the document while it is
// open, forgotten when it closes).
struct ServerOriginData
{
    int accountPosition = -1;
    QString server;     // the server box of the account
    QString folder;     // the absolute remote folder
    QString name;       // the remote file name
    QString openedText; // "Otevřen: " + date + "  v: " + time
    RemoteStamp stamp;  // the page on the server as last opened or saved
};

// Opening a document from a server (frmOFtp) and saving it back: an account, the server's
// folders and files as a tree, and on the right the change list of the folder being
// browsed and, in save mode, where the saved document came from. Network calls run as
// tasks of the host's task service; a transfer that takes a while shows its progress and
// can be cancelled.
class ServerEditWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ServerEditWindow(ProgramHost* host, QWidget* parent = nullptr);
    ~ServerEditWindow() override;

    bool isSessionOpen() const { return m_sessionOpen; }
    bool isConnected() const { return m_connected; }
    bool isBusy() const;
    bool isSaveMode() const { return m_saveMode; }

    // The session: opened when the window opens (its frame is hidden here).
    void openSession();
    void endSession();
    void connectToServer();
    void disconnectFromServer();
    void chooseAccount(int position);
    // "Otevřít": the selected file becomes a new FTP document.
    void openSelected();
    // Save mode for a document: its account, its origin and its text (in its encoding).
    void startSaveMode(DocumentWindow* document, const ServerOriginData& origin,
                       const QByteArray& bytes);
    // "Uložit dokumet": the document into the selected folder.
    void saveDocument();
    void toggleDetail();
    void toggleNode(QTreeWidgetItem* node);

Q_SIGNALS:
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
    void setControls();
    FtpLogin login() const;
    void connectWith(const FtpLogin& login);
    void listInto(QTreeWidgetItem* node);
    void showChangeList(const QString& text, bool present);
    void fetchChangeList(const QString& folder);
    void errorOut(const FtpResult& result, const QString& function);
    void saveWith(bool overwriteChanged);
    void saved(const QString& folder, QTreeWidgetItem* node, Call& call);
    void openTheirs(const QString& folder);

    ProgramHost* m_host;
    std::shared_ptr<FtpSession> m_session;
    QTemporaryDir m_work;
    QPointer<Task> m_task;
    bool m_sessionOpen = false;
    bool m_connected = false;
    bool m_binary = true;
    bool m_saveMode = false;
    QPointer<DocumentWindow> m_document;
    ServerOriginData m_origin;
    QByteArray m_bytes;
    QString m_currentFolder; // the folder last listed or changed to

    QComboBox* m_accounts = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_disconnect = nullptr;
    QRadioButton* m_binaryOption = nullptr;
    QRadioButton* m_asciiOption = nullptr;
    QCheckBox* m_passive = nullptr;
    QGroupBox* m_sessionFrame = nullptr;
    QLineEdit* m_proxy = nullptr;
    QPushButton* m_openSession = nullptr;
    QPushButton* m_closeSession = nullptr;
    RemoteTree* m_tree = nullptr;
    QVBoxLayout* m_progressArea = nullptr;
    QLabel* m_transferStatus = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_detail = nullptr;
    QGroupBox* m_rightSide = nullptr;
    QGroupBox* m_listFrame = nullptr;
    QGroupBox* m_originFrame = nullptr;
    QLabel* m_listStatus = nullptr;
    QPlainTextEdit* m_list = nullptr;
    QPlainTextEdit* m_originText = nullptr;
    QPushButton* m_save = nullptr;
};

// The FTP document: a new document window holding the downloaded file, captioned
// "FTP_<n>_tmp.htm", with the yellow "FTP-edit" button and its panel. Returns null when
// the local file cannot be read ("FVIS_OFTP" is shown; the empty window stays).
DocumentWindow* openServerDocument(ProgramHost* host, const QString& localPath,
                                   const ServerOriginData& origin);
// The origin of an FTP document, or null for any other document.
ServerOriginData* serverOrigin(DocumentWindow* document);
// "Uložit na server" of an FTP document: opens the window in save mode.
ServerEditWindow* saveToServer(ProgramHost* host, DocumentWindow* document);

} // namespace Tagomat
