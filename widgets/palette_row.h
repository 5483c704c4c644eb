#pragma once

#include "core/fragments/colour_code.h"

#include <array>

#include <QWidget>

class QToolButton;

namespace Tagomat {

// The basic palette: the nine colour swatches in one row, left to right as in
// BasicPalette. A click on a swatch reports the colour's name in the form the dialog
// writes (lower-case or capitalised) and the colour to show in the dialog's preview.
// From the keyboard the row is one Tab stop: the arrow keys move a current swatch,
// framed while the row has the focus, and Space chooses it; Enter is left to the dialog.
class PaletteRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SwatchCount = int(BasicPalette.size());

    explicit PaletteRow(PaletteNames names, QWidget* parent = nullptr);

    // The swatch at a position from 0 (silver) to 8 (aqua).
    QToolButton* swatch(int position) const { return m_swatches.at(position); }

    // The swatch the arrow keys have moved to.
    int currentPosition() const { return m_current; }

Q_SIGNALS:
    void chosen(const QString& name, const QColor& colour);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setCurrent(int position);
    void showFocusMark();

    std::array<QToolButton*, SwatchCount> m_swatches{};
    std::array<QString, SwatchCount> m_faces{};
    int m_current = 0;
};

} // namespace Tagomat
