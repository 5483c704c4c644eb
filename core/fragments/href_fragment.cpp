/*
 * Builds the link dialog's three A tags from one HrefFields; each builder passes its start tag to
 * link, which adds "</A>".
 */
#include "core/fragments/href_fragment.h"

namespace Tagomat {

namespace {

WrapFragment link(const QString& openingTag)
{
    // 4 is the length of "</A>".
    return {openingTag, QStringLiteral("</A>"), 4};
}

} // namespace

WrapFragment buildFileLink(const HrefFields& fields)
{
    // With withAnchor set and fileAnchor empty, the link still ends in a lone "#".
    const QString anchor = fields.withAnchor ? QLatin1Char('#') + fields.fileAnchor : QString();
    return link(QStringLiteral("<A href=\"") + fields.path + anchor + QStringLiteral("\">"));
}

WrapFragment buildAnchorLink(const HrefFields& fields)
{
    return link(QStringLiteral("<A href=\"#") + fields.anchorLink + QStringLiteral("\">"));
}

WrapFragment buildAnchor(const HrefFields& fields)
{
    return link(QStringLiteral("<A name=\"") + fields.anchorName + QStringLiteral("\">"));
}

} // namespace Tagomat
