#include "core/views/active_preview.h"

#include <QStringList>
#include <QUrl>

namespace Tagomat {

const QString DefaultLocalAddress = QStringLiteral("http://localhost/");
const QString NoServerMessage =
    QStringLiteral("Nepodařilo se načíst umístění severu pro spouštění skriptů - zkontrolujte "
                   "Nastavení progarmu - PHP,ASP");

namespace {

const QString WorkingCopyMark = QStringLiteral("_tmp");
const QString CopyMark = QStringLiteral("~tmp");

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

QString activePreviewCopy(const QString& workingCopyPath)
{
    qsizetype nameStart = workingCopyPath.size();
    while (nameStart > 0 && !isSeparator(workingCopyPath[nameStart - 1]))
        --nameStart;
    const QString folder = workingCopyPath.left(nameStart);
    QString name = workingCopyPath.mid(nameStart);
    // The mark of a working copy is its last "_tmp" (it ends the name of a copy of
    // an opened file, and precedes the extension of a new document's copy).
    const qsizetype mark = name.lastIndexOf(WorkingCopyMark, -1, Qt::CaseInsensitive);
    if (mark >= 0)
        name.remove(mark, WorkingCopyMark.size());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.insert(dot, CopyMark);
    else
        name += CopyMark;
    return folder + name;
}

std::optional<QString> activePreviewAddress(const QString& copyPath, const QString& server,
                                            const QString& jakLocal)
{
    if (server.isEmpty())
        return std::nullopt;
    QString rest = copyPath;
    const qsizetype at = rest.indexOf(server, 0, Qt::CaseInsensitive);
    if (at >= 0)
        rest.remove(at, server.size());
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString prefix = jakLocal.isEmpty() ? DefaultLocalAddress : jakLocal;
    // A server folder stored without its closing separator leaves one at the start
    // of the rest: the address gets one slash there, not two.
    if (at >= 0 && !isSeparator(server.back()) && rest.startsWith(QLatin1Char('/')) &&
        prefix.endsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    // Each folder and file name is percent-encoded: blanks, Czech letters, "#", "?"
    // and "%" in a name must reach the server as parts of the name.
    QStringList segments = rest.split(QLatin1Char('/'));
    for (QString& segment : segments)
        segment = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return prefix + segments.join(QLatin1Char('/'));
}

} // namespace Tagomat
