#include "dialogs/text_change_dialog.h"

#include "core/fragments/text_change_fragment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

TextChangeDialog::TextChangeDialog(QWidget* parent)
    : TagDialog(text(TextChangeTexts::Caption), parent), m_visible(new QLineEdit(this)),
      m_over(new QLineEdit(this))
{
    const TextChangeFields initial;
    m_visible->setObjectName(QStringLiteral("visible"));
    m_visible->setText(initial.visible);
    m_visible->setMinimumWidth(280);
    m_over->setObjectName(QStringLiteral("over"));
    m_over->setText(initial.over);

    QPushButton* applyButton = makeApplyButton(text(TextChangeTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &TextChangeDialog::applyTag);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldLabel(text(TextChangeTexts::VisibleLabel), m_visible));
    layout->addWidget(m_visible);
    layout->addWidget(fieldLabel(text(TextChangeTexts::OverLabel), m_over));
    layout->addWidget(m_over);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(TextChangeTexts::Close))}));
}

TextChangeFields TextChangeDialog::fields() const
{
    return TextChangeFields{m_visible->text(), m_over->text()};
}

void TextChangeDialog::applyTag()
{
    apply(buildTextChangeTag(fields()));
}

} // namespace Tagomat
