#include "editor/editor_setup.h"

#include "core/settings/settings_service.h"
#include "core/syntax/hot_keys.h"
#include "core/syntax/language_setup.h"
#include "platform/source_editor.h"

namespace Tagomat {

void applyStoredEditorSettings(SourceEditor& editor)
{
    editor.applySettings(Settings::get<EditorSettings>());
    LanguageSetup setup([&editor](const QString& name) { editor.setLanguage(name); });
    loadHotKeyFile(hotKeyFilePath());
    setup.defineLanguages();
}

WriteOutcome storeEditorSettings(const SourceEditor& editor)
{
    Settings::set(editor.settings());
    return saveHotKeyFile(hotKeyFilePath());
}

} // namespace Tagomat
