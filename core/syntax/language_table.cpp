/*
 * Keeps language definitions as an ordered list of name, definition and a lazily built compiled
 * form, searched linearly by exact name. Defining an existing name replaces its definition in
 * place and drops the compiled form only when the definition differs, so compiled() builds it
 * again on the next request. Callers that already hold a compiled pointer keep it alive through
 * shared ownership. The process table is created on first use and filled with the predefined
 * languages.
 */
#include "core/syntax/language_table.h"

#include "core/syntax/compiled_language.h"
#include "core/syntax/language_tables.h"
#include "core/syntax/syntax_tokenizer.h"

namespace Tagomat {

LanguageTable::LanguageTable()
{
    reset();
}

LanguageTable::~LanguageTable() = default;

LanguageTable& LanguageTable::instance()
{
    // A function-local static, built on the first call with the predefined languages.
    static LanguageTable table;
    return table;
}

void LanguageTable::reset()
{
    // Clearing first drops every language added later, such as JavaScript or ASP.
    m_entries.clear();
    for (const auto& [name, definition] : predefinedLanguages())
        define(name, definition);
}

const LanguageTable::Entry* LanguageTable::find(const QString& name) const
{
    for (const Entry& entry : m_entries) {
        // An exact, case-sensitive comparison; "html" does not find "HTML".
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::optional<LanguageDefinition> LanguageTable::copy(const QString& name) const
{
    if (const Entry* entry = find(name))
        return entry->definition;
    return std::nullopt;
}

void LanguageTable::define(const QString& name, const LanguageDefinition& definition)
{
    for (Entry& entry : m_entries) {
        if (entry.name == name) {
            // An equal definition keeps the cached compiled form, so running defineAsp again with
            // unchanged bases causes no recompilation.
            if (!(entry.definition == definition)) {
                entry.definition = definition;
                entry.compiled.reset();
            }
            return;
        }
    }
    // New names go to the end, which gives names() its definition order.
    m_entries.push_back(Entry{name, definition, nullptr});
}

bool LanguageTable::remove(const QString& name)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->name == name) {
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

bool LanguageTable::contains(const QString& name) const
{
    return find(name) != nullptr;
}

QStringList LanguageTable::names() const
{
    QStringList result;
    result.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const Entry& entry : m_entries)
        result << entry.name;
    return result;
}

std::shared_ptr<const CompiledLanguage> LanguageTable::compiled(const QString& name) const
{
    const Entry* entry = find(name);
    if (!entry)
        return nullptr;
    // compiled is mutable so that this const method can fill the cache; it is built once and
    // reused until define changes the definition or the entry is removed.
    if (!entry->compiled)
        entry->compiled = CompiledLanguage::compile(entry->definition);
    return entry->compiled;
}

EmbeddedLanguages LanguageTable::embeddedLanguages() const
{
    const auto named = [this](const char* name) {
        const QString text = QString::fromLatin1(name);
        // A language the table lacks leaves its slot null; slots are script, style, then the two
        // server languages.
        return contains(text) ? compiled(text) : nullptr;
    };
    return {named(LanguageName::JavaScript), named(LanguageName::Css), named(LanguageName::Php),
            named(LanguageName::Asp)};
}

} // namespace Tagomat
