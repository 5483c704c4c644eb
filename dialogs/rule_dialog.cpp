#include "dialogs/rule_dialog.h"

#include "core/fragments/rule_fragment.h"
#include "widgets/palette_row.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// The sample frame holds the thickest line the list offers.
constexpr int SampleWidth = 120;
constexpr int SampleHeight = 80;

} // namespace

RuleDialog::RuleDialog(QWidget* parent)
    : TagDialog(text(RuleTexts::Caption), parent), m_thickness(nullptr), m_position(nullptr),
      m_sampleLine(nullptr)
{
    const RuleFields initial;
    m_colour = initial.colour;
    m_alignment = initial.alignment;

    auto* swatches = new PaletteRow(RuleTexts::SwatchNames, this);
    swatches->setObjectName(QStringLiteral("swatches"));
    connect(swatches, &PaletteRow::chosen, this, [this](const QString& name, const QColor& c) {
        m_colour = name;
        setSampleColour(c);
    });

    // Created after the palette, so that Tab reaches them in the order they are read.
    m_thickness = new QComboBox(this);
    m_position = new QComboBox(this);
    m_thickness->setObjectName(QStringLiteral("thickness"));
    m_thickness->setEditable(true);
    m_thickness->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : RuleTexts::ThicknessEntries)
        m_thickness->addItem(text(entry));
    m_thickness->setEditText(initial.thickness);
    // Only an entry chosen from the list resizes the sample; typed text goes to the tag alone.
    connect(m_thickness, &QComboBox::activated, this, &RuleDialog::onThicknessChosen);

    m_position->setObjectName(QStringLiteral("position"));
    for (const RuleTexts::Position& p : RuleTexts::Positions)
        m_position->addItem(text(p.entry), QString::fromLatin1(p.alignment));
    m_position->setCurrentIndex(0);
    connect(m_position, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_alignment = m_position->itemData(index).toString();
    });

    auto* thicknessRow = new QHBoxLayout;
    thicknessRow->addWidget(m_thickness);
    thicknessRow->addWidget(new QLabel(text(RuleTexts::ThicknessHint), this));
    thicknessRow->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(fieldLabel(text(RuleTexts::ColourLabel), swatches), 0, 0);
    grid->addWidget(swatches, 0, 1);
    grid->addWidget(fieldLabel(text(RuleTexts::ThicknessLabel), m_thickness), 1, 0);
    grid->addLayout(thicknessRow, 1, 1);
    grid->addWidget(fieldLabel(text(RuleTexts::PositionLabel), m_position), 2, 0);
    grid->addWidget(m_position, 2, 1, Qt::AlignLeft);

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(makeSample());

    QPushButton* applyButton = makeApplyButton(text(RuleTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &RuleDialog::applyTag);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(
        buttonRow({applyButton, makeCloseButton(text(RuleTexts::Close)),
                   makeHelpButton(text(RuleTexts::HelpSuffix), text(RuleTexts::HelpText))}));
    onThicknessChosen(0);
}

QWidget* RuleDialog::makeSample()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("sample"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFixedSize(SampleWidth, SampleHeight);
    m_sampleLine = new QWidget(frame);
    m_sampleLine->setObjectName(QStringLiteral("sampleLine"));
    m_sampleLine->setAutoFillBackground(true);
    m_sampleLine->setFixedWidth(SampleWidth - 16);
    setSampleColour(Qt::black);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_sampleLine, 0, Qt::AlignCenter);
    return frame;
}

void RuleDialog::setSampleColour(const QColor& colour)
{
    QPalette p = m_sampleLine->palette();
    p.setColor(QPalette::Window, colour);
    m_sampleLine->setPalette(p);
}

void RuleDialog::onThicknessChosen(int index)
{
    bool ok = false;
    const int pixels = m_thickness->itemText(index).toInt(&ok);
    if (ok)
        m_sampleLine->setFixedHeight(pixels);
}

RuleFields RuleDialog::fields() const
{
    return RuleFields{m_colour, m_thickness->currentText(), m_alignment};
}

void RuleDialog::applyTag()
{
    apply(buildRuleTag(fields()));
}

} // namespace Tagomat
