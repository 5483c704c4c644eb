#pragma once

#include "core/explorer/folder_listing.h"

#include <QListView>
#include <QSortFilterProxyModel>

class QFileSystemModel;

namespace Tagomat {

// The files of one folder that match a mask ("*.htm;*.html"), sorted by name. The folder
// is read by the file system model on its own thread, a folder with thousands of files
// piece by piece; one that cannot be read shows nothing.
class FileList : public QListView
{
    Q_OBJECT

public:
    explicit FileList(const QString& mask, QWidget* parent = nullptr);

    QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    QString mask() const;
    void setMask(const QString& mask);
    // Reads the folder again (after a file was saved into it).
    void refresh();

    // The names shown now, in order.
    QStringList fileNames() const;
    // The full path of a file of the list: its folder and name.
    QString filePath(const QString& name) const;
    QString nameAt(const QModelIndex& index) const;

Q_SIGNALS:
    void maskChanged(const QString& mask);
    // The file system model has read the shown folder.
    void folderLoaded();
    // Enter was pressed on a file.
    void entered(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class MaskFilter;
    QFileSystemModel* m_model;
    MaskFilter* m_filter;
    QString m_folder;
};

} // namespace Tagomat
