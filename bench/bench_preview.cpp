// The first preview of a document as the user sees it, under a real X display: the main
// window fills the screen with a 1 MB page open in its source, the "Náhled" tab is
// clicked, and a watcher thread with its own display connection reads rows of the screen
// back until the page's pixels show.
//
//   bench_preview program <program> [MB]
//                           the same from outside the real program: it is started with the
//                           page, left alone 3 s, and "Náhled" is clicked with xdotool; prints
//                           program_preview_first_ms, _blank_frames, _window_unmapped and
//                           the memory of the program and its engine with the page
//   bench_preview [MB] [prepared] [visual] [engine folder]
//                           prints "name value unit" lines; with "prepared", the web engine
//                           is started ahead of the click as the program does once its
//                           main window is up (VisualEditor::prepareEngine); with "visual",
//                           "Vizuálně" is clicked instead of "Náhled"; with a folder,
//                           the web engine plug-in is loaded from there (the build of
//                           another commit, for a comparison in the same run) instead of
//                           this build's:
//     preview_first_ms         the click to the first page's pixels on the screen
//     preview_again_ms         back to the source and again to "Náhled" (the engine runs)
//     preview_blank_frames     frames read between the click and the page in which the
//                              main window's menu and tool bars were gone (black, or the
//                              screen's background showing through)
//     preview_blank_ms         the time from the first such frame to the last
//     preview_window_recreated 1 when the main window's native window was replaced
//     preview_window_unmapped  1 when it was seen unmapped or gone meanwhile
//     preview_longest_wait_ms  the longest the event loop was kept waiting meanwhile
//     prepare_longest_wait_ms  the same while the engine is started ahead ("prepared")
//     rss_* / pss_*            memory of this process and of the web engine's processes
//                              (its descendants): before, with the engine prepared (with
//                              "prepared"), with the page, after the document was closed
//
// Run it under Xvfb (bench/run.sh N preview), never with the offscreen platform.

#include "bench/event_pulse.h"
#include "bench/screen_watch.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "platform/messages.h"
#include "platform/visual_editor.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Tagomat;

