#pragma once

#include "core/syntax/language_definition.h"

#include <utility>
#include <vector>

#include <QString>

namespace Tagomat {

// The languages the editor offers from the start, in the order they are defined:
// "Basic", "C/C++", "CSS", "HTML", "Java", "Pascal".
std::vector<std::pair<QString, LanguageDefinition>> predefinedLanguages();

// The web languages the document window adds to the table.
LanguageDefinition javaScriptDefinition();
LanguageDefinition phpDefinition();
// "ASP" is built from the "Basic" and "HTML" definitions held in the table.
LanguageDefinition aspDefinition(const LanguageDefinition& basic, const LanguageDefinition& html);

} // namespace Tagomat
