#include "dialogs/simple_table_dialog.h"

#include "core/fragments/table_fragment.h"
#include "host/program_host.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

SimpleTableDialog::SimpleTableDialog(QWidget* parent)
    : TagDialog(text(TableTexts::SimpleCaption), parent)
{
    const SimpleTableFields initial;
    m_border = list(initial.border, "border", TableTexts::SimpleBorderTip);
    m_width = new QLineEdit(initial.width, this);
    m_width->setObjectName(QStringLiteral("width"));
    m_width->setToolTip(text(TableTexts::SimpleWidthTip));
    m_height = new QLineEdit(initial.height, this);
    m_height->setObjectName(QStringLiteral("height"));
    m_height->setToolTip(text(TableTexts::SimpleHeightTip));
    m_spacing = list(initial.spacing, "spacing", TableTexts::SimpleSpacingTip);
    m_padding = list(initial.padding, "padding", TableTexts::SimplePaddingTip);

    auto* form = new QFormLayout;
    form->addRow(text(TableTexts::SimpleBorder), m_border);
    form->addRow(text(TableTexts::SimpleWidth), m_width);
    form->addRow(text(TableTexts::SimpleHeight), m_height);
    form->addRow(text(TableTexts::SimpleSpacing), m_spacing);
    form->addRow(text(TableTexts::SimplePadding), m_padding);

    QPushButton* applyButton = makeApplyButton(text(TableTexts::CellApply));
    connect(applyButton, &QPushButton::clicked, this, [this] {
        apply(buildSimpleTable(fields(), host() ? host()->selectedText() : QString()));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(TableTexts::Close))}));
}

QComboBox* SimpleTableDialog::list(const QString& value, const char* name, const char* toolTip)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(text(toolTip));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : TableTexts::SimpleEntries)
        box->addItem(text(entry));
    box->setEditText(value);
    return box;
}

SimpleTableFields SimpleTableDialog::fields() const
{
    return {m_border->currentText(), m_width->text(), m_height->text(), m_spacing->currentText(),
            m_padding->currentText()};
}

} // namespace Tagomat
