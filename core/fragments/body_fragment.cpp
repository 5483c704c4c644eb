/*
 * Builds the opening BODY tag from the dialog fields, and finds a page's existing BODY start tag
 * so it can be swapped. replaceBodyStartTag walks each "<", skips comments, and uses tagEnd to
 * find the closing ">" past quoted values. The new tag is cut from the text that buildBodyTag puts
 * before the selection.
 */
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
        // With fixed on and path "a.gif", this writes background="a.gif" bgproperties="fixed".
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
    // caretBack 7 is the length of "</BODY>", so the caret lands in front of it.
    return {tag, QStringLiteral("</BODY>"), 7};
}

namespace {

bool isTagNameEnd(QChar c)
{
    return c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('/');
}

// The end of the tag that starts at `from` (one past its ">"), or -1 when it is not
// closed. A quoted value may hold ">".
qsizetype tagEnd(const QString& page, qsizetype from)
{
    QChar quote;
    // Starts after the "<" itself; while quote holds a quote character, everything up to the
    // matching one is skipped, so in <body a='x>y'> the first ">" does not end the tag.
    for (qsizetype i = from + 1; i < page.size(); ++i) {
        const QChar c = page.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return -1;
}

} // namespace

std::optional<BodyTagReplacement> replaceBodyStartTag(const QString& page,
                                                      const WrapFragment& fragment)
{
    static const QString CommentStart = QStringLiteral("<!--");
    static const QString CommentEnd = QStringLiteral("-->");
    static const QString BodyStart = QStringLiteral("<body");
    for (qsizetype i = page.indexOf(QLatin1Char('<')); i >= 0;
         i = page.indexOf(QLatin1Char('<'), i + 1)) {
        if (QStringView(page).mid(i).startsWith(CommentStart)) {
            const qsizetype end = page.indexOf(CommentEnd, i + CommentStart.size());
            if (end < 0)
                return std::nullopt;
            // i moves to the comment's closing ">", so the next search starts after the comment
            // and a "<body" inside it is never matched.
            i = end + CommentEnd.size() - 1;
            continue;
        }
        if (!QStringView(page).mid(i).startsWith(BodyStart, Qt::CaseInsensitive))
            continue;
        const qsizetype afterName = i + BodyStart.size();
        // Rejects names that only begin with body, such as <bodyx; a "<body" at the very end of
        // the page passes here and then fails in tagEnd.
        if (afterName < page.size() && !isTagNameEnd(page.at(afterName)))
            continue;
        const qsizetype end = tagEnd(page, i);
        if (end < 0)
            return std::nullopt;
        // Cutting at the last ">" drops the CR LF pairs after the tag.
        const qsizetype tagClose = fragment.before.lastIndexOf(QLatin1Char('>'));
        return BodyTagReplacement{i, end - i, fragment.before.left(tagClose + 1)};
    }
    return std::nullopt;
}

QString pictureLoadFailedMessage(const QString& path)
{
    return QString::fromUtf8(BodyTexts::PictureLoadFailedBefore) + path +
           QString::fromUtf8(BodyTexts::PictureLoadFailedAfter);
}

} // namespace Tagomat
