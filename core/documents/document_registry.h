#pragma once

#include <QStringList>

namespace Tagomat {

// A list of exact entries in the order they were added: the main window keeps one
// for the paths of the open documents and one for their working copies.
// Entries compare case-sensitively, as file names do on this system.
class DocumentRegistry
{
public:
    void append(const QString& entry);
    // Removes the first entry equal to the given one; false when there is none.
    bool removeOne(const QString& entry);
    // Replaces the first entry equal to oldEntry (a document saved under a new name).
    bool replace(const QString& oldEntry, const QString& newEntry);
    bool contains(const QString& entry) const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QStringList& entries() const { return m_entries; }

private:
    QStringList m_entries;
};

} // namespace Tagomat
