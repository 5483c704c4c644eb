#include "settings/folder_chooser.h"

#include "core/fragments/path_writing.h"
#include "core/settings/settings_form.h"
#include "core/settings/settings_service.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// The warning for a volume that is not ready, in its two parts.
const QString NotReadyText = QStringLiteral("Disketu nebo CD-ROM bys do jednotky") +
                             QStringLiteral(" náhodou strčit nemohl-a prosím ?");

FolderChooser::ReadyProbe& readyProbe()
{
    static FolderChooser::ReadyProbe probe;
    return probe;
}

bool isReady(const QString& root)
{
    if (readyProbe())
        return readyProbe()(root);
    const QStorageInfo volume(root);
    return volume.isValid() && volume.isReady();
}

QString storedFolder(FolderChooser::Kind kind)
{
    return kind == FolderChooser::Kind::WorkingFolder ? Settings::get<WorkingFolderSetting>().value
                                                      : Settings::get<ServerFolderSetting>().value;
}

} // namespace

FolderChooser::FolderChooser(Kind kind, std::function<void()> stored, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_kind(kind), m_stored(std::move(stored)), m_volumes(new QComboBox(this)),
      m_folders(new QTreeView(this)), m_model(new QFileSystemModel(this)),
      m_path(new QLineEdit(this))
{
    setWindowTitle(kind == Kind::WorkingFolder ? QStringLiteral("Umístění dočasného adresáře")
                                               : QStringLiteral("Výběr adresáře"));
    m_volumes->setAccessibleName(QStringLiteral("Jednotka"));
    m_folders->setAccessibleName(QStringLiteral("Adresáře"));
    m_path->setAccessibleName(QStringLiteral("Cesta"));

    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir())
            m_volumes->addItem(volume.rootPath(), volume.rootPath());
    m_volumes->model()->sort(0);

    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QDir::rootPath());
    m_folders->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);
    m_folders->header()->hide();
    m_folders->setMinimumSize(300, 240);

    auto* choose = new QPushButton(QStringLiteral("Vybrat"), this);
    auto* close = new QPushButton(QStringLiteral("Zavřít"), this);
    choose->setDefault(true);
    close->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &FolderChooser::choose);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_volumes);
    layout->addWidget(m_folders);
    layout->addWidget(m_path);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The folder list starts at the stored folder (or the root); the path box shows the
    // stored text as it is.
    const QString storedText = storedFolder(kind);
    const QString start =
        !storedText.isEmpty() && QFileInfo(storedText).isDir() ? storedText : QDir::rootPath();
    showFolder(start);
    const int volume = m_volumes->findData(mountPointOf(start));
    m_shownVolume = volume;
    m_volumes->setCurrentIndex(volume);
    m_path->setText(storedText);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderChooser::folderChanged);
    connect(m_volumes, &QComboBox::activated, this, &FolderChooser::chooseVolume);
}

QString FolderChooser::pathOfFolder(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void FolderChooser::showFolder(const QString& folder)
{
    const QModelIndex index = m_model->index(QDir::cleanPath(folder));
    if (!index.isValid())
        return;
    m_folders->setCurrentIndex(index);
    m_folders->expand(index);
    m_folders->scrollTo(index);
}

void FolderChooser::setReadyProbe(ReadyProbe probe)
{
    readyProbe() = std::move(probe);
}

void FolderChooser::chooseVolume(int index)
{
    const QString root = m_volumes->itemData(index).toString();
    // A volume that is gone cannot be waited for; one without its disc can.
    const bool there = !root.isEmpty() && QFileInfo(root).isDir();
    bool ready = there && isReady(root);
    while (there && !ready &&
           Messages::ask(this, NotReadyText, Messages::Icon::Exclamation,
                         Messages::Choice::RetryCancel,
                         Messages::Answer::Retry) == Messages::Answer::Retry)
        ready = isReady(root);
    if (!ready) {
        // The folder list stays where it was, and so does the list of volumes.
        m_volumes->setCurrentIndex(m_shownVolume);
        return;
    }
    m_shownVolume = index;
    showFolder(root);
}

void FolderChooser::folderChanged()
{
    const QString folder = m_model->filePath(m_folders->currentIndex());
    if (!folder.isEmpty())
        m_path->setText(pathOfFolder(folder));
}

void FolderChooser::choose()
{
    if (m_kind == Kind::WorkingFolder)
        Settings::set(WorkingFolderSetting{m_path->text()});
    else
        Settings::set(ServerFolderSetting{m_path->text()});
    if (m_stored)
        m_stored();
    accept();
}

} // namespace Tagomat
