/*
 * Draws the picking grid from the TableGrid layout, whose positions are in twips and become pixels
 * by integer division by TwipsPerPixel. A mouse move turns the pointer into twips, asks lightingAt
 * for the lit cells, and repaints only when the lighting changes. A press turns the pointer into
 * row and column counts with pickedRows, pickedColumns and countText, and emits them. Leaving the
 * widget, or a clear() from the owning dialog, turns all cells white.
 */
#include "dialogs/table_grid.h"

#include <QMouseEvent>
#include <QPainter>

namespace Tagomat {

namespace {

using namespace TableGrid;

// Integer division drops any remainder, so a length in twips that is not a multiple of
// TwipsPerPixel loses its fraction of a pixel.
constexpr int pixels(int twips)
{
    return twips / TwipsPerPixel;
}

// A point of the widget in twips of the grid.
QPoint twipsOf(const QPointF& p)
{
    // Each coordinate is cut to a whole pixel before scaling, so for example x 10.7 becomes 10
    // pixels, then 10 × TwipsPerPixel twips.
    return QPoint(int(p.x()) * TwipsPerPixel, int(p.y()) * TwipsPerPixel);
}

} // namespace

TableGridWidget::TableGridWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("grid"));
    setMouseTracking(true);
    // The size is fixed to the layout's pixel size, so cell positions never scale with the dialog.
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8(TableTexts::Grid));
}

QSize TableGridWidget::sizeHint() const
{
    return QSize(pixels(Width), pixels(Height));
}

void TableGridWidget::clear()
{
    // Nothing is repainted when the grid is already white.
    if (m_lighting == Lighting{})
        return;
    m_lighting = Lighting{};
    update();
}

void TableGridWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(Qt::black);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            // Each rectangle is drawn smaller than its slot, one pixel in the rect and one in
            // adjusted, so neighbouring cell outlines stay apart.
            const QRect cell(pixels(ColumnStarts[c]), pixels(RowStarts[r]),
                             pixels(ColumnWidths[c]) - 1, pixels(RowHeight) - 1);
            painter.setBrush(m_lighting[r][c] ? QColor(0x00, 0x00, 0xFF) : QColor(Qt::white));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
}

void TableGridWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint t = twipsOf(event->position());
    // lightingAt also receives the present lighting, so the new state may depend on the old one;
    // comparing them avoids repainting on every move.
    const Lighting next = lightingAt(m_lighting, t.x(), t.y());
    if (next != m_lighting) {
        m_lighting = next;
        update();
    }
}

void TableGridWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint t = twipsOf(event->position());
    // A press only emits the counts; the lighting stays as the last move left it.
    Q_EMIT picked(countText(pickedRows(t.y())), countText(pickedColumns(t.x())));
}

void TableGridWidget::leaveEvent(QEvent* event)
{
    clear();
    QWidget::leaveEvent(event);
}

} // namespace Tagomat
