// Time of storing the settings records: the editor settings (31 colours and 22 options)
// and a single value, each into the per-user settings store of a temporary home.
//
//   bench_settings [rounds]
//
// Prints "name value unit" lines: the median of the rounds in milliseconds.

#include "core/settings/settings_store.h"
#include "core/syntax/editor_settings.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

using namespace Tagomat;

namespace {

double medianMilliseconds(int rounds, const std::function<void(int)>& work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* name, double milliseconds)
{
    std::printf("%s %.3f ms\n", name, milliseconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 21;

    SettingsStore::deleteAll();
    report("write_editor_settings", medianMilliseconds(rounds, [](int round) {
               EditorSettings settings;
               settings.mizeravel = 2 + round % 8; // a change every round
               writeEditorSettings(settings);
           }));
    report("read_editor_settings",
           medianMilliseconds(rounds, [](int) { (void)readEditorSettings(); }));
    report("write_one_value", medianMilliseconds(rounds, [](int round) {
               SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("TipX"),
                                    QString::number(round));
           }));
    SettingsStore::deleteAll();
    return 0;
}
