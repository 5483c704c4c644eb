#pragma once

#include <array>

#include <QString>

namespace Tagomat {

// Colour items of the source editor, in the order of section "Barvy".
enum class ColourItem : int
{
    Window = 0,
    Left,
    Bookmark,
    BookmarkBk,
    Text,
    TextBk,
    Number,
    NumberBk,
    Keyword,
    KeywordBk,
    Operator,
    OperatorBk,
    Scope,
    ScopeBk,
    Comment,
    CommentBk,
    String,
    StringBk,
    TagTxt,
    TagTxtBk,
    TagEnt,
    TagEntBk,
    TagEle,
    TagEleBk,
    TagAttrib,
    TagAttribBk,
    LineNum,
    LineNumBk,
    Divider,
    VDivider,
    Highlight,
};
inline constexpr int ColourItemCount = 31;
// A colour of -1 leaves the item to the source editor's own default.
inline constexpr int OwnColour = -1;

// Colour numbers: red in the lowest byte, green in the middle, blue in the highest.
inline constexpr std::array<int, ColourItemCount> DefaultColours = {
    -1,       // window
    8421504,  // left: grey
    -1,       // bookmark
    -1,       // bookmarkbk
    0,        // text: black
    -1,       // textbk
    0,        // number: black
    -1,       // numberbk
    16711680, // keyword: blue
    -1,       // keywordbk
    255,      // operator: red
    -1,       // operatorbk
    16711680, // scope: blue
    -1,       // scopebk
    32896,    // comment: olive
    -1,       // commentbk
    8388736,  // string: purple
    -1,       // stringbk
    0,        // tagtxt: black
    -1,       // tagtxtbk
    255,      // tagent: red
    -1,       // tagentbk
    128,      // tagele: dark red
    -1,       // tagelebk
    16711680, // tagattrib: blue
    -1,       // tagattribbk
    16777215, // linenum: white
    8421504,  // linenumbk: grey
    -1,       // divider
    -1,       // vdivider
    65535,    // highlight: yellow
};

// The order in which the colours are read and written.
inline constexpr std::array<ColourItem, ColourItemCount> ColourOrder = {
    ColourItem::Comment,     ColourItem::Bookmark,  ColourItem::BookmarkBk, ColourItem::CommentBk,
    ColourItem::Divider,     ColourItem::Highlight, ColourItem::Keyword,    ColourItem::KeywordBk,
    ColourItem::Left,        ColourItem::LineNum,   ColourItem::LineNumBk,  ColourItem::Number,
    ColourItem::NumberBk,    ColourItem::Operator,  ColourItem::OperatorBk, ColourItem::Scope,
    ColourItem::ScopeBk,     ColourItem::String,    ColourItem::StringBk,   ColourItem::TagAttrib,
    ColourItem::TagAttribBk, ColourItem::TagEle,    ColourItem::TagEleBk,   ColourItem::TagEnt,
    ColourItem::TagEntBk,    ColourItem::TagTxt,    ColourItem::TagTxtBk,   ColourItem::Text,
    ColourItem::TextBk,      ColourItem::VDivider,  ColourItem::Window,
};

// The colour number an item is drawn with: its own value, or for -1 the item's default,
// or for an item without a default the source editor's own colour (white for the window,
// the window's colour for every background).
int shownColour(const std::array<int, ColourItemCount>& colours, ColourItem item);
// What an item colours, in Czech, as the properties dialog shows it.
QString colourItemName(ColourItem item);

// Keys of section "Nasted".
namespace EditorKey {
inline constexpr char selbounds[] = "selbounds";
inline constexpr char leftmargin[] = "leftmargin";
inline constexpr char numbering[] = "numbering";
inline constexpr char lttips[] = "lttips";
inline constexpr char numberingstyle[] = "numberingstyle";
inline constexpr char numberingstart[] = "numberingstart";
inline constexpr char jaksynt[] = "jaksynt";
inline constexpr char syntan[] = "syntan";
inline constexpr char font[] = "font";
inline constexpr char fontvel[] = "fontvel";
inline constexpr char fontkur[] = "fontkur";
inline constexpr char fontuc[] = "fontuc";
inline constexpr char horpos[] = "horpos";
inline constexpr char levpos[] = "levpos";
inline constexpr char horroz[] = "horroz";
inline constexpr char verroz[] = "verroz";
inline constexpr char limitundo[] = "limitundo";
inline constexpr char dragdrop[] = "dragdrop";
inline constexpr char selblok[] = "selblok";
inline constexpr char tabmizera[] = "tabmizera";
inline constexpr char mizeravel[] = "mizeravel";
inline constexpr char autvolsyn[] = "autvolsyn";
} // namespace EditorKey

// The stored settings of the source editor: its 31 colours, its options, its font and
// the name of its language. The defaults are those of an empty settings store.
struct EditorSettings
{
    std::array<int, ColourItemCount> colours = DefaultColours; // section "Barvy"

    // Section "Nasted"; the stored key of each member is named beside it.
    bool selectionBounds = true;               // selbounds: caret and selection end at the line end
    bool leftMargin = true;                    // leftmargin: left margin shown
    bool lineNumbers = true;                   // numbering: line numbers shown
    bool lineNumberTips = true;                // lttips: line-number tool tips while scrolling
    int lineNumberStyle = 1;                   // numberingstyle: a code of the source editor
    int firstLineNumber = 1;                   // numberingstart: number of the first line
    QString language = QStringLiteral("HTML"); // jaksynt: current language
    bool syntaxColouring = true;               // syntan: syntax colouring on
    QString font;                    // font: font name; empty keeps the editor's current font
    double fontSize = 10;            // fontvel: font size in points
    bool italic = false;             // fontkur
    bool bold = false;               // fontuc
    bool horizontalScrollBar = true; // horpos
    bool verticalScrollBar = true;   // levpos
    bool horizontalSplit = true;     // horroz: horizontal splitting allowed
    bool verticalSplit = true;       // verroz: vertical splitting allowed
    int undoLimit = -1;              // limitundo: -1 no limit
    bool dragAndDrop = true;         // dragdrop: drag and drop of text
    bool columnSelection = true;     // selblok
    bool tabsAsSpaces = false;       // tabmizera: tabs typed as spaces
    int tabWidth = 4;                // mizeravel: tab width in characters
    int autoIndent = 2;              // autvolsyn: automatic indentation mode, a code of the editor

    int colour(ColourItem item) const { return colours[static_cast<int>(item)]; }
    void setColour(ColourItem item, int value) { colours[static_cast<int>(item)] = value; }

    bool operator==(const EditorSettings&) const = default;
};

// Reads every value from sections "Barvy" and "Nasted" with one look at the store. A missing
// key, or a stored value that does not parse or lies outside its range, gives the key's
// default.
EditorSettings readEditorSettings();
// Writes every value in the order of storing: the colours, the display options, the
// language name and "syntan", the font, then the remaining options; the store saves once.
void writeEditorSettings(const EditorSettings& settings);

// The font size as it is stored: a decimal number with the user's decimal separator.
QString fontSizeText(double size);
// A stored font size; accepts the user's decimal separator and the dot. Nothing parsed
// (or a size that is not positive) gives `fallback`.
double parseFontSize(const QString& text, double fallback);

} // namespace Tagomat
