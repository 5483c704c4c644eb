/*
 * Runs a dialog that builds a frameset project. The user picks one of three frame layouts, a
 * target folder and a document for each shown frame, and saves the frameset into the HTML tab.
 * Create then writes the index file and opens it and the documents through the host. State lives
 * in widget texts: the folder label holds NoFolder, each area label NoDocument and the HTML box
 * NotSaved until filled. Save and create stay disabled until a layout is chosen, and create
 * refuses to write while the HTML still equals NotSaved. The folder tab lists files by mask and
 * copies one into the project folder as a host task.
 */
#include "projects/new_project_window.h"

#include "core/documents/file_writer.h"
#include "core/files/bounded_read.h"
#include "host/program_host.h"
#include "host/task_service.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "widgets/drive_box.h"
#include "widgets/input_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace Tagomat {

using namespace ProjectTexts;

namespace {

// The largest file "Kopírovat" copies.
constexpr qint64 MaxCopiedFileBytes = 1024LL * 1024 * 1024;

// The mask choices shared by both combo boxes, each a semicolon-separated list that nameFilters
// turns into QDir filters; index 2, "*.htm;*.html", is the starting choice of both.
const QStringList Patterns = {QStringLiteral("*.*"), QStringLiteral("*.js;*.vbs"),
                              QStringLiteral("*.htm;*.html"), QStringLiteral("*.mid;*.wav"),
                              QStringLiteral("*.jpg;*.bmp;*.gif")};

// A small drawing of a layout's frames.
QPixmap layoutPicture(Layout layout)
{
    // The border spans the 36×28 pixels with a 1-pixel pen. A horizontal line at y=7 marks the top
    // strip for every layout but ListMain. A vertical line at x=10 marks the list for every layout
    // but TopMain, running the full height for ListMain and from y=7 down for TopListMain.
    QPixmap pixmap(36, 28);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, 35, 27);
    if (layout != Layout::ListMain)
        p.drawLine(0, 7, 35, 7);
    if (layout != Layout::TopMain)
        p.drawLine(10, layout == Layout::ListMain ? 0 : 7, 10, 27);
    return pixmap;
}

// Auto-default is turned off so a focused button does not take Enter; only the button made default
// with setDefault (save, then create) answers it.
QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Empty pieces are dropped, and "*.*" becomes "*" because a "*.*" filter matches only names with a
// dot. For example, "*.js;*.vbs" gives ["*.js", "*.vbs"] and "*.*" gives ["*"].
QStringList nameFilters(const QString& patterns)
{
    QStringList filters = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : filters)
        if (f == QLatin1String("*.*"))
            f = QStringLiteral("*");
    return filters;
}

// The work handed to the copy task: source and target are set before the task starts, the work
// function sets failed, and the finishing callback reads all three.
struct CopyWork
{
    QString source;
    QString target;
    // Stays false unless reading the source or writing the target fails.
    bool failed = false;
};

} // namespace

