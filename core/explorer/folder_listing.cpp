/*
 * Supplies the explorer's folder tree and file filter. roots builds the drive list: "/" first,
 * then home, then mounted volumes filtered by file-system type and mount place, each path made to
 * end in "/" and kept only once. subfolders lists and sorts the folders below a node, and nodePath
 * joins a root and node names into a folder path. FileMask turns a ";"-separated mask into
 * case-insensitive wildcard patterns plus two special cases, and matches tests a file name against
 * them.
 */
#include "core/explorer/folder_listing.h"

#include <algorithm>

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace Tagomat::FolderListing {

namespace {

// File systems that hold no files of the user's.
bool isPseudo(const QStorageInfo& volume)
{
    // These are compared with QStorageInfo::fileSystemType, and any volume of one of these types
    // is left out of roots.
    static const QSet<QByteArray> pseudo = {
        "proc",        "sysfs",          "devtmpfs",    "devpts",     "tmpfs",
        "cgroup",      "cgroup2",        "pstore",      "bpf",        "tracefs",
        "debugfs",     "securityfs",     "configfs",    "fusectl",    "mqueue",
        "hugetlbfs",   "autofs",         "binfmt_misc", "overlay",    "squashfs",
        "nsfs",        "efivarfs",       "ramfs",       "rpc_pipefs", "selinuxfs",
        "fuse.portal", "fuse.gvfsd-fuse"};
    return pseudo.contains(volume.fileSystemType());
}

bool isRemote(const QByteArray& type)
{
    // A volume of one of these types is listed as Remote wherever it is mounted.
    static const QSet<QByteArray> remote = {"nfs",   "nfs4",       "cifs", "smb3", "smbfs",
                                            "sshfs", "fuse.sshfs", "9p",   "afs"};
    return remote.contains(type);
}

} // namespace

QString rootText(const QString& name, const QString& path)
{
    QString shown = path;
    // The trailing "/" is dropped except from "/" itself: "/media/usb/" shows as "Data
    // (/media/usb)", and the root shows as "(/)".
    if (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return name + QStringLiteral(" (") + shown + QLatin1Char(')');
}

QList<Root> roots()
{
    QList<Root> out;
    QSet<QString> seen;
    // Paths are normalised before the check, so "/home/u" and "/home/u/" count as one. The first
    // root added keeps its place and kind.
    const auto add = [&](Root::Kind kind, const QString& name, const QString& folder, bool ready) {
        const QString path = withSeparator(folder);
        if (seen.contains(path))
            return;
        seen.insert(path);
        out.append({kind, rootText(name, path), path, ready});
    };
    // The system root and home are marked ready without being checked.
    add(Root::System, QStorageInfo::root().name(), QStringLiteral("/"), true);
    add(Root::Home, QString(), QDir::homePath(), true);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || isPseudo(volume))
            continue;
        const QString path = volume.rootPath();
        // The system's own mounts (/boot, /snap…) are no place for pages.
        const bool removable = path.startsWith(QLatin1String("/media/")) ||
                               path.startsWith(QLatin1String("/run/media/"));
        const bool remote = isRemote(volume.fileSystemType());
        // Besides remote volumes, only mounts below /media, /run/media or /mnt are kept.
        if (!removable && !remote && !path.startsWith(QLatin1String("/mnt/")))
            continue;
        // Remote wins over removable: an nfs share under /media is a Remote root.
        add(remote      ? Root::Remote
            : removable ? Root::Removable
                        : Root::Fixed,
            volume.name(), path, volume.isReady());
    }
    return out;
}

bool isReady(const QString& path)
{
    return QStorageInfo(path).isReady() && QFileInfo(path).isDir();
}

QString notReadyQuestion()
{
    return QStringLiteral("Disketu nebo CD-ROM bys do jednotky") +
           QStringLiteral(" náhodou strčit nemohl-a prosím ?");
}

QStringList subfolders(const QString& folder)
{
    // Links to folders are listed as the folders they stand for.
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        // Names the collator holds equal, such as "a" and "A", fall back to a plain comparison so
        // that their order is fixed. Numeric mode puts "2" before "10".
        const int c = collator.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString nodePath(const QString& rootPath, const QStringList& names)
{
    // For example, "/media/usb" with {"a", "b"} gives "/media/usb/a/b/".
    QString path = withSeparator(rootPath);
    for (const QString& name : names)
        path += name + QLatin1Char('/');
    return path;
}

FileMask::FileMask(const QString& mask) : m_text(mask)
{
    // "*.htm; *.html;*." yields two patterns and sets m_withoutExtension. An empty mask sets
    // nothing, so matches is false for every name.
    for (QString pattern : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty())
            continue;
        // Once "*" or "*.*" is in the mask, every other pattern in it is irrelevant.
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
            m_every = true;
            continue;
        }
        if (pattern == QLatin1String("*.")) {
            m_withoutExtension = true;
            continue;
        }
        m_patterns.append(
            QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                               QRegularExpression::CaseInsensitiveOption));
    }
}

bool FileMask::matches(const QString& fileName) const
{
    if (m_every)
        return true;
    // Only names with no dot anywhere count: "README" matches, while ".bashrc" and "a.b" do not.
    if (m_withoutExtension && !fileName.contains(QLatin1Char('.')))
        return true;
    return std::any_of(
        m_patterns.begin(), m_patterns.end(),
        [&fileName](const QRegularExpression& p) { return p.match(fileName).hasMatch(); });
}

} // namespace Tagomat::FolderListing
