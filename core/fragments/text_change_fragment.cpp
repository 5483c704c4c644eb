/*
 * Concatenates the mouse-over heading tag; the visible text serves twice, as the mouse-out restore
 * value and as the initial content.
 */
#include "core/fragments/text_change_fragment.h"

namespace Tagomat {

InsertFragment buildTextChangeTag(const TextChangeFields& fields)
{
    return {QStringLiteral("<H1 onMouseOver=\"innerHTML='") + fields.over +
                QStringLiteral("'\" onMouseOut=\"innerHTML='") + fields.visible +
                QStringLiteral("'\">") + fields.visible + QStringLiteral("</H1>"),
            0};
}

} // namespace Tagomat
