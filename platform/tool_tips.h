#pragma once

namespace Tagomat::ToolTips {

// Makes every tool tip of the program show its text as it is written. Qt shows a tool
// tip that looks like HTML as rich text, which would cut "Zarovnat vpravo <DIV
// align=right>" after its first word; the program's tool tips are plain text, tag names
// and all. Installing it more than once does nothing more.
void showAsPlainText();

} // namespace Tagomat::ToolTips
