#include "core/views/browser_command.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Tagomat {

QString findExecutableOnPath(const QString& name)
{
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo info(name);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}

namespace {

// "%s" stands for the target and "%%" for a percent sign.
QString expandPlaceholders(const QString& word, const QString& target, bool* placed)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] == QLatin1Char('%') && i + 1 < word.size()) {
            if (word[i + 1] == QLatin1Char('s')) {
                out += target;
                *placed = true;
                ++i;
                continue;
            }
            if (word[i + 1] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++i;
                continue;
            }
        }
        out += word[i];
    }
    return out;
}

} // namespace

BrowserCommand defaultBrowserCommand(const QString& browserVariable, const QString& target,
                                     const ExecutableFinder& find)
{
    for (const QString& entry : browserVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QStringList words = QProcess::splitCommand(entry);
        if (words.isEmpty())
            continue;
        const QString program = find(words.takeFirst());
        if (program.isEmpty())
            continue;
        bool placed = false;
        for (QString& word : words)
            word = expandPlaceholders(word, target, &placed);
        if (!placed)
            words << target;
        return {program, words};
    }
    const QString opener = find(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return {opener, {target}};
    return {};
}

} // namespace Tagomat
