/*
 * A small fixed-size dialog with a wrapped prompt, one line edit and a default Ok button.
 * setPrompt also names the edit for screen readers. setText fills the edit and selects it. Ok
 * accepts the dialog and then reports the typed text through textChosen.
 */
#include "widgets/input_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

InputWindow::InputWindow(QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(this)), m_text(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmVstup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("Text1"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("apply"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The text is read before accept() and emitted after it, so a listener to textChosen sees
        // the dialog already accepted.
        const QString chosen = m_text->text();
        accept();
        Q_EMIT textChosen(chosen);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_text);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // SetFixedSize holds the dialog at its layout's size hint: the user cannot resize it, and it
    // follows the length of the prompt.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_text->setMinimumWidth(260);
}

void InputWindow::setPrompt(const QString& prompt)
{
    m_prompt->setText(prompt);
    // The text box is read by the question it answers.
    m_text->setAccessibleName(prompt);
}

void InputWindow::setText(const QString& text)
{
    m_text->setText(text);
    // Selected so that the first keystroke replaces the proposed text.
    m_text->selectAll();
}

QString InputWindow::text() const
{
    return m_text->text();
}

} // namespace Tagomat
