// The floor for start-up: an empty Qt main window, built with the same flags as the
// program. It ends as soon as the window has been painted and prints the time from
// the process start to that paint and the memory it holds then.
//
//   bench_empty_window           prints "empty_window_ms <ms>" and "empty_window_rss <MB>"
//   bench_empty_window stay      the same, but the window stays until the process is ended
//                                (bench/run.sh times it from outside as it times the program)

#include <cstdio>
#include <ctime>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

namespace {

// Milliseconds since the process started: the boot-time clock now less the start
// time /proc/self/stat gives in clock ticks since boot.
double msSinceProcessStart()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    timespec now = {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

double rssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

class Window : public QMainWindow
{
public:
    explicit Window(bool stay) : m_stay(stay) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        // Ends after the paint has reached the display.
        QTimer::singleShot(0, qApp, [this] {
            std::printf("empty_window_ms %.1f\nempty_window_rss %.2f\n", msSinceProcessStart(),
                        rssMb());
            std::fflush(stdout);
            if (!m_stay)
                QApplication::quit();
        });
    }

private:
    bool m_stay;
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window(argc > 1 && qstrcmp(argv[1], "stay") == 0);
    window.setWindowTitle(QStringLiteral("bench_empty_window"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
