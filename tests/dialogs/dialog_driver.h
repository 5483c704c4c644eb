#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace Tagomat {
class TagDialog;
}

namespace DialogDriver {

// Runs open(), which shows a modal tag dialog and returns when it closes, and drives
// the dialog with drive() once it is up. A dialog still open after drive() is closed,
// so a failed check never leaves the test waiting. Returns whether a modal tag dialog
// came up at all.
bool driveModal(const std::function<void()>& open,
                const std::function<void(Tagomat::TagDialog*)>& drive);

// Replaces a line edit's text by typing: select all, then the keys of the new text.
void typeInto(QWidget* field, const QString& text);

} // namespace DialogDriver
