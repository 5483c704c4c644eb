#pragma once

#include "widgets/tag_dialog.h"

class QLineEdit;

namespace Tagomat {

struct TextChangeFields;

// The text change dialog (frmZmTxt): a heading's visible text and the text shown while
// the mouse is over it. "Aplikovat" inserts the heading at the caret. No help button.
class TextChangeDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit TextChangeDialog(QWidget* parent = nullptr);

    TextChangeFields fields() const;

private:
    void applyTag();

    QLineEdit* m_visible;
    QLineEdit* m_over;
};

} // namespace Tagomat
