#include "core/app/process_clock.h"

#include <ctime>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace Tagomat {

namespace {

// The launch time a starter passed in nanoseconds since the epoch, or -1.
double launchMillisecondsSinceEpoch()
{
    bool ok = false;
    const qint64 ns = qEnvironmentVariable("TAGOMAT_LAUNCH_NS").toLongLong(&ok);
    return ok && ns > 0 ? double(ns) / 1e6 : -1;
}

} // namespace

double millisecondsSinceProcessStart()
{
    // A starter that passes its launch time gets the time to the microsecond; the
    // system's own start time comes in clock ticks, usually 10 ms.
    if (const double launch = launchMillisecondsSinceEpoch(); launch >= 0) {
        timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - launch;
    }
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks;
    // the start time, in clock ticks since boot, is field 22 of the whole line.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    bool ok = false;
    const double startTicks = fields.value(19).toDouble(&ok);
    timespec now = {};
    if (!ok || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 -
           startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

} // namespace Tagomat
