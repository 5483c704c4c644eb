#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace Tagomat {

struct TableFields;
class TableGridWidget;

// The table dialog (frmTabka): the row and column counts picked on the grid or typed,
// spacing, padding, border, width and position. "Vložit" writes a complete table
// skeleton at the caret, without the clipboard; a count that is no number is refused
// with a message and nothing is written.
class TableDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit TableDialog(QWidget* parent = nullptr);

    TableFields fields() const;
    TableGridWidget* grid() const { return m_grid; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void insertTable();

    TableGridWidget* m_grid;
    QLineEdit* m_rows;
    QLineEdit* m_columns;
    QLineEdit* m_spacing;
    QLineEdit* m_padding;
    QLineEdit* m_border;
    QLineEdit* m_width;
    QRadioButton* m_pixels;
    QRadioButton* m_percent;
    QComboBox* m_position;
};

// The position list of both grid dialogs: "Na střed", "Vlevo", "Vpravo", the first chosen,
// editable; the entry's index, or -1 for a typed text that is no entry.
QComboBox* makeTablePositionList(QWidget* parent);
int tablePosition(const QComboBox* list);

} // namespace Tagomat
