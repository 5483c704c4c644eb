#pragma once

#include "core/checks/link_check.h"

#include <QStringList>

// The problems as "line:column message" (from 0), for comparing lists in tests.
inline QStringList describedProblems(const QList<Tagomat::CheckProblem>& problems)
{
    QStringList list;
    for (const Tagomat::CheckProblem& p : problems)
        list << QStringLiteral("%1:%2 %3").arg(p.line).arg(p.column).arg(p.message);
    return list;
}
