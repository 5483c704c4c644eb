#pragma once

#include "core/fragments/table_fragment.h"

#include <QWidget>

namespace Tagomat {

// The picking grid of the table dialogs: 6 rows of 4 cells, lit in blue up to the mouse
// pointer and white elsewhere; a press picks the row and column counts. Leaving the grid
// turns every cell white. The counts can be typed as well, so the grid takes no focus.
class TableGridWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TableGridWidget(QWidget* parent = nullptr);

    const TableGrid::Lighting& lighting() const { return m_lighting; }
    // All cells white.
    void clear();

    QSize sizeHint() const override;

Q_SIGNALS:
    // The count texts a press writes ("" for a press at the left or top edge).
    void picked(const QString& rows, const QString& columns);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TableGrid::Lighting m_lighting{};
};

} // namespace Tagomat
