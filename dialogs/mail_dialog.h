#pragma once

#include "widgets/tag_dialog.h"

class QLineEdit;

namespace Tagomat {

struct MailFields;

// The mail link dialog (frmPost): address, subject and the visible text. "Aplikovat"
// puts the mailto link and its text before the selection and "</A>" after it.
class MailDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit MailDialog(QWidget* parent = nullptr);

    MailFields fields() const;

private:
    void applyTag();

    QLineEdit* m_address;
    QLineEdit* m_subject;
    QLineEdit* m_text;
};

} // namespace Tagomat
