#include "core/syntax/language_setup.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/language_table.h"
#include "core/syntax/language_tables.h"

namespace Tagomat {

LanguageSetup::LanguageSetup(LanguageSetter setLanguage, LanguageTable* table)
    : m_table(table ? *table : LanguageTable::instance()), m_setLanguage(std::move(setLanguage))
{}

void LanguageSetup::defineLanguages()
{
    for (const char* name : {LanguageName::Cpp, LanguageName::Pascal, LanguageName::Java}) {
        // A name already gone (an earlier window removed it) ends the removals.
        if (!m_table.remove(QString::fromLatin1(name)))
            break;
    }
    defineJavaScript();
}

void LanguageSetup::defineJavaScript()
{
    if (!m_javaScriptDefined) {
        m_javaScriptDefined = true;
        m_table.define(QString::fromLatin1(LanguageName::JavaScript), javaScriptDefinition());
    }
    definePhp();
}

void LanguageSetup::definePhp()
{
    if (!m_phpDefined) {
        m_phpDefined = true;
        m_table.define(QString::fromLatin1(LanguageName::Php), phpDefinition());
    }
    defineAsp();
}

void LanguageSetup::defineAsp()
{
    const auto basic = m_table.copy(QString::fromLatin1(LanguageName::Basic));
    const auto html = m_table.copy(QString::fromLatin1(LanguageName::Html));
    // Without its two bases "ASP" cannot be built; the set-up goes on without it.
    if (basic && html)
        m_table.define(QString::fromLatin1(LanguageName::Asp), aspDefinition(*basic, *html));
    applyStoredLanguage();
}

QString LanguageSetup::applyStoredLanguage()
{
    m_language = storedLanguageName(m_table);
    if (m_setLanguage)
        m_setLanguage(m_language);
    return m_language;
}

QString storedLanguageName(const LanguageTable& table)
{
    const QString html = QString::fromLatin1(LanguageName::Html);
    const QString name = SettingsStore::read(QString::fromLatin1(Settings::Section::EditorOptions),
                                             QString::fromLatin1(EditorKey::jaksynt), html);
    return table.contains(name) ? name : html;
}

} // namespace Tagomat
