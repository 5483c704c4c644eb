#pragma once

#include "core/fragments/fragment.h"

class QWidget;

namespace Tagomat {

class ProgramHost;

// Hands a finished fragment to the active document through the system clipboard:
// clears the clipboard, puts the text on it, closes the window (accepts it when it is a
// dialog), reads the text back, writes it into the host's active document (in place of
// the selection, or as the text before it), clears the clipboard again and puts back
// what it held before, in all its formats.
// Should the text read back differ from the fragment (another program took the clipboard
// in between, or the system offers none), the fragment itself is written, never foreign
// text. With no document open nothing is written and nothing fails.
void handOverFragment(ProgramHost* host, QWidget* window, const InsertFragment& fragment);
void handOverFragment(ProgramHost* host, QWidget* window, const WrapFragment& fragment);

} // namespace Tagomat
