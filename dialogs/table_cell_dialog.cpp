/*
 * Builds the cell dialog and turns its widgets into a TableCellFields on demand; pressing apply
 * passes buildTableCell of the current fields to apply. Every starting value comes from a
 * default-constructed TableCellFields, except the colour label, which starts white. The background
 * colour code lives only in m_colour, and only the colour chooser changes it; fields() reads every
 * other value from its widget at the moment of the call.
 */
#include "dialogs/table_cell_dialog.h"

#include "core/fragments/table_fragment.h"
#include "widgets/colour_label.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Tagomat {

TableCellDialog::TableCellDialog(QWidget* parent) : TagDialog(text(TableTexts::CellCaption), parent)
{
    // The defaults live in one place, the default-constructed TableCellFields, so the dialog and
    // the fields it reports start alike.
    const TableCellFields initial;
    m_colour = initial.colour;

    auto* sizeFrame = new QGroupBox(text(TableTexts::CellSize), this);
    sizeFrame->setObjectName(QStringLiteral("size"));
    m_width = new QLineEdit(initial.width, sizeFrame);
    m_width->setObjectName(QStringLiteral("width"));
    m_height = new QLineEdit(initial.height, sizeFrame);
    m_height->setObjectName(QStringLiteral("height"));
    m_px = new QRadioButton(text(TableTexts::Px), sizeFrame);
    m_px->setObjectName(QStringLiteral("px"));
    m_percent = new QRadioButton(text(TableTexts::PercentSign), sizeFrame);
    m_percent->setObjectName(QStringLiteral("percent"));
    // Grouping the two radio buttons makes them exclusive; together with the check below, exactly
    // one unit is always on, so percent is false only when px is checked.
    auto* unit = new QButtonGroup(sizeFrame);
    unit->addButton(m_px);
    unit->addButton(m_percent);
    (initial.percent ? m_percent : m_px)->setChecked(true);
    auto* units = new QHBoxLayout;
    units->addWidget(m_px);
    units->addWidget(m_percent);
    auto* sizeForm = new QFormLayout(sizeFrame);
    sizeForm->addRow(text(TableTexts::CellWidth), m_width);
    sizeForm->addRow(text(TableTexts::CellHeight), m_height);
    sizeForm->addRow(units);

    m_border = new QCheckBox(text(TableTexts::CellBorder), this);
    m_border->setObjectName(QStringLiteral("border"));
    m_border->setChecked(initial.border);
    m_alignment = new QComboBox(this);
    m_alignment->setObjectName(QStringLiteral("alignment"));
    // Editable with NoInsert: a typed alignment is kept as the current text but never added to the
    // list, and fields() reports that text as typed.
    m_alignment->setEditable(true);
    m_alignment->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : TableTexts::CellAlignments)
        m_alignment->addItem(text(entry));
    m_alignment->setEditText(initial.alignment);
    m_colourLabel = new ColourLabel(text(TableTexts::CellColour), this);
    m_colourLabel->setObjectName(QStringLiteral("colourLabel"));
    // The label starts white whatever initial.colour holds; m_colour keeps the initial code until
    // a colour is chosen.
    m_colourLabel->setColour(Qt::white);
    m_colourLabel->setMinimumSize(100, 28);
    connect(m_colourLabel, &ColourLabel::clicked, this, &TableCellDialog::chooseBackground);

    auto* form = new QFormLayout;
    form->addRow(m_border);
    form->addRow(text(TableTexts::CellAlignment), m_alignment);
    form->addRow(m_colourLabel);

    QPushButton* applyButton = makeApplyButton(text(TableTexts::CellApply));
    // The lambda reads fields() at click time, so apply always gets what the widgets show at that
    // moment, not what they showed when the dialog opened.
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(buildTableCell(fields())); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sizeFrame);
    layout->addLayout(form);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(TableTexts::Close))}));
}

void TableCellDialog::chooseBackground()
{
    // When chooseColour returns no value, m_colour keeps its previous code.
    if (const std::optional<QString> code = chooseColour(m_colourLabel))
        m_colour = *code;
}

TableCellFields TableCellDialog::fields() const
{
    TableCellFields f;
    f.width = m_width->text();
    f.height = m_height->text();
    f.percent = m_percent->isChecked();
    f.border = m_border->isChecked();
    f.alignment = m_alignment->currentText();
    f.colour = m_colour;
    return f;
}

} // namespace Tagomat
