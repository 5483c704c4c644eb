#pragma once

namespace Tagomat {

// Registers the colour tools, the link and scrollbar style windows, the CSS editor, the
// class list of the active document and the style sheet link with the commands that
// open them: the tag tool bars' buttons, "Editor css" and "Načíst class z dokum." of
// "Nástroje", and F12 in the source editor.
void registerCssTools();

} // namespace Tagomat
