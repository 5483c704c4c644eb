/*
 * Describes the tag tool bars and the tag menus of the menu bar as static tables, each built once
 * and shared. Small helpers turn UTF-8 literals into ToolbarItem and TagMenuEntry values. button
 * fills a button and derives its picture's file name from its command id. dropDown builds on
 * button and adds a menu, separator leaves every string empty, and entry builds a menu entry.
 * buildToolbars and buildMenus assemble the lists; tagToolbars and tagMenus each build theirs on
 * the first call and return it afterwards.
 */
#include "core/tags/tag_toolbars.h"

#include "core/tags/tag_commands.h"

namespace Tagomat {

namespace {

namespace Id = TagCommandId;

// Reads the literal as UTF-8, which the Czech captions and tips need. An empty literal gives an
// empty string, which the structs use for "no key" and "no tip".
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// A button's picture is named after its command: "page.headFrames" -> "page-head-frames.svg".
QString iconFile(const char* commandId)
{
    // A leading capital also gets a hyphen, so "Ab" gives "-ab.svg". Each capital in a run gets
    // its own hyphen, so "aBC" gives "a-b-c.svg". Ids that differ only by a dot against a capital,
    // such as "page.head" and "pageHead", map to the same file.
    QString name;
    for (const QChar c : s(commandId)) {
        if (c == QLatin1Char('.')) {
            name += QLatin1Char('-');
        } else if (c.isUpper()) {
            name += QLatin1Char('-');
            name += c.toLower();
        } else {
            name += c;
        }
    }
    return name + QStringLiteral(".svg");
}

// The key defaults to "", and only the first tool bar's buttons pass one. The picture is always
// derived from the command id, so renaming a command changes the file the button looks for.
ToolbarItem button(const char* toolTip, const char* commandId, const char* key = "")
{
    ToolbarItem item;
    item.kind = ToolbarItemKind::Button;
    item.key = s(key);
    item.toolTip = s(toolTip);
    item.commandId = s(commandId);
    item.icon = iconFile(commandId);
    return item;
}

// Starts from a plain button, so the drop-down keeps that button's tip, command and picture. It
// takes no key, and its menu is moved in rather than copied.
ToolbarItem dropDown(const char* toolTip, const char* commandId, QList<TagMenuEntry> menu)
{
    ToolbarItem item = button(toolTip, commandId);
    item.kind = ToolbarItemKind::DropDown;
    item.menu = std::move(menu);
    return item;
}

// Only the kind is set; every string and the menu stay empty.
ToolbarItem separator()
{
    ToolbarItem item;
    item.kind = ToolbarItemKind::Separator;
    return item;
}

// Braced in TagMenuEntry's member order: text, key, command id. The key therefore comes second in
// the braces although it is the last parameter.
TagMenuEntry entry(const char* text, const char* commandId, const char* key = "")
{
    return {s(text), s(key), s(commandId)};
}

// Shared by the font tool bar's tab and the font menu's caption.
constexpr char kFontCaption[] = "Písmo";
// Both the first menu's caption and the text of that menu's first entry.
constexpr char kBody[] = "Body";
// The tip of all eight frame-layout buttons on the "Rámce" tool bar. Only their command ids, and
// so their pictures, tell them apart.
constexpr char kFrameset[] = "Frameset";

// The tool bars in tab order; their names do not follow it, since tbfv4 comes before tbfv3.
// Separators count as positions, so the two separators in a row on tbfv4 take two positions. Keys
// stand on the first tool bar's buttons, "a" to "g", and on the entries of the heading, break and
// paragraph drop-downs. The table-tag entries have no keys and so go by position.
QList<TagToolbar> buildToolbars()
{
    return {
        {s("tbfv1"),
         s("Základní"),
         {
             button("Základní parametry stránky (body)", Id::PageBody, "a"),
             button("Hudba na pozadí", Id::PageSound, "b"),
             separator(),
             button("Vloží běžnou hlavičku dokumentu", Id::PageHead, "c"),
             button("Vloží hlavičku při užití rámců ", Id::PageHeadFrames, "d"),
             button("Volitelné parametry hlavičky dokumentu", Id::PageHeadOptions, "e"),
             separator(),
             button("Automatické přesměrování", Id::PageRedirect, "f"),
             button("Výběr efektu při nahrání  stránky (jen MSIE)", Id::PageTransition, "g"),
         }},
        {s("tbfv2"),
         s(kFontCaption),
         {
             button("Tučný text", Id::FontBold),
             button("Text kurzívou", Id::FontItalic),
             button("Podtržený text", Id::FontUnderline),
             separator(),
             button("Celkové nastavení písma", Id::FontDialog),
             button("Preformated ", Id::FontPre),
             button("Strong", Id::FontStrong),
             button("Psací stroj", Id::FontTypewriter),
             separator(),
             button("Snížení písma", Id::FontSmall),
             button("Zvýšení písma", Id::FontBig),
             separator(),
             button("Běžící text - rychlé vložení", Id::FontMarquee),
             button("Běžící text - rozšířené nastavení", Id::FontMarqueeDialog),
             separator(),
             dropDown("Nadpisový text (hlavička-heading)", Id::FontHeading,
                      {
                          entry("<H1>", Id::FontH1, "h1"),
                          entry("<H2>", Id::FontH2, "h2"),
                          entry("<H3>", Id::FontH3, "h3"),
                          entry("<H4>", Id::FontH4, "h4"),
                          entry("<H5>", Id::FontH5, "h5"),
                          entry("<H6>", Id::FontH6, "h6"),
                      }),
         }},
        {s("tbfv4"),
         s("Standard"),
         {
             button("Vložení odkazu,návěstí ", Id::StandardLink),
             button("Vložení obrázku", Id::StandardImage),
             button("Odkaz na mail", Id::StandardMail),
             separator(),
             button("Horizontální linka", Id::StandardLine),
             button("Poznámka", Id::StandardComment),
             button("Vložení textu ze souboru", Id::StandardTextFile),
             separator(),
             separator(),
             button("Výběr kódu barvy", Id::StandardColourCode),
             button("Kapátko...kód barvy z obrazovky", Id::StandardEyedropper),
             button("Pomocník pro tvorbu klikmap", Id::StandardImageMap),
         }},
        {s("tbfv3"),
         s("Zarovnání"),
         {
             button("Zarovnat na střed <cenetr>", Id::AlignCenter),
             button("Zarovnat vpravo <DIV align=right>", Id::AlignRight),
             button("Zarovnat vlevo <DIV align=left>", Id::AlignLeft),
             separator(),
             dropDown("Odřádkování <br>", Id::AlignBreak,
                      {
                          entry("<br clear=right> začne po obtečení objektů u pravého okraje",
                                Id::AlignBreakRight, "br2"),
                          entry("<br clear=left> začne po obtečení objektů u levého okraje",
                                Id::AlignBreakLeft, "br3"),
                          entry("<br clear=all> začne po obtečení objektu z obou stran ",
                                Id::AlignBreakAll, "br4"),
                      }),
             dropDown("Odstavec", Id::AlignParagraph,
                      {
                          entry("<P align=\"right\">", Id::AlignParagraphRight, "Par"),
                          entry("<P align=\"center\">", Id::AlignParagraphCenter, "Pac"),
                          entry("<P align=\"left\">", Id::AlignParagraphLeft, "Pal"),
                          entry("<p align=\"justify\">", Id::AlignParagraphJustify, "Paj"),
                      }),
             button("Mezera \";nbsp\"", Id::AlignNbsp),
         }},
        {s("tbfv5"),
         s("Seznamy"),
         {
             dropDown("Jednotlivé tagy pro tvorbu tabulek", Id::ListsTableTags,
                      {
                          entry("<TABLE>", Id::ListsTableOpen),
                          entry("</TABLE>", Id::ListsTableClose),
                          entry("<TR>", Id::ListsRowOpen),
                          entry("<TD>", Id::ListsCellOpen),
                          entry("<TH>", Id::ListsHeaderCellOpen),
                          entry("</TR>", Id::ListsRowClose),
                          entry("</TD>", Id::ListsCellClose),
                          entry("</TH>", Id::ListsHeaderCellClose),
                      }),
             button("Pomocník tvorby tabulky", Id::ListsTableDialog),
             button("Ukázka stylu tabulky", Id::ListsTableStyle),
             button("Volitelné parametry buňky tabulky", Id::ListsCellDialog),
             separator(),
             button("Odrážkový seznam - rychlé vložení", Id::ListsBullets),
             button("Seznam - voitelné nastavení formátu", Id::ListsListDialog),
         }},
        {s("tbfv6"),
         s("Formuláře"),
         {
             button("Formulářová tlačítka", Id::FormsButtons),
             separator(),
             button("Textové pole", Id::FormsTextArea),
             button("Textový řádek", Id::FormsTextLine),
             button("Textový řádek - heslo", Id::FormsPassword),
             button("Tlačítko procházet", Id::FormsFile),
             separator(),
             button("Listbox (seznam)", Id::FormsListbox),
             button("Rozbalovací kombo", Id::FormsCombo),
         }},
        {s("tbfv7"),
         s("Rámce"),
         {
             button(kFrameset, Id::FramesTop),
             button(kFrameset, Id::FramesTopBottom),
             button(kFrameset, Id::FramesLeft),
             button(kFrameset, Id::FramesRows),
             button(kFrameset, Id::FramesColumns),
             button(kFrameset, Id::FramesTopLeft),
             button(kFrameset, Id::FramesVerticalDialog),
             button(kFrameset, Id::FramesHorizontalDialog),
             separator(),
             button("Iframe", Id::FramesInline),
         }},
        {s("tbfv8"),
         s("Skript/css"),
         {
             button("Styl odkazů zvýrazněných pod myší", Id::ScriptHoverStyle),
             button("Odkazy podtržené jen pod myší", Id::ScriptUnderlineStyle),
             button("Styl odkazů...", Id::ScriptLinkStyleDialog),
             separator(),
             button("Barvy posuvníku...", Id::ScriptScrollbarDialog),
             button("Dnešní datum (JavaScript)", Id::ScriptDate),
             button("Dnešní datum (VBScript)", Id::ScriptVbDate),
             separator(),
             button("Text měněný pod myší...", Id::ScriptTextChange),
             button("Obrázek měněný pod myší...", Id::ScriptImageChange),
             separator(),
             button("Odkaz na soubor CSS...", Id::ScriptCssLink),
             button("Najde identifikátory class v dokumentu", Id::ScriptCssClasses),
         }},
    };
}

// The menus in menu bar order. None of their entries has a key, so all go by position. Several run
// commands that also sit on the tool bars, such as AlignRight, AlignCenter and AlignLeft from the
// alignment tool bar.
QList<TagMenu> buildMenus()
{
    return {
        {QStringLiteral("menu.body"),
         s(kBody),
         {
             entry(kBody, Id::PageBody),
             entry("Hlavička", Id::PageHead),
             entry("Zvuk na pozadí", Id::PageSound),
         }},
        {QStringLiteral("menu.font"),
         s(kFontCaption),
         {
             // "Tučné" writes the typewriter tags, as the program always has.
             entry("Tučné", Id::FontTypewriter),
             entry("Kurzíva", Id::FontItalic),
             entry("Kompletní nastavení", Id::FontDialog),
             entry("Zarovnat vpravo", Id::AlignRight),
             entry("Centrovat", Id::AlignCenter),
             // "Řádek" writes a left-aligned block, not a line break.
             entry("Řádek", Id::AlignLeft),
         }},
        {QStringLiteral("menu.insert"),
         s("Vložit"),
         {
             entry("Obrázek", Id::StandardImage),
             entry("TXT soubor", Id::StandardTextFile),
             entry("Linku", Id::StandardLine),
             entry("Odkaz", Id::StandardLink),
             entry("Tagy             (Ctrl + 1-3) ", Id::StandardQuickList),
         }},
    };
}

} // namespace

// buildToolbars runs on the first call only, even when threads call it together. Every caller
// shares the one list by reference.
const QList<TagToolbar>& tagToolbars()
{
    static const QList<TagToolbar> toolbars = buildToolbars();
    return toolbars;
}

// Same pattern as tagToolbars with a static of its own, so each list is built on its own first
// use.
const QList<TagMenu>& tagMenus()
{
    static const QList<TagMenu> menus = buildMenus();
    return menus;
}

} // namespace Tagomat
