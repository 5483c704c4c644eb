#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;

namespace Tagomat {

struct DivFields;

// The aligned block dialog (frmDiv): "Aplikuj" puts a div tag with the chosen alignment
// around the selection. No help button.
class DivDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit DivDialog(QWidget* parent = nullptr);

    DivFields fields() const;

private:
    void applyTag();

    QComboBox* m_alignment;
};

} // namespace Tagomat
