#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

namespace Tagomat::OptionGroupFocus {

// A group of options (radio buttons that exclude each other) is one Tab stop: Tab and
// Shift+Tab into it land on its checked option, and the next Tab leaves the group; the
// arrow keys move inside it. Installed once for the whole application; a group with no
// option checked is left to the usual order.
void install();
// Takes it away again (tests that show what a window does without it).
void uninstall();

// The options that exclude a given one (itself included), in the window's focus order;
// empty for a button that is not such an option.
QList<QAbstractButton*> groupOf(QAbstractButton* option);

} // namespace Tagomat::OptionGroupFocus
