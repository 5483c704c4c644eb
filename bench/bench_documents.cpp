// Timings and memory of the editor with real windows: opening a file through the same
// path as the open dialog, a keystroke at the start, middle and end of a large document,
// inserting a tag into it, and the memory of a few typical states.
//
//   bench_documents open <MB>        open a generated page, first screen painted; peak
//                                    memory; the longest the event loop was kept waiting
//   bench_documents keys <MB>        keystroke to repaint at start, middle, end; the first
//                                    key at the end includes the jump there
//   bench_documents insert <MB>      insertText into the document
//   bench_documents typing <MB>      keys typed into another document while the page is
//                                    read in the background: each key to its repaint
//   bench_documents spelling <MB>    keystroke and page down to repaint and the spelling
//                                    check after them, at start, middle and end, with the
//                                    check on and off in turns
//   bench_documents idle             memory with one empty document
//   bench_documents ten              memory with ten 1 MB documents
//   bench_documents line <MB>        as open, with the whole page on one line (the line ends
//                                    as spaces: `open <MB>` is the same page with its line
//                                    ends); then a key typed at the end of the line
//   bench_documents generate <MB> <file> [line]   only write the generated page
//
// Each run prints "name value unit" lines; run it under a display (Xvfb) or with
// QT_QPA_PLATFORM=offscreen.

#include "bench/event_pulse.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/spelling/spelling_settings.h"
#include "editor/document_spelling.h"
#include "editor/document_window.h"
#include "host/task_service.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "platform/spell_checker.h"
#include "platform/spelling_marks.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Tagomat;

