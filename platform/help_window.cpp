#include "platform/help_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

const QString HelpWindow::CaptionPrefix = QStringLiteral("Nápověda - ");

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_text(new QLabel(this))
{
    setWindowTitle(CaptionPrefix);
    setModal(true);
    m_text->setObjectName(QStringLiteral("Label1"));
    // Help texts name tags ("'<li>'"): they are shown as written, never read as HTML.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFrameShape(QFrame::Box);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setMargin(8);
    m_text->setMinimumWidth(360);

    auto* close = new QPushButton(QStringLiteral("Zavřít"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HelpWindow::setTopic(const QString& dialogCaption, const QString& text)
{
    // Every showing starts from the bare prefix.
    setWindowTitle(CaptionPrefix + dialogCaption);
    m_text->setText(text);
}

QString HelpWindow::text() const
{
    return m_text->text();
}

} // namespace Tagomat