namespace {

// The page's own colour, which nothing else on the screen has.
constexpr unsigned long PageColour = 0x17c35a;

ScreenWatch::Rect screenRect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

void report(const char* name, double value, const char* unit)
{
    std::printf("%s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

QString writePage(const QString& path, int megabytes)
{
    QByteArray bytes = "<html><head><title>n</title></head>\r\n"
                       "<body style=\"background: #17c35a; margin: 0\">\r\n";
    for (int i = 0; bytes.size() < megabytes * 1024 * 1024; ++i)
        bytes += QStringLiteral("<p>Odstavec %1 s <b>tučným</b> písmem a <a href=\"s%1.htm\">"
                                "odkazem</a>.</p>\r\n")
                     .arg(i)
                     .toLatin1();
    bytes += "</body></html>\r\n";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Waits, running the events, until the condition holds; false after the time limit.
template <typename Condition> bool waitFor(Condition condition, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

long statusKb(const QString& pid, const char* field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

long pssKb(const QString& pid)
{
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLong();
    return 0;
}

// The processes descended from this one: the web engine's zygote, renderers and helpers.
QStringList descendants(qint64 root)
{
    QHash<QString, QString> parentOf;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.at(0).isDigit() || !f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        // pid (name) state ppid …; the name may hold spaces.
        const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            parentOf.insert(pid, QString::fromLatin1(rest.at(1)));
    }
    QStringList found;
    QStringList next{QString::number(root)};
    while (!next.isEmpty()) {
        const QString parent = next.takeFirst();
        for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it)
            if (it.value() == parent) {
                found << it.key();
                next << it.key();
            }
    }
    return found;
}

// The memory of a process (this one by default) and of its descendants.
void reportMemory(const char* when, qint64 process = QCoreApplication::applicationPid())
{
    const QString self = QString::number(process);
    long rss = 0;
    long pss = 0;
    const QStringList engine = descendants(process);
    for (const QString& pid : engine) {
        rss += statusKb(pid, "VmRSS:");
        pss += pssKb(pid);
    }
    const QByteArray prefix(when);
    report(("rss_main_" + prefix).constData(), statusKb(self, "VmRSS:") / 1024.0, "MB");
    report(("pss_main_" + prefix).constData(), pssKb(self) / 1024.0, "MB");
    report(("rss_engine_" + prefix).constData(), rss / 1024.0, "MB");
    report(("pss_engine_" + prefix).constData(), pss / 1024.0, "MB");
    report(("engine_processes_" + prefix).constData(), engine.size(), "");
}

int tabIndex(QTabWidget* tabs, const QString& text)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).remove(QLatin1Char('&')) == text)
            return i;
    return -1;
}

void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// The X window of a process's shown top-level window that fills the screen (Qt names
// its windows' process in _NET_WM_PID), or 0.
unsigned long mainWindowOf(qint64 pid, int screenWidth)
{
    const std::vector<unsigned long> windows = ScreenWatch::shownTopLevels(pid);
    for (unsigned long w : windows)
        if (ScreenWatch::width(w) == screenWidth)
            return w;
    return 0;
}

// The real program from outside, as the user meets it: started with the page on its
// command line in a home of its own, its main window left alone a moment (the program
// starts the web engine in the background meanwhile), then "Náhled" clicked with
// xdotool, and the screen read back until the page shows.
int measureProgram(const QString& program, int megabytes)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home + QStringLiteral("/.config/Tagomat"));
    QFile ini(home + QStringLiteral("/.config/Tagomat/Tagomat.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write("[nastaveni]\ntip=0\n");
    ini.close();
    const QString page = writePage(dir.filePath(QStringLiteral("page.htm")), megabytes);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    QProcess tagomat;
    tagomat.setProcessEnvironment(env);
    tagomat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tagomat.setStandardOutputFile(QProcess::nullDevice());
    tagomat.start(program, {page});
    if (!tagomat.waitForStarted())
        return 1;
    const int screenWidth = ScreenWatch::screenWidth();
    unsigned long window = 0;
    if (!waitFor(
            [&] {
                window = mainWindowOf(tagomat.processId(), screenWidth);
                return window != 0;
            },
            30000)) {
        std::fprintf(stderr, "no main window of %s\n", qPrintable(program));
        return 1;
    }
    // The main window fills the screen; its maximised document shows its source, with
    // the tabs at the bottom of the workspace ("Náhled" the second, as the end-to-end
    // script clicks it).
    const int screenHeight = ScreenWatch::screenHeight();
    const QPoint tab(332, screenHeight - 41);
    const QRect chrome(0, 0, screenWidth, 60);
    const QRect document(245, 95, screenWidth - 270, screenHeight - 165);
    QTest::qWait(3000);
    reportMemory("prepared", tagomat.processId());
    int status = 0;
    {
        ScreenWatch watch(window, screenRect(chrome), screenRect(document), PageColour);
        QTest::qWait(100);
        const double click = ScreenWatch::nowMs();
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(tab.x()),
                           QString::number(tab.y()), QStringLiteral("click"), QStringLiteral("1")});
        if (!waitFor([&watch] { return watch.colourShown(); }, 20000)) {
            std::fprintf(stderr, "the page did not show\n");
            status = 1;
        }
        const double shown = ScreenWatch::nowMs();
        int blank = 0;
        int frames = 0;
        bool unmapped = false;
        double firstPage = shown;
        for (const ScreenWatch::Frame& f : watch.frames()) {
            if (f.ms < click || f.ms > shown)
                continue;
            ++frames;
            blank += f.blank;
            unmapped = unmapped || f.unmapped;
            if (f.colour && firstPage == shown)
                firstPage = f.ms;
        }
        report("program_preview_first_ms", firstPage - click, "ms");
        report("program_preview_frames_read", frames, "");
        report("program_preview_blank_frames", blank, "");
        report("program_preview_window_unmapped", unmapped, "");
    }
    QTest::qWait(1500);
    reportMemory("page", tagomat.processId());
    tagomat.kill();
    tagomat.waitForFinished();
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "program") == 0) {
        QCoreApplication app(argc, argv);
        return measureProgram(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::atoi(argv[3]) : 1);
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "bench_preview needs an X display (xcb), not %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    int megabytes = 1;
    bool prepared = false;
    QString viewName = QStringLiteral("Náhled");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        const int value = argument.toInt(&number);
        if (number)
            megabytes = value;
        else if (argument == QLatin1String("prepared"))
            prepared = true;
        else if (argument == QLatin1String("visual"))
            viewName = QStringLiteral("Vizuálně");
        else
            VisualEditor::setEngineFolderForTests(argument);
    }
    Messages::setResponder([](const Messages::Request&) { return Messages::Answer::No; });
    SettingsStore::deleteAll();
    SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("Tip"), QStringLiteral("0"));
    registerWindows();

    QTemporaryDir dir;
    MainWindow window;
    window.load();
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.openFile(writePage(dir.filePath(QStringLiteral("page.htm")), megabytes));
    DocumentWindow* doc = window.activeDocument();
    if (!doc)
        return 1;
    QTest::qWait(500);
    reportMemory("before");
    if (prepared) {
        // As the program does after its start; the user reads the source a moment. The
        // engine's start is not to hold the window meanwhile.
        EventPulse pulse;
        pulse.start();
        VisualEditor::prepareEngine();
        QTest::qWait(3000);
        pulse.stop();
        report("prepare_longest_wait_ms", pulse.longestWaitMs(), "ms");
        reportMemory("prepared");
    }

    QTabWidget* tabs = doc->tabs();
    const int preview = tabIndex(tabs, viewName);
    const int source = tabIndex(tabs, QStringLiteral("HTML"));
    if (preview < 0 || source < 0) {
        std::fprintf(stderr, "no \"Náhled\" or \"HTML\" tab\n");
        return 1;
    }
    const WId before = window.winId();
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QRect chrome(origin, QSize(window.width(), 60));
    const QRect document(tabs->mapToGlobal(QPoint(0, 0)), tabs->size());
    int status = 0;
    {
        ScreenWatch watch(before, screenRect(chrome), screenRect(document), PageColour);
        QTest::qWait(100);
        // The event loop's pulse meanwhile.
        EventPulse pulse;
        const double click = ScreenWatch::nowMs();
        pulse.start();
        clickTab(tabs, preview);
        if (!waitFor([&watch] { return watch.colourShown(); }, 20000)) {
            std::fprintf(stderr, "the page did not show\n");
            status = 1;
        }
        const double shown = ScreenWatch::nowMs();
        pulse.stop();
        double firstBlank = -1;
        double lastBlank = -1;
        int blank = 0;
        bool unmapped = false;
        for (const ScreenWatch::Frame& f : watch.frames()) {
            if (f.ms < click || f.ms > shown)
                continue;
            unmapped = unmapped || f.unmapped;
            if (f.blank) {
                ++blank;
                if (firstBlank < 0)
                    firstBlank = f.ms;
                lastBlank = f.ms;
            }
        }
        int frames = 0;
        for (const ScreenWatch::Frame& f : watch.frames())
            frames += f.ms >= click && f.ms <= shown;
        double firstPage = shown;
        for (const ScreenWatch::Frame& f : watch.frames())
            if (f.ms >= click && f.colour) {
                firstPage = f.ms;
                break;
            }
        report("preview_first_ms", firstPage - click, "ms");
        report("preview_frames_read", frames, "");
        report("preview_blank_frames", blank, "");
        report("preview_blank_ms", blank ? lastBlank - firstBlank : 0, "ms");
        report("preview_window_recreated", window.winId() != before, "");
        report("preview_window_unmapped", unmapped, "");
        report("preview_longest_wait_ms", pulse.longestWaitMs(), "ms");
    }
    QTest::qWait(1500);
    reportMemory("page");
    {
        ScreenWatch watch(window.winId(), screenRect(chrome), screenRect(document), PageColour);
        clickTab(tabs, source);
        waitFor([&watch] { return !watch.colourShown(); }, 5000);
        QTest::qWait(300);
        const double click = ScreenWatch::nowMs();
        clickTab(tabs, preview);
        waitFor([&watch] { return watch.colourShown(); }, 20000);
        report("preview_again_ms", ScreenWatch::nowMs() - click, "ms");
    }
    // The document closed (from its source, as the close command allows), the engine's
    // pages with it: what the program gives back.
    clickTab(tabs, source);
    QTest::qWait(300);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget()))
        sub->close();
    QTest::qWait(3000);
    reportMemory("closed");
    return status;
}
