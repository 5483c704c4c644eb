#pragma once

#include "core/explorer/folder_listing.h"
#include "widgets/drive_box.h"

#include <functional>

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Tagomat {

class DirTree;
class FileList;
class ProgramHost;

// The "Soubor" tab of the explorer panel: the tabs "Standard" (drive box, file-mask box,
// folder list) and "Strom" (the folder tree), the file list and the path box. A double
// click on a file (or Enter) opens it as the open command does.
class FilesTab : public QWidget
{
    Q_OBJECT

public:
    static const QStringList FileMasks;

    explicit FilesTab(QWidget* parent = nullptr);

    // The program the files open in; the list is read again after each save.
    void setHost(ProgramHost* host);
    // Fills the drive box and the tree and shows the home folder.
    void start();
    // The roots start lists in the drive box and the tree (tests give their own).
    void setRootsProvider(std::function<QList<FolderListing::Root>()> provider);
    // Fills the file-mask box and selects "*.htm;*.html".
    void fillFileMasks();

    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    // Chooses a root of the drive box as the user does; a volume that is not ready asks
    // whether to try again.
    void chooseDrive(int index);

    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* driveBox() const { return m_drive; }
    QComboBox* fileMaskBox() const { return m_mask; }
    QListView* folderList() const { return m_folders; }
    DirTree* dirTree() const { return m_tree; }
    FileList* fileList() const { return m_files; }
    QLineEdit* pathBox() const { return m_path; }

    // Opens the file of the path box (the double click).
    void openPathBoxFile();

Q_SIGNALS:
    // The folder of the folder list changed (the picture list follows it).
    void folderChanged(const QString& folder);

private:
    void showFile(const QModelIndex& index);

    ProgramHost* m_host = nullptr;
    QTabWidget* m_tabs;
    DriveBox* m_drive;
    QComboBox* m_mask;
    QLineEdit* m_folderBox;
    QToolButton* m_up;
    QListView* m_folders;
    QFileSystemModel* m_folderModel;
    DirTree* m_tree;
    FileList* m_files;
    QLineEdit* m_path;
    QString m_folder;
    std::function<QList<FolderListing::Root>()> m_rootsProvider = &FolderListing::roots;
    bool m_treeClickPending = false;
};

// The "Pozn." tab: free notes, loaded from and saved to a text file.
class NotesTab : public QWidget
{
    Q_OBJECT

public:
    explicit NotesTab(QWidget* parent = nullptr);

    QPlainTextEdit* notes() const { return m_notes; }
    void load();
    void save();

private:
    QPlainTextEdit* m_notes;
};

// The "Obr." tab: the pictures of the folder list's folder; a click shows one in the image
// information window.
class PicturesTab : public QWidget
{
    Q_OBJECT

public:
    static const QString PictureMask;

    explicit PicturesTab(QWidget* parent = nullptr);

    void setHost(ProgramHost* host) { m_host = host; }
    FileList* pictureList() const { return m_pictures; }
    void setFolder(const QString& folder);
    // Starts the graphics editor with the picture under the caret.
    void openInGraphicsEditor();

private:
    void showPicture(const QModelIndex& index);

    ProgramHost* m_host = nullptr;
    FileList* m_pictures;
};

} // namespace Tagomat
