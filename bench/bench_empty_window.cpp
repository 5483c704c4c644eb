// The floor for start-up: an empty Qt main window filling the screen, built with the same flags as
// the program. It ends as soon as the window has been painted and prints the time from the process
// start to that paint and the memory it holds then.
//
//   bench_empty_window           prints "empty_window_ms <ms>" and "empty_window_rss <MB>"
//
// The time is counted as the program counts its own start-up: from TAGOMAT_LAUNCH_NS
// when the starter passes it, else from the process start the system gives.

#include "core/app/process_clock.h"

#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

namespace {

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
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        // Ends after the paint has reached the display.
        QTimer::singleShot(0, qApp, [this] {
            std::printf("empty_window_ms %.1f\nempty_window_rss %.2f\n",
                        Tagomat::millisecondsSinceProcessStart(), rssMb());
            std::fflush(stdout);
            QApplication::quit();
        });
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("bench_empty_window"));
    // The size the program's main window takes: the whole screen.
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
