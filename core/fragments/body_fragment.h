#pragma once

#include "core/fragments/colour_code.h"
#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>
#include <optional>

#include <QString>

namespace Tagomat {

// The page body dialog (frmBody): the opening body tag with the page's colours,
// margins and an optional background picture. The tag goes before the selection and
// "</BODY>" after it.
struct BodyFields
{
    QString background = QStringLiteral("white"); // row "Pozadí"
    QString text = QStringLiteral("Black");       // row "Text"
    QString link = QStringLiteral("Blue");        // row "Odkaz"
    QString visited = QStringLiteral("Purple");   // row "Prohl. odkaz"
    bool noLeftMargin = false;                    // "Neodsazovat z leva (leftmargin=0)"
    bool noTopMargin = false;                     // "Neodsazovat z vrchu (topmargin=0)"
    bool picture = false;                         // "Obrázek na pozadí"
    QString picturePath;                          // path field of the picture area
    bool fixedBackground = false;                 // "Fixní pozadí"
};

// Colour variant while "Obrázek na pozadí" is cleared:
//   <BODY bgcolor="white" text="Black" link="Blue" vlink="Purple" alink="Red" > CR LF CR LF
// picture variant while it is ticked (no background colour, tag name in lower case):
//   <body background="{path}" bgproperties="fixed" text=... alink="Red" > CR LF CR LF
// The margin parts come after alink; the caret ends in front of "</BODY>".
WrapFragment buildBodyTag(const BodyFields& fields);

// Where a page already holds a BODY start tag (its first one outside comments, in any
// letter case; quoted values may hold ">"), the dialog's tag takes its place: start and
// length of the old tag in the page's text, and the new tag alone (the fragment's text
// before the selection up to its ">", without the line breaks after it). The content
// and the end tag stay as they are. Nothing when the page holds no BODY start tag.
struct BodyTagReplacement
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString tag;

    bool operator==(const BodyTagReplacement&) const = default;
};
std::optional<BodyTagReplacement> replaceBodyStartTag(const QString& page,
                                                      const WrapFragment& fragment);

namespace BodyTexts {
inline constexpr char Caption[] = "Základní vzhled stránky";

// The four swatch rows, top to bottom; each writes the lower-case colour names.
inline constexpr char RowBackground[] = "Pozadí";
inline constexpr char RowText[] = "Text";
inline constexpr char RowLink[] = "Odkaz";
inline constexpr char RowVisited[] = "Prohl. odkaz";
inline constexpr PaletteNames SwatchNames = PaletteNames::LowerCase;

// Labels of the preview area (white, with black, blue and purple labels at first).
inline constexpr const char* PreviewText = RowText;
inline constexpr const char* PreviewLink = RowLink;
inline constexpr char PreviewVisited[] = "Prohl.odkaz";

inline constexpr char NoLeftMargin[] = "Neodsazovat z leva (leftmargin=0)";
inline constexpr char NoTopMargin[] = "Neodsazovat z vrchu (topmargin=0)";

// Picture area, shown while "Obrázek na pozadí" is ticked.
inline constexpr char Picture[] = "Obrázek na pozadí";
inline constexpr char PictureLabel[] = "Obrázek";
inline constexpr char PicturePathToolTip[] = "Cesta k obrázku";
inline constexpr const char* BrowseToolTip = DialogTexts::BrowseToolTip;
inline constexpr char FixedBackground[] = "Fixní pozadí";
inline constexpr char FixedBackgroundToolTip[] =
    "Pozadí stránky bude 'pevné' nebude se pohybovat s posuvníkem";

// File chooser of the browse button.
inline constexpr char BrowseTitle[] = "Výběr obrázku na pozadí";
inline constexpr const char* BrowseFilter = DialogTexts::ImageFilter;

// Message box (warning icon) when the chosen picture cannot be shown in the preview:
// PictureLoadFailedBefore + path + PictureLoadFailedAfter.
inline constexpr char PictureLoadFailedTitle[] = "Zavedení obrázku";
inline constexpr char PictureLoadFailedBefore[] = "Obrázek: ";
inline constexpr char PictureLoadFailedAfter[] = " nelze zavést!";

inline constexpr const char* Apply = DialogTexts::Aplikuj;
inline constexpr const char* Close = DialogTexts::Storno;
inline constexpr const char* HelpToolTip = DialogTexts::HelpToolTip;
inline constexpr char HelpSuffix[] = " Body";
inline constexpr char HelpText[] =
    "Základní parametry (vzhled) stránky.Zde si navolíte barvu textu a linek.Barvu pozadí "
    "definujte jen pokud nepoužijete na pozadí obrázek (tapetu).Zaškrtnete-li 'fixní pozadí' "
    "nebude se tapeta pohybovat s textem necháte-li nezaškrtnuto bude se pozadí posouvat "
    "spolu s textem.Vložit obrázek můžete po zaškrtnutí 'Obrázek na pozadí'.Náhled na vzhled "
    "stránky vidíte v okně.Má-li se takto chovat celá stránka musíte zbylé tagy a text "
    "vpisovat mezi tagy <body....> </body> ";
} // namespace BodyTexts

// "Obrázek: " + path + " nelze zavést!"
QString pictureLoadFailedMessage(const QString& path);

} // namespace Tagomat
