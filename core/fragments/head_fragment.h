#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The document head dialog (frmVolhl): the html and head block of a page, written
// before the selection, with "</HTML>" after it.
struct HeadFields
{
    QString charset = QStringLiteral("windows-1250"); // "Kódování", the list's text
    QString title;                                    // "Název (title)"
    QString keywords;                                 // "Klíčová slova"
    QString author;                                   // "Autor"
    QString css;                                      // "Soubor CSS"
    bool newWindow = false;                           // "Zobrazovat odkazy v novém okně"
};

// Eleven lines, each ended by CR LF, every one written even when its field is empty:
// <HTML>, <HEAD>, the content-type meta tag, the generator, keywords and author meta
// tags, the title, the style sheet link, <base target="_blank"> or an empty line,
// </HEAD> and an empty line. The caret ends in front of "</HTML>".
WrapFragment buildHeadBlock(const HeadFields& fields);

namespace HeadTexts {
inline constexpr char Caption[] = "Hlavička dokumentu";

inline constexpr char CharsetLabel[] = "Kódování";
inline constexpr const char* CharsetToolTip = CharsetLabel;
// Entries of the editable list; each starts with a blank, unlike the initial text.
inline constexpr std::array<const char*, 2> CharsetEntries = {" windows-1250", " iso-8859-2"};

inline constexpr char TitleLabel[] = "Název (title)";
inline constexpr char TitleToolTip[] = "Název stránky (třeba pro uložení k oblíbeným)";
inline constexpr char KeywordsLabel[] = "Klíčová slova";
inline constexpr char KeywordsToolTip[] = "Slova oddělená čárkou používaná například vyhledavači ";
inline constexpr char AuthorLabel[] = "Autor";
inline constexpr char AuthorToolTip[] = "Autor stránek";
inline constexpr char CssLabel[] = "Soubor CSS";
inline constexpr char NewWindow[] = "Zobrazovat odkazy v novém okně";

// Browse button beside "Soubor CSS" and its file chooser (the filter's description is
// 53 blanks).
inline constexpr const char* BrowseCaption = DialogTexts::BrowseCaption;
inline constexpr const char* BrowseToolTip = DialogTexts::BrowseToolTip;
inline constexpr char BrowseTitle[] = "Výběr souboru stylů";
inline constexpr char BrowseFilter[] =
    "                                                     (*.css)|*.css|";

// The apply button's caption is spelled so. There is no help button.
inline constexpr char Apply[] = "Aplkuj";
inline constexpr const char* Close = DialogTexts::Zavrit;
} // namespace HeadTexts

} // namespace Tagomat
