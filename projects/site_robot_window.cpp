/*
 * Offers two ways to start a site under a target folder: one of three built-in frame skeletons,
 * drawn as thumbnails, or a project described by a .sbr file of the library folder. Choosing a
 * description reads it into m_project and m_preview and enables "Vytvoř". Making either kind hands
 * the host's task service a work struct holding its own copies of the plan or project and the
 * folders; the finish callback clears m_task, opens the resulting pages or reports the error, and
 * closes the window. While m_task is set, setBusy keeps the controls disabled and new requests are
 * ignored.
 */
#include "projects/site_robot_window.h"

#include "core/files/bounded_read.h"
#include "core/settings/settings_service.h"
#include "editor/document_window.h"
#include "host/program_host.h"
#include "host/task_service.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

using namespace SiteRobot;

namespace {

// Byte caps handed to the bounded reads of a description file and of its preview picture.
constexpr qint64 MaxDescriptionBytes = 64 * 1024;
constexpr qint64 MaxPreviewBytes = 8 * 1024 * 1024;

// A small drawing of a skeleton's frames.
QPixmap thumbnail(Skeleton skeleton)
{
    // The picture is 72 by 54, the icon size the buttons are given; the frame border runs from 1
    // to 71 and 1 to 53, and the shaded strips start at 2 so they stay inside it.
    QPixmap pixmap(72, 54);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(40, 60, 110), 2));
    const QRect all(1, 1, 70, 52);
    p.fillRect(all, QColor(235, 240, 250));
    p.drawRect(all);
    const QColor strip(150, 175, 220);
    // ThreeFrames gets a top strip 12 px high and, below it, a left column 18 px wide; TwoFrames
    // gets only the left column over the full height; NoFrames gets no strip.
    if (skeleton == Skeleton::ThreeFrames) {
        p.fillRect(QRect(2, 2, 69, 12), strip);
        p.fillRect(QRect(2, 15, 18, 37), QColor(190, 205, 235));
        p.drawLine(1, 14, 71, 14);
        p.drawLine(20, 14, 20, 53);
    } else if (skeleton == Skeleton::TwoFrames) {
        p.fillRect(QRect(2, 2, 18, 50), QColor(190, 205, 235));
        p.drawLine(20, 1, 20, 53);
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // Grey lines stand for text. They start at x 26, right of the column divider at 20, unless
    // there are no frames; they start at y 20 below the top strip for ThreeFrames, else at 8. They
    // repeat every 6 px below 48, so ThreeFrames draws 5 lines (20 to 44) and the others 7 (8 to
    // 44).
    const int left = skeleton == Skeleton::NoFrames ? 8 : 26;
    const int top = skeleton == Skeleton::ThreeFrames ? 20 : 8;
    for (int y = top; y < 48; y += 6)
        p.drawLine(left, y, 64, y);
    return pixmap;
}

// The name serves as both accessible name and tool tip, and the button is not autoDefault, so
// Enter in the dialog never presses it.
QPushButton* helpButton(QWidget* parent, const QString& name)
{
    auto* b = new QPushButton(QStringLiteral("?"), parent);
    b->setAccessibleName(name);
    b->setToolTip(name);
    b->setAutoDefault(false);
    return b;
}

// The project's information as a label shows it: its lines end in LF.
QString shownInfo(const LibraryProject& project)
{
    return projectInfo(project).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Everything the skeleton job needs, copied from the window before the start, plus the error text
// it leaves for the finish callback; an empty error means success.
struct SkeletonWork
{
    SkeletonPlan plan;
    QString programFolder;
    QString target;
    bool replace = false;
    QString error;
};

// Input copies and result of a library-project job; the outcome carries the error and the main
// page to open.
struct LibraryWork
{
    LibraryProject project;
    QString library;
    QString target;
    LibraryOutcome outcome;
};

} // namespace