namespace {

const char Block[] =
    "<!-- oddíl %1 -->\r\n"
    "<table border=\"0\" cellpadding=\"2\" width=\"100%\"><tr>\r\n"
    "<td class=\"menu\"><a href=\"stranka%1.htm\">Příliš žluťoučký kůň %1</a></td>\r\n"
    "</tr></table>\r\n"
    "<style>.menu%1 { color: #FF0000; margin: 0 }</style>\r\n"
    "<script language=\"JavaScript\">\r\n"
    "function prepni%1(obr, stav) { var s = 'obr/foto%1.jpg'; return true; }\r\n"
    "</script>\r\n"
    "<?php foreach ($polozky as $k => $h) { echo strlen($h); } // %1 ?>\r\n"
    "<p>Text odstavce %1 s <b>tučným</b> písmem &amp; odkazem.</p>\r\n";

// A page of the given size in windows-1250, as the editor's users write them; on one
// line when oneLine.
QString writePage(const QString& path, qsizetype megabytes, bool oneLine = false)
{
    QString block = QString::fromUtf8(Block);
    if (oneLine)
        block.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QByteArray bytes;
    bytes.reserve(megabytes * 1024 * 1024 + 1024);
    for (int i = 0; bytes.size() < megabytes * 1024 * 1024; ++i)
        bytes += block.arg(i).toLatin1(); // the Czech letters are Latin-2 only in part: fine here
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

long rssKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

void report(const char* name, double value, const char* unit)
{
    std::printf("%s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

// CPU time of the whole process, every thread: unlike the wall clock it does not grow
// when other programs take the machine's cores.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A large file is read as a background task: the text is in once no task runs.
void waitForReadings(MainWindow& window)
{
    while (!window.tasks().running().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 3 && qstrcmp(argv[1], "generate") == 0) {
        writePage(QString::fromLocal8Bit(argv[3]), std::atoi(argv[2]),
                  argc > 4 && qstrcmp(argv[4], "line") == 0);
        return 0;
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("open");
    const int megabytes = argc > 2 ? std::atoi(argv[2]) : 20;
    Messages::setResponder([](const Messages::Request&) { return Messages::Answer::No; });
    SettingsStore::deleteAll();
    SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("Tip"), QStringLiteral("0"));
    registerWindows();

    QTemporaryDir dir;
    MainWindow window;
    window.load();
    window.resize(1280, 1000);
    window.show();
    settle();
    const long baseKb = rssKb("VmRSS:");

    if (mode == QLatin1String("idle")) {
        window.newDocument();
        settle();
        report("idle_document_rss_increase", (rssKb("VmRSS:") - baseKb) / 1024.0, "MB");
        report("idle_total_rss", rssKb("VmRSS:") / 1024.0, "MB");
        return 0;
    }
    if (mode == QLatin1String("ten")) {
        for (int i = 0; i < 10; ++i)
            window.openFile(writePage(dir.filePath(QStringLiteral("p%1.htm").arg(i)), 1));
        settle();
        report("ten_1MB_documents_rss", rssKb("VmRSS:") / 1024.0, "MB");
        report("ten_1MB_documents_peak", rssKb("VmHWM:") / 1024.0, "MB");
        return 0;
    }

    // Written by a child process, so that its memory does not count in this one's peak.
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    const bool oneLine = mode == QLatin1String("line");
    QStringList generate{QStringLiteral("generate"), QString::number(megabytes), page};
    if (oneLine)
        generate << QStringLiteral("line");
    QProcess::execute(QCoreApplication::applicationFilePath(), generate);
    // The event loop's pulse while the file opens.
    EventPulse pulse;
    if (mode == QLatin1String("typing")) {
        DocumentWindow* other = window.newDocument();
        settle();
        QElapsedTimer timer;
        timer.start();
        DocumentWindow* big = window.openFile(page);
        const double windowMs = timer.nsecsElapsed() / 1e6;
        // The other document comes to the front and takes keys while the page is read.
        window.workspace()->setActiveSubWindow(window.workspace()->subWindowList().first());
        double longestKeyMs = 0;
        double totalKeyMs = 0;
        int keys = 0;
        while (!window.tasks().running().isEmpty()) {
            QElapsedTimer key;
            key.start();
            QTest::keyClick(other->editor()->keyTarget(), Qt::Key_A);
            other->editor()->repaint();
            const double ms = key.nsecsElapsed() / 1e6;
            longestKeyMs = std::max(longestKeyMs, ms);
            totalKeyMs += ms;
            ++keys;
            QTest::qWait(20);
        }
        const double readMs = timer.nsecsElapsed() / 1e6;
        if (!big || big->editor()->lineCount() < 2) {
            std::fprintf(stderr, "the file was not opened\n");
            return 1;
        }
        report("typing_window_shown_ms", windowMs, "ms");
        report("typing_read_ms", readMs, "ms");
        report("typing_keys_while_reading", keys, "keys");
        report("typing_key_mean_ms", keys ? totalKeyMs / keys : 0, "ms");
        report("typing_key_longest_ms", longestKeyMs, "ms");
        report("typing_other_text_chars", other->editor()->text().size(), "chars");
        return 0;
    }

    if (mode == QLatin1String("spelling")) {
        SpellingSettings spelling;
        spelling.enabled = true;
        Settings::set(spelling);
    }
    const long beforeOpenKb = rssKb("VmRSS:");
    const double cpuBefore = cpuMs();
    QElapsedTimer timer;
    timer.start();
    pulse.start();
    window.openFile(page);
    // Until the text is in the window (a large file is read in the background).
    waitForReadings(window);
    const double openedMs = timer.nsecsElapsed() / 1e6;
    pulse.stop();
    DocumentWindow* doc = window.activeDocument();
    if (!doc) {
        std::fprintf(stderr, "the file was not opened\n");
        return 1;
    }
    doc->editor()->repaint();
    settle();
    const double openMs = timer.nsecsElapsed() / 1e6;
    const double openCpuMs = cpuMs() - cpuBefore;
    if (mode == QLatin1String("open") || oneLine) {
        const double peakMb = (rssKb("VmHWM:") - beforeOpenKb) / 1024.0;
        report("open_ms", openMs, "ms");
        report("open_until_window_ms", openedMs, "ms");
        report("open_cpu_ms", openCpuMs, "ms");
        report("open_peak_rss", rssKb("VmHWM:") / 1024.0, "MB");
        report("open_peak_increase", peakMb, "MB");
        report("open_peak_per_file_byte", peakMb / megabytes, "x");
        report("open_longest_event_wait", pulse.longestWaitMs(), "ms");
        if (oneLine) {
            // An edit lays the whole line out again.
            SourceEditor* editor = doc->editor();
            editor->setCaret(0, std::numeric_limits<int>::max());
            editor->repaint();
            settle();
            const double keyCpu = cpuMs();
            timer.restart();
            QTest::keyClick(editor->keyTarget(), Qt::Key_A);
            editor->repaint();
            report("line_key_at_end_ms", timer.nsecsElapsed() / 1e6, "ms");
            report("line_key_at_end_cpu_ms", cpuMs() - keyCpu, "ms");
        }
        return 0;
    }
    if (mode == QLatin1String("keys")) {
        SourceEditor* editor = doc->editor();
        const int lines = editor->lineCount();
        // The first key at the end: the jump there, what it colours on the way, the key.
        timer.restart();
        editor->setCaret(lines - 1, 3);
        editor->repaint();
        const double jumpMs = timer.nsecsElapsed() / 1e6;
        QElapsedTimer keyTimer;
        keyTimer.start();
        QTest::keyClick(editor->keyTarget(), Qt::Key_A);
        editor->repaint();
        report("keystroke_end_first_ms", timer.nsecsElapsed() / 1e6, "ms");
        report("jump_end_painted_ms", jumpMs, "ms");
        report("first_key_after_jump_ms", keyTimer.nsecsElapsed() / 1e6, "ms");
        // The text the jump skipped is coloured in the background meanwhile: keys typed
        // while it is, one every 20 ms, each to its repaint.
        double worstKey = 0;
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 20)
                QCoreApplication::processEvents();
            keyTimer.restart();
            QTest::keyClick(editor->keyTarget(), i % 2 ? Qt::Key_Backspace : Qt::Key_B);
            editor->repaint();
            worstKey = std::max(worstKey, keyTimer.nsecsElapsed() / 1e6);
        }
        report("key_while_colouring_skipped_worst_ms", worstKey, "ms");
        // Back into the middle of the text still waiting (a go-to-line there).
        keyTimer.restart();
        editor->setCaret(lines / 2, 0);
        editor->repaint();
        report("jump_back_middle_painted_ms", keyTimer.nsecsElapsed() / 1e6, "ms");
        editor->undo();
        settle();
        const struct
        {
            const char* name;
            int line;
        } places[] = {{"keystroke_start_ms", 0},
                      {"keystroke_middle_ms", lines / 2},
                      {"keystroke_end_ms", lines - 1}};
        for (const auto& place : places) {
            editor->setCaret(place.line, 3);
            settle();
            double best = 1e9;
            for (int i = 0; i < 5; ++i) {
                timer.restart();
                QTest::keyClick(editor->keyTarget(), Qt::Key_A);
                editor->repaint();
                best = std::min(best, timer.nsecsElapsed() / 1e6);
                settle();
            }
            report(place.name, best, "ms");
        }
        return 0;
    }
    if (mode == QLatin1String("spelling")) {
        report("spelling_open_ms", openMs, "ms");
        SpellingService& service = SpellingService::instance();
        while (!service.isReady(SpellingLanguage::Czech))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        report("spelling_dictionary_ready_after_open_ms", timer.nsecsElapsed() / 1e6 - openMs,
               "ms");
        SourceEditor* editor = doc->editor();
        const int lines = editor->lineCount();
        // Each measure: the event, its repaint, and the events after it (where the check of
        // the lines on screen runs), with the check on and off in turns.
        auto measure = [&](Qt::Key key, bool on) {
            doc->spelling()->setEnabled(on);
            settle();
            QElapsedTimer t;
            t.start();
            QTest::keyClick(editor->keyTarget(), key);
            editor->repaint();
            settle();
            return t.nsecsElapsed() / 1e6;
        };
        const struct
        {
            const char* name;
            int line;
        } places[] = {{"start", 0}, {"middle", lines / 2}, {"end", lines - 1}};
        for (const auto& place : places) {
            editor->setCaret(place.line, 3);
            editor->repaint();
            settle();
            for (Qt::Key key : {Qt::Key_A, Qt::Key_PageDown}) {
                std::vector<double> on;
                std::vector<double> off;
                for (int i = 0; i < 7; ++i) {
                    on.push_back(measure(key, true));
                    off.push_back(measure(key, false));
                    if (key == Qt::Key_PageDown) {
                        // Back, so that every page down shows new lines.
                        editor->setCaret(place.line + (i + 1) * 3, 3);
                        editor->repaint();
                        settle();
                    }
                }
                std::sort(on.begin(), on.end());
                std::sort(off.begin(), off.end());
                const QByteArray name =
                    QByteArray(key == Qt::Key_A ? "keystroke_" : "pagedown_") + place.name;
                report((name + "_spelling_on_median_ms").constData(), on[on.size() / 2], "ms");
                report((name + "_spelling_off_median_ms").constData(), off[off.size() / 2], "ms");
                report((name + "_spelling_on_worst_ms").constData(), on.back(), "ms");
                report((name + "_spelling_off_worst_ms").constData(), off.back(), "ms");
            }
            // The check of the screen alone, its marks put from nothing.
            std::vector<double> checks;
            SpellingMarks* marks = doc->spelling()->marks();
            for (int i = 0; i < 21; ++i) {
                marks->setEnabled(false);
                QElapsedTimer t;
                t.start();
                marks->setEnabled(true);
                marks->checkNow();
                checks.push_back(t.nsecsElapsed() / 1e3);
            }
            std::sort(checks.begin(), checks.end());
            report((QByteArray("check_screen_") + place.name + "_median_us").constData(),
                   checks[checks.size() / 2], "us");
        }
        return 0;
    }
    if (mode == QLatin1String("insert")) {
        doc->editor()->setCaret(doc->editor()->lineCount() / 2, 0);
        settle();
        timer.restart();
        doc->insertText(QStringLiteral("<TABLE>\r\n<TR>\r\n<TD></TD>\r\n</TR>\r\n</TABLE>"), 8);
        doc->editor()->repaint();
        // The first change after opening moves the editor's gap buffer to the caret.
        report("vloz_tag_first_ms", timer.nsecsElapsed() / 1e6, "ms");
        settle();
        timer.restart();
        doc->insertText(QStringLiteral("<B></B>"), 4);
        doc->editor()->repaint();
        report("vloz_tag_next_ms", timer.nsecsElapsed() / 1e6, "ms");
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 1;
}
