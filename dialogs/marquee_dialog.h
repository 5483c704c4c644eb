#pragma once

#include "widgets/tag_dialog.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace Tagomat {

class ColourLabel;
struct MarqueeFields;

// The marquee dialog (frmMarque): text, direction, speed, behaviour, repetition,
// alignment and background colour. "Aplikuj" puts the MARQUEE tag and its text before
// the selection and "</MARQUEE>" after it. No help button.
class MarqueeDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit MarqueeDialog(QWidget* parent = nullptr);

    MarqueeFields fields() const;

private:
    template <std::size_t N>
    QWidget* makeOptionFrame(const char* caption, const char* objectName,
                             const std::array<const char*, N>& options, int initial,
                             QButtonGroup** group);
    QWidget* makeSpeedFrame();
    QWidget* makeRepeatFrame();
    QWidget* makeBackgroundFrame();
    void chooseBackground();
    void applyTag();

    QLineEdit* m_text;
    QButtonGroup* m_direction = nullptr;
    QLineEdit* m_delay;
    QLineEdit* m_amount;
    QButtonGroup* m_behaviour = nullptr;
    QCheckBox* m_loop;
    QLineEdit* m_loopCount;
    QButtonGroup* m_alignment = nullptr;
    ColourLabel* m_colourLabel;
    QString m_background; // the hidden colour code: "#RRGGBB" once chosen
};

} // namespace Tagomat
