#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;

namespace Tagomat {

struct ListFields;

// The numbered list dialog (frmSezn): the numbering type and the number of items.
// "Aplikovat" inserts the list with the caret in front of "</OL>".
class ListDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit ListDialog(QWidget* parent = nullptr);

    ListFields fields() const;

private:
    void applyList();

    QComboBox* m_type;
    QComboBox* m_count;
};

} // namespace Tagomat
