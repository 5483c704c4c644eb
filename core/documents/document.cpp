#include "core/documents/document.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace Tagomat {

namespace {

// Files up to this size are compared by content too; larger ones by size and time.
constexpr qint64 HashedBytes = 8 * 1024 * 1024;

} // namespace

Document::Document(const QString& path, Kind kind, QObject* parent)
    : QObject(parent), m_path(path), m_kind(kind)
{}

void Document::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

DiskStamp readDiskStamp(const QString& path, const QByteArray* content)
{
    DiskStamp stamp;
    const QFileInfo info(path);
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    if (stamp.size > HashedBytes)
        return stamp;
    if (content && content->size() == stamp.size) {
        stamp.hash = QCryptographicHash::hash(*content, QCryptographicHash::Md5);
        return stamp;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        stamp.hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
    return stamp;
}

} // namespace Tagomat
