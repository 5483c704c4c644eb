#pragma once

#include <functional>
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

// A page as the browser reads it (parsed and serialised again), to compare two texts
// by what they make rather than by how they are written.
using PageParser = std::function<QString(const QString&)>;

// The source after the visual editor: the source itself when the page is unchanged;
// the merged source when the merge succeeds and the merged text reads, once parsed,
// as the edited page (a merge that would change what the page says is never taken);
// otherwise the whole page as the visual editor saved it (saved).
QString takeVisualChanges(const QString& source, const QString& loaded, const QString& edited,
                          const QString& saved, bool lfOnly, const PageParser& parse);

// The longest common subsequence of two sequences as index pairs in increasing
// order, found by Myers' algorithm; nothing when more than maxEdits insertions and
// deletions separate them.
std::optional<QList<std::pair<qsizetype, qsizetype>>>
matchSequences(const QList<int>& a, const QList<int>& b, qsizetype maxEdits);

} // namespace Tagomat
