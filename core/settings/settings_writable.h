#pragma once

#include <QString>

namespace Tagomat {

// Whether changes to the settings file at path can reach it: the file can be
// written or, when it does not exist yet, it can be made in the nearest folder
// that exists (QSettings makes the folders between). QSettings drops every change
// to a file it cannot write without a word (status() after sync() is AccessError).
bool isSettingsFileWritable(const QString& path);

// Told once when the settings cannot be kept; %1 is the file.
extern const QString SettingsNotWritableMessage;

} // namespace Tagomat
