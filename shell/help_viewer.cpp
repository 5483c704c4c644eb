#include "shell/help_viewer.h"

#include "core/settings/program_folder.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace Tagomat {

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Nápověda - Tagomat"));
    resize(760, 560);
    m_browser->setOpenExternalLinks(true);
    auto* back = new QPushButton(QStringLiteral("Zpět"), this);
    auto* home = new QPushButton(QStringLiteral("Obsah"), this);
    auto* close = new QPushButton(QStringLiteral("Zavřít"), this);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    back->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

QString HelpViewer::startPage()
{
    return ProgramFolder::path() + QStringLiteral("/hlp/index.html");
}

bool HelpViewer::openStartPage()
{
    const QString page = startPage();
    if (!QFileInfo::exists(page)) {
        m_browser->setHtml(QStringLiteral("<p>Soubory nápovědy nebyly nalezeny: %1</p>")
                               .arg(page.toHtmlEscaped()));
        return false;
    }
    m_browser->setSource(QUrl::fromLocalFile(page));
    return true;
}

} // namespace Tagomat
