/*
 * Fills the image and rollover tags from their dialogs' fields, and supplies the load error text
 * and the contents of the image dialog's two lists.
 */
#include "core/fragments/image_fragments.h"

namespace Tagomat {

QString imageTag(const ImageTagFields& fields)
{
    // The multi-argument arg fills %1 to %6 in one pass, so a field that itself holds "%2" is
    // copied as it is.
    return QStringLiteral("<IMG src=\"%1\" border=%2 align=\"%3\" alt=\"%4\" WIDTH=\"%5\" "
                          "HEIGHT=\"%6\">")
        .arg(fields.path, fields.border, fields.alignment, fields.alt, fields.width, fields.height);
}

QString rolloverTag(const RolloverFields& fields)
{
    // Each placeholder is filled at every place it appears: the name three times, the static path
    // twice.
    return QStringLiteral("<img name=\"%1\"onMouseOut=\"%1.src='%2';\" "
                          "onMouseOver=\"%1.src='%3';\"src=\"%2\"border=0>")
        .arg(fields.name, fields.staticPath, fields.overPath);
}

QString imageLoadErrorText(const QString& path)
{
    return QString::fromUtf8(ImageTexts::PicturePrefix) + path + QStringLiteral(" nelze zavést!");
}

QStringList imageAlignments()
{
    return {QStringLiteral("left"),
            QStringLiteral("right"),
            QStringLiteral("top"),
            QStringLiteral("bottom"),
            QStringLiteral("baseline"),
            QStringLiteral("absbottom"),
            QString()};
}

QStringList imageBorders()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
}

} // namespace Tagomat