NewProjectWindow::NewProjectWindow(ProgramHost* host, const QString& startFolder, QWidget* parent)
    : QDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral(" Nový projekt"));
    setObjectName(QStringLiteral("frmNproj"));
    // Returns no value when the window is closed without a choice or with empty text, so callers
    // treat an empty name as a cancel.
    askName = [this](const QString& caption, const QString& prompt,
                     const QString& proposed) -> std::optional<QString> {
        // The program's name-entry window, shown modally.
        InputWindow input(this);
        input.setWindowTitle(caption);
        input.setPrompt(prompt);
        input.setText(proposed);
        std::optional<QString> chosen;
        // chosen is captured by reference; this is sound only because exec below is modal and the
        // slot can run only while input and chosen are alive.
        connect(&input, &InputWindow::textChosen, this, [&chosen](const QString& text) {
            if (!text.isEmpty())
                chosen = text;
        });
        input.exec();
        return chosen;
    };

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildMainTab(), QStringLiteral("Hlavní"));
    m_tabs->addTab(buildFolderTab(), QStringLiteral("Adresář"));
    // The NotSaved text marks that save has not run; create compares html() with it before
    // writing.
    m_html = new QPlainTextEdit(NotSaved, this);
    m_html->setObjectName(QStringLiteral("Text2"));
    m_html->setAccessibleName(QStringLiteral("HTML"));
    // Tab moves focus out of the box instead of inserting a tab character.
    m_html->setTabChangesFocus(true);
    m_tabs->addTab(m_html, QStringLiteral("HTML"));
    m_tabs->addTab(buildHelpTab(), QStringLiteral("?"));

    auto* split = new QGroupBox(QStringLiteral("Členění"), this);
    auto* splitRow = new QHBoxLayout(split);
    // The three arrays are read together by index; button i gets object name Command11, Command12
    // or Command13.
    const Layout layouts[3] = {Layout::TopListMain, Layout::ListMain, Layout::TopMain};
    const QString layoutNames[3] = {QStringLiteral("Horní, seznam a hlavní část"),
                                    QStringLiteral("Seznam a hlavní část"),
                                    QStringLiteral("Horní a hlavní část")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(split);
        b->setObjectName(QStringLiteral("Command1%1").arg(i + 1));
        b->setIcon(layoutPicture(layouts[i]));
        b->setIconSize(QSize(36, 28));
        b->setToolTip(layoutNames[i]);
        b->setAccessibleName(layoutNames[i]);
        b->setFocusPolicy(Qt::StrongFocus);
        // The layout is copied out so the slot captures a value rather than the loop's array.
        const Layout layout = layouts[i];
        connect(b, &QToolButton::clicked, this, [this, layout] { chooseLayout(layout); });
        m_layoutButtons[i] = b;
        splitRow->addWidget(b);
    }
    splitRow->addStretch();
    m_save = button(QStringLiteral("Ulož"), QStringLiteral("Command8"), split);
    m_save->setToolTip(QStringLiteral("Uložení provedených změn"));
    // Save and create stay disabled until chooseLayout enables them.
    m_save->setEnabled(false);
    m_create = button(QStringLiteral("Vytvořit"), QStringLiteral("Command6"), split);
    m_create->setEnabled(false);
    auto* cancel = button(QStringLiteral("Storno"), QStringLiteral("Command1"), split);
    splitRow->addWidget(m_save);
    splitRow->addWidget(m_create);
    splitRow->addWidget(cancel);
    connect(m_save, &QPushButton::clicked, this, &NewProjectWindow::save);
    connect(m_create, &QPushButton::clicked, this, &NewProjectWindow::create);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(split);
    // A fixed size follows the size hint, so the window shrinks or grows when chooseLayout hides
    // area boxes or moves the main box.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The folder is shown before setRoots runs, because setRoots looks up which root holds
    // shownFolder() to pick the drive.
    const QString start = QDir(startFolder).absolutePath();
    showFolder(QDir::rootPath(), start);
    setRoots(FolderListing::roots());
}

