/*
 * Builds the numbered list dialog: an editable combo for the numbering type and a fixed combo for
 * the item count, both seeded from a default ListFields. fields() returns the type text and the
 * count as an int. The apply button passes them through buildNumberedList to the inherited apply.
 */
#include "dialogs/list_dialog.h"

#include "core/fragments/list_fragment.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

ListDialog::ListDialog(QWidget* parent)
    : TagDialog(text(ListTexts::Caption), parent), m_type(new QComboBox(this)),
      m_count(new QComboBox(this))
{
    const ListFields initial;
    m_type->setObjectName(QStringLiteral("type"));
    m_type->setEditable(true);
    // Typed types are used as they stand but never added to the entries.
    m_type->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : ListTexts::TypeEntries)
        m_type->addItem(text(entry));
    m_type->setEditText(initial.type);

    m_count->setObjectName(QStringLiteral("count"));
    for (const char* entry : ListTexts::CountEntries)
        m_count->addItem(text(entry));
    // The count combo is not editable, so this selects the matching entry only if one exists. If
    // none matches, the selection stays where it was.
    m_count->setCurrentText(QString::number(initial.count));

    auto* form = new QFormLayout;
    form->addRow(text(ListTexts::TypeLabel), m_type);
    form->addRow(text(ListTexts::CountLabel), m_count);

    QPushButton* applyButton = makeApplyButton(text(ListTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &ListDialog::applyList);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(
        buttonRow({applyButton, makeCloseButton(text(ListTexts::Close)),
                   makeHelpButton(text(ListTexts::HelpSuffix), text(ListTexts::HelpText))}));
}

ListFields ListDialog::fields() const
{
    // Aggregate order is type then count. toInt yields 0 for text that is not a number.
    return ListFields{m_type->currentText(), m_count->currentText().toInt()};
}

void ListDialog::applyList()
{
    apply(buildNumberedList(fields()));
}

} // namespace Tagomat
