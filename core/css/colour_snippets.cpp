/*
 * Turns choices made in the colour windows into fragments to insert: a colour code from its
 * components or from a box, and two fixed style blocks filled with the fields' strings. Both
 * blocks are lists of lines joined by CR LF, with no break after the last line.
 */
#include "core/css/colour_snippets.h"

#include "core/fragments/colour_code.h"

#include <QStringList>

namespace Tagomat {

QString colourCodeOf(int red, int green, int blue)
{
    return htmlColourCode(colourNumber(red, green, blue));
}

InsertFragment buildColourCode(const QString& code)
{
    // The code is inserted unchecked, whatever text the box holds.
    return InsertFragment{code, 0};
}

InsertFragment buildLinkStyle(const LinkStyleFields& fields)
{
    const QStringList lines = {
        QStringLiteral("<style>"),
        QStringLiteral("a {color:") + fields.link + QStringLiteral("; text-decoration:none}"),
        QStringLiteral("a:hover {color:") + fields.hoverText + QStringLiteral("; background:") +
            fields.hoverBackground + QStringLiteral("; text-decoration: none}"),
        QStringLiteral("</style>"),
    };
    // join puts CR LF only between lines, so the caret lands right after "</style>".
    return InsertFragment{lines.join(QLatin1String(CrLf)), 0};
}

InsertFragment buildScrollbarStyle(const ScrollbarStyleFields& fields)
{
    const QStringList lines = {
        QStringLiteral("<!--"),
        QStringLiteral("body{"),
        QStringLiteral("scrollbar-face-color: ") + fields.face + QLatin1Char(';'),
        QStringLiteral("scrollbar-track-color: ") + fields.track + QLatin1Char(';'),
        QStringLiteral("scrollbar-darkshadow-color: #000000;"),
        QStringLiteral("scrollbar-arrow-color: ") + fields.arrows + QLatin1Char('}'),
        QStringLiteral("-->"),
    };
    return InsertFragment{lines.join(QLatin1String(CrLf)), 0};
}

} // namespace Tagomat
