#pragma once

#include "widgets/tag_dialog.h"

class QLineEdit;

namespace Tagomat {

struct RedirectFields;

// The redirect dialog (frmRelo): where to and after how many seconds. "Aplikovat"
// inserts the refresh meta tag at the caret.
class RedirectDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit RedirectDialog(QWidget* parent = nullptr);

    RedirectFields fields() const;

private:
    void applyTag();

    QLineEdit* m_target;
    QLineEdit* m_delay;
};

} // namespace Tagomat
