/*
 * Draws a row of fixed-size colour boxes and turns clicks and keys into a chosen signal that
 * carries the box's code. sizeHint and boxRect derive the row's size and each box's place from the
 * same two constants, so painting and hit testing agree. setCurrent keeps the keyboard position,
 * the accessible description and the repaint in step.
 */
#include "css/colour_box_row.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Tagomat {

namespace {
constexpr int BoxSize = 18;
constexpr int Gap = 3;
} // namespace

ColourBoxRow::ColourBoxRow(const QStringList& codes, QWidget* parent)
    : QWidget(parent), m_codes(codes)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    // Starting at the first box also sets the accessible description to its code.
    setCurrent(0);
}

QSize ColourBoxRow::sizeHint() const
{
    // For example, four codes give a row 4 × 21 + 3 = 87 pixels wide and 24 high: a gap before
    // each box, one after the last, and one above and below.
    return QSize(int(m_codes.size()) * (BoxSize + Gap) + Gap, BoxSize + 2 * Gap);
}

QRect ColourBoxRow::boxRect(int position) const
{
    return QRect(Gap + position * (BoxSize + Gap), Gap, BoxSize, BoxSize);
}

void ColourBoxRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < m_codes.size(); ++i) {
        const QRect box = boxRect(i);
        painter.fillRect(box, QColor(m_codes.at(i)));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        QPen mark(palette().color(QPalette::Highlight), 2);
        painter.setPen(mark);
        // The focus frame is drawn about 2 pixels outside the current box, inside the surrounding
        // gap.
        painter.drawRect(boxRect(m_current).adjusted(-2, -2, 1, 1));
    }
}

void ColourBoxRow::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < m_codes.size(); ++i) {
        // A release outside every box, such as in a gap, chooses nothing.
        if (boxRect(i).contains(event->position().toPoint())) {
            setCurrent(i);
            Q_EMIT chosen(m_codes.at(i));
            return;
        }
    }
}

void ColourBoxRow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrent(qMax(0, m_current - 1));
        break;
    case Qt::Key_Right:
        // Clamped to the last box, so Right at the end of the row stays where it is.
        setCurrent(qMin(int(m_codes.size()) - 1, m_current + 1));
        break;
    case Qt::Key_Home:
        setCurrent(0);
        break;
    case Qt::Key_End:
        setCurrent(int(m_codes.size()) - 1);
        break;
    case Qt::Key_Space:
        Q_EMIT chosen(m_codes.at(m_current));
        break;
    default:
        // Enter and the rest are left to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ColourBoxRow::focusInEvent(QFocusEvent* event)
{
    // Repainted so the focus frame appears and disappears with the focus.
    update();
    QWidget::focusInEvent(event);
}

void ColourBoxRow::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void ColourBoxRow::setCurrent(int position)
{
    m_current = position;
    // A screen reader hears the current box by its code.
    setAccessibleDescription(m_codes.value(position));
    update();
}

} // namespace Tagomat
