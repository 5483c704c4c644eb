/*
 * Builds the mail link dialog from three line edits, address, subject and visible text, each
 * seeded from a default MailFields. fields() returns the three texts in that order. The apply
 * button passes them through buildMailLink to the inherited apply.
 */
#include "dialogs/mail_dialog.h"

#include "core/fragments/mail_fragment.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

MailDialog::MailDialog(QWidget* parent)
    : TagDialog(text(MailTexts::Caption), parent), m_address(new QLineEdit(this)),
      m_subject(new QLineEdit(this)), m_text(new QLineEdit(this))
{
    const MailFields initial;
    // Unlike the head dialog's loop, each entry here carries its start value, and every entry has
    // a tool tip, so there is no null check.
    struct Field
    {
        QLineEdit* edit;
        const char* objectName;
        const char* toolTip;
        QString value;
    };
    for (const Field& f : {Field{m_address, "address", MailTexts::AddressToolTip, initial.address},
                           Field{m_subject, "subject", MailTexts::SubjectToolTip, initial.subject},
                           Field{m_text, "text", MailTexts::TextToolTip, initial.text}}) {
        f.edit->setObjectName(QLatin1String(f.objectName));
        f.edit->setToolTip(text(f.toolTip));
        f.edit->setText(f.value);
        // A shared 260-pixel minimum keeps the three edits the same width in the form.
        f.edit->setMinimumWidth(260);
    }

    auto* form = new QFormLayout;
    form->addRow(text(MailTexts::AddressLabel), m_address);
    form->addRow(text(MailTexts::SubjectLabel), m_subject);
    form->addRow(text(MailTexts::TextLabel), m_text);

    QPushButton* applyButton = makeApplyButton(text(MailTexts::Apply));
    applyButton->setToolTip(text(MailTexts::ApplyToolTip));
    connect(applyButton, &QPushButton::clicked, this, &MailDialog::applyTag);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(
        buttonRow({applyButton, makeCloseButton(text(MailTexts::Close)),
                   makeHelpButton(text(MailTexts::HelpSuffix), text(MailTexts::HelpText))}));
}

MailFields MailDialog::fields() const
{
    // Aggregate initialisation follows MailFields' member order, so address, subject and text must
    // stay in that order.
    return MailFields{m_address->text(), m_subject->text(), m_text->text()};
}

void MailDialog::applyTag()
{
    apply(buildMailLink(fields()));
}

} // namespace Tagomat
