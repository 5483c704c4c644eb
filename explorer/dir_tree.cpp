/*
 * Builds the folder tree lazily. goList makes one root node per root from the provider and passes
 * the ready, non-removable ones to listChildren, which marks nodes as listed, reads their
 * subfolders on a worker thread and adds the children when the watcher finishes. Mouse clicks,
 * Enter and expansion all go through clickNode, which lists a childless node and stores its folder
 * before raising nodeClicked. A shared stale flag, replaced by every goList and raised by the
 * destructor, lets running listings stop early and drop their results. m_pending counts open
 * batches so that listingFinished comes after the last one.
 */
#include "explorer/dir_tree.h"

#include <QFutureWatcher>
#include <QKeyEvent>
#include <QStyle>
#include <QtConcurrent/QtConcurrentRun>

namespace Tagomat {

namespace {

// PathRole holds a node's folder; RootRole marks root nodes, which keep their drive icon and never
// get the open or closed folder icons.
enum Role
{
    PathRole = Qt::UserRole + 1,
    ListedRole, // its folders were listed, or are being listed
    RootRole
};

// Home, removable and remote roots get their own icons; system and fixed roots share the hard-disk
// icon with any other kind.
QIcon rootIcon(const QStyle* style, FolderListing::Root::Kind kind)
{
    switch (kind) {
    case FolderListing::Root::Home:
        return style->standardIcon(QStyle::SP_DirHomeIcon);
    case FolderListing::Root::Removable:
        return style->standardIcon(QStyle::SP_DriveFDIcon);
    case FolderListing::Root::Remote:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case FolderListing::Root::System:
    case FolderListing::Root::Fixed:
        break;
    }
    return style->standardIcon(QStyle::SP_DriveHDIcon);
}

} // namespace

// m_roots starts as FolderListing::roots until setRootsProvider replaces it.
DirTree::DirTree(QWidget* parent)
    : QTreeWidget(parent), m_roots(&FolderListing::roots),
      m_stale(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("DirTree1"));
    setAccessibleName(QStringLiteral("Strom složek"));
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { clickNode(item); });
    connect(this, &QTreeWidget::itemExpanded, this, &DirTree::expandNode);
    connect(this, &QTreeWidget::currentItemChanged, this, &DirTree::markSelected);
    // Enter on a node clicks it, as the mouse does.
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { clickNode(item); });
}

DirTree::~DirTree()
{
    m_stale->store(true);
}

void DirTree::goList()
{
    // The old flag is raised before a new one replaces it, so listings of the old tree stop
    // reading and return before decrementing m_pending; that is why the count is reset here.
    m_stale->store(true);
    m_stale = std::make_shared<std::atomic<bool>>(false);
    m_pending = 0;
    clear();
    QList<QTreeWidgetItem*> listNow;
    for (const FolderListing::Root& root : m_roots()) {
        auto* item = new QTreeWidgetItem(this, {root.text});
        item->setData(0, PathRole, root.path);
        item->setData(0, RootRole, true);
        item->setIcon(0, rootIcon(style(), root.kind));
        // A removable volume is listed only when it is clicked; so is one not ready.
        if (root.kind != FolderListing::Root::Removable && root.ready)
            listNow.append(item);
    }
    listChildren(listNow);
}

QString DirTree::nodePath(const QTreeWidgetItem* item)
{
    return item ? item->data(0, PathRole).toString() : QString();
}

void DirTree::clickNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A node that already has children is not listed again; listChildren also skips nodes whose
    // listing is still running.
    if (item->childCount() == 0)
        listChildren({item});
    m_path = nodePath(item);
    Q_EMIT nodeClicked();
}

void DirTree::expandNode(QTreeWidgetItem* item)
{
    // Listing each child now gives it children of its own, so it shows an expand sign before it is
    // opened. Each of these clicks raises nodeClicked, and the node's own click comes last, so
    // path() ends at the expanded node.
    for (int i = 0; i < item->childCount(); ++i)
        clickNode(item->child(i));
    clickNode(item);
    setCurrentItem(item);
}

void DirTree::listChildren(const QList<QTreeWidgetItem*>& items)
{
    QList<QTreeWidgetItem*> wanted;
    QStringList folders;
    for (QTreeWidgetItem* item : items) {
        // A node being listed, or listed with children, is left as it is.
        if (item->data(0, ListedRole).toBool())
            continue;
        item->setData(0, ListedRole, true);
        wanted.append(item);
        folders.append(nodePath(item));
    }
    if (wanted.isEmpty())
        return;
    // The count is per batch, not per node: two batches started give listingFinished only after
    // the second finishes.
    ++m_pending;
    // The batch keeps the flag current at its start; a later goList swaps m_stale but raises this
    // one.
    const std::shared_ptr<std::atomic<bool>> stale = m_stale;
    auto* watcher = new QFutureWatcher<QList<QStringList>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, wanted, stale] {
        watcher->deleteLater();
        // The tree was built again meanwhile: these nodes are gone.
        if (stale->load())
            return;
        const QList<QStringList> listed = watcher->result();
        // Result lists pair with the wanted nodes by index.
        for (qsizetype i = 0; i < wanted.size() && i < listed.size(); ++i) {
            QTreeWidgetItem* parent = wanted[i];
            QList<QTreeWidgetItem*> children;
            children.reserve(listed[i].size());
            for (const QString& name : listed[i]) {
                auto* child = new QTreeWidgetItem({name});
                child->setData(0, PathRole, FolderListing::nodePath(nodePath(parent), {name}));
                child->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
                children.append(child);
            }
            parent->addChildren(children);
            // A node that got no children is listed again at its next click: only a node
            // with children is left as it is.
            if (children.isEmpty())
                parent->setData(0, ListedRole, false);
        }
        if (--m_pending == 0)
            Q_EMIT listingFinished();
    });
    // The worker gets only folder strings and the flag, never items or this, so it touches no
    // widget off the GUI thread.
    watcher->setFuture(QtConcurrent::run([folders, stale] {
        QList<QStringList> listed;
        listed.reserve(folders.size());
        for (const QString& folder : folders) {
            if (stale->load())
                break;
            listed.append(FolderListing::subfolders(folder));
        }
        return listed;
    }));
}

// The current node shows an open folder and the one left shows a closed folder.
void DirTree::markSelected(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (previous && !previous->data(0, RootRole).toBool())
        previous->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    if (current && !current->data(0, RootRole).toBool())
        current->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
}

void DirTree::keyPressEvent(QKeyEvent* event)
{
    // Only a plain F5 rebuilds the tree; F5 with any modifier goes to the base class.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        goList();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace Tagomat
