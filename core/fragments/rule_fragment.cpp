/*
 * Builds the HR tag from the alignment, thickness and colour strings, each quoted as given and
 * unchecked.
 */
#include "core/fragments/rule_fragment.h"

namespace Tagomat {

InsertFragment buildRuleTag(const RuleFields& fields)
{
    return {QStringLiteral("<HR align=\"") + fields.alignment + QStringLiteral("\" size=\"") +
                fields.thickness + QStringLiteral("\" color=\"") + fields.colour +
                QStringLiteral("\">"),
            0};
}

} // namespace Tagomat