QWidget* NewProjectWindow::buildMainTab()
{
    auto* page = new QWidget(this);
    m_areas = new QGridLayout(page);
    // Boxes are stored in the order Top, List, Main; chooseLayout relies on indexes 0, 1 and 2
    // meaning these areas.
    const Area areas[3] = {Area::Top, Area::List, Area::Main};
    const QString titles[3] = {QStringLiteral("Horní"), QStringLiteral("Seznam"),
                               QStringLiteral("Hlavní")};
    // The "Dokument" / "Nový" buttons and the path label of each area.
    const QString names[3][3] = {
        {QStringLiteral("Command14"), QStringLiteral("Command3"), QStringLiteral("Label1")},
        {QStringLiteral("Command2"), QStringLiteral("Command7"), QStringLiteral("Label3")},
        {QStringLiteral("Command4"), QStringLiteral("Command5"), QStringLiteral("Label2")}};
    for (int i = 0; i < 3; ++i) {
        const Area area = areas[i];
        auto* box = new QGroupBox(titles[i], page);
        auto* boxLayout = new QVBoxLayout(box);
        auto* row = new QHBoxLayout;
        auto* choose = button(QStringLiteral("Dokument"), names[i][0], box);
        choose->setAccessibleName(QStringLiteral("Dokument – ") + titles[i]);
        auto* make = button(QStringLiteral("Nový"), names[i][1], box);
        make->setAccessibleName(QStringLiteral("Nový – ") + titles[i]);
        row->addWidget(choose);
        row->addWidget(make);
        row->addStretch();
        auto* label = new QLabel(NoDocument, box);
        label->setObjectName(names[i][2]);
        label->setWordWrap(true);
        boxLayout->addLayout(row);
        boxLayout->addWidget(label);
        if (area == Area::Main) {
            auto* about = new QLabel(
                QStringLiteral("Toto je hlavní část stránky.V této části se budou zobrazovat "
                               "dokumenty odkazované z částí 'seznam' a 'horní'"),
                box);
            about->setWordWrap(true);
            boxLayout->addWidget(about);
        }
        boxLayout->addStretch();
        // areaLabel returns a reference, so this stores the label in m_top, m_list or m_main.
        areaLabel(area) = label;
        m_areaBoxes[i] = box;
        connect(choose, &QPushButton::clicked, this, [this, area] { chooseDocument(area); });
        connect(make, &QPushButton::clicked, this, [this, area] { newDocument(area); });
    }
    // The top box spans both columns of row 0; list and main share row 1. Column 1 and row 1
    // stretch, so spare space goes to the main box.
    m_areas->addWidget(m_areaBoxes[0], 0, 0, 1, 2);
    m_areas->addWidget(m_areaBoxes[1], 1, 0);
    m_areas->addWidget(m_areaBoxes[2], 1, 1);
    m_areas->setColumnStretch(1, 1);
    m_areas->setRowStretch(1, 1);
    return page;
}

