#pragma once

#include "core/tags/tag_insertion.h"

#include <QString>

// Texts with marks, so that a test can state a selection or a caret in one string:
// "ab⟦XY⟧cd" selects "XY"; "ab‸cd" has the caret between b and c.
namespace MarkedText {

inline constexpr char16_t kSelectionStart = u'⟦';
inline constexpr char16_t kSelectionEnd = u'⟧';
inline constexpr char16_t kCaret = u'‸';

struct Document
{
    QString text;
    qsizetype selStart = 0;
    qsizetype selEnd = 0;
};

// Reads a text with one selection mark pair.
Document parse(const QString& marked);

// The result text with the caret mark at the caret.
QString render(const Tagomat::InsertionResult& result);

} // namespace MarkedText
