#include "dialogs/palette_row.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace Tagomat {

namespace {

constexpr int SwatchSize = 18;

QColor swatchColour(const PaletteColour& colour)
{
    return QColor::fromRgb(colour.rgb);
}

} // namespace

PaletteRow::PaletteRow(PaletteNames names, QWidget* parent) : QWidget(parent)
{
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
        swatch->setStyleSheet(
            QStringLiteral("QToolButton { background-color: %1; border: 1px solid #808080; }"
                           "QToolButton:pressed { border: 2px solid #404040; }")
                .arg(shown.name()));
        connect(swatch, &QToolButton::clicked, this,
                [this, name, shown] { Q_EMIT chosen(name, shown); });
        layout->addWidget(swatch);
        m_swatches[i] = swatch;
    }
    layout->addStretch();
}

} // namespace Tagomat