QWidget* NewProjectWindow::buildFolderTab()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);

    auto* left = new QVBoxLayout;
    // The drive list stands above the folder list and comes before it in the Tab order.
    m_drive = new DriveBox(page);
    // Only folders are listed, without "." and "..", and the model starts at the file-system root
    // so any folder can be reached.
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QDir::rootPath());
    m_folderView = new QTreeView(page);
    m_folderView->setObjectName(QStringLiteral("Dir1"));
    m_folderView->setAccessibleName(QStringLiteral("Adresáře"));
    m_folderView->setModel(m_folders);
    // Every column but the first (the name) is hidden.
    for (int c = 1; c < m_folders->columnCount(); ++c)
        m_folderView->hideColumn(c);
    m_folderView->header()->hide();
    m_folderText = new QLineEdit(page);
    m_folderText->setObjectName(QStringLiteral("Text1"));
    m_folderText->setAccessibleName(QStringLiteral("Adresář"));
    auto* folderButtons = new QHBoxLayout;
    m_newFolder = button(QStringLiteral("Nový"), QStringLiteral("Command10"), page);
    m_newFolder->setAccessibleName(QStringLiteral("Nový adresář"));
    m_takeFolder = button(QStringLiteral("Vybrat"), QStringLiteral("Command9"), page);
    folderButtons->addWidget(m_newFolder);
    folderButtons->addWidget(m_takeFolder);
    left->addWidget(m_drive);
    left->addWidget(m_folderView, 1);
    left->addWidget(m_folderText);
    left->addLayout(folderButtons);

    auto* target = new QGroupBox(QStringLiteral("Soubory v cílovém adresáři"), page);
    auto* targetLayout = new QVBoxLayout(target);
    m_targetPattern = new QComboBox(target);
    m_targetPattern->setObjectName(QStringLiteral("Combo1"));
    m_targetPattern->setAccessibleName(QStringLiteral("Maska souborů v cílovém adresáři"));
    m_targetPattern->addItems(Patterns);
    m_targetPattern->setCurrentIndex(2);
    m_targetStack = new QStackedWidget(target);
    // The stack shows this label until takeFolder switches it to the file list.
    m_noFolder = new QLabel(QStringLiteral("Není vybrán adresář"), m_targetStack);
    m_noFolder->setAlignment(Qt::AlignCenter);
    m_targetFiles = new QListWidget(m_targetStack);
    m_targetFiles->setObjectName(QStringLiteral("File1"));
    m_targetFiles->setAccessibleName(QStringLiteral("Soubory v cílovém adresáři"));
    m_targetStack->addWidget(m_noFolder);
    m_targetStack->addWidget(m_targetFiles);
    targetLayout->addWidget(m_targetPattern);
    targetLayout->addWidget(m_targetStack, 1);

    auto* source = new QGroupBox(QStringLiteral("Zkopírovat do cílového adres."), page);
    auto* sourceLayout = new QVBoxLayout(source);
    m_sourcePattern = new QComboBox(source);
    m_sourcePattern->setObjectName(QStringLiteral("Combo2"));
    m_sourcePattern->setAccessibleName(QStringLiteral("Maska kopírovaných souborů"));
    m_sourcePattern->addItems(Patterns);
    m_sourcePattern->setCurrentIndex(2);
    m_sourceFiles = new QListWidget(source);
    m_sourceFiles->setObjectName(QStringLiteral("File2"));
    m_sourceFiles->setAccessibleName(QStringLiteral("Soubory ke kopírování"));
    m_sourcePath = new QLineEdit(source);
    m_sourcePath->setObjectName(QStringLiteral("Text4"));
    m_sourcePath->setAccessibleName(QStringLiteral("Kopírovaný soubor"));
    m_copyButton = button(QStringLiteral("Kopírovat"), QStringLiteral("Command15"), source);
    sourceLayout->addWidget(m_sourcePattern);
    sourceLayout->addWidget(m_sourceFiles, 1);
    sourceLayout->addWidget(m_sourcePath);
    sourceLayout->addWidget(m_copyButton);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("Cílový adresář projektu:"), page));
    m_folderLabel = new QLabel(NoFolder, page);
    m_folderLabel->setObjectName(QStringLiteral("Label12"));
    folderRow->addWidget(m_folderLabel, 1);

    grid->addLayout(left, 0, 0);
    grid->addWidget(target, 0, 1);
    grid->addWidget(source, 0, 2);
    grid->addLayout(folderRow, 1, 0, 1, 3);

    // Each new current folder in the tree refreshes the folder box and the source list.
    connect(m_folderView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { folderChanged(m_folders->filePath(index)); });
    // A chosen root becomes both the tree's root and its current folder.
    connect(m_drive, &DriveBox::rootChosen, this,
            [this](const QString& path) { showFolder(path, path); });
    connect(m_newFolder, &QPushButton::clicked, this, &NewProjectWindow::newFolderPressed);
    connect(m_takeFolder, &QPushButton::clicked, this,
            [this] { takeFolder(m_folderText->text()); });
    // Before a folder is taken the target side shows only the label, so a mask change does
    // nothing.
    connect(m_targetPattern, &QComboBox::currentTextChanged, this, [this](const QString& p) {
        if (projectFolder() != NoFolder)
            fillFileList(m_targetFiles, projectFolder(), p);
    });
    connect(m_sourcePattern, &QComboBox::currentTextChanged, this, [this](const QString& p) {
        // With no current folder, filePath gives an empty path and fillFileList just clears the
        // list.
        fillFileList(m_sourceFiles, m_folders->filePath(m_folderView->currentIndex()), p);
    });
    connect(m_sourceFiles, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // Clearing the list reports empty text; the last chosen name and path are kept.
        if (name.isEmpty())
            return;
        m_chosenFile = name;
        // The box can be edited before copying, since copyChosen takes its text, not the list
        // item.
        m_sourcePath->setText(m_folders->filePath(m_folderView->currentIndex()) + QLatin1Char('/') +
                              name);
    });
    connect(m_copyButton, &QPushButton::clicked, this,
            [this] { copyChosen(m_sourcePath->text()); });
    return page;
}

QWidget* NewProjectWindow::buildHelpTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(helpTitle(), page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* titleRow = new QHBoxLayout;
    auto* badge = new QLabel(QStringLiteral("?"), page);
    badge->setFont(bold);
    titleRow->addWidget(badge);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);
    for (const HelpSection& section : helpSections()) {
        auto* heading = new QLabel(section.heading, page);
        heading->setFont(bold);
        auto* text = new QLabel(section.text, page);
        text->setWordWrap(true);
        layout->addWidget(heading);
        layout->addWidget(text);
    }
    layout->addStretch();
    return page;
}

