#pragma once

#include "core/fragments/colour_code.h"

#include <array>

#include <QWidget>

class QToolButton;

namespace Tagomat {

// The basic palette: the nine colour swatches in one row, left to right as in
// BasicPalette. A click on a swatch reports the colour's name in the form the dialog
// writes (lower-case or capitalised) and the colour to show in the dialog's preview.
class PaletteRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SwatchCount = int(BasicPalette.size());

    explicit PaletteRow(PaletteNames names, QWidget* parent = nullptr);

    // The swatch at a position from 0 (silver) to 8 (aqua).
    QToolButton* swatch(int position) const { return m_swatches.at(position); }

Q_SIGNALS:
    void chosen(const QString& name, const QColor& colour);

private:
    std::array<QToolButton*, SwatchCount> m_swatches{};
};

} // namespace Tagomat
