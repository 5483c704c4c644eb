#pragma once

// The whole catalogue of sections and keys of the settings store.
// Names are compared without regard to case by the store, whatever case the file holds;
// a key the file does not hold yet is written in lower case.

#include <array>

namespace Tagomat::Settings {

namespace Section {
inline constexpr char Nastaveni[] = "nastaveni";  // program settings
inline constexpr char EditorOptions[] = "Nasted"; // source editor options
inline constexpr char EditorColours[] = "Barvy";  // source editor colours
inline constexpr char Pamatovak[] = "Pamatovak";  // remembered user items
inline constexpr char RecentS[] = "RecentS";      // recently opened files
} // namespace Section

// Section "nastaveni".
namespace Key {
inline constexpr char levy[] = "levy";           // explorer panel: "nechat" / "schovat"
inline constexpr char pravy[] = "pravy";         // hidden right-hand panel: "nechat" / "schovat"
inline constexpr char obrplo[] = "obrplo";       // background picture of the main window
inline constexpr char barplo[] = "barplo";       // background colour of the main window
inline constexpr char baredi[] = "baredi";       // colour of a changed document
inline constexpr char adrtemp[] = "adrtemp";     // folder for working copies of new documents
inline constexpr char Tip[] = "Tip";             // "1" shows the tip of the day at start
inline constexpr char TipX[] = "TipX";           // number of the tip shown last
inline constexpr char ZnSada[] = "ZnSada";       // character set of the source editor's font
inline constexpr char Nve1[] = "Nve1";           // visual editor: activate ActiveX controls
inline constexpr char Nve2[] = "Nve2";           // visual editor: activate applets
inline constexpr char Nve3[] = "Nve3";           // visual editor: show borders
inline constexpr char Nve4[] = "Nve4";           // visual editor: show details
inline constexpr char Nve5[] = "Nve5";           // visual editor: absolute drop mode
inline constexpr char Guru[] = "Guru";           // "Neuka" / "Uka": PHP and ASP preview warning
inline constexpr char server[] = "server";       // root folder of the local web server
inline constexpr char JakLocal[] = "JakLocal";   // address prefix of the local web server
inline constexpr char RelCestAn[] = "RelCestAn"; // path-writing mode "Ano11" / "Ano22" / "Ano33"
inline constexpr char RelCest[] = "RelCest";     // own prefix of mode "Ano11"
inline constexpr char nsc[] = "nsc";             // first browser program
inline constexpr char msie[] = "msie";           // second browser program
inline constexpr char gredi[] = "gredi";         // graphics editor program

// Section "Pamatovak".
inline constexpr char Cesta1[] = "Cesta1";
inline constexpr char Cesta2[] = "Cesta2";
inline constexpr char Cesta3[] = "Cesta3";
inline constexpr char TlacitkoA[] = "TlacitkoA";
inline constexpr char TlacitkoB[] = "TlacitkoB";
inline constexpr char TlacitkoC[] = "TlacitkoC";
inline constexpr char TlacitkoD[] = "TlacitkoD";
inline constexpr char TlacitkoE[] = "TlacitkoE";

// Section "RecentS": "PoslOtSoub" followed by 1 to 5, 1 the newest.
inline constexpr char PoslOtSoub[] = "PoslOtSoub";
inline constexpr int RecentCount = 5;
} // namespace Key

// Section "Nasted", in the order the editor settings are read and written.
inline constexpr std::array<const char*, 22> EditorOptionKeys = {
    "selbounds", "leftmargin", "numbering", "lttips",   "numberingstyle", "numberingstart",
    "jaksynt",   "syntan",     "font",      "fontvel",  "fontkur",        "fontuc",
    "horpos",    "levpos",     "horroz",    "verroz",   "limitundo",      "dragdrop",
    "selblok",   "tabmizera",  "mizeravel", "autvolsyn"};

// Section "Barvy": one key per colour item of the source editor, items 0 to 30.
inline constexpr std::array<const char*, 31> EditorColourKeys = {
    "window",   "left",      "bookmark",  "bookmarkbk", "text",        "textbk",   "number",
    "numberbk", "keyword",   "keywordbk", "operator",   "operatorbk",  "scope",    "scopebk",
    "comment",  "commentbk", "string",    "stringbk",   "tagtxt",      "tagtxtbk", "tagent",
    "tagentbk", "tagele",    "tagelebk",  "tagattrib",  "tagattribbk", "linenum",  "linenumbk",
    "divider",  "vdivider",  "highlight"};

// Value forms.
namespace Value {
inline constexpr char Nechat[] = "nechat";
inline constexpr char Schovat[] = "schovat";
} // namespace Value

} // namespace Tagomat::Settings
