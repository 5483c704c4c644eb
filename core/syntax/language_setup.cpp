/*
 * Runs a document window's language set-up as a chain, where each step calls the next:
 * defineLanguages removes three predefined languages, then JavaScript, PHP and ASP are defined,
 * and the chain ends by handing the stored language name to the window's setter. The table is the
 * process-wide one unless another is given to the constructor. The two flags make a repeated run
 * on the same object skip JavaScript and PHP, while ASP is rebuilt on every run from the current
 * Basic and HTML entries. Two free functions pick a window's starting language from the settings
 * and a document's language from its file name.
 */
#include "core/syntax/language_setup.h"

#include "core/settings/settings_service.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/language_table.h"
#include "core/syntax/language_tables.h"

namespace Tagomat {

// The reference is bound once here; with a null table the process-wide instance is used.
LanguageSetup::LanguageSetup(LanguageSetter setLanguage, LanguageTable* table)
    : m_table(table ? *table : LanguageTable::instance()), m_setLanguage(std::move(setLanguage))
{}

void LanguageSetup::defineLanguages()
{
    // Removal goes in the order C/C++, Pascal, Java, so when C/C++ is already gone, Pascal and
    // Java are not tried even if the table still holds them.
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
    // Both are copies taken now, so ASP reflects the Basic and HTML definitions as they stand at
    // this moment.
    const auto basic = m_table.copy(QString::fromLatin1(LanguageName::Basic));
    const auto html = m_table.copy(QString::fromLatin1(LanguageName::Html));
    // Without its two bases "ASP" cannot be built; the set-up goes on without it.
    if (basic && html)
        m_table.define(QString::fromLatin1(LanguageName::Asp), aspDefinition(*basic, *html));
    applyStoredLanguage();
}

QString LanguageSetup::applyStoredLanguage()
{
    // The setting is read again on each call; the setter runs only when one was given, but the
    // name is stored and returned either way.
    m_language = storedLanguageName(m_table);
    if (m_setLanguage)
        m_setLanguage(m_language);
    return m_language;
}

QString storedLanguageName(const LanguageTable& table)
{
    const QString html = QString::fromLatin1(LanguageName::Html);
    const QString name = Settings::get<EditorSettings>().language;
    // Example: a stored "Perl" that the table lacks gives "HTML", as does an empty setting.
    return table.contains(name) ? name : html;
}

QString languageForFile(const QString& path, bool styleSheet, const LanguageTable& table)
{
    static const QList<std::pair<QLatin1String, const char*>> byExtension = {
        {QLatin1String("php"), LanguageName::Php},
        {QLatin1String("php3"), LanguageName::Php},
        {QLatin1String("php4"), LanguageName::Php},
        {QLatin1String("php5"), LanguageName::Php},
        {QLatin1String("phtml"), LanguageName::Php},
        {QLatin1String("asp"), LanguageName::Asp},
        {QLatin1String("css"), LanguageName::Css},
        {QLatin1String("js"), LanguageName::JavaScript},
    };
    QString name;
    // A style sheet starts as CSS; a known extension below overrides this, and any other extension
    // keeps CSS.
    if (styleSheet)
        name = QString::fromLatin1(LanguageName::Css);
    // The last separator of either kind. A dot before it belongs to a folder, so
    // "C:\web.site\index" has no extension; lastIndexOf gives -1 when absent, so "index.PHP"
    // yields slash -1, dot 5 and the extension "PHP", matched case-insensitively.
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > slash) {
        const QString extension = path.mid(dot + 1);
        for (const auto& [ext, language] : byExtension)
            if (extension.compare(ext, Qt::CaseInsensitive) == 0)
                name = QString::fromLatin1(language);
    }
    // Also empty when the chosen language was never defined, for example "PHP" before a window's
    // set-up has run.
    return table.contains(name) ? name : QString();
}

} // namespace Tagomat
