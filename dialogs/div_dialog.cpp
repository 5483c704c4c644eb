#include "dialogs/div_dialog.h"

#include "core/fragments/div_fragment.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

DivDialog::DivDialog(QWidget* parent)
    : TagDialog(text(DivTexts::Caption), parent), m_alignment(new QComboBox(this))
{
    const DivFields initial;
    m_alignment->setObjectName(QStringLiteral("alignment"));
    m_alignment->setEditable(true);
    m_alignment->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : DivTexts::AlignmentEntries)
        m_alignment->addItem(text(entry));
    m_alignment->setEditText(initial.alignment);
    m_alignment->setMinimumWidth(160);

    auto* form = new QFormLayout;
    form->addRow(text(DivTexts::AlignmentLabel), m_alignment);

    QPushButton* applyButton = makeApplyButton(text(DivTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &DivDialog::applyTag);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(DivTexts::Close))}));
}

DivFields DivDialog::fields() const
{
    return DivFields{m_alignment->currentText()};
}

void DivDialog::applyTag()
{
    apply(buildDivTag(fields()));
}

} // namespace Tagomat
