#include "editor/editor_setup.h"

#include "core/settings/settings_service.h"
#include "core/syntax/hot_keys.h"
#include "core/syntax/language_setup.h"
#include "platform/source_editor.h"

namespace Tagomat {

void NactiParEdi(SourceEditor& editor)
{
    editor.applySettings(readEditorSettings());
    LanguageSetup setup([&editor](const QString& name) { editor.setLanguage(name); });
    NactiKZ(setup);
}

void UlozNast(const SourceEditor& editor)
{
    SettingsService::instance().setEditor(editor.settings());
    UlozKZ();
}

} // namespace Tagomat
