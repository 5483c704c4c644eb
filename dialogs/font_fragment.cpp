#include "dialogs/font_fragment.h"

namespace Tagomat {

WrapFragment buildFontTag(const FontFields& fields)
{
    return {QStringLiteral("<FONT face=\"") + fields.face + QStringLiteral("\" size=\"") +
                fields.size + QStringLiteral("\" color=\"") + fields.colour + QStringLiteral("\">"),
            QStringLiteral("</FONT>"), 7};
}

} // namespace Tagomat
