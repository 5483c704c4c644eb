/*
 * Implements three explorer tabs. FilesTab ties the drive box, folder list, up button and folder
 * tree to one current folder: each of them goes through setFolder, which cleans the path, updates
 * the folder box, folder list and file list and emits folderChanged. Choosing a file puts its full
 * path in the path box, and a double click or Enter opens that path through the program host.
 * NotesTab loads and saves a plain text file through file dialogs. PicturesTab lists the pictures
 * of a folder, shows a picture's information on click or Enter and passes one to the graphics
 * editor from its context menu.
 */
#include "explorer/explorer_tabs.h"

#include "core/documents/documents_service.h"
#include "core/documents/file_writer.h"
#include "core/files/bounded_read.h"
#include "core/quickinsert/quick_insert.h"
#include "explorer/dir_tree.h"
#include "explorer/file_list.h"
#include "host/program_host.h"
#include "platform/external_programs.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "widgets/drive_box.h"
#include "widgets/image_preview_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Size bound passed to readOwnFile for a notes file: 16 × 1024 × 1024 = 16,777,216 bytes.
constexpr qint64 MaxNotesBytes = 16 * 1024 * 1024;

// The filters of the notes' file dialogs: the first word, then the captions set apart
// from their patterns by 27 blanks.
QString notesFilter(const QString& firstWord)
{
    // The result joins caption and pattern pairs with "|" and ends with "|", e.g. "Soubory typu
    // txt", the gap, "(*.txt)|*.txt|", then the same for all files; FileDialogs::parseFilters
    // reads it.
    const QString gap(27, QLatin1Char(' '));
    return firstWord + QStringLiteral(" typu txt") + gap + QStringLiteral("(*.txt)|*.txt|") +
           QStringLiteral("Všechny soubory") + gap + QStringLiteral("(*.*)|*.*|");
}

} // namespace

// The order matters: fillFileMasks selects index 1, "*.htm;*.html".
const QStringList FilesTab::FileMasks = {QStringLiteral("*.txt"),
                                         QStringLiteral("*.htm;*.html"),
                                         QStringLiteral("*.asp;*.css"),
                                         QStringLiteral("*.php;*.php3;*.php4"),
                                         QStringLiteral("*.frm;*.log;*.dat;*."),
                                         QStringLiteral("*.zt"),
                                         QStringLiteral("*.*")};

