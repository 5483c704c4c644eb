/*
 * Builds one attribute text; name "src" with value "a.htm" gives ` src="a.htm"`.
 */
#include "core/fragments/fragment.h"

namespace Tagomat {

QString htmlAttribute(const char* name, const QString& value)
{
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value +
           QLatin1Char('"');
}

} // namespace Tagomat
