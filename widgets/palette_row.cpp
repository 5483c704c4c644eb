/*
 * Builds one row of fixed-size tool buttons, one for each entry of BasicPalette, painted by style
 * sheets, while the row itself takes the keyboard focus for all of them. A mouse click or Space
 * goes through each button's clicked handler, which moves the current position and emits chosen
 * with the swatch's name and colour. The arrow, Home and End keys move the position through
 * setCurrent, which clamps it and repaints every face. The focus events repaint too, so the dotted
 * frame shows only while the row holds the focus.
 */
#include "widgets/palette_row.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace Tagomat {

namespace {

constexpr int SwatchSize = 18;

QColor swatchColour(const PaletteColour& colour)
{
    return QColor::fromRgb(colour.rgb);
}

// The swatch's face: its colour in a thin grey frame, or in a thick dark one when it is
// the current swatch of a row holding the focus.
QString swatchFace(const QColor& colour, bool marked)
{
    return QStringLiteral("QToolButton { background-color: %1; border: %2; }"
                          "QToolButton:pressed { border: 2px solid #404040; }")
        .arg(colour.name(),
             marked ? QStringLiteral("2px dotted #000000") : QStringLiteral("1px solid #808080"));
}

} // namespace

PaletteRow::PaletteRow(PaletteNames names, QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < SwatchCount; ++i) {
        const PaletteColour& colour = BasicPalette.at(i);
        const QString name = paletteName(colour, names);
        const QColor shown = swatchColour(colour);
        auto* swatch = new QToolButton(this);
        swatch->setObjectName(QString::fromLatin1(colour.lowerCaseName));
        swatch->setAccessibleName(name);
        swatch->setFixedSize(SwatchSize, SwatchSize);
        swatch->setCursor(Qt::PointingHandCursor);
        // The row takes the focus for all of its swatches.
        swatch->setFocusPolicy(Qt::NoFocus);
        // Kept so showFocusMark can rebuild each face from the colour name alone, without looking
        // the palette up again.
        m_faces[i] = shown.name();
        swatch->setStyleSheet(swatchFace(shown, false));
        // Each lambda captures its own position, name and colour by value, so every swatch reports
        // itself.
        connect(swatch, &QToolButton::clicked, this, [this, i, name, shown] {
            setCurrent(i);
            Q_EMIT chosen(name, shown);
        });
        layout->addWidget(swatch);
        m_swatches[i] = swatch;
    }
    layout->addStretch();
}

void PaletteRow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // setCurrent clamps, so Left on swatch 0 asks for -1 and stays at 0.
        setCurrent(m_current - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrent(m_current + 1);
        return;
    case Qt::Key_Home:
        setCurrent(0);
        return;
    case Qt::Key_End:
        setCurrent(SwatchCount - 1);
        return;
    case Qt::Key_Space:
        // Goes through the same clicked handler as a mouse click, so Space both moves the position
        // and emits chosen.
        m_swatches.at(m_current)->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PaletteRow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    showFocusMark();
}

void PaletteRow::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    showFocusMark();
}

void PaletteRow::setCurrent(int position)
{
    // With nine swatches, End gives 8 and Right on the last one asks for 9; qBound keeps both at
    // 8.
    m_current = qBound(0, position, SwatchCount - 1);
    showFocusMark();
    // A screen reader follows the current swatch as if it had the focus.
    if (hasFocus()) {
        QAccessibleEvent event(m_swatches.at(m_current), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void PaletteRow::showFocusMark()
{
    for (int i = 0; i < SwatchCount; ++i)
        m_swatches[i]->setStyleSheet(swatchFace(QColor(m_faces[i]), hasFocus() && i == m_current));
}

} // namespace Tagomat
