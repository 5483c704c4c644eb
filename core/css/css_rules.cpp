/*
 * Builds the text of the CSS editor step by step: selectorLine gives the opening, withDeclaration
 * is called once per choice to grow the declarations, ruleText closes them into a rule and
 * withRule appends that rule to the style sheet. previewPageText wraps the sheet in a sample page
 * and previewPageBytes encodes it for the preview file. The CssEditorLists functions supply the
 * fixed values the editor's lists offer.
 */
#include "core/css/css_rules.h"

#include "core/documents/text_codec.h"
#include "core/fragments/fragment.h"

namespace Tagomat {

QString selectorLine(bool forTag, const QString& tag, bool forClass, const QString& className)
{
    QString line;
    // With both switches off only "  {" remains; with both on "TD" and "x" give "TD.x  {".
    if (forTag)
        line += tag;
    if (forClass)
        line += QLatin1Char('.') + className;
    return line + QStringLiteral("  {");
}

QString withDeclaration(const QString& declarations, const QString& property, const QString& value)
{
    QString text = declarations;
    // Example: from "" with color and red the result is six blanks then "color: red;"; adding
    // width and 1px appends CR LF and six blanks then "width: 1px;".
    if (!text.isEmpty())
        text += QLatin1String(CrLf);
    return text + QStringLiteral("      ") + property + QStringLiteral(": ") + value +
           QLatin1Char(';');
}

QString borderValue(const QString& colourCode, const QString& width, bool withStyle,
                    const QString& style)
{
    // Without a style, "#C0C0C0" and "1px" give "#C0C0C0 1px " with the trailing blank.
    return colourCode + QLatin1Char(' ') + width + QLatin1Char(' ') +
           (withStyle ? style : QString());
}

QString ruleText(const QString& selectorLine, const QString& declarations)
{
    // Nothing goes between the parts: "p  {" and six blanks then "color: red;" give "p  {
    // color: red;}".
    return selectorLine + declarations + QLatin1Char('}');
}

QString withRule(const QString& styleSheet, const QString& rule)
{
    if (styleSheet.isEmpty())
        return rule;
    return styleSheet + QLatin1String(CrLf) + rule;
}

QString commentText(const QString& text)
{
    return QStringLiteral("/* ") + text + QStringLiteral(" */");
}

QString previewPageText(const QString& styleSheet)
{
    return QStringLiteral("<style>") + styleSheet +
           QStringLiteral("</style><table align=\" center\"border=1 width=100 cellspacing=1 "
                          "cellpadding=1>") +
           QLatin1String(CrLf) +
           QStringLiteral("<tr><td>Abc123</td><td>Abc123</td></tr><tr><td>Abc123</td>"
                          "<td>Abc123</td></tr></table><br><a href=\"\">Toto je odkaz</a><br>"
                          "Toto je běžný text.");
}

QByteArray previewPageBytes(const QString& styleSheet)
{
    const QString page = previewPageText(styleSheet);
    QString unrepresentable;
    const QByteArray bytes = toWindows1250(page, &unrepresentable);
    // An empty list of unrepresentable characters means every character had a windows-1250 byte,
    // so those bytes are used.
    if (unrepresentable.isEmpty())
        return bytes;
    // Otherwise the whole page is written as UTF-8, led by the three bytes of the byte-order mark.
    return QByteArray("\xEF\xBB\xBF") + page.toUtf8();
}

namespace CssEditorLists {

namespace {
// Each literal is read as UTF-8 into a fresh list.
QStringList list(std::initializer_list<const char*> values)
{
    QStringList l;
    for (const char* v : values)
        l << QString::fromUtf8(v);
    return l;
}
} // namespace

QStringList fontSizes()
{
    return list({"2px", "4px", "6px", "8px", "10px", "12px"});
}
QStringList fontFamilies()
{
    return list({"serif", "sans-serif", "Helvetica", "Helvetica CE", "Arial", "Arial CE",
                 " Verdana, Arial CE, Helvetica CE, Arial, Helvetica, sans-serif"});
}
QStringList fontWeights()
{
    return list({"normal", "bold", "50", "100", "150", "200", "250"});
}
QStringList textDecorations()
{
    return list({"none", "underline", "overline"});
}
QStringList textAligns()
{
    return list({"left", "right", "center", "justify"});
}
QStringList sides()
{
    return list({"top", "bottom", "left", "right"});
}
QStringList spacings()
{
    return list({"auto", "20px", "30px", "40px"});
}
QStringList borderWidths()
{
    return list({"1px", "2px", "4px", "6px", "8px", "10px"});
}
QStringList borderStyles()
{
    return list({"dotted", "dashed", "double", "inset", "outset", "ridge", "solid"});
}
QStringList backgroundPositions()
{
    return list({"left", "right", "center", "top", "bottom"});
}
QStringList elements()
{
    return list({"A", "A:hover", "A:link", "A:active", "A:visited", "AREA", "BASEFONT", "BODY",
                 "CAPTION", "FONT", "FORM", "INPUT", "IFRAME", "LINK", "TABLE", "TD", "TR"});
}

} // namespace CssEditorLists

} // namespace Tagomat
