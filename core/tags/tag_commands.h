#pragma once

#include "core/tags/tag_action.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace Tagomat {

// Stable identifiers of the tag commands. A command that appears both on a tool bar
// and in a tag menu (the standard head, "Kurzíva", the dialogs) has one identifier.
namespace TagCommandId {
// Tool bar "Základní" and menu "Body".
inline constexpr char PageBody[] = "page.body";
inline constexpr char PageSound[] = "page.sound";
inline constexpr char PageHead[] = "page.head";
inline constexpr char PageHeadFrames[] = "page.headFrames";
inline constexpr char PageHeadOptions[] = "page.headOptions";
inline constexpr char PageRedirect[] = "page.redirect";
inline constexpr char PageTransition[] = "page.transition";
// Tool bar "Písmo" and menu "Písmo".
inline constexpr char FontBold[] = "font.bold";
inline constexpr char FontItalic[] = "font.italic";
inline constexpr char FontUnderline[] = "font.underline";
inline constexpr char FontDialog[] = "font.dialog";
inline constexpr char FontPre[] = "font.pre";
inline constexpr char FontStrong[] = "font.strong";
inline constexpr char FontTypewriter[] = "font.typewriter";
inline constexpr char FontSmall[] = "font.small";
inline constexpr char FontBig[] = "font.big";
inline constexpr char FontMarquee[] = "font.marquee";
inline constexpr char FontMarqueeDialog[] = "font.marqueeDialog";
inline constexpr char FontHeading[] = "font.heading";
inline constexpr char FontH1[] = "font.h1";
inline constexpr char FontH2[] = "font.h2";
inline constexpr char FontH3[] = "font.h3";
inline constexpr char FontH4[] = "font.h4";
inline constexpr char FontH5[] = "font.h5";
inline constexpr char FontH6[] = "font.h6";
// Tool bar "Zarovnání".
inline constexpr char AlignCenter[] = "align.center";
inline constexpr char AlignRight[] = "align.right";
inline constexpr char AlignLeft[] = "align.left";
inline constexpr char AlignBreak[] = "align.break";
inline constexpr char AlignBreakRight[] = "align.breakRight";
inline constexpr char AlignBreakLeft[] = "align.breakLeft";
inline constexpr char AlignBreakAll[] = "align.breakAll";
inline constexpr char AlignParagraph[] = "align.paragraph";
inline constexpr char AlignParagraphRight[] = "align.paragraphRight";
inline constexpr char AlignParagraphCenter[] = "align.paragraphCenter";
inline constexpr char AlignParagraphLeft[] = "align.paragraphLeft";
inline constexpr char AlignParagraphJustify[] = "align.paragraphJustify";
inline constexpr char AlignNbsp[] = "align.nbsp";
// Tool bar "Standard" and menu "Vložit".
inline constexpr char StandardLink[] = "standard.link";
inline constexpr char StandardImage[] = "standard.image";
inline constexpr char StandardMail[] = "standard.mail";
inline constexpr char StandardLine[] = "standard.line";
inline constexpr char StandardComment[] = "standard.comment";
inline constexpr char StandardTextFile[] = "standard.textFile";
inline constexpr char StandardColourCode[] = "standard.colourCode";
inline constexpr char StandardEyedropper[] = "standard.eyedropper";
inline constexpr char StandardImageMap[] = "standard.imageMap";
inline constexpr char StandardQuickList[] = "standard.quickList";
// Tool bar "Seznamy".
inline constexpr char ListsTableTags[] = "lists.tableTags";
inline constexpr char ListsTableOpen[] = "lists.tableOpen";
inline constexpr char ListsTableClose[] = "lists.tableClose";
inline constexpr char ListsRowOpen[] = "lists.rowOpen";
inline constexpr char ListsCellOpen[] = "lists.cellOpen";
inline constexpr char ListsHeaderCellOpen[] = "lists.headerCellOpen";
inline constexpr char ListsRowClose[] = "lists.rowClose";
inline constexpr char ListsCellClose[] = "lists.cellClose";
inline constexpr char ListsHeaderCellClose[] = "lists.headerCellClose";
inline constexpr char ListsTableDialog[] = "lists.tableDialog";
inline constexpr char ListsTableStyle[] = "lists.tableStyle";
inline constexpr char ListsCellDialog[] = "lists.cellDialog";
inline constexpr char ListsBullets[] = "lists.bullets";
inline constexpr char ListsListDialog[] = "lists.listDialog";
// Tool bar "Formuláře".
inline constexpr char FormsButtons[] = "forms.buttons";
inline constexpr char FormsTextArea[] = "forms.textArea";
inline constexpr char FormsTextLine[] = "forms.textLine";
inline constexpr char FormsPassword[] = "forms.password";
inline constexpr char FormsFile[] = "forms.file";
inline constexpr char FormsListbox[] = "forms.listbox";
inline constexpr char FormsCombo[] = "forms.combo";
// Tool bar "Rámce".
inline constexpr char FramesTop[] = "frames.top";
inline constexpr char FramesTopBottom[] = "frames.topBottom";
inline constexpr char FramesLeft[] = "frames.left";
inline constexpr char FramesRows[] = "frames.rows";
inline constexpr char FramesColumns[] = "frames.columns";
inline constexpr char FramesTopLeft[] = "frames.topLeft";
inline constexpr char FramesVerticalDialog[] = "frames.verticalDialog";
inline constexpr char FramesHorizontalDialog[] = "frames.horizontalDialog";
inline constexpr char FramesInline[] = "frames.inline";
// Tool bar "Skript/css".
inline constexpr char ScriptHoverStyle[] = "script.hoverStyle";
inline constexpr char ScriptUnderlineStyle[] = "script.underlineStyle";
inline constexpr char ScriptLinkStyleDialog[] = "script.linkStyleDialog";
inline constexpr char ScriptScrollbarDialog[] = "script.scrollbarDialog";
inline constexpr char ScriptDate[] = "script.date";
inline constexpr char ScriptVbDate[] = "script.vbDate";
inline constexpr char ScriptTextChange[] = "script.textChange";
inline constexpr char ScriptImageChange[] = "script.imageChange";
inline constexpr char ScriptCssLink[] = "script.cssLink";
inline constexpr char ScriptCssClasses[] = "script.cssClasses";
} // namespace TagCommandId

// The message of a drop-down button whose own face does nothing but point to its menu.
inline constexpr char kChooseFromMenuMessage[] = "Zvolte jednu z možností v rozbalovacím menu";

// A command of the tag toolbars and tag menus: its identifier and what it does.
struct TagCommand
{
    QString id;
    TagAction action;
};

// Every tag command, each once.
const QList<TagCommand>& tagCommands();

// The command with the given identifier, or nullptr.
const TagCommand* findTagCommand(QStringView id);

} // namespace Tagomat
