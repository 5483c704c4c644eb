#pragma once

#include <QString>
#include <QStringList>

namespace Tagomat {

// The working copies each running program has made, one list file per process in a
// folder of the user's cache. A program that ended without closing its documents (a
// crash, a power cut) leaves its list behind; the next program to start removes the
// copies of every list whose process is gone, and the list with them.
class WorkingCopyLedger
{
public:
    explicit WorkingCopyLedger(const QString& folder = defaultFolder());

    static QString defaultFolder();

    // Records the working copies this process has now (none removes its list).
    void record(const QStringList& copies) const;

    // Removes the copies listed by processes that no longer run, and their lists;
    // returns the copies removed.
    QStringList cleanStale() const;

    QString folder() const { return m_folder; }

private:
    QString listOf(qint64 pid) const;

    QString m_folder;
};

} // namespace Tagomat
