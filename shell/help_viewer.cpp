#include "shell/help_viewer.h"

#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Reads the help pages and their pictures as the program's own files: a page that
// is no regular file or is too large is refused instead of freezing the window.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        const bool picture = type == QTextDocument::ImageResource;
        const OwnFileRead read =
            readOwnFile(url.toLocalFile(), picture ? MaxHelpPictureBytes : MaxHelpPageBytes);
        if (read.ok())
            return read.bytes;
        if (type != QTextDocument::HtmlResource)
            return {};
        return QStringLiteral("<p>Stránku nápovědy nelze zobrazit: %1</p>")
            .arg(url.toLocalFile().toHtmlEscaped());
    }
};

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Nápověda - Tagomat"));
    resize(760, 560);
    // Made in the order they are read, which Tab follows: the buttons along the top,
    // then the page.
    auto* back = new QPushButton(QStringLiteral("Zpět"), this);
    auto* home = new QPushButton(QStringLiteral("Obsah"), this);
    auto* close = new QPushButton(QStringLiteral("Zavřít"), this);
    m_browser = new HelpBrowser(this);
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(QStringLiteral("Stránka nápovědy"));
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
