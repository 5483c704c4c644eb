/*
 * Builds the opening block of a page from the head dialog's fields: the lines are fixed in order,
 * joined with CR LF, and returned with "</HTML>" as the text that follows the selection.
 */
#include "core/fragments/head_fragment.h"

#include <QStringList>

namespace Tagomat {

WrapFragment buildHeadBlock(const HeadFields& fields)
{
    // The empty string in place of the base tag keeps the count at eleven lines when newWindow is
    // false.
    const QStringList lines = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        // No blank between "Content-Type" and content, as in a new document's skeleton.
        QStringLiteral("<meta http-equiv=\"Content-Type\"content=\"text/html; charset=") +
            fields.charset + QStringLiteral("\">"),
        QStringLiteral("<meta name=\"Generator\" content=\"Tagomat\">"),
        QStringLiteral("<meta name=\"Keywords\" content=\"") + fields.keywords +
            QStringLiteral("\">"),
        QStringLiteral("<meta name=\"Author\" content=\"") + fields.author + QStringLiteral("\">"),
        QStringLiteral("<title>") + fields.title + QStringLiteral("</title>"),
        QStringLiteral("<link rel=\"StyleSheet\" href=\"") + fields.css +
            QStringLiteral("\" type=\"text/css\">"),
        fields.newWindow ? QStringLiteral("<base target=\"_blank\">") : QString(),
        QStringLiteral("</HEAD>"),
        QString(),
    };
    QString block;
    for (const QString& line : lines)
        block += line + QLatin1String(CrLf);
    // 7 is the length of "</HTML>".
    return {block, QStringLiteral("</HTML>"), 7};
}

} // namespace Tagomat
