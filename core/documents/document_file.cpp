#include "core/documents/document_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Tagomat {

DocumentRead readDocumentFile(const QString& path, qint64 maxBytes)
{
    DocumentRead result;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        result.status = DocumentRead::CannotOpen;
        return result;
    }
    result.size = file.size();
    if (result.size > maxBytes) {
        result.status = DocumentRead::TooLarge;
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = DocumentRead::CannotOpen;
        return result;
    }
    if (bytes.contains('\0')) {
        // The editor cannot hold NUL characters: editing would lose part of the file.
        result.status = DocumentRead::Binary;
        return result;
    }
    result.decoded = decodeDocumentToUtf8(bytes);
    result.bytes = std::move(bytes);
    return result;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that stops short (disk full) is not reported by the flush
    // of the commit, which would then move a cut file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QString newDocumentName(int n, bool css)
{
    return QStringLiteral("Nový") + QString::number(n) +
           (css ? QStringLiteral("_tmp.css") : QStringLiteral("_tmp.htm"));
}

QString workingCopyForFile(const QString& path)
{
    return path + QStringLiteral("_tmp");
}

QString workingFolder(const QString& stored, const QString& programSrcFolder)
{
    QString folder = stored.isEmpty() ? programSrcFolder : stored;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList shiftRecentFiles(const QStringList& stored, const QString& path)
{
    QStringList list = stored;
    while (list.size() < 5)
        list.append(QString());
    for (int k = 3; k >= 0; --k) {
        if (!list.at(k).isEmpty())
            list[k + 1] = list.at(k);
    }
    list[0] = path;
    return list.mid(0, 5);
}

} // namespace Tagomat
