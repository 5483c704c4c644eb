#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;
class QLineEdit;

namespace Tagomat {

struct FontFields;

// The font dialog (frmFont): face from the system's fonts, size, and colour from the
// swatches or typed. "Aplikovat" puts the font tag around the selection.
class FontDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit FontDialog(QWidget* parent = nullptr);

    FontFields fields() const;

private:
    void applyTag();

    QComboBox* m_face;
    QComboBox* m_size;
    QLineEdit* m_colour;
};

} // namespace Tagomat
