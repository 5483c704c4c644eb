#pragma once

#include "widgets/tag_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace Tagomat {

struct TableCellFields;

// The cell dialog (frmTd): size in pixels or percent, border, alignment and the
// background colour from the colour chooser. "Aplikuj" writes one TD with the caret in
// front of its end tag.
class TableCellDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit TableCellDialog(QWidget* parent = nullptr);

    TableCellFields fields() const;

private:
    void chooseBackground();

    QLineEdit* m_width;
    QLineEdit* m_height;
    QRadioButton* m_px;
    QRadioButton* m_percent;
    QCheckBox* m_border;
    QComboBox* m_alignment;
    ColourLabel* m_colourLabel;
    QString m_colour;
};

} // namespace Tagomat
