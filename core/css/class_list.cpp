/*
 * Pulls the selectors of CSS rules out of a page's style elements or out of a whole style sheet,
 * and packs them into one marked text that the list window splits back into entries. readSelectors
 * picks the sheets, removes closed comments, cuts at an unclosed one, drops line breaks and HTML
 * comment markers, then hands each sheet to collectSelectors. collectSelectors walks the
 * characters and keeps a stack of open blocks to decide which text before a "{" is a selector.
 * classListText and classListEntries are inverses only while no selector holds either marker
 * character.
 */
#include "core/css/class_list.h"

#include <QRegularExpression>

namespace Tagomat {

namespace {

constexpr QChar StartMarker = QChar(0x00A4); // "¤"
constexpr QChar EndMarker = QChar(0x00DF);   // "ß"

// Deletes CR and LF outright instead of turning them into blanks, so "h1,\r\nh2" becomes "h1,h2".
QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// The texts of a page's <style> elements; an element not closed runs to the end.
QStringList styleElements(const QString& page)
{
    // Needs a blank or ">" right after the name, so "<styles>" never opens an element; case is
    // ignored.
    static const QRegularExpression open(QStringLiteral("<style(?:\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression close(QStringLiteral("</style\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList texts;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch start = open.match(page, from);
        if (!start.hasMatch())
            break;
        const qsizetype body = start.capturedEnd();
        const QRegularExpressionMatch end = close.match(page, body);
        const qsizetype stop = end.hasMatch() ? end.capturedStart() : page.size();
        texts << page.mid(body, stop - body);
        if (!end.hasMatch())
            break;
        // The next search starts after the closing tag, so a "<style" inside a closed element is
        // never read as another opening.
        from = end.capturedEnd();
    }
    return texts;
}

// The at-rules whose blocks hold rules with selectors.
bool holdsRules(const QString& prelude)
{
    // The "\b" keeps "@media screen" a grouping rule while a longer name such as "@mediax" is not.
    static const QRegularExpression grouping(QStringLiteral("^@(?:media|supports|document)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    return grouping.match(prelude).hasMatch();
}

// Reads the selectors of one style sheet text (comments already removed).
void collectSelectors(const QString& sheet, QStringList& selectors)
{
    // For every open block: whether the rules inside it are read.
    QList<bool> blocks;
    QString prelude;
    QChar quote;
    for (const QChar c : sheet) {
        // Inside quotes every character, braces and ";" too, belongs to the prelude until the same
        // quote character returns.
        if (!quote.isNull()) {
            prelude += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            prelude += c;
        } else if (c == QLatin1Char('{')) {
            const QString selector = prelude.trimmed();
            // Example: in "@media print { p { color: red } }" the @media block pushes true, so "p"
            // is listed and pushes false, and nothing inside the declarations counts.
            const bool readInside = blocks.isEmpty() || blocks.last();
            if (selector.startsWith(QLatin1Char('@'))) {
                blocks << (readInside && holdsRules(selector));
            } else {
                // A "{" with no text before it lists nothing but still opens a block, so the
                // matching "}" pops the right entry.
                if (readInside && !selector.isEmpty())
                    selectors << selector;
                // A rule's block holds declarations, no rules.
                blocks << false;
            }
            prelude.clear();
        } else if (c == QLatin1Char('}')) {
            // A "}" with no open block is ignored rather than popping an empty stack.
            if (!blocks.isEmpty())
                blocks.removeLast();
            prelude.clear();
        } else if (c == QLatin1Char(';')) {
            // Clears statements such as '@charset "x";' so they never join the next rule's
            // selector.
            prelude.clear();
        } else {
            prelude += c;
        }
    }
}

// The markers of an HTML comment that old pages put round a style element's rules.
QString withoutCommentMarkers(QString sheet)
{
    // A blank, not nothing, takes the marker's place, so the text on either side stays apart.
    sheet.replace(QLatin1String("<!--"), QLatin1String(" "));
    sheet.replace(QLatin1String("-->"), QLatin1String(" "));
    return sheet;
}

} // namespace

QString withoutComments(const QString& text)
{
    QString result = text;
    for (;;) {
        const qsizetype start = result.indexOf(QLatin1String("/*"));
        if (start < 0)
            break;
        const qsizetype end = result.indexOf(QLatin1String("*/"), start + 2);
        if (end < 0)
            break;
        result.remove(start, end + 2 - start);
    }
    return result;
}

QStringList readSelectors(const QString& documentText, bool styleSheet)
{
    const QStringList sheets = styleSheet ? QStringList{documentText} : styleElements(documentText);
    QStringList selectors;
    for (const QString& sheet : sheets) {
        // An unclosed comment hides the rest of the sheet: what follows it is no rule.
        QString text = withoutComments(sheet);
        const qsizetype open = text.indexOf(QLatin1String("/*"));
        if (open >= 0)
            text.truncate(open);
        collectSelectors(withoutCommentMarkers(withoutLineBreaks(text)), selectors);
    }
    return selectors;
}

QString classListText(const QStringList& selectors)
{
    QString text;
    for (const QString& s : selectors)
        text += StartMarker + s + EndMarker;
    return text;
}

QStringList classListEntries(const QString& classListText)
{
    // The same cleaning as the style reader, so comments in the list text never become entries.
    const QString text = withoutComments(withoutLineBreaks(classListText));
    QStringList entries;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(StartMarker, from);
        if (start < 0)
            break;
        // Text between one end marker and the next start marker is skipped; a start marker with no
        // end after it ends the reading.
        const qsizetype end = text.indexOf(EndMarker, start + 1);
        if (end < 0)
            break;
        entries << text.mid(start + 1, end - start - 1);
        from = end + 1;
    }
    return entries;
}

WrapFragment buildClassSpan(const QString& entry)
{
    // The 7 is the length of "</SPAN>".
    return WrapFragment{QStringLiteral("<SPAN class=\"") + entry + QStringLiteral("\">"),
                        QStringLiteral("</SPAN>"), 7};
}

WrapFragment buildStyleSheetLink(const QString& path)
{
    return WrapFragment{QStringLiteral("<LINK rel=\"StyleSheet\" href=\"") + path +
                            QStringLiteral("\" type=\"text/css\">"),
                        QString(), 0};
}

} // namespace Tagomat
