#pragma once

#include <QString>

namespace Tagomat {

// The caret position text of the status bar; line and column count from 0.
QString caretStatusText(int line, int column, int lineCount);

// Converts CR LF line breaks of a fragment to LF for a document that uses LF alone.
QString withLineEnds(const QString& fragment, bool lfOnly);

} // namespace Tagomat
