/*
 * Builds the marquee dialog as a grid of group boxes under a full-width text frame. Direction,
 * behaviour and alignment are radio groups from makeOptionFrame; speed and repeat use narrow
 * numeric fields; background is a clickable colour label. Every builder seeds its controls from
 * its own default MarqueeFields. fields() turns the three groups' checked ids back into enums and
 * takes the colour from m_background. The apply button passes the result through buildMarqueeTag
 * to the inherited apply.
 */
#include "dialogs/marquee_dialog.h"

#include "core/fragments/marquee_fragment.h"
#include "widgets/colour_label.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Makes a right-aligned field as wide as five zeros in its font plus 12 pixels; if a digit is 7
// pixels wide, that gives 35 + 12 = 47.
QLineEdit* shortField(const QString& value, const char* objectName, QWidget* parent)
{
    auto* field = new QLineEdit(value, parent);
    field->setObjectName(QLatin1String(objectName));
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return field;
}

} // namespace

MarqueeDialog::MarqueeDialog(QWidget* parent)
    : TagDialog(text(MarqueeTexts::Caption), parent), m_text(new QLineEdit(this))
{
    const MarqueeFields initial;
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setText(initial.text);
    auto* textFrame = new QGroupBox(text(MarqueeTexts::TextFrame), this);
    auto* textLayout = new QHBoxLayout(textFrame);
    textLayout->addWidget(m_text);

    // The frames are made in the order they are read, row by row, which is the order Tab
    // visits their controls in.
    QWidget* direction =
        makeOptionFrame(MarqueeTexts::DirectionFrame, "direction", MarqueeTexts::DirectionOptions,
                        int(initial.direction), &m_direction);
    QWidget* speed = makeSpeedFrame();
    QWidget* behaviour =
        makeOptionFrame(MarqueeTexts::BehaviourFrame, "behaviour", MarqueeTexts::BehaviourOptions,
                        int(initial.behaviour), &m_behaviour);
    QWidget* repeat = makeRepeatFrame();
    QWidget* alignment =
        makeOptionFrame(MarqueeTexts::AlignmentFrame, "alignment", MarqueeTexts::AlignmentOptions,
                        int(initial.alignment), &m_alignment);
    QWidget* background = makeBackgroundFrame();

    // Row 0 holds the text frame across all three columns; rows 1 and 2 hold three frames each.
    auto* grid = new QGridLayout;
    grid->addWidget(textFrame, 0, 0, 1, 3);
    grid->addWidget(direction, 1, 0);
    grid->addWidget(speed, 1, 1);
    grid->addWidget(behaviour, 1, 2);
    grid->addWidget(repeat, 2, 0);
    grid->addWidget(alignment, 2, 1);
    grid->addWidget(background, 2, 2);

    QPushButton* applyButton = makeApplyButton(text(MarqueeTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &MarqueeDialog::applyTag);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(MarqueeTexts::Close))}));
}

// Makes one radio button per option, each with its index as its group id. Only the button whose
// index equals initial starts checked. The new group is handed back through the group
// out-parameter.
template <std::size_t N>
QWidget* MarqueeDialog::makeOptionFrame(const char* caption, const char* objectName,
                                        const std::array<const char*, N>& options, int initial,
                                        QButtonGroup** group)
{
    auto* frame = new QGroupBox(text(caption), this);
    frame->setObjectName(QLatin1String(objectName));
    *group = new QButtonGroup(frame);
    auto* layout = new QVBoxLayout(frame);
    for (std::size_t i = 0; i < N; ++i) {
        auto* option = new QRadioButton(text(options[i]), frame);
        (*group)->addButton(option, int(i));
        option->setChecked(int(i) == initial);
        layout->addWidget(option);
    }
    // The stretch keeps the options at the top when a neighbouring frame in the row is taller.
    layout->addStretch();
    return frame;
}

QWidget* MarqueeDialog::makeSpeedFrame()
{
    // A separate default MarqueeFields gives the same start values the constructor uses.
    const MarqueeFields initial;
    auto* frame = new QGroupBox(text(MarqueeTexts::SpeedFrame), this);
    m_delay = shortField(initial.delay, "delay", frame);
    m_amount = shortField(initial.amount, "amount", frame);
    auto* form = new QFormLayout(frame);
    form->addRow(text(MarqueeTexts::DelayLabel), m_delay);
    form->addRow(text(MarqueeTexts::AmountLabel), m_amount);
    return frame;
}

QWidget* MarqueeDialog::makeRepeatFrame()
{
    const MarqueeFields initial;
    auto* frame = new QGroupBox(text(MarqueeTexts::RepeatFrame), this);
    m_loop = new QCheckBox(text(MarqueeTexts::Loop), frame);
    m_loop->setObjectName(QStringLiteral("loop"));
    m_loop->setChecked(initial.loop);
    m_loopCount = shortField(initial.loopCount, "loopCount", frame);
    // The count starts enabled only when looping is off, which matches the toggled connection for
    // later changes.
    m_loopCount->setEnabled(!initial.loop);
    // While the marquee loops for ever, a count means nothing.
    connect(m_loop, &QCheckBox::toggled, m_loopCount, &QWidget::setDisabled);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_loopCount);
    countRow->addWidget(new QLabel(text(MarqueeTexts::LoopCountAfter), frame));
    countRow->addStretch();
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_loop);
    layout->addLayout(countRow);
    layout->addStretch();
    return frame;
}

QWidget* MarqueeDialog::makeBackgroundFrame()
{
    auto* frame = new QGroupBox(text(MarqueeTexts::BackgroundFrame), this);
    m_colourLabel = new ColourLabel(text(MarqueeTexts::ColourLabel), frame);
    m_colourLabel->setObjectName(QStringLiteral("colourLabel"));
    m_colourLabel->setMinimumSize(80, 28);
    // A click on the label opens the colour choice through chooseBackground.
    connect(m_colourLabel, &ColourLabel::clicked, this, &MarqueeDialog::chooseBackground);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_colourLabel);
    layout->addStretch();
    return frame;
}

void MarqueeDialog::chooseBackground()
{
    // m_background changes only when chooseColour returns a code; if no code comes back, the
    // previous colour stays.
    if (const std::optional<QString> code = chooseColour(m_colourLabel))
        m_background = *code;
}

MarqueeFields MarqueeDialog::fields() const
{
    MarqueeFields f;
    f.text = m_text->text();
    // Checked ids are the option indexes set in makeOptionFrame, so the enums follow the order of
    // the option arrays.
    f.direction = MarqueeDirection(m_direction->checkedId());
    f.delay = m_delay->text();
    f.amount = m_amount->text();
    f.behaviour = MarqueeBehaviour(m_behaviour->checkedId());
    f.loop = m_loop->isChecked();
    // The count is read even when looping is on and the field is disabled.
    f.loopCount = m_loopCount->text();
    f.alignment = MarqueeAlignment(m_alignment->checkedId());
    // The colour comes from the stored code, not from the label.
    f.background = m_background;
    return f;
}

void MarqueeDialog::applyTag()
{
    apply(buildMarqueeTag(fields()));
}

} // namespace Tagomat