// Returns a reference to the member, so callers can both read and assign the label. Area::Main,
// and any value not listed, falls through to m_main.
QLabel*& NewProjectWindow::areaLabel(Area area)
{
    switch (area) {
    case Area::Top:
        return m_top;
    case Area::List:
        return m_list;
    case Area::Main:
        break;
    }
    return m_main;
}

QString NewProjectWindow::areaPath(Area area) const
{
    // The non-const lookup is reused only to read the label's text.
    return const_cast<NewProjectWindow*>(this)->areaLabel(area)->text();
}

QString NewProjectWindow::projectFolder() const
{
    // The label text is the state: it equals NoFolder until takeFolder sets a path.
    return m_folderLabel->text();
}

QString NewProjectWindow::html() const
{
    // The box holds its lines with LF; the page has them with CR LF.
    return m_html->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void NewProjectWindow::setHtml(const QString& text)
{
    // The text is taken as given; html() converts its line ends when read back.
    m_html->setPlainText(text);
}

void NewProjectWindow::showError(const QString& message)
{
    Messages::error(this, ErrorCaption, ErrorLabel, message);
}

// Where nothing exists the answer is yes without asking. A dangling symlink, which exists()
// reports false, still counts as present, so the user is asked. The question defaults to No.
bool NewProjectWindow::mayOverwrite(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return Messages::ask(this, overwriteQuestion(path), Messages::Icon::Exclamation,
                         Messages::Choice::YesNo, Messages::Answer::No) == Messages::Answer::Yes;
}

// A layout can be chosen only once per dialog: later calls return at once, and the buttons are
// disabled as well.
void NewProjectWindow::chooseLayout(Layout layout)
{
    if (m_layoutChosen)
        return;
    m_layoutChosen = true;
    m_layout = layout;
    for (QToolButton* b : m_layoutButtons)
        b->setEnabled(false);
    // The main box is always shown; only top and list depend on the layout.
    m_areaBoxes[0]->setVisible(layoutShows(layout, Area::Top));
    m_areaBoxes[1]->setVisible(layoutShows(layout, Area::List));
    // For TopMain the list box is hidden, leaving column 0 of row 1 empty, so the main box is
    // moved to span both columns.
    if (layout == Layout::TopMain) {
        // The main part takes the whole width below the top strip.
        m_areas->removeWidget(m_areaBoxes[2]);
        m_areas->addWidget(m_areaBoxes[2], 1, 0, 1, 2);
    }
    m_save->setEnabled(true);
    m_create->setEnabled(true);
    // Enter now triggers save; after a successful save it moves to create.
    m_save->setDefault(true);
}

void NewProjectWindow::setRoots(const QList<FolderListing::Root>& roots)
{
    // rootHolding gives the index of the root that holds the shown folder; a negative index leaves
    // the tree as it is.
    const int holding = DriveBox::rootHolding(roots, shownFolder());
    m_drive->setRoots(roots, holding);
    if (holding >= 0)
        showFolder(roots.at(holding).path, shownFolder());
}

void NewProjectWindow::chooseDrive(int index)
{
    m_drive->choose(index);
}

QString NewProjectWindow::shownFolder() const
{
    return m_folders->filePath(m_folderView->currentIndex());
}

// Both paths are cleaned so the model lookups get the same form; the tree is rooted at root, with
// folder made current and scrolled into view.
void NewProjectWindow::showFolder(const QString& root, const QString& folder)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    m_folderView->setRootIndex(m_folders->index(QDir::cleanPath(root)));
    const QModelIndex current = m_folders->index(cleanFolder);
    m_folderView->setCurrentIndex(current);
    m_folderView->scrollTo(current);
    // The folder list may already stand on the folder (a root chosen again).
    folderChanged(cleanFolder);
}

