#include "core/views/caret_status.h"

namespace Tagomat {

QString caretStatusText(int line, int column, int lineCount)
{
    // The line as the editor's margin numbers it (from 1), so that the last line's
    // number equals the line count; the column as the control counts it.
    return QStringLiteral(" aktuální řádek: ") + QString::number(line + 1) +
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
