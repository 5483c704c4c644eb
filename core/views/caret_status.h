#pragma once

#include <QString>

namespace Tagomat {

// The caret position text of the status bar, from the caret's line and column counted
// from 0; the line is shown as the margin shows it (from 1).
QString caretStatusText(int line, int column, int lineCount);

// Converts CR LF line breaks of a fragment to LF for a document that uses LF alone.
QString withLineEnds(const QString& fragment, bool lfOnly);

} // namespace Tagomat
