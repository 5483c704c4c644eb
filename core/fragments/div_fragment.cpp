/*
 * Writes the div tag around the selection, with caretBack 6 placing the caret before "</div>".
 */
#include "core/fragments/div_fragment.h"

namespace Tagomat {

WrapFragment buildDivTag(const DivFields& fields)
{
    return {QStringLiteral("<div align=\"") + fields.alignment + QStringLiteral("\">"),
            QStringLiteral("</div>"), 6};
}

} // namespace Tagomat
