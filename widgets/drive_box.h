#pragma once

#include "core/explorer/folder_listing.h"

#include <QComboBox>
#include <QList>
#include <QString>

namespace Tagomat {

// The list of the file system's roots ("Drive1": `/`, the home folder, mounted volumes).
// A root chosen that cannot be read (a volume without its medium) asks the user to put it
// in and try again; given up, the list shows the root chosen before and nothing changes.
class DriveBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveBox(QWidget* parent = nullptr);

    // Lists the roots and shows the one at current (-1: none) as chosen.
    void setRoots(const QList<FolderListing::Root>& roots, int current);
    // The root of the list holding the folder (the longest that does), or -1.
    static int rootHolding(const QList<FolderListing::Root>& roots, const QString& folder);
    // Chooses a root as the user does: rootChosen when it can be read.
    void choose(int index);

Q_SIGNALS:
    void rootChosen(const QString& path);

private:
    QList<FolderListing::Root> m_roots;
    int m_chosen = -1;
};

} // namespace Tagomat
