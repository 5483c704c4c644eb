#include "platform/browser_launcher.h"

#include "core/views/browser_command.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace Tagomat::BrowserLauncher {

const QString NoBrowserMessage = QStringLiteral("Chyba modul DP-1");

namespace {

Opener& opener()
{
    static Opener o;
    return o;
}

bool startBrowser(QWidget* parent, const QString& target)
{
    const BrowserCommand command = defaultBrowserCommand(qEnvironmentVariable("BROWSER"), target);
    if (!command.program.isEmpty())
        return QProcess::startDetached(command.program, command.arguments);
    // Without xdg-open the desktop may still know a browser.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
    if (QDesktopServices::openUrl(url))
        return true;
    Messages::notice(parent, NoBrowserMessage);
    return false;
}

} // namespace

void setOpener(Opener o)
{
    opener() = std::move(o);
}

bool openInDefaultBrowser(QWidget* parent, const QString& target)
{
    const bool started = opener() ? opener()(target) : startBrowser(parent, target);
    QCoreApplication::processEvents();
    if (parent && parent->window())
        parent->window()->activateWindow();
    return started;
}

} // namespace Tagomat::BrowserLauncher
