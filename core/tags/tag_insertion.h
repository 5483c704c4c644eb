#pragma once

#include "core/tags/tag_action.h"

#include <optional>

#include <QString>

namespace Tagomat {

// A text after an insertion and the caret in it (a character offset).
struct InsertionResult
{
    QString text;
    qsizetype caret = 0;
};

// The caret after an insertion that ends at insertionEnd: caretBack characters back from
// there, but never across a line break; it stops at the start of the line that holds the
// end of the inserted text. A negative caretBack counts as 0.
qsizetype caretAfterInsertion(const QString& text, qsizetype insertionEnd, int caretBack);

// insertText on a plain text: the tag replaces the selection [selStart, selEnd) (inserted at
// the caret when the two are equal). Selection ends may come in either order; they are
// clamped to the text.
InsertionResult insertTag(const QString& text, qsizetype selStart, qsizetype selEnd,
                          const QString& inserted, int caretBack);

// wrapSelection on a plain text: the selection becomes before + selection + after.
InsertionResult wrapTag(const QString& text, qsizetype selStart, qsizetype selEnd,
                        const QString& before, const QString& after, int caretBack);

// Runs an Insert or Wrap action on a plain text; std::nullopt for any other action.
std::optional<InsertionResult> applyInsertion(const QString& text, qsizetype selStart,
                                              qsizetype selEnd, const TagAction& action);

} // namespace Tagomat
