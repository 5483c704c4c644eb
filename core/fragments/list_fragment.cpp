/*
 * Builds the ordered-list text: the OL opening with its type, one empty item line per count, then
 * the closing tag.
 */
#include "core/fragments/list_fragment.h"

namespace Tagomat {

InsertFragment buildNumberedList(const ListFields& fields)
{
    QString list =
        QStringLiteral("<OL type=\"") + fields.type + QStringLiteral("\">") + QLatin1String(CrLf);
    // A count of zero or less writes no items.
    for (int i = 0; i < fields.count; ++i)
        list += QStringLiteral("   <li>") + QLatin1String(CrLf);
    list += QStringLiteral("</OL>");
    return {list, 5};
}

} // namespace Tagomat
