#pragma once

#include "core/ftp/ftp_listing.h"

#include <QTreeWidget>

namespace Tagomat {

// The server as a tree of folders and files (TreeView1 of the FTP client and of the window
// that opens documents from a server). The root is the server name and stands for the
// folder the server put the user in; every other node's text is the server name and the
// node's absolute remote path. Each node carries its picture ("root", "closed", "open",
// "leaf"), its path and the name the listing gave.
class RemoteTree : public QTreeWidget
{
    Q_OBJECT

public:
    enum Role
    {
        PictureRole = Qt::UserRole,
        PathRole,
        NameRole
    };

    explicit RemoteTree(QWidget* parent = nullptr);

    // The root node for a server, standing for folder; it becomes the current node.
    QTreeWidgetItem* addRoot(const QString& serverName, const QString& folder);
    // The entries of a listing as children of node; the last one is scrolled into view.
    void addEntries(QTreeWidgetItem* node, const QList<RemoteEntry>& entries);
    // A closed folder shows "open" (and is expanded); other nodes are left as they are.
    void markOpen(QTreeWidgetItem* node);
    // An open folder shows "closed" again, without its children.
    void markClosed(QTreeWidgetItem* node);
    // The children of node replaced by a new listing; a closed folder becomes open.
    void refill(QTreeWidgetItem* node, const QList<RemoteEntry>& entries);
    // Whether node is still in the tree (a call that ends late may find it gone).
    bool holds(const QTreeWidgetItem* node) const;

    static QString picture(const QTreeWidgetItem* node);
    static QString path(const QTreeWidgetItem* node);
    static QString name(const QTreeWidgetItem* node);
    static bool isFile(const QTreeWidgetItem* node);

private:
    QString m_serverName;
};

} // namespace Tagomat
