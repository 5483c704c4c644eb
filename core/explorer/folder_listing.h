#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace Tagomat::FolderListing {

// A root of the folder tree and of the drive box: the file system's root, the home
// folder and each mounted volume.
struct Root
{
    enum Kind
    {
        System,    // "/"
        Home,      // the user's home folder
        Removable, // a volume mounted below /media or /run/media (a stick, a disc)
        Fixed,     // any other volume
        Remote     // a network file system
    };
    Kind kind = Fixed;
    QString text; // as shown: the volume's name, a blank and the path in parentheses
    QString path; // ends with "/"
    bool ready = true;
};

// The volume's name (possibly empty), a blank and its path in parentheses: " (/)" for a
// volume without a name.
QString rootText(const QString& name, const QString& path);
// The roots on this system, "/" first, then the home folder, then the mounted volumes
// that hold files (no pseudo file systems), each once.
QList<Root> roots();
// Whether a root can be read now: its volume is mounted with its medium in and the path
// is a folder.
bool isReady(const QString& path);
// The question asked when a chosen volume cannot be read (a disc drive without its disc),
// answered with Retry or Cancel.
QString notReadyQuestion();

// The folders in a folder, without "." and "..", hidden ones left out, sorted by name
// regardless of case; names as stored on disk. A folder that cannot be read gives none.
QStringList subfolders(const QString& folder);

// A folder's path ending with "/".
QString withSeparator(const QString& folder);
// The folder of a node of the tree: its root's path and the names of the nodes below the
// root down to it, ending with "/".
QString nodePath(const QString& rootPath, const QStringList& names);

// A file mask of the explorer ("*.htm;*.html"): its patterns, matched without regard to
// case; "*." takes the files without an extension, "*.*" every file.
class FileMask
{
public:
    explicit FileMask(const QString& mask = QStringLiteral("*.*"));
    bool matches(const QString& fileName) const;
    QString text() const { return m_text; }

private:
    QString m_text;
    QList<QRegularExpression> m_patterns;
    bool m_withoutExtension = false;
    bool m_every = false;
};

} // namespace Tagomat::FolderListing
