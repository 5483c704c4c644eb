#pragma once

#include <functional>

#include <QString>

namespace Tagomat {

class LanguageTable;

// The language set-up a document window runs once while it loads: it takes three
// programming languages out of the language table, adds "JavaScript", "PHP" and "ASP",
// and gives the window the language stored under "jaksynt". One object per window; it
// carries the window's two flags, so that a window defines "JavaScript" and "PHP" at
// most once.
class LanguageSetup
{
public:
    // Sets the window's current language by name (the source editor's side).
    using LanguageSetter = std::function<void(const QString& name)>;

    explicit LanguageSetup(LanguageSetter setLanguage = {}, LanguageTable* table = nullptr);

    // Removes "C/C++", "Pascal" and "Java" (stopping at the first name that is already
    // gone), then runs defineJavaScript.
    void defineLanguages();
    // Defines "JavaScript" unless this window did already, then runs definePhp.
    void defineJavaScript();
    // Defines "PHP" unless this window did already, then runs defineAsp.
    void definePhp();
    // Defines "ASP" from the "Basic" and "HTML" definitions, then runs applyStoredLanguage.
    void defineAsp();
    // Sets the window's language to the stored "jaksynt" (see storedLanguageName) and
    // returns that name.
    QString applyStoredLanguage();

    bool javaScriptDefined() const { return m_javaScriptDefined; }
    bool phpDefined() const { return m_phpDefined; }
    // The name applyStoredLanguage set last, empty before.
    QString language() const { return m_language; }

private:
    LanguageTable& m_table;
    LanguageSetter m_setLanguage;
    bool m_javaScriptDefined = false;
    bool m_phpDefined = false;
    QString m_language;
};

// The language a new window starts with: the name stored under "jaksynt" of section
// "Nasted", or "HTML" when the key is missing or names no language of the table.
QString storedLanguageName(const LanguageTable& table);

// The language a document is coloured in by the extension of its file: ".php" (and
// ".php3" to ".php5", ".phtml") "PHP", ".asp" "ASP", ".css" "CSS", ".js" "JavaScript";
// a new style sheet "CSS". Empty for any other file, which keeps the stored language,
// and for a name the table does not hold.
QString languageForFile(const QString& path, bool styleSheet, const LanguageTable& table);

} // namespace Tagomat
