#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Tagomat {

// The rules the CSS editor (frmCss) builds: the selector line, the declaration lines
// appended one choice at a time, the finished rule and the style sheet it is added to.

// The selector line: the element when "pro tag" is on, "." and the class name when
// "class" is on, then two blanks and "{" (".styl1  {", "TD.x  {", "  {").
QString selectorLine(bool forTag, const QString& tag, bool forClass, const QString& className);

// The declarations with one more: a line break first unless they are empty, then six
// blanks, the property, ": ", the value and ";". Nothing is replaced.
QString withDeclaration(const QString& declarations, const QString& property, const QString& value);

// The value of a border declaration: the colour code, a blank, the width, a blank and
// the style when one is asked for (without a style the value ends in a blank).
QString borderValue(const QString& colourCode, const QString& width, bool withStyle,
                    const QString& style);

// The finished rule: the selector line, the declarations, "}".
QString ruleText(const QString& selectorLine, const QString& declarations);

// The style sheet with a rule added: on a line of its own unless the sheet is empty.
QString withRule(const QString& styleSheet, const QString& rule);

// A comment put in place of the style sheet's selection: "/* ", the text, " */".
QString commentText(const QString& text);

// The sample page the preview shows: the style sheet in a style element, a centred
// two-by-two table of "Abc123", a link and a line of plain text.
QString previewPageText(const QString& styleSheet);
// The page's bytes as written to its file: windows-1250, or UTF-8 with a byte-order mark
// when the style sheet holds a character windows-1250 has not.
QByteArray previewPageBytes(const QString& styleSheet);

namespace CssEditorTexts {
inline constexpr char Caption[] = "CSS edit pro Tagomat v1.0";
inline constexpr char Fold[] = "Sbalit";
inline constexpr char FoldToolTip[] = "Minimalizuje okno na linku";
inline constexpr char Close[] = "Zavřít";
inline constexpr char CloseToolTip[] = "Zavře okno editou css";
inline constexpr char StylesTab[] = "Styly";
inline constexpr char SheetTab[] = "Soubor";
inline constexpr char PreviewTab[] = "Náhled";

inline constexpr char FontFrame[] = "Font";
inline constexpr char ColoursFrame[] = "Barvy ";
inline constexpr char TextFrame[] = "Text";
inline constexpr char AlignFrame[] = "Zarovnání";
inline constexpr char BorderFrame[] = "Rámečky";
inline constexpr char BackgroundFrame[] = "Pozadí";

inline constexpr char FontSize[] = "font-size";
inline constexpr char FontFamily[] = "font-family";
inline constexpr char FontWeight[] = "font-weight";
inline constexpr char Color[] = "color";
inline constexpr char BackgroundColor[] = "background-color";
inline constexpr char TextDecoration[] = "text-decoration";
inline constexpr char TextAlign[] = "text-align";
inline constexpr char Margin[] = "margin-";
inline constexpr char Padding[] = "padding-";
inline constexpr char Border[] = "border-";
inline constexpr char BackgroundImage[] = "background-image";
inline constexpr char BackgroundPosition[] = "background-position";

inline constexpr char ColourButton[] = "...";
inline constexpr char BorderWidthToolTip[] = "Šířka";
inline constexpr char BorderColourToolTip[] = "Barva";
inline constexpr char BorderColourLabel[] = "barva";
inline constexpr char BorderStyleCheck[] = "styl";
inline constexpr char Ok[] = "Ok";
inline constexpr char BorderOkToolTip[] = "Zapsat";
inline constexpr char InitialBorderColour[] = "#C0C0C0";

inline constexpr char ForTag[] = "pro tag";
inline constexpr char ForClass[] = "class";
inline constexpr char InitialClass[] = "styl1";
inline constexpr char AddToSheet[] = "Přidat do souboru";
inline constexpr char InsertIntoDocument[] = "Vložit do dokumentu";
inline constexpr char ToClipboard[] = "Do schránky";
// Names for screen readers of the parts that show no caption of their own.
inline constexpr char SelectorName[] = "Selektor";
inline constexpr char DeclarationsName[] = "Deklarace";
inline constexpr char SheetName[] = "Styly souboru";
inline constexpr char CommentName[] = "Poznámka";
inline constexpr char PreviewName[] = "Náhled stylů";

inline constexpr char InitialComment[] = "Ponámka - komentář";
inline constexpr char CommentToolTip[] = "Vloží poznámku na pozici kurzoru";
inline constexpr char OpenAsDocument[] = "Otevři jako dokument";
inline constexpr char OpenAsDocumentToolTip[] = "Otevře jako nový soubor v programu";

// The preview file, in the program folder.
inline constexpr char PreviewFile[] = "src/tmpcss.htm";
} // namespace CssEditorTexts

// The values the editor's lists offer, first selected.
namespace CssEditorLists {
QStringList fontSizes();
QStringList fontFamilies();
QStringList fontWeights();
QStringList textDecorations();
QStringList textAligns();
QStringList sides();
QStringList spacings();
QStringList borderWidths();
QStringList borderStyles();
QStringList backgroundPositions();
QStringList elements();
} // namespace CssEditorLists

} // namespace Tagomat