// The file list starts with the mask at index 1 of FileMasks. fillFileMasks then passes that same
// text to setMask, which returns at once and raises no maskChanged. Widgets made here without a
// parent get one when they are added to the layouts below.
FilesTab::FilesTab(QWidget* parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_drive(new DriveBox), m_mask(new QComboBox),
      m_folderBox(new QLineEdit), m_up(new QToolButton), m_folders(new QListView),
      m_folderModel(new QFileSystemModel(this)), m_tree(new DirTree),
      m_files(new FileList(QStringLiteral("*.htm;*.html"), this)), m_path(new QLineEdit(this))
{
    m_tabs->setObjectName(QStringLiteral("SSTab4"));
    m_mask->setObjectName(QStringLiteral("Combo1"));
    m_mask->setAccessibleName(QStringLiteral("Maska souborů"));
    m_mask->setEditable(true);
    // Typed masks are used but never added to the box's items.
    m_mask->setInsertPolicy(QComboBox::NoInsert);
    m_folderBox->setObjectName(QStringLiteral("Dir1Path"));
    m_folderBox->setAccessibleName(QStringLiteral("Složka"));
    m_folderBox->setReadOnly(true);
    m_up->setObjectName(QStringLiteral("Dir1Up"));
    m_up->setText(QStringLiteral(".."));
    m_up->setToolTip(QStringLiteral("O úroveň výš"));
    m_up->setAccessibleName(QStringLiteral("O úroveň výš"));
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setAccessibleName(QStringLiteral("Složky"));
    m_folders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_folders->setUniformItemSizes(true);
    // The folder list shows folders only, without "." and "..".
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folderModel->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    m_folders->setModel(m_folderModel);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Soubory"));
    m_path->setObjectName(QStringLiteral("Text2"));
    m_path->setAccessibleName(QStringLiteral("Cesta k souboru"));

    auto* standard = new QWidget;
    auto* standardLayout = new QVBoxLayout(standard);
    standardLayout->setContentsMargins(2, 2, 2, 2);
    standardLayout->addWidget(m_drive);
    standardLayout->addWidget(m_mask);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderBox, 1);
    folderRow->addWidget(m_up);
    standardLayout->addLayout(folderRow);
    standardLayout->addWidget(m_folders, 1);
    m_tabs->addTab(standard, QStringLiteral("Standard"));
    auto* tree = new QWidget;
    auto* treeLayout = new QVBoxLayout(tree);
    treeLayout->setContentsMargins(2, 2, 2, 2);
    treeLayout->addWidget(m_tree);
    m_tabs->addTab(tree, QStringLiteral("Strom"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_files, 1);
    layout->addWidget(m_path);

    connect(m_drive, &DriveBox::rootChosen, this, &FilesTab::setFolder);
    connect(m_mask, &QComboBox::activated, this,
            [this] { m_files->setMask(m_mask->currentText()); });
    // A mask typed into the box is taken with Enter.
    connect(m_mask->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { m_files->setMask(m_mask->currentText()); });
    // The box is rewritten only when its text differs, so a mask set from the box itself leaves
    // the typed text and caret alone.
    connect(m_files, &FileList::maskChanged, this, [this](const QString& mask) {
        if (m_mask->currentText() != mask)
            m_mask->setEditText(mask);
    });
    connect(m_up, &QToolButton::clicked, this, [this] {
        QDir dir(m_folder);
        // cdUp fails at a root, so the button does nothing there.
        if (dir.cdUp())
            setFolder(dir.absolutePath());
    });
    connect(m_folders, &QListView::activated, this,
            [this](const QModelIndex& index) { setFolder(m_folderModel->filePath(index)); });
    // The tree's clicks come in bursts while a node expands (one per child): the lists
    // follow the last one.
    connect(m_tree, &DirTree::nodeClicked, this, [this] {
        // Clicks in the same pass of the event loop are merged. The first one sets the flag and
        // queues a zero-delay call; later ones return here. When the call runs, path() is the last
        // node clicked. For example, expanding a node with three children gives four clicks and
        // one setFolder, with the node's own folder.
        if (m_treeClickPending)
            return;
        m_treeClickPending = true;
        QTimer::singleShot(0, this, [this] {
            m_treeClickPending = false;
            // Nothing happens while no node has been clicked.
            if (!m_tree->path().isEmpty())
                setFolder(m_tree->path());
        });
    });
    connect(m_files, &QListView::clicked, this, &FilesTab::showFile);
    connect(m_files, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        showFile(index);
        openPathBoxFile();
    });
    connect(m_files, &FileList::entered, this, [this](const QModelIndex& index) {
        showFile(index);
        openPathBoxFile();
    });
}

void FilesTab::setHost(ProgramHost* host)
{
    // The host must not be null, since its documents service is used at once.
    m_host = host;
    // After a save under a new name the new file shows in the list.
    connect(&host->documentsService(), &DocumentsService::documentSaved, this,
            [this] { m_files->refresh(); });
}

void FilesTab::setRootsProvider(std::function<QList<FolderListing::Root>()> provider)
{
    // A copy is kept for start's drive box before the provider is moved into the tree, which calls
    // it again in goList.
    m_rootsProvider = provider;
    m_tree->setRootsProvider(std::move(provider));
}

void FilesTab::start()
{
    // The drive box selects index 1 when there are several roots and 0 otherwise: three roots
    // select the second, one root selects the first.
    const QList<FolderListing::Root> roots = m_rootsProvider();
    m_tree->goList();
    setFolder(QDir::homePath());
    m_drive->setRoots(roots, roots.size() > 1 ? 1 : 0);
}

void FilesTab::fillFileMasks()
{
    m_mask->clear();
    m_mask->addItems(FileMasks);
    m_mask->setCurrentIndex(1);
    m_files->setMask(m_mask->currentText());
}

void FilesTab::setFolder(const QString& folder)
{
    // cleanPath drops the tree's trailing "/" and redundant parts, e.g. "/home/a/" becomes
    // "/home/a", so every source yields the same form.
    m_folder = QDir::cleanPath(folder);
    m_folderBox->setText(m_folder);
    // setRootPath starts loading the folder and returns its index, which becomes the list's root.
    m_folders->setRootIndex(m_folderModel->setRootPath(m_folder));
    m_files->setFolder(m_folder);
    Q_EMIT folderChanged(m_folder);
}

