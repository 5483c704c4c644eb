#include "platform/error_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace Tagomat {

ErrorWindow::ErrorWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_message(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Chyba"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    auto* label = new QLabel(QStringLiteral("Chyba :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_message->setObjectName(QStringLiteral("Label2"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setMinimumWidth(260);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(label, 0, 1, Qt::AlignTop);
    grid->addWidget(m_message, 0, 2);
    grid->addWidget(ok, 1, 0, 1, 3, Qt::AlignHCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void ErrorWindow::setMessage(const QString& message)
{
    m_message->setText(message);
}

void ErrorWindow::setLabel(const QString& label)
{
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(label);
}

QString ErrorWindow::message() const
{
    return m_message->text();
}

} // namespace Tagomat
