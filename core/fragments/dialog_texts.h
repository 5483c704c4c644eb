#pragma once

// Texts shared by the tag dialogs: button captions, tool tips and the file-chooser
// titles and filters that more than one dialog uses. Filters are in the form
// "description|patterns|description|patterns|"; qtNameFilter() (file_filter.h)
// turns them into what the file dialog takes.

namespace Tagomat::DialogTexts {

// Apply buttons.
inline constexpr char Aplikovat[] = "Aplikovat";
inline constexpr char Aplikuj[] = "Aplikuj";
// Closing buttons: close the dialog and write nothing.
inline constexpr char Storno[] = "Storno";
inline constexpr char Zavrit[] = "Zavřít";

// Help button.
inline constexpr char HelpCaption[] = "?";
inline constexpr char HelpToolTip[] = "Nápověda";

// Browse buttons: a tool tip on an icon button, or a caption of three dots.
inline constexpr char BrowseToolTip[] = "Procházet";
inline constexpr char BrowseCaption[] = "...";

// File chooser for pictures (page background, images).
inline constexpr char ImageFilter[] =
    "Všechny obrázky(BMP,JPG,GIF)|*.bmp;*.jpg;*.gif;*.png|BMP soubor(*.bmp)|*.bmp|"
    "JPG soubor (*.jpg)|*.jpg|GIF soubor (*.gif)|*.gif|PNG soubor (*.png)|*.png|";

// File chooser for the target of a link (links, inline frames).
inline constexpr char LinkFileTitle[] = "Výběr souboru pro odkaz";
inline constexpr char LinkFileFilter[] =
    "HTM soubory(*.htm)|*.htm|HTML soubory(*.html)|*.html|Všechny soubory(*.*)|*.*|";

// Shown by a dialog that checks for an open document and finds none.
inline constexpr char NoDocument[] = "Nelze předat ke zpracování pokud není otevřen dokument";

} // namespace Tagomat::DialogTexts
