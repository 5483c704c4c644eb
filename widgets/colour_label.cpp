/*
 * Makes a QLabel act like a button for a colour. setColour keeps the colour and repaints the
 * background and text through the palette. A left release inside the label, or a plain Space,
 * emits clicked. Gaining and losing the focus switches the frame between three and one pixel wide.
 */
#include "widgets/colour_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Tagomat {

ColourLabel::ColourLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Starts white, so colour() holds a value and the text is black before any colour is set.
    setColour(Qt::white);
}

void ColourLabel::setColour(const QColor& colour)
{
    m_colour = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    // The text stays readable on dark colours.
    p.setColor(QPalette::WindowText, colour.lightness() < 128 ? Qt::white : Qt::black);
    setPalette(p);
}

void ColourLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release counts only inside the label: a press dragged off it and let go elsewhere emits
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ColourLabel::keyPressEvent(QKeyEvent* event)
{
    // Only Space without modifiers clicks; Shift+Space and every other key go to QLabel as usual.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ColourLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    setLineWidth(3);
}

void ColourLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    setLineWidth(1);
}

} // namespace Tagomat
