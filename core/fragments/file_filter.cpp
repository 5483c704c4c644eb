/*
 * Converts "description|patterns|" filters into the file dialog's list separated by ";;";
 * joinedPatterns normalises each pattern group before qtNameFilter decides how to join it with its
 * description.
 */
#include "core/fragments/file_filter.h"

#include <QStringList>

namespace Tagomat {

namespace {

QString joinedPatterns(const QString& patterns)
{
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : list) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    // Drops patterns left blank after trimming; a pair with no pattern left is skipped whole by
    // the caller.
    list.removeAll(QString());
    return list.join(QLatin1Char(' '));
}

} // namespace

QString qtNameFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts come in pairs; a trailing "|" leaves one empty part, which is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        const QString patterns = joinedPatterns(parts.at(i + 1));
        if (patterns.isEmpty())
            continue;
        const QString own = QLatin1Char('(') + patterns + QLatin1Char(')');
        // "HTM soubory(*.htm)" already ends with "(*.htm)" and is kept; "Všechny soubory(*.*)"
        // does not end with "(*)", so it becomes "Všechny soubory(*.*) (*)".
        if (description.endsWith(own))
            entries.append(description);
        else if (description.trimmed().isEmpty())
            entries.append(own);
        else
            entries.append(description + QLatin1Char(' ') + own);
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace Tagomat
