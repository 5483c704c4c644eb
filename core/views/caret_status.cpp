#include "core/views/caret_status.h"

namespace Tagomat {

QString caretStatusText(int line, int column, int lineCount)
{
    return QStringLiteral(" aktuální řádek: ") + QString::number(line) +
           QStringLiteral("  aktuální znak: ") + QString::number(column) +
           QStringLiteral("  celkem řádků: ") + QString::number(lineCount);
}

int changeMarkColour(const QString& stored)
{
    constexpr int Green = 65280;
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 0xFFFFFF)
        return Green;
    return value;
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
