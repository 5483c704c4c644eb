#pragma once

#include "core/explorer/folder_listing.h"
#include "core/projects/project_texts.h"

#include <functional>
#include <optional>

#include <QDialog>
#include <QPointer>

class QComboBox;
class QFileSystemModel;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeView;

namespace Tagomat {

class DriveBox;

class ProgramHost;
class Task;

// The new-project window: builds the index page of a small framed site from a chosen
// layout, a project folder and a document for each frame area, writes it and opens the
// documents.
class NewProjectWindow : public QDialog
{
    Q_OBJECT

public:
    using Layout = ProjectTexts::Layout;
    using Area = ProjectTexts::Area;

    // startFolder is the folder the folder list shows first.
    NewProjectWindow(ProgramHost* host, const QString& startFolder, QWidget* parent = nullptr);

    // Asks for a file name: the caption, the prompt and the proposed name; nothing when
    // the user gave it up. The program's name-entry window (InputWindow) unless replaced.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> askName;

    // Fills the drive list with these roots and chooses the one holding the folder shown
    // (the system's roots unless tests give their own).
    void setRoots(const QList<FolderListing::Root>& roots);
    // Chooses a root of the drive list as the user does: the folder list shows it; a
    // volume that cannot be read asks whether to try again, and Cancel keeps the folder.
    void chooseDrive(int index);
    // The folder shown in the folder list.
    QString shownFolder() const;

    // The steps of the window's buttons, for the keyboard and for tests.
    void chooseLayout(Layout layout);
    // Takes the folder named in the folder box as the project folder ("Vybrat").
    void takeFolder(const QString& folder);
    void chooseDocument(Area area);
    void newDocument(Area area);
    void save();
    void create();
    // Copies the file chosen in the source list into the project folder ("Kopírovat").
    void copyChosen(const QString& source);

    QString areaPath(Area area) const;
    QString projectFolder() const;
    // The text of the "HTML" tab, lines joined by CR LF.
    QString html() const;
    void setHtml(const QString& text);
    // Whether a layout has been chosen (then fixed for the window's life).
    bool layoutChosen() const { return m_layoutChosen; }

private:
    QWidget* buildMainTab();
    QWidget* buildFolderTab();
    QWidget* buildHelpTab();
    void showError(const QString& message);
    bool mayOverwrite(const QString& path);
    void folderChanged(const QString& folder);
    void showFolder(const QString& root, const QString& folder);
    void openDocument(const QString& path);
    void newFolderPressed();
    void fillFileList(QListWidget* list, const QString& folder, const QString& patterns);
    QLabel*& areaLabel(Area area);

    ProgramHost* m_host;
    Layout m_layout = Layout::TopListMain;
    bool m_layoutChosen = false;
    QPointer<Task> m_copy;
    QString m_chosenFile;         // the name chosen in the source list
    bool m_makingFolders = false; // "Nový" became "Vytvořit"

    QTabWidget* m_tabs = nullptr;
    QGridLayout* m_areas = nullptr;
    QGroupBox* m_areaBoxes[3] = {};
    QLabel* m_top = nullptr;
    QLabel* m_main = nullptr;
    QLabel* m_list = nullptr;
    DriveBox* m_drive = nullptr;
    QFileSystemModel* m_folders = nullptr;
    QTreeView* m_folderView = nullptr;
    QLineEdit* m_folderText = nullptr;
    QPushButton* m_newFolder = nullptr;
    QPushButton* m_takeFolder = nullptr;
    QComboBox* m_targetPattern = nullptr;
    QListWidget* m_targetFiles = nullptr;
    QLabel* m_noFolder = nullptr;
    QStackedWidget* m_targetStack = nullptr;
    QComboBox* m_sourcePattern = nullptr;
    QListWidget* m_sourceFiles = nullptr;
    QLineEdit* m_sourcePath = nullptr;
    QPushButton* m_copyButton = nullptr;
    QLabel* m_folderLabel = nullptr;
    QPlainTextEdit* m_html = nullptr;
    QToolButton* m_layoutButtons[3] = {};
    QPushButton* m_save = nullptr;
    QPushButton* m_create = nullptr;
};

} // namespace Tagomat
