#pragma once

#include "core/syntax/language_definition.h"

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace Tagomat {

class CompiledLanguage;
struct EmbeddedLanguages;

// Names of the language table used by more than one part of the program.
namespace LanguageName {
inline constexpr char Html[] = "HTML";
inline constexpr char Basic[] = "Basic";
inline constexpr char Cpp[] = "C/C++";
inline constexpr char Pascal[] = "Pascal";
inline constexpr char Java[] = "Java";
inline constexpr char Css[] = "CSS";
inline constexpr char JavaScript[] = "JavaScript";
inline constexpr char Php[] = "PHP";
inline constexpr char Asp[] = "ASP";
} // namespace LanguageName

// The table of named language definitions. One table serves the whole process
// (instance()); a table made with the constructor is a fresh one, as at start,
// holding the predefined languages "Basic", "C/C++", "CSS", "HTML", "Java", "Pascal".
class LanguageTable
{
public:
    LanguageTable();
    ~LanguageTable();
    LanguageTable(const LanguageTable&) = delete;
    LanguageTable& operator=(const LanguageTable&) = delete;

    static LanguageTable& instance();

    // A copy of the named definition, or nothing when the table does not hold the name.
    std::optional<LanguageDefinition> copy(const QString& name) const;
    // Defines the name; a name already held gets the new definition. Never fails.
    void define(const QString& name, const LanguageDefinition& definition);
    // Removes the name; false when the table does not hold it.
    bool remove(const QString& name);
    bool contains(const QString& name) const;
    // All names, in the order they were defined.
    QStringList names() const;

    // The named definition ready for the tokenizer, or null when the table does not
    // hold the name. The result stays valid (and unchanged) after a redefinition.
    std::shared_ptr<const CompiledLanguage> compiled(const QString& name) const;
    // The languages of the blocks inside a page: "JavaScript" for scripts, "CSS" for
    // styles, "PHP" and "ASP" for server blocks (null where the table holds none).
    EmbeddedLanguages embeddedLanguages() const;

    // Puts the table back to its state at start (the predefined languages only).
    void reset();

private:
    struct Entry
    {
        QString name;
        LanguageDefinition definition;
        mutable std::shared_ptr<const CompiledLanguage> compiled;
    };
    const Entry* find(const QString& name) const;

    std::vector<Entry> m_entries;
};

} // namespace Tagomat