// Any folder change re-enables the take button, which newFolderPressed disables while a name is
// being typed.
void NewProjectWindow::folderChanged(const QString& folder)
{
    m_folderText->setText(folder);
    fillFileList(m_sourceFiles, folder, m_sourcePattern->currentText());
    m_takeFolder->setEnabled(true);
}

// Works in two steps. The first press proposes NovyAdr under the current folder, renames the
// button and locks the tree and take button while the name is typed. Once m_makingFolders is set,
// a press tries to create the folder named in the box.
void NewProjectWindow::newFolderPressed()
{
    const QString current = m_folders->filePath(m_folderView->currentIndex());
    if (!m_makingFolders) {
        m_makingFolders = true;
        m_takeFolder->setEnabled(false);
        m_folderText->setText(QDir(current).filePath(QStringLiteral("NovyAdr")));
        m_newFolder->setText(QStringLiteral("Vytvořit"));
        m_folderView->setEnabled(false);
        m_folderText->setFocus();
        return;
    }
    const QString folder = m_folderText->text();
    // An empty name, an existing path or a failed mkdir is reported, and the proposal is reset.
    // QDir().mkdir creates one level only, so the parent must exist.
    if (folder.isEmpty() || QFileInfo::exists(folder) || !QDir().mkdir(folder)) {
        Messages::notice(this,
                         QStringLiteral("Adresář '") + folder + QStringLiteral("' nelze vytvořit"),
                         Messages::Icon::Exclamation, QStringLiteral("Chyba VADR_01"));
        m_folderText->setText(QDir(current).filePath(QStringLiteral("NovyAdr")));
    }
    m_folderView->setEnabled(true);
    m_takeFolder->setEnabled(true);
}

// The folder box text is taken as it stands and becomes the project folder that every later write
// uses.
void NewProjectWindow::takeFolder(const QString& folder)
{
    m_folderLabel->setText(folder);
    m_targetStack->setCurrentWidget(m_targetFiles);
    fillFileList(m_targetFiles, folder, m_targetPattern->currentText());
}

// The list is always cleared first, so an empty folder leaves it empty. Only files are listed,
// sorted by name.
void NewProjectWindow::fillFileList(QListWidget* list, const QString& folder,
                                    const QString& patterns)
{
    list->clear();
    if (folder.isEmpty())
        return;
    list->addItems(QDir(folder).entryList(nameFilters(patterns), QDir::Files, QDir::Name));
}

// Only the chosen path is stored in the area's label; the file is not copied into the project
// folder. An empty path means the dialog was cancelled and the label is kept.
void NewProjectWindow::chooseDocument(Area area)
{
    FileDialogs::Request request;
    request.title = QStringLiteral("Přidat dokument do projektu");
    request.filters = FileDialogs::parseFilters(
        QStringLiteral("HTML dokumenty         (htm,html)|*.HTM;*.HTML;|"));
    request.selectedFilter = 0;
    const QString path = FileDialogs::getOpenFileName(this, request);
    if (!path.isEmpty())
        areaLabel(area)->setText(path);
}

// Needs a taken folder. The file is named by the user, with defaultFileName as the proposal, and
// filled with the area's skeleton text plus CR LF as UTF-8. The new path becomes the area's
// document, and the target list is refreshed so the file shows if it matches the mask.
void NewProjectWindow::newDocument(Area area)
{
    if (projectFolder() == NoFolder) {
        showError(NoFolderMessage);
        return;
    }
    const std::optional<QString> name =
        askName(QStringLiteral("Nový soubor"), QStringLiteral("Zadejte jméno nového souboru."),
                defaultFileName(area));
    if (!name)
        return;
    const QString path = projectFolder() + QLatin1Char('/') + *name;
    if (!mayOverwrite(path))
        return;
    const WriteOutcome written =
        writeFile(path, (skeletonText(area) + QStringLiteral("\r\n")).toUtf8());
    if (!written) {
        showError(cannotCreate(path));
        return;
    }
    areaLabel(area)->setText(path);
    fillFileList(m_targetFiles, projectFolder(), m_targetPattern->currentText());
}

