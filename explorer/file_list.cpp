/*
 * Shows one folder's matching files through a QFileSystemModel behind the MaskFilter proxy.
 * setFolder, setMask and refresh update what the filter tests, invalidate it and set the root
 * index again through the proxy, because proxy indexes change after invalidation. The model's
 * directoryLoaded for the shown folder becomes folderLoaded, and Enter on a valid item becomes
 * entered.
 */
#include "explorer/file_list.h"

#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>

namespace Tagomat {

// Keeps the files of the shown folder that match the mask; the folders above it stay, so
// that the shown folder can be reached.
class FileList::MaskFilter : public QSortFilterProxyModel
{
public:
    explicit MaskFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

    FolderListing::FileMask mask;
    QString folder;

protected:
    // Rows outside the shown folder pass, so its ancestors stay and the root index can be mapped.
    // Inside it, only files whose names match pass. For /home/a with "*.htm;*.html", "home" under
    // "/" passes, "index.html" passes, and "x.txt" and the folder "sub" are dropped.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        auto* model = static_cast<QFileSystemModel*>(sourceModel());
        // Both paths are cleaned, so a trailing "/" on either side does not matter.
        if (QDir::cleanPath(model->filePath(parent)) != QDir::cleanPath(folder))
            return true;
        const QModelIndex index = model->index(row, 0, parent);
        return !model->isDir(index) && mask.matches(model->fileName(index));
    }
};

FileList::FileList(const QString& mask, QWidget* parent)
    : QListView(parent), m_model(new QFileSystemModel(this)), m_filter(new MaskFilter(this))
{
    m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // The icons of file types are not looked up: a long list stays quick.
    m_model->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    // Watching stays on, so files saved into the folder reach the model by themselves.
    m_model->setOption(QFileSystemModel::DontWatchForChanges, false);
    m_filter->setSourceModel(m_model);
    m_filter->mask = FolderListing::FileMask(mask);
    m_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    // Rows the model adds later are filtered and sorted as they come.
    m_filter->setDynamicSortFilter(true);
    m_filter->sort(0);
    setModel(m_filter);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        if (QDir::cleanPath(path) == QDir::cleanPath(m_folder))
            Q_EMIT folderLoaded();
    });
}

void FileList::setFolder(const QString& folder)
{
    m_folder = QDir::cleanPath(folder);
    m_filter->folder = m_folder;
    const QModelIndex root = m_model->setRootPath(m_folder);
    // The filter is run again before mapping, so the new folder's rows are tested against the new
    // folder.
    m_filter->invalidate();
    setRootIndex(m_filter->mapFromSource(root));
}

QString FileList::mask() const
{
    return m_filter->mask.text();
}

void FileList::setMask(const QString& mask)
{
    // The same mask changes nothing and raises no maskChanged.
    if (mask == m_filter->mask.text())
        return;
    m_filter->mask = FolderListing::FileMask(mask);
    m_filter->invalidate();
    setRootIndex(m_filter->mapFromSource(m_model->index(m_folder)));
    Q_EMIT maskChanged(mask);
}

void FileList::refresh()
{
    if (m_folder.isEmpty())
        return;
    // The model watches the folder and takes in new files itself; the filter is run
    // again for those it had already read.
    m_filter->invalidate();
    setRootIndex(m_filter->mapFromSource(m_model->index(m_folder)));
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        Q_EMIT entered(currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

QStringList FileList::fileNames() const
{
    QStringList names;
    const QModelIndex root = rootIndex();
    if (!root.isValid())
        return names;
    // Only the rows the model has read so far are counted, so the list can be short until
    // folderLoaded.
    for (int row = 0; row < m_filter->rowCount(root); ++row)
        names << nameAt(m_filter->index(row, 0, root));
    return names;
}

QString FileList::filePath(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

QString FileList::nameAt(const QModelIndex& index) const
{
    return m_model->fileName(m_filter->mapToSource(index));
}

} // namespace Tagomat
