#pragma once

#include "widgets/tag_dialog.h"

class QLineEdit;

namespace Tagomat {

struct RolloverFields;

// The rollover dialog (frmZmobr): an image whose source changes while the mouse is over it,
// from a static picture, a picture for the mouse and a name unique on the page. "Aplikuj"
// inserts the image at the caret.
class RolloverDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit RolloverDialog(QWidget* parent = nullptr);

    RolloverFields fields() const;

private:
    void applyTag();

    QLineEdit* m_static;
    QLineEdit* m_over;
    QLineEdit* m_name;
};

} // namespace Tagomat
