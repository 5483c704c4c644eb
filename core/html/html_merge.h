#pragma once

#include <optional>

#include <QList>
#include <QString>

namespace Tagomat {

// Carries the changes made in the visual editor back into the source text while
// keeping every byte outside the changed pieces as it was.
//
// source:  the document's source text;
// loaded:  the page as the visual editor serialised it right after loading that source;
// edited:  the page as the visual editor serialises it now.
//
// The source is lined up with `loaded` piece by piece (tags by name, texts, comments),
// the pieces that differ between `loaded` and `edited` are found, and only those are
// replaced in the source by their new form; inside a changed text only the changed
// characters are. New line breaks are written as CR LF unless lfOnly. Returns nothing
// when a change cannot be placed in the source; the caller then takes the whole
// serialised page.
std::optional<QString> mergeVisualChanges(const QString& source, const QString& loaded,
                                          const QString& edited, bool lfOnly);

// The longest common subsequence of two sequences as index pairs in increasing
// order, found by Myers' algorithm; nothing when more than maxEdits insertions and
// deletions separate them.
std::optional<QList<std::pair<qsizetype, qsizetype>>>
matchSequences(const QList<int>& a, const QList<int>& b, qsizetype maxEdits);

} // namespace Tagomat
