/*
 * Keeps an ordered list of exact strings that allows duplicates; removal and replacement touch
 * only the first equal entry, so each duplicate must be removed separately.
 */
#include "core/documents/document_registry.h"

namespace Tagomat {

void DocumentRegistry::append(const QString& entry)
{
    m_entries.append(entry);
}

bool DocumentRegistry::removeOne(const QString& entry)
{
    return m_entries.removeOne(entry);
}

bool DocumentRegistry::replace(const QString& oldEntry, const QString& newEntry)
{
    const qsizetype i = m_entries.indexOf(oldEntry);
    // An absent oldEntry leaves the list unchanged.
    if (i < 0)
        return false;
    m_entries[i] = newEntry;
    return true;
}

bool DocumentRegistry::contains(const QString& entry) const
{
    return m_entries.contains(entry, Qt::CaseSensitive);
}

} // namespace Tagomat
