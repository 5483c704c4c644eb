/*
 * Shows a remote folder structure in which each node's state lives in its item data. The picture
 * string ("root", "closed", "open", "leaf") decides which transitions apply, the path feeds
 * further listings, and the name is the bare listing name. addRoot also records the server name,
 * which later addEntries calls use to build the text of each child.
 */
#include "ftp/remote_tree.h"

#include "core/ftp/ftp_paths.h"

#include <QStyle>

namespace Tagomat {

namespace {

const QString Root = QStringLiteral("root");
const QString Closed = QStringLiteral("closed");
const QString Open = QStringLiteral("open");
const QString Leaf = QStringLiteral("leaf");

} // namespace

RemoteTree::RemoteTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setAccessibleName(QStringLiteral("Soubory na serveru"));
    setHeaderHidden(true);
    // A double-click opens or closes a folder through its listing, not by itself.
    setExpandsOnDoubleClick(false);
}

QTreeWidgetItem* RemoteTree::addRoot(const QString& serverName, const QString& folder)
{
    // A new root replaces the server name that later child texts are built from.
    m_serverName = serverName;
    auto* root = new QTreeWidgetItem(this, {serverName});
    root->setIcon(0, style()->standardIcon(QStyle::SP_DriveNetIcon));
    root->setData(0, PictureRole, Root);
    root->setData(0, PathRole, folder);
    root->setExpanded(true);
    setCurrentItem(root);
    return root;
}

void RemoteTree::addEntries(QTreeWidgetItem* node, const QList<RemoteEntry>& entries)
{
    // An empty listing leaves the node unexpanded; otherwise scrollToItem would receive a null
    // item.
    if (entries.isEmpty())
        return;
    const QString folder = path(node);
    // Example: server "srv", folder "/pub", entry "a.txt" gives "srv/pub/a.txt". With folder "/"
    // it gives "srv/a.txt", avoiding a double slash.
    const QString nodeText = m_serverName + (folder == QLatin1String("/") ? QString() : folder);
    QTreeWidgetItem* last = nullptr;
    for (const RemoteEntry& entry : entries) {
        last = new QTreeWidgetItem(node, {nodeText + QLatin1Char('/') + entry.name});
        last->setData(0, PathRole, FtpPaths::join(folder, entry.name));
        last->setData(0, NameRole, entry.name);
        if (entry.isDirectory) {
            last->setData(0, PictureRole, Closed);
            last->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
            // The expand arrow shows before any children are loaded, so an unlisted folder still
            // looks openable.
            last->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        } else {
            last->setData(0, PictureRole, Leaf);
            last->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        }
    }
    node->setExpanded(true);
    scrollToItem(last);
}

void RemoteTree::markOpen(QTreeWidgetItem* node)
{
    // The root and leaves never change their picture; only a closed folder opens.
    if (picture(node) != Closed)
        return;
    node->setData(0, PictureRole, Open);
    node->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    node->setExpanded(true);
}

void RemoteTree::markClosed(QTreeWidgetItem* node)
{
    if (picture(node) != Open)
        return;
    node->setData(0, PictureRole, Closed);
    node->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    // The children are deleted, so opening the folder again needs a fresh listing.
    qDeleteAll(node->takeChildren());
    node->setExpanded(false);
}

void RemoteTree::refill(QTreeWidgetItem* node, const QList<RemoteEntry>& entries)
{
    // The old children are dropped first even for the root or an already open node, where markOpen
    // changes nothing.
    qDeleteAll(node->takeChildren());
    markOpen(node);
    addEntries(node, entries);
}

bool RemoteTree::holds(const QTreeWidgetItem* node) const
{
    // Walks every item, so the cost grows with the tree. The const_cast exists because the
    // iterator takes a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<RemoteTree*>(this)); *it; ++it)
        if (*it == node)
            return true;
    return false;
}

QString RemoteTree::picture(const QTreeWidgetItem* node)
{
    // A null node gives an empty string, so isFile(nullptr) is false.
    return node ? node->data(0, PictureRole).toString() : QString();
}

QString RemoteTree::path(const QTreeWidgetItem* node)
{
    return node ? node->data(0, PathRole).toString() : QString();
}

QString RemoteTree::name(const QTreeWidgetItem* node)
{
    return node ? node->data(0, NameRole).toString() : QString();
}

bool RemoteTree::isFile(const QTreeWidgetItem* node)
{
    return picture(node) == Leaf;
}

} // namespace Tagomat
