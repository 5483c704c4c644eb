/*
 * Splits a word list into its entries, and joins several lists into one text with a line feed
 * between each pair.
 */
#include "core/syntax/language_definition.h"

namespace Tagomat {

QStringList wordListEntries(const QString& list)
{
    return list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString joinWordLists(std::initializer_list<QString> lists)
{
    QString joined;
    bool first = true;
    for (const QString& list : lists) {
        // A list that already ends in a line feed gives "\n\n" here; the empty entry between them
        // is dropped by wordListEntries.
        if (!first)
            joined += QLatin1Char('\n');
        joined += list;
        first = false;
    }
    return joined;
}

} // namespace Tagomat