// Nothing is written to disk: the frameset text for the chosen layout replaces the HTML tab's
// text, and create writes it later.
void NewProjectWindow::save()
{
    if (projectFolder() == NoFolder) {
        showError(NoFolderMessage);
        return;
    }
    for (const Area area : {Area::Top, Area::List, Area::Main}) {
        // Hidden areas are skipped, so they may keep NoDocument.
        if (layoutShows(m_layout, area) && areaPath(area) == NoDocument) {
            showError(MissingAreasMessage);
            return;
        }
    }
    m_html->setPlainText(
        framesetText(m_layout, areaPath(Area::Top), areaPath(Area::List), areaPath(Area::Main)));
    // Enter now triggers create.
    m_create->setDefault(true);
}

// Checks that the HTML differs from NotSaved and that a folder is taken, then asks for a name
// (index.htm by default) and writes html() plus CR LF as UTF-8. If the write fails, the dialog
// stays open and nothing is opened.
void NewProjectWindow::create()
{
    if (html() == NotSaved) {
        showError(NotSavedMessage);
        return;
    }
    // The text of the "HTML" tab may have been edited before a folder was chosen.
    if (projectFolder() == NoFolder) {
        showError(NoFolderMessage);
        return;
    }
    const std::optional<QString> name =
        askName(QStringLiteral("Vytvořit soubor"), QStringLiteral("Zadejte jméno nového souboru."),
                QStringLiteral("index.htm"));
    if (!name)
        return;
    const QString path = projectFolder() + QLatin1Char('/') + *name;
    if (!mayOverwrite(path))
        return;
    const WriteOutcome written = writeFile(path, (html() + QStringLiteral("\r\n")).toUtf8());
    if (!written) {
        showError(cannotCreate(path));
        return;
    }
    // The documents of the areas shown, in the order main, list, top; the index last. One
    // that cannot be opened is reported and the others still open.
    for (const Area area : {Area::Main, Area::List, Area::Top})
        if (layoutShows(m_layout, area) && areaPath(area) != NoDocument)
            openDocument(areaPath(area));
    // The index opens after the area documents, and accept then closes the dialog.
    openDocument(path);
    accept();
}

void NewProjectWindow::openDocument(const QString& path)
{
    // A document moved or deleted since it was chosen cannot be opened; the program's
    // own open reports other failures (a file too large, one already open) itself.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        showError(cannotCreate(path));
        return;
    }
    m_host->openFile(path);
}

// A copy already running (m_copy set) or an empty path is ignored. The target is the project
// folder plus the source's file name. The copy button stays disabled until the task's finishing
// callback runs.
void NewProjectWindow::copyChosen(const QString& source)
{
    if (m_copy || source.isEmpty())
        return;
    if (projectFolder() == NoFolder) {
        showError(NoFolderMessage);
        return;
    }
    const QString target = projectFolder() + QLatin1Char('/') + QFileInfo(source).fileName();
    if (!mayOverwrite(target))
        return;
    auto work = std::make_unique<CopyWork>();
    work->source = source;
    work->target = target;
    m_copyButton->setEnabled(false);
    m_copy = m_host->tasks().start<CopyWork>(
        QStringLiteral("Kopírování ") + QFileInfo(source).fileName(), std::move(work),
        [](CopyWork& w, TaskControl&) {
            // The whole source is read into memory, bounded by MaxCopiedFileBytes (1024³ = 1 073
            // 741 824 bytes), then written in one piece; either step failing sets failed.
            const OwnFileRead read = readOwnFile(w.source, MaxCopiedFileBytes);
            w.failed = !read.ok() || !writeFile(w.target, read.bytes).ok();
        },
        this,
        [this](Task& task, CopyWork& w) {
            // Clearing m_copy lets the next copy start.
            m_copy = nullptr;
            m_copyButton->setEnabled(true);
            // Only a finished, successful copy refreshes the target list. A cancelled task is
            // silent, and any other ending is reported.
            if (task.state() == Task::State::Done && !w.failed)
                fillFileList(m_targetFiles, projectFolder(), m_targetPattern->currentText());
            else if (task.state() != Task::State::Cancelled)
                showError(cannotCopy(w.source));
        });
}

} // namespace Tagomat
