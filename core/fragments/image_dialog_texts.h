#pragma once

#include "core/fragments/dialog_texts.h"

// Captions, labels, tool tips and help texts of the three picture windows: the image
// dialog, the image information window and the rollover dialog. The texts they share
// with their fragments (load error, summary, download table) are in image_fragments.h and
// image_info_texts.h.

namespace Tagomat::ImageTexts {

// The image dialog (frmObraz).
inline constexpr char ImageCaption[] = "Vložení obrázku";
inline constexpr char PathLabel[] = "Obrázek:";
inline constexpr char PathToolTip[] = "Cesta k souboru obrázku";
inline constexpr char AlignmentLabel[] = "Umístění:";
inline constexpr char AlignmentToolTip[] = "Umístění obrázku na stránce";
inline constexpr char BorderLabel[] = "Rámeček:";
inline constexpr char BorderToolTip[] = "Rámeček okolo obrázku";
inline constexpr char AltLabel[] = "Alt. Text:";
inline constexpr char AltToolTip[] = "Vyskakovací text (jako tento)";
inline constexpr char HeightLabel[] = "Výška:";
inline constexpr char WidthLabel[] = "Šířka:";
inline constexpr char ImageApplyToolTip[] = "Vloží kód do stránky";
inline constexpr const char* ImageApply = DialogTexts::Aplikovat;
inline constexpr const char* ImageClose = DialogTexts::Storno;
inline constexpr char ImageHelpSuffix[] = " Vložení obrázku";
inline constexpr char ImageHelpText[] =
    "Vkládání obrázku na stránku.Otevřete si nějaký obrázek.Náhled se zobrazí v okně.Vyberete "
    "umístění na stránce,rámeček okolo obrázku a alttext což je bublinka která vyskočí po "
    "umístění myši na obrázek,nebo se zobrazí jako text při načítání obrázku a při vyplé "
    "grafice v prohlížeči.";

// File chooser of both picture dialogs. The image dialog also offers *.jpeg.
inline constexpr char BrowseTitle[] = "Výběr obrázku";
inline constexpr char ImageFilter[] =
    "Všechny obrázky(BMP,JPG,JPEG,GIF)|*.bmp;*.jpg;*.jpeg;*.gif;*.png|BMP soubor(*.bmp)|*.bmp|"
    "JPG soubor (*.jpg)|*.jpg;*.jpeg|GIF soubor (*.gif)|*.gif|PNG soubor (*.png)|*.png|";
inline constexpr const char* RolloverFilter = DialogTexts::ImageFilter;

// The image information window (frmObrPrew).
inline constexpr char PreviewCaption[] = "Informace o obrázku > následné zpracování";
inline constexpr char InformationButton[] = "Informace o obrázku";
inline constexpr char PassOnButton[] = "Předat k vložení";
inline constexpr const char* PreviewClose = DialogTexts::Zavrit;
// A download time before the first computation.
inline constexpr char NoDownloadTime[] = "0";

// The entry of the menu "Nástroje" that opens the information window for a chosen file,
// and its file chooser: the kinds the explorer's picture list shows.
inline constexpr char ToolsMenu[] = "Nástroje";
inline constexpr char InfoMenuEntry[] = "Informace o obrázku...";
inline constexpr char InfoFileTitle[] = "Informace o obrázku";
inline constexpr char InfoFileFilter[] =
    "Obrázky (BMP,JPG,JPEG,GIF,PNG)|*.bmp;*.jpg;*.jpeg;*.gif;*.png|Všechny soubory(*.*)|*.*|";

// The rollover dialog (frmZmobr).
inline constexpr char RolloverCaption[] = "Změna obrázku";
inline constexpr char StaticLabel[] = "Statický obrázek";
inline constexpr char OverLabel[] = "Při najetí myši";
inline constexpr char NameLabel[] = "Jméno";
inline constexpr char NameToolTip[] = "Jedinečné pojmenování obrázku na stránce";
inline constexpr const char* RolloverApply = DialogTexts::Aplikuj;
inline constexpr const char* RolloverClose = DialogTexts::Zavrit;
inline constexpr char RolloverHelpSuffix[] = " změna obrázku";
inline constexpr char RolloverHelpText[] =
    "Změna obrázku po najetí myší.Statický obrázek - obrázek viditelný po načtení "
    "stránky.Při najetí myši - obrázek který se objeví na místě původního.Jméno - pokud na "
    "stránce použijete více těchto skriptů musíte každý obrázek pojmenovat jedinečným "
    "jménem.Pro zrychlení načtení obrázku můžte v hlavičce použít pre-load skript který "
    "obrázky načte předem s definovanou nulovou velikostí.";

} // namespace Tagomat::ImageTexts
