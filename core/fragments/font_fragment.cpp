/*
 * Writes the FONT tag around the selection, and reduces the reported font families to plain family
 * names for the face list.
 */
#include "core/fragments/font_fragment.h"

namespace Tagomat {

WrapFragment buildFontTag(const FontFields& fields)
{
    return {QStringLiteral("<FONT face=\"") + fields.face + QStringLiteral("\" size=\"") +
                fields.size + QStringLiteral("\" color=\"") + fields.colour + QStringLiteral("\">"),
            QStringLiteral("</FONT>"), 7};
}

QStringList fontFaceNames(const QStringList& systemFamilies)
{
    QStringList names;
    for (const QString& family : systemFamilies) {
        QString name = family;
        if (name.endsWith(QLatin1Char(']'))) {
            // Needs " [" after the first character; "Arial [Monotype]" becomes "Arial", and a
            // later "Arial" or "Arial [X]" is then dropped as a duplicate.
            const qsizetype open = name.lastIndexOf(QStringLiteral(" ["));
            if (open > 0)
                name.truncate(open);
        }
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace Tagomat
