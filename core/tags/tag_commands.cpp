/*
 * Defines the fixed table of tag commands, which pairs each TagCommandId string with the TagAction
 * it runs, and looks commands up by identifier. Small helpers build the multi-line fragments:
 * joined and ended glue lines with CRLF, and the head, frameset, select and script builders choose
 * the fragment and its caretBack. tagCommands builds the list once in a function-local static.
 * findTagCommand builds an identifier-to-position hash over that same list on its first call and
 * hands out pointers into it; these stay valid because the list is never changed after it is
 * built.
 */
#include "core/tags/tag_commands.h"

#include <QHash>
#include <QStringList>

namespace Tagomat {

namespace {

// Every fragment uses CRLF breaks, so caretAfterInsertion's walk back to a line start stops at the
// \n or \r of any of them.
constexpr QLatin1String kCrLf("\r\n");

// Lines with a line break between them and none after the last.
QString joined(const QStringList& lines)
{
    // For {"a","b"} this gives "a\r\nb", and an empty list gives an empty string.
    return lines.join(kCrLf);
}

// Lines each ended by a line break.
QString ended(const QStringList& lines)
{
    // For {"a","b"} this gives "a\r\nb\r\n". A trailing empty line adds one more CRLF, which is
    // how the head builders leave a blank line before the selection.
    QString text;
    for (const QString& line : lines)
        text += line + kCrLf;
    return text;
}

// The first seven lines of both document heads.
QStringList headLines()
{
    // Returns a fresh list on each call, so a caller may append to it with << without changing the
    // other head.
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral(
            "<META http-equiv=\"Content-Type\"content=\"text/html; charset=ISO-8859-2\">"),
        QStringLiteral("<META name=\"Generator\"content=\"Tagomat\">"),
        QStringLiteral("<TITLE></TITLE>"),
        QStringLiteral("<STYLE></STYLE>"),
        QStringLiteral("</HEAD>"),
    };
}

// After the head comes the selection, then the closing tag on a line of its own.
constexpr char kHeadAfter[] = "\r\n</HTML>";
// Seven is the length of "</HTML>". Counted back from the end of kHeadAfter, the caret lands at
// the start of that closing line, just after the selection and its line break.
constexpr int kHeadMinus = 7;

TagAction standardHead()
{
    // The empty line appended here ends as a bare CRLF, so the wrapped result reads: head, blank
    // line, selection, CRLF, "</HTML>".
    return TagAction::wrap(ended(headLines() << QString()), QString::fromLatin1(kHeadAfter),
                           kHeadMinus);
}

TagAction framesHead()
{
    const QStringList lines = headLines() << QStringLiteral("<NOFRAMES>")
                                          << QStringLiteral("<BODY text=#000000 bgcolor=#FFFFFF>")
                                          << QStringLiteral("<B>Stránky používají rámce - Váš "
                                                            "browser je nepodporuje.</B>")
                                          << QStringLiteral("</BODY>")
                                          << QStringLiteral("</NOFRAMES>") << QString();
    // Makes the same wrap as standardHead, with the NOFRAMES block and a blank line added after
    // the head lines.
    return TagAction::wrap(ended(lines), QString::fromLatin1(kHeadAfter), kHeadMinus);
}

// A frameset: its own lines, then what browsers without frames show.
TagAction frameset(const QStringList& ownLines)
{
    const QStringList common = {
        QStringLiteral("<NOFRAMES>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<p>Tyto stránky používají rámce,které Váš browser nepodporuje.</p>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</NOFRAMES>"),
        QStringLiteral("</FRAMESET>"),
    };
    // The lines are joined with no trailing break and caretBack is 0, so the caret sits right
    // after the final "</FRAMESET>". The selection is replaced, not wrapped.
    return TagAction::insert(joined(ownLines + common), 0);
}

// Frame lines shared by more than one layout. They convert to QString when placed in a
// QStringList.
constexpr char kFrameTop[] = "<frame name=\"horni\" scrolling=\"no\" noresize target=\"hlavni\">";
constexpr char kFrameMain[] = "<frame name=\"hlavni\">";
constexpr char kFrameList[] = "<frame name=\"seznam\" noresize target=\"hlavni\">";

TagAction selectBlock(const QString& selectTag, int options)
{
    QStringList lines{selectTag};
    // Adds options lines of "  <OPTION>" after the opening tag; for example, options 2 gives three
    // lines, each ended by CRLF, followed by the selection.
    for (int i = 0; i < options; ++i)
        lines << QStringLiteral("  <OPTION>");
    // Nine is the length of "</SELECT>", so the caret ends just before it, right after the
    // selection.
    return TagAction::wrap(ended(lines), QStringLiteral("</SELECT>"), 9);
}

TagAction dateScript()
{
    // caretBack 0 leaves the caret after the closing "</SCRIPT>" of the second block.
    return TagAction::insert(
        joined({
            QStringLiteral("<SCRIPT language=\"JavaScript\">"),
            QStringLiteral("<!--"),
            QStringLiteral("function addDate() {"),
            QStringLiteral(
                "monthNames = new "
                "Array(\"Ledna\",\"Února\",\"Března\",\"Dubna\",\"Května\",\"Června\","
                "\"Července\",\"Srpna\",\"Září\",\"Října\",\"Listopadu\",\"Prosince\");"),
            QStringLiteral("myDate  = new Date();"),
            QStringLiteral("var year = myDate.getYear();"),
            QStringLiteral("if (year < 1000) year += 1900;"),
            QStringLiteral("document.write(\" \"+ myDate.getDate() +\".\"+ "
                           "monthNames[myDate.getMonth()] +\" \"+year);"),
            QStringLiteral("}"),
            QStringLiteral("//-->"),
            QStringLiteral("</SCRIPT>"),
            QStringLiteral("<SCRIPT language=\"JavaScript\">"),
            QStringLiteral("<!--"),
            QStringLiteral("addDate();"),
            QStringLiteral("//-->"),
            QStringLiteral("</SCRIPT>"),
        }),
        0);
}

TagAction vbDateScript()
{
    // Nine is the length of the last line, "</SCRIPT>", so the caret goes back to the start of
    // that line, just before the closing tag.
    return TagAction::insert(joined({
                                 QStringLiteral("<SCRIPT language=\"VBScript\">"),
                                 QStringLiteral("Document.write (\"Dnes je:\"& Date())"),
                                 QStringLiteral("Document.write (\"<br/>\")"),
                                 QStringLiteral("Document.write (\"Stránka spuštěna v:\"& Time())"),
                                 QStringLiteral("</SCRIPT>"),
                             }),
                             9);
}

// A single table tag: the caret ends before the tag.
TagAction tableTag(const QString& tag)
{
    // caretBack equals the tag's length, so the caret goes back to where the tag begins, since
    // none of the tags passed here holds a line break. For example, "<TD>" gives 4 and the caret
    // ends before the '<'.
    return TagAction::insert(tag, int(tag.size()));
}

TagAction paragraph(const QString& align)
{
    // Four is the length of "</P>", so the caret lands before the closing tag whatever align
    // holds.
    return TagAction::wrap(QStringLiteral("<P align=\"%1\">").arg(align), QStringLiteral("</P>"),
                           4);
}

TagAction heading(int level)
{
    // Five is the length of each of "</H1>" to "</H6>", so it fits any single-digit level.
    return TagAction::wrap(QStringLiteral("<H%1>").arg(level), QStringLiteral("</H%1>").arg(level),
                           5);
}

QList<TagCommand> buildCommands()
{
    namespace Id = TagCommandId;
    using A = TagAction;
    using W = TagWindow;
    // Turns the UTF-8 identifier arrays and literals into QString; some literals, such as
    // kChooseFromMenuMessage, hold non-ASCII characters.
    const auto s = [](const char* text) { return QString::fromUtf8(text); };

    // The commands are listed in toolbar group order, and findTagCommand indexes this order. In
    // the fixed wraps caretBack matches the closing tag; for example, "</STRONG>" is 9. The input
    // entries use 2, so the caret ends inside the empty quotes of name="" or value="", before the
    // closing quote and '>'.
    return {
        // Page.
        {s(Id::PageBody), A::openWindow(W::PageBody)},
        {s(Id::PageSound), A::openWindow(W::BackgroundSound)},
        {s(Id::PageHead), standardHead()},
        {s(Id::PageHeadFrames), framesHead()},
        {s(Id::PageHeadOptions), A::openWindow(W::HeadParameters)},
        {s(Id::PageRedirect), A::openWindow(W::Redirect)},
        {s(Id::PageTransition), A::openWindow(W::PageTransition, WindowOpening::ModelessUnowned)},
        // Font.
        {s(Id::FontBold), A::wrap(s("<B>"), s("</B>"), 4)},
        {s(Id::FontItalic), A::wrap(s("<I>"), s("</I>"), 4)},
        {s(Id::FontUnderline), A::wrap(s("<U>"), s("</U>"), 4)},
        {s(Id::FontDialog), A::openWindow(W::Font)},
        {s(Id::FontPre), A::wrap(s("<PRE>"), s("</PRE>"), 6)},
        {s(Id::FontStrong), A::wrap(s("<STRONG>"), s("</STRONG>"), 9)},
        {s(Id::FontTypewriter), A::wrap(s("<TT>"), s("</TT>"), 5)},
        {s(Id::FontSmall), A::wrap(s("<SMALL>"), s("</SMALL>"), 8)},
        {s(Id::FontBig), A::wrap(s("<BIG>"), s("</BIG>"), 6)},
        {s(Id::FontMarquee), A::wrap(s("<MARQUEE>"), s("</MARQUEE>"), 10)},
        {s(Id::FontMarqueeDialog), A::openWindow(W::Marquee)},
        {s(Id::FontHeading), A::message(s(kChooseFromMenuMessage))},
        {s(Id::FontH1), heading(1)},
        {s(Id::FontH2), heading(2)},
        {s(Id::FontH3), heading(3)},
        {s(Id::FontH4), heading(4)},
        {s(Id::FontH5), heading(5)},
        {s(Id::FontH6), heading(6)},
        // Alignment.
        {s(Id::AlignCenter), A::wrap(s("<CENTER>"), s("</CENTER>"), 9)},
        {s(Id::AlignRight), A::wrap(s("<DIV align=\"right\">"), s("</DIV>"), 6)},
        {s(Id::AlignLeft), A::wrap(s("<DIV align=\"left\">"), s("</DIV>"), 6)},
        {s(Id::AlignBreak), A::insert(s("<BR>"), 0)},
        {s(Id::AlignBreakRight), A::insert(s("<BR clear=\"right\">"), 0)},
        {s(Id::AlignBreakLeft), A::insert(s("<BR clear=\"left\">"), 0)},
        {s(Id::AlignBreakAll), A::insert(s("<BR clear=\"all\">"), 0)},
        {s(Id::AlignParagraph), A::wrap(s("<P>"), s("</P>"), 4)},
        {s(Id::AlignParagraphRight), paragraph(s("right"))},
        {s(Id::AlignParagraphCenter), paragraph(s("center"))},
        {s(Id::AlignParagraphLeft), paragraph(s("left"))},
        {s(Id::AlignParagraphJustify), paragraph(s("justify"))},
        {s(Id::AlignNbsp), A::insert(s("&nbsp;"), 0)},
        // Standard.
        {s(Id::StandardLink), A::openWindow(W::Link)},
        {s(Id::StandardImage), A::openWindow(W::Image)},
        {s(Id::StandardMail), A::openWindow(W::MailLink)},
        {s(Id::StandardLine), A::openWindow(W::HorizontalLine)},
        {s(Id::StandardComment), A::wrap(s("<!--"), s("-->"), 3)},
        {s(Id::StandardTextFile), A::openWindow(W::TextFromFile)},
        {s(Id::StandardColourCode), A::openWindow(W::ColourCodes)},
        {s(Id::StandardEyedropper), A::openWindow(W::ScreenColour)},
        {s(Id::StandardImageMap), A::openWindow(W::ImageMap)},
        {s(Id::StandardQuickList), A::quickList(s("Jedna"))},
        // Tables and lists.
        {s(Id::ListsTableTags), A::message(s(kChooseFromMenuMessage))},
        {s(Id::ListsTableOpen), tableTag(s("<TABLE>"))},
        {s(Id::ListsTableClose), tableTag(s("</TABLE>"))},
        {s(Id::ListsRowOpen), tableTag(s("<TR>"))},
        {s(Id::ListsCellOpen), tableTag(s("<TD>"))},
        {s(Id::ListsHeaderCellOpen), tableTag(s("<TH>"))},
        {s(Id::ListsRowClose), tableTag(s("</TR>"))},
        {s(Id::ListsCellClose), tableTag(s("</TD>"))},
        {s(Id::ListsHeaderCellClose), tableTag(s("</TH>"))},
        {s(Id::ListsTableDialog), A::openWindow(W::TableBuilder)},
        {s(Id::ListsTableStyle), A::openWindow(W::TableStyle)},
        {s(Id::ListsCellDialog), A::openWindow(W::TableCell)},
        {s(Id::ListsBullets),
         A::wrap(ended({s("<UL>"), s("<LI></LI>"), s("<LI></LI>"), s("<LI></LI>")}), s("</UL>"),
                 5)},
        {s(Id::ListsListDialog), A::openWindow(W::List)},
        // Forms.
        {s(Id::FormsButtons), A::openWindow(W::FormButtons)},
        {s(Id::FormsTextArea), A::openWindow(W::TextArea)},
        {s(Id::FormsTextLine), A::insert(s("<input type=\"Text\" name=\"\">"), 2)},
        {s(Id::FormsPassword), A::insert(s("<INPUT type=\"password\" value=\"\">"), 2)},
        {s(Id::FormsFile), A::insert(s("<INPUT type=\"file\" value=\"\">"), 2)},
        {s(Id::FormsListbox), selectBlock(s("<SELECT name=\"\">"), 2)},
        {s(Id::FormsCombo), selectBlock(s("<SELECT name=\"\" size=\"5\">"), 5)},
        // Frames.
        {s(Id::FramesTop), frameset({s("<FRAMESET rows=\"60,*\">"), kFrameTop, kFrameMain})},
        {s(Id::FramesTopBottom),
         frameset({s("<FRAMESET rows=\"60,*,60\">"), kFrameTop, kFrameMain,
                   s("<frame name=\"dolni\" scrolling=\"no\" noresize target=\"hlavni\">")})},
        {s(Id::FramesLeft), frameset({s("<FRAMESET cols=\"160,*\">"), kFrameList, kFrameMain})},
        {s(Id::FramesRows),
         frameset({s("<FRAMESET rows=\"*,*\">"), s("<frame name=\"horni\" noresize>"),
                   s("<frame name=\"dolni\" noresize>")})},
        {s(Id::FramesColumns),
         frameset({s("<FRAMESET cols=\"*,*\">"), s("<frame name=\"leva\" noresize>"),
                   s("<frame name=\"prava\" noresize>")})},
        {s(Id::FramesTopLeft),
         frameset({s("<FRAMESET rows=\"64,*\">"), kFrameTop, s("<frameset cols=\"160,*\">"),
                   kFrameList, kFrameMain, s("</frameset>")})},
        {s(Id::FramesVerticalDialog),
         A::openWindow(W::Frameset, WindowOpening::Modal, FramePart::Vertical)},
        {s(Id::FramesHorizontalDialog),
         A::openWindow(W::Frameset, WindowOpening::Modal, FramePart::Horizontal)},
        {s(Id::FramesInline), A::openWindow(W::InlineFrame, WindowOpening::ModelessOwned)},
        // Scripts and styles.
        {s(Id::ScriptHoverStyle),
         A::insert(s("<STYLE>A:hover {color: red; font-weight: bold}</STYLE>"), 0)},
        {s(Id::ScriptUnderlineStyle),
         A::insert(joined({s("<STYLE type=\"text/css\">"),
                           s("<!--a {text-decoration: none} a:hover "
                             "{text-decoration:underline;  font-weight: bold}-->"),
                           s("</STYLE>")}),
                   0)},
        {s(Id::ScriptLinkStyleDialog), A::openWindow(W::LinkStyle)},
        {s(Id::ScriptScrollbarDialog), A::openWindow(W::ScrollBarColours)},
        {s(Id::ScriptDate), dateScript()},
        {s(Id::ScriptVbDate), vbDateScript()},
        {s(Id::ScriptTextChange), A::openWindow(W::RolloverText)},
        {s(Id::ScriptImageChange), A::openWindow(W::RolloverImage)},
        {s(Id::ScriptCssLink), A::openWindow(W::StyleSheetLink)},
        {s(Id::ScriptCssClasses), A::readCssClasses()},
    };
}

} // namespace

const QList<TagCommand>& tagCommands()
{
    // The list is built on the first call only. C++ runs a function-local static's initialiser
    // once even with concurrent callers, and the list is never changed afterwards.
    static const QList<TagCommand> commands = buildCommands();
    return commands;
}

const TagCommand* findTagCommand(QStringView id)
{
    // Maps each identifier to its position in tagCommands. If an identifier appeared twice,
    // QHash::insert would keep the later position.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const QList<TagCommand>& commands = tagCommands();
        for (qsizetype i = 0; i < commands.size(); ++i)
            h.insert(commands[i].id, i);
        return h;
    }();
    // The hash is keyed by QString, so the view is copied into one for the lookup.
    const auto it = index.constFind(id.toString());
    // The pointer refers into the static list, so it stays valid for the life of the program. An
    // unknown identifier gives nullptr.
    return it == index.constEnd() ? nullptr : &tagCommands()[*it];
}

} // namespace Tagomat
