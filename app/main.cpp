#include "core/app/command_line.h"
#include "core/settings/program_folder.h"
#include "platform/messages.h"
#include "shell/instance_channel.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "shell/window_registrations.h"

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

#include <QApplication>
#include <QDir>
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

// Help, version and errors of the command line are printed before any window
// system is needed; the result for the files comes after Qt took its own options.
int answerWithoutWindows(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments, QDir::currentPath());
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        fputs(commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        fputs(commandLineVersion().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        fprintf(stderr, "%s\n\n%s", line.error.toLocal8Bit().constData(),
                commandLineHelp().toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return -1;
}

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    if (const int exitCode = answerWithoutWindows(argc, argv); exitCode >= 0)
        return exitCode;
    QApplication::setApplicationName(QStringLiteral("Tagomat"));
    QApplication::setApplicationVersion(QStringLiteral(TAGOMAT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tagomat"));
    // Qt::AA_ShareOpenGLContexts stays unset: it would set up OpenGL at every start. The
    // visual editor makes the shared context Qt WebEngine needs before it loads the engine.
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tagomat.svg")));
    const CommandLine line = parseCommandLine(app.arguments().mid(1), QDir::currentPath());

    // A program already running for this user and display takes the files and comes
    // to the front; this one ends at once.
    InstanceChannel channel;
    if (!line.newInstance) {
        if (InstanceChannel::handOver(line.files))
            return 0;
        channel.listen();
    }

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
    // Files are opened once the main window is shown, as the open command opens them.
    bool shown = false;
    QStringList waiting = line.files;
    auto openFiles = [&window](const QStringList& files) {
        for (const QString& file : files)
            window.openFile(file);
    };
    QObject::connect(&channel, &InstanceChannel::filesRequested, &window,
                     [&window, &shown, &waiting, &openFiles](const QStringList& files) {
                         if (!shown) {
                             waiting << files;
                             return;
                         }
                         openFiles(files);
                         window.raise();
                         window.activateWindow();
                     });
    if (timing)
        fprintf(stderr, "startup: main window built after %lld ms\n", clock.elapsed());
    QObject::connect(
        &splash, &SplashWindow::finished, &window,
        [&window, seedError, timing, &clock, &shown, &waiting, &openFiles] {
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
            shown = true;
            openFiles(std::exchange(waiting, {}));
        });
    return app.exec();
}
