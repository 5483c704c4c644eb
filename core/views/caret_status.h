#pragma once

#include <QString>

namespace Tagomat {

// The caret position text of the status bar; line and column count from 0.
QString caretStatusText(int line, int column, int lineCount);

// The colour that marks a changed document, from the stored decimal colour number;
// green (65280) when the text is missing or not a colour.
int changeMarkColour(const QString& stored);

// Converts CR LF line breaks of a fragment to LF for a document that uses LF alone.
QString withLineEnds(const QString& fragment, bool lfOnly);

} // namespace Tagomat