void FilesTab::chooseDrive(int index)
{
    m_drive->choose(index);
}

void FilesTab::showFile(const QModelIndex& index)
{
    // The full path joins the file list's folder and the name behind the proxy index.
    if (index.isValid())
        m_path->setText(m_files->filePath(m_files->nameAt(index)));
}

void FilesTab::openPathBoxFile()
{
    // Nothing opens without a host or with an empty path box.
    if (m_host && !m_path->text().isEmpty())
        m_host->openFile(m_path->text());
}

NotesTab::NotesTab(QWidget* parent) : QWidget(parent), m_notes(new QPlainTextEdit(this))
{
    m_notes->setObjectName(QStringLiteral("Pozn1"));
    m_notes->setAccessibleName(QStringLiteral("Poznámky"));
    auto* load = new QPushButton(QStringLiteral("Načíst"), this);
    load->setObjectName(QStringLiteral("Ntl_1"));
    auto* save = new QPushButton(QStringLiteral("Uložit"), this);
    save->setObjectName(QStringLiteral("Ntl_2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_notes, 1);
    layout->addLayout(buttons);
    connect(load, &QPushButton::clicked, this, &NotesTab::load);
    connect(save, &QPushButton::clicked, this, &NotesTab::save);
}

void NotesTab::load()
{
    FileDialogs::Request request;
    request.title = QStringLiteral("Otevřít soubor poznámek");
    request.filters = FileDialogs::parseFilters(notesFilter(QStringLiteral("Soubory")));
    const QString path = FileDialogs::getOpenFileName(this, request);
    if (path.isEmpty())
        return;
    // When the read fails, the notes stay as they were and no message is shown.
    const OwnFileRead read = readOwnFile(path, MaxNotesBytes);
    if (read.ok())
        m_notes->setPlainText(QuickInsert::editableText(read.bytes));
}

void NotesTab::save()
{
    FileDialogs::Request request;
    request.save = true;
    request.title = QStringLiteral("Uložit soubor poznámek");
    request.filters = FileDialogs::parseFilters(notesFilter(QStringLiteral("Soubor")));
    const QString path = FileDialogs::getSaveFileName(this, request);
    if (path.isEmpty())
        return;
    // The notes are saved as UTF-8; a failed write shows an error built from code FVIS_07, the
    // outcome and the path.
    const WriteOutcome written = writeFile(path, m_notes->toPlainText().toUtf8());
    if (!written)
        Messages::error(this, writeFailureMessage(QStringLiteral("FVIS_07"), written, path));
}

const QString PicturesTab::PictureMask = QStringLiteral("*.bmp;*.jpg;*.jpeg;*.gif;*.png");

PicturesTab::PicturesTab(QWidget* parent)
    : QWidget(parent), m_pictures(new FileList(PictureMask, this))
{
    m_pictures->setObjectName(QStringLiteral("File2"));
    m_pictures->setAccessibleName(QStringLiteral("Obrázky"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pictures);
    // A click and Enter both show the picture's information.
    connect(m_pictures, &QListView::clicked, this, &PicturesTab::showPicture);
    connect(m_pictures, &FileList::entered, this, &PicturesTab::showPicture);
    // The context menu (also the menu key) hands the picture under the caret to the
    // graphics editor of the program settings.
    auto* edit = new QAction(QStringLiteral("Otevřít v grafickém editoru"), m_pictures);
    edit->setObjectName(QStringLiteral("openInGraphicsEditor"));
    m_pictures->addAction(edit);
    // With this policy the list's own actions form its context menu.
    m_pictures->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(edit, &QAction::triggered, this, &PicturesTab::openInGraphicsEditor);
}

void PicturesTab::openInGraphicsEditor()
{
    // The picture under the caret is the current index, which may differ from the last one
    // clicked.
    const QModelIndex index = m_pictures->currentIndex();
    if (index.isValid())
        ExternalPrograms::openInGraphicsEditor(this,
                                               m_pictures->filePath(m_pictures->nameAt(index)));
}

void PicturesTab::setFolder(const QString& folder)
{
    m_pictures->setFolder(folder);
}

void PicturesTab::showPicture(const QModelIndex& index)
{
    if (index.isValid())
        showImageInfo(m_host, m_pictures->filePath(m_pictures->nameAt(index)));
}

} // namespace Tagomat
