#pragma once

#include <QString>

namespace Tagomat {

// The line break written inside fragments.
inline constexpr char CrLf[] = "\r\n";

// What a dialog hands to the active document, in the two forms the document accepts.
// Line breaks inside the texts are CR LF; the document converts them to its own.

// Inserted in place of the selection (insertText): the caret ends caretBack characters
// before the end of the inserted text.
struct InsertFragment
{
    QString text;
    int caretBack = 0;

    bool operator==(const InsertFragment&) const = default;
};

// Put around the selection (wrapSelection): `before` in front of it, `after` behind it; the caret
// ends caretBack characters before the end of the whole insertion.
struct WrapFragment
{
    QString before;
    QString after;
    int caretBack = 0;

    bool operator==(const WrapFragment&) const = default;
};

// An attribute as the fragments write it: a blank, the name, "=" and the value in
// double quotes. The value is written as it is, without escaping.
QString htmlAttribute(const char* name, const QString& value);

} // namespace Tagomat
