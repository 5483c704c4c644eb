/*
 * Keeps a document's path, kind and modified flag, emitting modifiedChanged only when the flag
 * really changes. readDiskStamp records what a file on disk looks like: whether it exists, its
 * size, its last change time and, up to StampHashedBytes, an MD5 of its bytes, taking the caller's
 * hash when it already has the content.
 */
#include "core/documents/document.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace Tagomat {

Document::Document(const QString& path, Kind kind, QObject* parent)
    : QObject(parent), m_path(path), m_kind(kind)
{}

void Document::setModified(bool modified)
{
    // Returning early keeps a repeated setModified with the same value from emitting the signal
    // again.
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

DiskStamp readDiskStamp(const QString& path, qint64 contentSize, const QByteArray& contentMd5)
{
    DiskStamp stamp;
    const QFileInfo info(path);
    // A missing path or a folder gives a stamp with exists false and no size or hash.
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    // Files above StampHashedBytes get size and time but an empty hash.
    if (stamp.size > StampHashedBytes)
        return stamp;
    // When the caller's content has the file's size, its MD5 stands for the file's and the file is
    // not read.
    if (!contentMd5.isEmpty() && contentSize == stamp.size) {
        stamp.hash = contentMd5;
        return stamp;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        stamp.hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
    return stamp;
}

DiskStamp readDiskStamp(const QString& path, const QByteArray* content)
{
    // A size of -1 never equals a file's size, so the file itself is hashed when small enough.
    if (!content || content->size() > StampHashedBytes)
        return readDiskStamp(path, -1, QByteArray());
    return readDiskStamp(path, content->size(),
                         QCryptographicHash::hash(*content, QCryptographicHash::Md5));
}

} // namespace Tagomat
