#include "platform/browser_launcher.h"

#include "core/views/browser_command.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QProcess>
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
    // The desktop's opener of the file's type is not asked: for a page it may be an editor.
    const BrowserCommand command = defaultBrowserCommand(qEnvironmentVariable("BROWSER"), target,
                                                         DesktopFolders::fromEnvironment());
    if (command.program.isEmpty()) {
        Messages::notice(parent, NoBrowserMessage);
        return false;
    }
    return QProcess::startDetached(command.program, command.arguments);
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
