#include "core/settings/program_folder.h"
#include "platform/messages.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "shell/window_registrations.h"

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSocketNotifier>
#include <QTranslator>

using namespace Tagomat;

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

// SIGTERM and SIGINT close the main window the ordinary way, so every document
// window goes through its own close handling.
void closeOnTermination(QWidget* window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        if (window->isVisible())
            window->close();
        else
            QApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication::setApplicationName(QStringLiteral("Tagomat"));
    QApplication::setApplicationVersion(QStringLiteral(TAGOMAT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tagomat"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tagomat.svg")));

    // Qt's own buttons and dialogs speak Czech.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    const QString seedError =
        ProgramFolder::seed(ProgramFolder::shippedDataPath(), ProgramFolder::path());

    // The splash comes first; the main window is built while it shows.
    // TAGOMAT_STARTUP_TIMING=1 prints how long the start takes, the splash time left out.
    const bool timing = qEnvironmentVariableIsSet("TAGOMAT_STARTUP_TIMING");
    SplashWindow splash(false);
    splash.show();
    if (timing)
        fprintf(stderr, "startup: splash shown after %lld ms\n", clock.elapsed());
    QCoreApplication::processEvents();

    registerWindows();
    MainWindow window;
    closeOnTermination(&window);
    if (timing)
        fprintf(stderr, "startup: main window built after %lld ms\n", clock.elapsed());
    QObject::connect(
        &splash, &SplashWindow::finished, &window, [&window, seedError, timing, &clock] {
            QElapsedTimer afterSplash;
            afterSplash.start();
            window.load();
            // Without a window manager "maximised" means nothing: fill the screen first.
            if (QScreen* screen = window.screen())
                window.setGeometry(screen->availableGeometry());
            window.showMaximized();
            if (timing) {
                QCoreApplication::processEvents();
                fprintf(stderr,
                        "startup: main window shown %lld ms after the splash (%lld ms in all)\n",
                        afterSplash.elapsed(), clock.elapsed());
            }
            // From now on the program ends when the main window closes.
            QApplication::setQuitOnLastWindowClosed(true);
            if (!seedError.isEmpty())
                Messages::error(&window, seedError);
        });
    return app.exec();
}
