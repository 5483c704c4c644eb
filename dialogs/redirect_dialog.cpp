#include "dialogs/redirect_dialog.h"

#include "core/fragments/redirect_fragment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

RedirectDialog::RedirectDialog(QWidget* parent)
    : TagDialog(text(RedirectTexts::Caption), parent), m_target(new QLineEdit(this)),
      m_delay(new QLineEdit(this))
{
    const RedirectFields initial;
    m_target->setObjectName(QStringLiteral("target"));
    m_target->setText(initial.target);
    m_target->setMinimumWidth(300);
    m_delay->setObjectName(QStringLiteral("delay"));
    m_delay->setText(initial.delay);
    m_delay->setAlignment(Qt::AlignRight);
    m_delay->setFixedWidth(m_delay->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);

    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(fieldLabel(text(RedirectTexts::DelayBefore), m_delay));
    delayRow->addWidget(m_delay);
    delayRow->addWidget(new QLabel(text(RedirectTexts::DelayAfter), this));
    delayRow->addStretch();

    QPushButton* applyButton = makeApplyButton(text(RedirectTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &RedirectDialog::applyTag);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldLabel(text(RedirectTexts::TargetLabel), m_target));
    layout->addWidget(m_target);
    layout->addLayout(delayRow);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(RedirectTexts::Close))}));
}

RedirectFields RedirectDialog::fields() const
{
    return RedirectFields{m_target->text(), m_delay->text()};
}

void RedirectDialog::applyTag()
{
    apply(buildRedirectTag(fields()));
}

} // namespace Tagomat
