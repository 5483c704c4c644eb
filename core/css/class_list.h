#pragma once

#include "core/fragments/fragment.h"

#include <QString>
#include <QStringList>

namespace Tagomat {

// The class list: the selectors of the style rules written in a document, offered to
// wrap the selection in a SPAN element with one of them as its class.

// The selectors of every rule a document holds, in the order written: of an HTML page
// the rules in its <style> elements, of a style sheet its whole text. Comments go first
// (an unclosed comment runs to the end of the text), then line breaks; every rule's
// selector is listed as written, blanks at its ends removed, the first of a block too.
// Text outside style elements is never read, so the braces of a script are no rules.
// At-rules are not selectors: @media and @supports give the rules inside them,
// @font-face, @keyframes, @page and their like give nothing.
QStringList readSelectors(const QString& documentText, bool styleSheet);

// The class list text that carries the selectors to the list window: each between the
// marker characters "¤" and "ß".
QString classListText(const QStringList& selectors);

// The list window's reading of a class list text: line breaks removed, comments
// removed ("/*" to the next "*/"; a "/*" without an end stops the removal and the rest
// stays), then every piece between a "¤" and the next "ß" as one entry, in order.
QStringList classListEntries(const QString& classListText);

// Removes the comments of a text: every "/*" up to and including the next "*/". A "/*"
// without an end keeps the rest as it is.
QString withoutComments(const QString& text);

// "<SPAN class="entry">" before the selection and "</SPAN>" after it, the caret before
// "</SPAN>". The entry is written as listed (a class selector with its dot).
WrapFragment buildClassSpan(const QString& entry);

// The style sheet link: "<LINK rel="StyleSheet" href="path" type="text/css">" before the
// selection, nothing after it.
WrapFragment buildStyleSheetLink(const QString& path);

namespace ClassListTexts {
inline constexpr char Caption[] = "Identifikátory css :";
inline constexpr char ListName[] = "Identifikátory css";
inline constexpr char ShrinkToolTip[] = "Zmenšit okno";
inline constexpr char Insert[] = "Vložit";
inline constexpr char InsertToolTip[] = "Vložit vybraný identifikátor";
inline constexpr char Close[] = "Zavřít";
inline constexpr char CloseToolTip[] = "Zavřít";
inline constexpr char NothingFound[] = "V dokumentu se nepodařilo najít kaskádové styly";
} // namespace ClassListTexts

namespace StyleSheetLinkTexts {
inline constexpr char Caption[] = "Vložení odkazu na soubor se styly";
inline constexpr char PathName[] = "Soubor se styly";
inline constexpr char FileTitle[] = "Výběr souboru pro odkaz";
inline constexpr char FileFilter[] = "CSS soubory            (*.css)|*.css|";
inline constexpr char Insert[] = "Vložit";
} // namespace StyleSheetLinkTexts

} // namespace Tagomat
