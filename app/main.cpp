#include "core/app/command_line.h"
#include "core/app/process_clock.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_store.h"
#include "platform/messages.h"
#include "platform/visual_editor.h"
#include "shell/instance_channel.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "shell/window_registrations.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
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

// Calls back once, after the widget's first paint has been handed to the display.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> done)
        : QObject(widget), m_done(std::move(done))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_done) {
            watched->removeEventFilter(this);
            // The paint reaches the display once the paint events have all been handled.
            QTimer::singleShot(0, this, [this] {
                std::exchange(m_done, {})();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_done;
};

// The program ends with its main window, whatever other windows of its own (the help
// window) are still open.
class QuitWithWindow : public QObject
{
public:
    explicit QuitWithWindow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A minimised window is hidden too, but stays visible to Qt.
        if (event->type() == QEvent::Hide) {
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [window] {
                if (!window->isVisible())
                    QApplication::quit();
            });
        }
        return false;
    }
};

FirstPaintWatch* afterFirstPaint(QWidget* widget, std::function<void()> done)
{
    return new FirstPaintWatch(widget, std::move(done));
}

// Shows the window and runs the events until it has been painted, at most for the
// given time (a display that never exposes the window must not hold the start up).
void showAndWaitForPaint(QWidget* widget, int timeoutMs)
{
    QEventLoop loop;
    const QPointer<FirstPaintWatch> watch = afterFirstPaint(widget, [&loop] { loop.quit(); });
    widget->show();
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // After a timeout the watch must not call back into the loop that is gone.
    delete watch.data();
}

constexpr int SplashPaintWaitMs = 500;

// Without a window manager "maximised" means nothing: the window fills the screen.
void fillScreen(QWidget* window)
{
    if (QScreen* screen = window->screen())
        window->setGeometry(screen->availableGeometry());
}

// Everything the first paint of the main window needs and that does not show: its
// size, its native window and pixel buffer, the styles, layouts, icons and glyphs of
// one paint done off screen. The splash covers the time; the main window then appears
// at once.
void prepareBehindSplash(MainWindow& window)
{
    fillScreen(&window);
    window.winId();
    window.grab();
    // The window's pixel buffer is fresh memory the system hands out page by page on
    // first touch, which takes tens of milliseconds on a busy machine: touched now.
    if (QBackingStore* store = window.backingStore()) {
        store->resize(window.size());
        store->beginPaint(QRegion(window.rect()));
        QPainter painter(store->paintDevice());
        painter.fillRect(window.rect(), window.palette().window());
        painter.end();
        store->endPaint();
    }
}

// How long after its first paint the main window is left alone before the web engine
// is started in the background.
constexpr int EngineStartDelayMs = 500;

void showMainWindow(MainWindow& window, bool timing)
{
    QElapsedTimer afterSplash;
    afterSplash.start();
    afterFirstPaint(&window, [&window, afterSplash, timing] {
        if (timing)
            fprintf(stderr, "startup: main window painted %lld ms after the splash\n",
                    afterSplash.elapsed());
        // The first "Náhled" or "Vizuálně" would otherwise wait for the web engine to start
        // (its libraries, OpenGL, Chromium's processes: some 200–300 ms); the program
        // starts it once its window is up, a step at a time while nothing else runs.
        QTimer::singleShot(EngineStartDelayMs, &window, [afterSplash, timing] {
            if (timing)
                fprintf(stderr, "startup: web engine started %lld ms after the splash\n",
                        afterSplash.elapsed());
            VisualEditor::prepareEngine();
        });
    });
    window.load();
    fillScreen(&window);
    window.showMaximized();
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
    if (const int exitCode = answerWithoutWindows(argc, argv); exitCode >= 0)
        return exitCode;
    QApplication::setApplicationName(QStringLiteral("Tagomat"));
    QApplication::setApplicationVersion(QStringLiteral(TAGOMAT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tagomat"));
    // Qt::AA_ShareOpenGLContexts stays unset: it would set up OpenGL at every start. The
    // visual editor makes the shared context Qt WebEngine needs before it loads the engine.
    // Qt takes its own options (-reverse, -style …) out of the arguments it is given, so it
    // sees only those before "--": the names after it are files, whatever they look like.
    int qtArgc = argc;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            qtArgc = i;
            break;
        }
    }
    std::vector<char*> qtArgv(argv, argv + qtArgc);
    qtArgv.push_back(nullptr);
    QApplication app(qtArgc, qtArgv.data());
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = app.arguments().mid(1);
    for (int i = qtArgc; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments, QDir::currentPath());

    // A program already running for this user and display takes the files and comes
    // to the front; this one ends at once, before any window of its own shows.
    InstanceChannel channel;
    if (!line.newInstance && InstanceChannel::handOver(line.files))
        return 0;

    // The splash comes first and is painted before anything else is set up; the rest
    // of the start, the main window included, happens while it shows.
    // TAGOMAT_STARTUP_TIMING=1 prints how long the start takes, the splash time left out.
    const bool timing = qEnvironmentVariableIsSet("TAGOMAT_STARTUP_TIMING");
    SplashWindow splash(false);
    showAndWaitForPaint(&splash, SplashPaintWaitMs);
    if (timing)
        fprintf(stderr, "startup: splash painted %.0f ms after the process start\n",
                millisecondsSinceProcessStart());

    if (!line.newInstance)
        channel.listen();
    // Qt's own buttons and dialogs speak Czech.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);
    const QString seedError =
        ProgramFolder::seed(ProgramFolder::shippedDataPath(), ProgramFolder::path());
    // Drawing the icon from its SVG loads the picture plug-ins: done behind the splash.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tagomat.svg")));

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
    prepareBehindSplash(window);
    if (timing)
        fprintf(stderr, "startup: main window built %.0f ms after the process start\n",
                millisecondsSinceProcessStart());
    QObject::connect(&splash, &SplashWindow::finished, &window,
                     [&window, seedError, timing, &shown, &waiting, &openFiles] {
                         showMainWindow(window, timing);
                         // From now on the program ends when the main window closes.
                         QApplication::setQuitOnLastWindowClosed(true);
                         new QuitWithWindow(&window);
                         if (!seedError.isEmpty())
                             Messages::error(&window, seedError);
                         // A settings file that could not be read is told once; the
                         // program runs with the defaults.
                         if (const QString problem = SettingsStore::takeReadProblem();
                             !problem.isEmpty())
                             Messages::error(&window, problem, false);
                         shown = true;
                         openFiles(std::exchange(waiting, {}));
                     });
    return app.exec();
}
