#include "core/settings/settings_writable.h"

#include <QDir>
#include <QFileInfo>

namespace Tagomat {

const QString SettingsNotWritableMessage =
    QStringLiteral("Nastavení nelze uložit: do souboru %1 nelze zapisovat.");

bool isSettingsFileWritable(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isFile() && file.isWritable();
    // The first folder up the path that exists must be a folder we may write in.
    QFileInfo up(file.absolutePath());
    while (!up.exists() && !up.isRoot() && up.absoluteFilePath() != up.absolutePath())
        up.setFile(up.absolutePath());
    return up.isDir() && up.isWritable();
}

} // namespace Tagomat
