#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;
class QLineEdit;

namespace Tagomat {

struct SimpleTableFields;

// The simple table dialog (frmDefitab): border, least width and height, spacing and
// padding. "Aplikuj" writes the opening TABLE tag after the selection, which it keeps.
class SimpleTableDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit SimpleTableDialog(QWidget* parent = nullptr);

    SimpleTableFields fields() const;

private:
    QComboBox* list(const QString& value, const char* name, const char* toolTip);

    QComboBox* m_border;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QComboBox* m_spacing;
    QComboBox* m_padding;
};

} // namespace Tagomat
