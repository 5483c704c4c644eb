#include "core/fragments/body_fragment.h"

namespace Tagomat {

WrapFragment buildBodyTag(const BodyFields& fields)
{
    QString tag;
    if (fields.picture) {
        // The fixed part closes the background value itself and opens bgproperties,
        // whose closing quote is the one after the background value.
        const QString fixed =
            fields.fixedBackground ? QStringLiteral("\" bgproperties=\"fixed") : QString();
        tag = QStringLiteral("<body") + htmlAttribute("background", fields.picturePath + fixed);
    } else {
        tag = QStringLiteral("<BODY") + htmlAttribute("bgcolor", fields.background);
    }
    tag += htmlAttribute("text", fields.text) + htmlAttribute("link", fields.link) +
           htmlAttribute("vlink", fields.visited) + htmlAttribute("alink", QStringLiteral("Red"));
    if (fields.noLeftMargin)
        tag += htmlAttribute("leftmargin", QStringLiteral("0"));
    if (fields.noTopMargin)
        tag += htmlAttribute("topmargin", QStringLiteral("0"));
    tag += QStringLiteral(" >") + QLatin1String(CrLf) + QLatin1String(CrLf);
    return {tag, QStringLiteral("</BODY>"), 7};
}

QString pictureLoadFailedMessage(const QString& path)
{
    return QString::fromUtf8(BodyTexts::PictureLoadFailedBefore) + path +
           QString::fromUtf8(BodyTexts::PictureLoadFailedAfter);
}

} // namespace Tagomat