SiteRobotWindow::SiteRobotWindow(ProgramHost* host, const QString& programFolder,
                                 const QString& targetFolder, QWidget* parent)
    : QDialog(parent), m_host(host), m_programFolder(programFolder), m_target(targetFolder),
      m_library(programFolder + QStringLiteral("/sabpak"))
{
    setWindowTitle(Caption);
    setObjectName(QStringLiteral("frmVizard"));
    // The folder chosen last time, while it is still there, before the one proposed.
    const QString remembered = Settings::get<TargetFolder>().folder;
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        m_target = remembered;

    auto* targetRow = new QHBoxLayout;
    auto* targetCaption = new QLabel(QStringLiteral("Cílový adresář:"), this);
    m_targetLabel = new QLabel(m_target, this);
    m_targetLabel->setWordWrap(true);
    m_targetButton = new QPushButton(QStringLiteral("Změnit..."), this);
    m_targetButton->setAccessibleName(QStringLiteral("Změnit cílový adresář"));
    m_targetButton->setAutoDefault(false);
    targetRow->addWidget(targetCaption);
    targetRow->addWidget(m_targetLabel, 1);
    targetRow->addWidget(m_targetButton);

    auto* basic = new QGroupBox(QStringLiteral("Základní"), this);
    auto* basicRow = new QHBoxLayout(basic);
    // The three arrays share one index: the buttons appear as ThreeFrames, TwoFrames, NoFrames,
    // each with its own name, object name and thumbnail.
    const Skeleton order[3] = {Skeleton::ThreeFrames, Skeleton::TwoFrames, Skeleton::NoFrames};
    const QString names[3] = {QStringLiteral("Tři rámce"), QStringLiteral("Dva rámce"),
                              QStringLiteral("Bez rámců")};
    const QString objectNames[3] = {QStringLiteral("Picture1"), QStringLiteral("Picture3"),
                                    QStringLiteral("Picture2")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(basic);
        b->setObjectName(objectNames[i]);
        b->setIcon(thumbnail(order[i]));
        b->setIconSize(QSize(72, 54));
        b->setAccessibleName(names[i]);
        b->setToolTip(names[i]);
        b->setFocusPolicy(Qt::StrongFocus);
        const Skeleton skeleton = order[i];
        // skeleton is captured by value, so each button makes its own skeleton.
        connect(b, &QToolButton::clicked, this, [this, skeleton] { makeSkeleton(skeleton); });
        // Kept so setBusy can disable the buttons while a job runs.
        m_pictures[i] = b;
        basicRow->addWidget(b);
    }
    basicRow->addStretch();

    auto* own = new QGroupBox(QStringLiteral("Vlastní"), this);
    auto* ownRow = new QHBoxLayout(own);
    // The information and preview of the chosen project: a frame of two labels, read by
    // a screen reader as it stands and passed over by Tab.
    auto* infoBox = new QFrame(own);
    infoBox->setFrameShape(QFrame::StyledPanel);
    infoBox->setAutoFillBackground(true);
    infoBox->setBackgroundRole(QPalette::Base);
    infoBox->setToolTip(QStringLiteral("Informace a náhled na vybraný projekt"));
    // The fixed size keeps a long description or a big picture from growing the window;
    // readProject scales wider previews down to 260 px so they fit.
    infoBox->setFixedSize(300, 250);
    auto* infoLayout = new QVBoxLayout(infoBox);
    m_previewLabel = new QLabel(infoBox);
    m_previewLabel->setObjectName(QStringLiteral("rtpole1Preview"));
    m_info = new QLabel(infoBox);
    m_info->setObjectName(QStringLiteral("rtpole1"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    m_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoLayout->addWidget(m_previewLabel);
    infoLayout->addWidget(m_info, 1);
    m_files = new QListWidget(own);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Projekty"));
    // The filter lets eventFilter catch Enter in the list before the list handles it.
    m_files->installEventFilter(this);
    m_files->setFixedWidth(180);
    auto* ownButtons = new QVBoxLayout;
    auto* ownHelp = helpButton(own, QStringLiteral("Nápověda ke knihovně projektů"));
    m_create = new QPushButton(QStringLiteral("Vytvoř"), own);
    m_create->setObjectName(QStringLiteral("applyCreate"));
    // Disabled until readProject has prepared a project.
    m_create->setEnabled(false);
    m_create->setAutoDefault(false);
    m_create->setToolTip(
        QStringLiteral("Vytvoří adresář a nakopíruje potřebné soubory zvoleného projektu"));
    ownButtons->addWidget(ownHelp);
    ownButtons->addStretch();
    ownButtons->addWidget(m_create);
    ownRow->addWidget(infoBox, 2);
    ownRow->addWidget(m_files, 1);
    ownRow->addLayout(ownButtons);

    auto* bottom = new QHBoxLayout;
    auto* robotHelpButton = helpButton(this, QStringLiteral("Nápověda k robotovi"));
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setAutoDefault(false);
    bottom->addWidget(robotHelpButton);
    bottom->addStretch();
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(targetRow);
    layout->addWidget(basic);
    layout->addWidget(own, 1);
    layout->addLayout(bottom);
    // SetFixedSize holds the window at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_targetButton, &QPushButton::clicked, this, &SiteRobotWindow::chooseTarget);
    // Moving through the list shows each project; a bad description is told in the
    // information box alone, so that the arrow keys do not open message boxes.
    connect(m_files, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            readProject(m_library + QLatin1Char('/') + item->text(), false);
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A double click reads with the default asked = true, so a bad description also opens a
        // message box.
        readProject(m_library + QLatin1Char('/') + item->text());
    });
    connect(m_create, &QPushButton::clicked, this, &SiteRobotWindow::makeProject);
    connect(ownHelp, &QPushButton::clicked, this,
            [this] { Messages::help(this, QStringLiteral("robot"), libraryHelp()); });
    connect(robotHelpButton, &QPushButton::clicked, this,
            [this] { Messages::help(this, QStringLiteral("robot"), robotHelp()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Runs last, because it needs m_files and may show a notice parented to the window.
    fillLibrary();
}

void SiteRobotWindow::fillLibrary()
{
    const QDir library(m_library);
    // Without a library folder only the list is disabled and the user told; the skeleton buttons
    // still work.
    if (!library.exists()) {
        m_files->setEnabled(false);
        Messages::notice(this, NoLibraryMessage, Messages::Icon::Exclamation, NoLibraryTitle);
        return;
    }
    // The list holds only .sbr files, sorted by name; an item's text is the bare file name, joined
    // to m_library when it is read.
    m_files->addItems(library.entryList({QStringLiteral("*.sbr")}, QDir::Files, QDir::Name));
    // An empty list offers nothing to choose.
    m_files->setEnabled(m_files->count() > 0);
}

void SiteRobotWindow::chooseTarget()
{
    FileDialogs::Request request;
    request.title = QStringLiteral("Cílový adresář");
    request.proposedName = m_target;
    const QString chosen = FileDialogs::getExistingFolder(this, request);
    // An empty result means the dialog was cancelled, and the target stays as it was.
    if (chosen.isEmpty())
        return;
    // cleanPath drops a trailing separator and doubled ones, so target + '/' + name gives exactly
    // one separator.
    m_target = QDir::cleanPath(chosen);
    m_targetLabel->setText(m_target);
    // Stored so the next robot window starts on this folder (the constructor reads it back).
    Settings::set(TargetFolder{m_target});
}

bool SiteRobotWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the list chooses the project under the caret and makes it.
    if (watched == m_files && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With nothing current, Enter takes the first entry, so a list just reached by Tab
            // works too.
            if (!m_files->currentItem() && m_files->count() > 0)
                m_files->setCurrentRow(0);
            QListWidgetItem* item = m_files->currentItem();
            // Making starts only when no job runs and the description reads without error;
            // readProject with asked = true shows any error in a message box, and the click goes
            // through makeProject.
            if (item && !m_task && readProject(m_library + QLatin1Char('/') + item->text()))
                m_create->click();
            // Enter is consumed in every case, so neither the list nor the dialog sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool SiteRobotWindow::readProject(const QString& descriptionPath, bool asked)
{
    // Everything shown for the previous project is cleared first, so on failure "Vytvoř" stays
    // disabled and the box holds only the error.
    m_create->setEnabled(false);
    m_info->clear();
    m_previewLabel->clear();
    m_preview = QImage();
    const OwnFileRead file = readOwnFile(descriptionPath, MaxDescriptionBytes);
    // A file that cannot be read gets the same shape of result as a bad description, so one path
    // handles both.
    const DescriptionRead read =
        file.ok() ? readDescription(file.bytes)
                  : DescriptionRead{{},
                                    QStringLiteral("Popis projektu '") + descriptionPath +
                                        QStringLiteral("' nelze přečíst.")};
    if (!read.ok()) {
        m_info->setText(read.error);
        if (asked)
            Messages::notice(this, read.error, Messages::Icon::Exclamation, Caption);
        return false;
    }
    m_project = read.project;
    // Paths in a description are relative to its own folder: the preview is
    // folder/templateFolder/preview.
    const QString folder = QFileInfo(descriptionPath).absolutePath();
    const QString previewPath =
        folder + QLatin1Char('/') + m_project.templateFolder + QLatin1Char('/') + m_project.preview;
    // The picture is loaded only when the bounded check passes; otherwise m_preview stays null and
    // the text says the preview cannot be loaded, yet the project can still be made.
    if (checkOwnFile(previewPath, MaxPreviewBytes) == OwnFileRead::Ok)
        m_preview.load(previewPath);
    if (m_preview.isNull()) {
        m_previewLabel->clear();
        m_previewLabel->hide();
        m_info->setText(shownInfo(m_project) + QStringLiteral("\n\nNáhled projektu '") +
                        previewPath + QStringLiteral("' nelze načíst."));
    } else {
        // The preview stands before the information; the clipboard keeps it too.
        m_previewLabel->setPixmap(QPixmap::fromImage(
            m_preview.width() > 260 ? m_preview.scaledToWidth(260, Qt::SmoothTransformation)
                                    : m_preview));
        m_previewLabel->show();
        m_info->setText(shownInfo(m_project));
        QGuiApplication::clipboard()->setImage(m_preview);
    }
    // The description's folder becomes m_library: makeProject copies from it, and later list
    // entries are joined to it.
    m_library = folder;
    m_create->setEnabled(true);
    return true;
}

void SiteRobotWindow::setBusy(bool busy)
{
    for (QToolButton* b : m_pictures)
        b->setEnabled(!busy);
    // "Vytvoř" comes back only when a project has been prepared (its folder is non-empty), and the
    // list only when it has entries.
    m_create->setEnabled(!busy && !m_project.folder.isEmpty());
    m_files->setEnabled(!busy && m_files->count() > 0);
    m_targetButton->setEnabled(!busy);
}

void SiteRobotWindow::makeSkeleton(Skeleton skeleton)
{
    if (m_task)
        return;
    // If the skeleton's files already exist in the target, the user must agree; Yes makes it with
    // replace set, which removes the old files first.
    if (skeletonExists(skeletonPlan(skeleton), m_target)) {
        // Yes deletes the old files, so No stands preselected.
        const Messages::Answer answer =
            Messages::ask(this, OverwriteQuestion, Messages::Icon::Question,
                          Messages::Choice::YesNoCancel, Messages::Answer::No);
        // No and Cancel both close the window without making anything.
        if (answer != Messages::Answer::Yes) {
            accept();
            return;
        }
        startSkeleton(skeleton, true);
        return;
    }
    startSkeleton(skeleton, false);
}

void SiteRobotWindow::startSkeleton(Skeleton skeleton, bool replace)
{
    // The work struct owns copies of the plan and folders and is moved into the task, so the job
    // reads none of the window's members.
    auto work = std::make_unique<SkeletonWork>();
    work->plan = skeletonPlan(skeleton);
    work->programFolder = m_programFolder;
    work->target = m_target;
    work->replace = replace;
    const QString title = QStringLiteral("Robot: ") + work->plan.folder;
    // The controls stay disabled to the end: the finish callback closes the window and never calls
    // setBusy(false).
    setBusy(true);
    m_task = m_host->tasks().start<SkeletonWork>(
        title, std::move(work),
        [](SkeletonWork& w, TaskControl&) {
            // Removal runs first; when it reports an error, making is skipped and that error is
            // reported instead.
            if (w.replace)
                w.error = removeSkeleton(w.plan, w.target);
            if (w.error.isEmpty())
                w.error = SiteRobot::makeSkeleton(w.plan, w.programFolder, w.target);
        },
        this,
        [this](Task& task, SkeletonWork& w) {
            // The finished task no longer counts as a running job.
            m_task = nullptr;
            // Success needs both a Done task and no error from the job. A cancelled task ends
            // silently; any other ending shows w.error, or the task's own error when the job left
            // none.
            if (task.state() == Task::State::Done && w.error.isEmpty()) {
                // Every page of the plan is opened, and only those also listed in plan.samples get
                // the button colour.
                for (const QString& page : w.plan.pages) {
                    DocumentWindow* doc = m_host->openFile(w.target + QLatin1Char('/') + page);
                    // A page that got its sample text shows the face of a button
                    // while it is unchanged.
                    const bool sample =
                        std::any_of(w.plan.samples.cbegin(), w.plan.samples.cend(),
                                    [&page](const SamplePage& s) { return s.page == page; });
                    if (doc && sample)
                        doc->setUnchangedColourRole(QPalette::Button);
                }
            } else if (task.state() != Task::State::Cancelled) {
                const QString error = w.error.isEmpty() ? task.error() : w.error;
                Messages::notice(this, error, Messages::Icon::Exclamation, Caption);
            }
            // The window closes after success, failure and cancel alike.
            accept();
        });
}

void SiteRobotWindow::makeProject()
{
    // Nothing happens while a job runs or before readProject has prepared a project.
    if (m_task || m_project.folder.isEmpty())
        return;
    auto work = std::make_unique<LibraryWork>();
    work->project = m_project;
    work->library = m_library;
    work->target = m_target;
    setBusy(true);
    m_task = m_host->tasks().start<LibraryWork>(
        QStringLiteral("Robot: ") + m_project.folder, std::move(work),
        [](LibraryWork& w, TaskControl& control) {
            // The job gets the task's cancel flag along with its own copies of the project and
            // folders.
            w.outcome = makeLibraryProject(w.project, w.library, w.target, control.cancelFlag());
        },
        this,
        [this](Task& task, LibraryWork& w) {
            m_task = nullptr;
            // On success only the outcome's main page is opened; a failure names the target folder
            // plus the project folder, the place where the project was to be made.
            if (task.state() == Task::State::Done && w.outcome.error.isEmpty())
                m_host->openFile(w.outcome.mainPage);
            else if (task.state() != Task::State::Cancelled)
                Messages::notice(
                    this, cannotCreateMessage(w.target + QLatin1Char('/') + w.project.folder),
                    Messages::Icon::Exclamation, CannotCreateTitle);
            // The window closes in every case.
            accept();
        });
}

} // namespace Tagomat
