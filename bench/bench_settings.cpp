// Time of storing the settings records: the editor settings (31 colours and 22 options),
// the program settings (22 values) and a single value, each into the per-user settings
// store of a temporary home. The baseline stores the same values one save per value, as
// the records were stored before they were written in one save.
//
//   bench_settings [rounds]
//
// Prints "name value unit" lines: the median of the rounds in milliseconds, and the ratio
// of each record to its baseline.

#include "core/settings/program_settings.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_service.h"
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
    const double editorBaseline = medianMilliseconds(rounds, [](int round) {
        for (const char* key : Settings::EditorColourKeys)
            SettingsStore::write(QStringLiteral("Barvy"), QString::fromLatin1(key),
                                 QString::number(round));
        for (const char* key : Settings::EditorOptionKeys)
            SettingsStore::write(QStringLiteral("Nasted"), QString::fromLatin1(key),
                                 QString::number(round));
    });
    report("write_editor_values_one_save_each", editorBaseline);
    const double editor = medianMilliseconds(rounds, [](int round) {
        EditorSettings settings;
        settings.tabWidth = 2 + round % 8; // a change every round
        Settings::set(settings);
    });
    report("write_editor_settings", editor);
    std::printf("write_editor_settings/baseline %.3f ratio\n", editor / editorBaseline);

    const double programBaseline = medianMilliseconds(rounds, [](int round) {
        for (int i = 0; i < 22; ++i)
            SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("k%1").arg(i),
                                 QString::number(round));
    });
    report("write_program_values_one_save_each", programBaseline);
    const double program = medianMilliseconds(rounds, [](int round) {
        ProgramSettings settings;
        settings.lastTip = round; // a change every round
        Settings::set(settings);
    });
    report("write_program_settings", program);
    std::printf("write_program_settings/baseline %.3f ratio\n", program / programBaseline);
    report("read_editor_settings",
           medianMilliseconds(rounds, [](int) { (void)Settings::get<EditorSettings>(); }));
    report("read_program_settings",
           medianMilliseconds(rounds, [](int) { (void)Settings::get<ProgramSettings>(); }));
    report("write_one_value", medianMilliseconds(rounds, [](int round) {
               SettingsStore::write(QStringLiteral("nastaveni"), QStringLiteral("TipX"),
                                    QString::number(round));
           }));
    SettingsStore::deleteAll();
    return 0;
}
