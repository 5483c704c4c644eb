#include "core/views/caret_status.h"

namespace Tagomat {

QString caretStatusText(int line, int column, int lineCount)
{
    return QStringLiteral(" aktuální řádek: ") + QString::number(line) +
           QStringLiteral("  aktuální znak: ") + QString::number(column) +
           QStringLiteral("  celkem řádků: ") + QString::number(lineCount);
}

QString withLineEnds(const QString& fragment, bool lfOnly)
{
    if (!lfOnly)
        return fragment;
    QString result = fragment;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

} // namespace Tagomat
