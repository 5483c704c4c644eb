#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <QString>

namespace Tagomat {

// The link dialog (frmHref): three frames, each with its own apply button, each
// putting an A tag before the selection and "</A>" after it, so the selected text or
// picture becomes the link.
struct HrefFields
{
    QString path;            // frame "Odkaz na soubor": path field
    bool withAnchor = false; // check box "#"
    QString fileAnchor;      // anchor name beside "#", shown only while it is ticked
    QString anchorLink;      // frame "Odkaz na návěstí"
    QString anchorName;      // frame "Návěstí"
};

// <A href="{path}"> or, while "#" is ticked, <A href="{path}#{fileAnchor}">.
WrapFragment buildFileLink(const HrefFields& fields);
// <A href="#{anchorLink}">
WrapFragment buildAnchorLink(const HrefFields& fields);
// <A name="{anchorName}">
WrapFragment buildAnchor(const HrefFields& fields);

namespace HrefTexts {
inline constexpr char Caption[] = "Odkazy";

inline constexpr char FileFrame[] = "Odkaz na soubor";
inline constexpr const char* BrowseToolTip = DialogTexts::BrowseToolTip;
inline constexpr const char* BrowseTitle = DialogTexts::LinkFileTitle;
inline constexpr const char* BrowseFilter = DialogTexts::LinkFileFilter;
inline constexpr char WithAnchor[] = "#";
inline constexpr char WithAnchorToolTip[] = "K odkazu přidá návěstí";
inline constexpr char AnchorNameToolTip[] = "Jméno návěstí";

inline constexpr char AnchorLinkFrame[] = "Odkaz na návěstí";
inline constexpr char AnchorFrame[] = "Návěstí";

// Each of the three frames has an apply button of this caption.
inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Storno;
inline constexpr const char* HelpToolTip = DialogTexts::HelpToolTip;
inline constexpr char HelpSuffix[] = " Odkaz";
inline constexpr char HelpText[] =
    "Zde zadáváte odkaz(linku) která spustí určitý dokument nebo soubor po kliknutí na "
    "označený text nebo obrázek.Chcete-li po kliknutí na text třeba 'strana2' spustit určitý "
    "dokumet označte text do bloku spusťte toto okno A tam vyberte soubor který se má "
    "spustit.Stejně tak můžete označit i obrázek.Odkaz na návěstí je skok na aktuální "
    "stránce.Do stránky nejprve vložíte návestí A pak odkaz na něj (stejného jména).Skok na "
    "návěstí můžete použít i u odkazu na jiný dokument.";
} // namespace HrefTexts

} // namespace Tagomat
