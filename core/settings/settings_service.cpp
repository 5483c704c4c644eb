#include "core/settings/settings_service.h"

#include "core/settings/settings_store.h"

namespace Tagomat {

SettingsService& SettingsService::instance()
{
    static SettingsService service;
    return service;
}

ProgramSettings SettingsService::program() const
{
    return readProgramSettings();
}

void SettingsService::setProgram(const ProgramSettings& settings)
{
    writeProgramSettings(settings);
    Q_EMIT programChanged(settings);
}

EditorSettings SettingsService::editor() const
{
    return readEditorSettings();
}

void SettingsService::setEditor(const EditorSettings& settings)
{
    writeEditorSettings(settings);
    Q_EMIT editorChanged(settings);
}

void SettingsService::resetAll()
{
    SettingsStore::deleteAll();
    Q_EMIT programChanged(program());
    Q_EMIT editorChanged(editor());
}

} // namespace Tagomat
