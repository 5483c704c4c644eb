#pragma once

#include "widgets/tag_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Tagomat {

struct TableStyleFields;

// The table style dialog (frmStTab): border, width on the page and four swatch rows
// (header and cell backgrounds, heading and text colours), shown at once on a preview of
// a heading box above a cell box. "Aplikovat" writes a sample table in those colours.
class TableStyleDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit TableStyleDialog(QWidget* parent = nullptr);

    TableStyleFields fields() const;
    QLabel* previewHeading() const { return m_heading; }
    QLabel* previewCell() const { return m_cell; }

private:
    void updatePreview();

    QCheckBox* m_border;
    QLineEdit* m_width;
    QLabel* m_heading;
    QLabel* m_cell;
    QString m_header;
    QString m_cellColour;
    QString m_headingColour;
    QString m_textColour;
    // The colours the preview shows (the swatches' own, or the initial ones).
    QColor m_headerShown;
    QColor m_cellShown;
    QColor m_headingShown;
    QColor m_textShown;
};

} // namespace Tagomat
