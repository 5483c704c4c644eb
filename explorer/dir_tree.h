#pragma once

#include "core/explorer/folder_listing.h"

#include <atomic>
#include <functional>
#include <memory>

#include <QTreeWidget>

namespace Tagomat {

// The folder tree: one root node per root of the file system (the system's root, the
// home folder, the mounted volumes) and one node per folder listed. A node's folders are
// listed once, when it is first clicked (the roots other than removable volumes at once);
// expanding a node clicks each of its children, so that each gets its own folders and an
// expand sign, and then the node itself. A node listed without children is listed again
// at its next click. Every click stores the node's folder (path(),
// ending with "/") and raises nodeClicked. F5 builds the tree again from the roots.
//
// Folders are listed on a worker thread, so that a folder with thousands of entries, a
// slow network volume or an unreadable folder never holds up the window; what cannot be
// read is left out without a word.
class DirTree : public QTreeWidget
{
    Q_OBJECT

public:
    using RootsProvider = std::function<QList<FolderListing::Root>()>;

    explicit DirTree(QWidget* parent = nullptr);
    ~DirTree() override;

    // Clears the tree and lists the roots.
    void goList();
    // The folder of the node clicked last, ending with "/"; empty before any click.
    QString path() const { return m_path; }
    // The folder of a node.
    static QString nodePath(const QTreeWidgetItem* item);
    // Clicks a node as the mouse does.
    void clickNode(QTreeWidgetItem* item);
    // True while folders are being listed.
    bool isListing() const { return m_pending > 0; }

    // The roots goList lists (tests give their own).
    void setRootsProvider(RootsProvider provider) { m_roots = std::move(provider); }

Q_SIGNALS:
    // A node was clicked (also the automatic clicks of an expansion): path() is its folder.
    void nodeClicked();
    // Every listing asked for so far has been added to the tree.
    void listingFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void expandNode(QTreeWidgetItem* item);
    // Lists the folders of the given nodes (off the GUI thread) and adds them as children.
    void listChildren(const QList<QTreeWidgetItem*>& items);
    void markSelected(QTreeWidgetItem* current, QTreeWidgetItem* previous);

    RootsProvider m_roots;
    QString m_path;
    int m_pending = 0;
    // Raised when the tree is built again: listings of the old tree are dropped.
    std::shared_ptr<std::atomic<bool>> m_stale;
};

} // namespace Tagomat
