#include "tag_fragment_cases.h"

#include "core/tags/tag_commands.h"

#include <QStringList>

using namespace Tagomat;

namespace {

QString lines(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n"));
}

// The head both head commands start with.
const QString kHead = QStringLiteral("<HTML>\r\n"
                                     "<HEAD>\r\n"
                                     "<META http-equiv=\"Content-Type\"content=\"text/html; "
                                     "charset=ISO-8859-2\">\r\n"
                                     "<META name=\"Generator\"content=\"Tagomat\">\r\n"
                                     "<TITLE></TITLE>\r\n"
                                     "<STYLE></STYLE>\r\n"
                                     "</HEAD>\r\n");
const QString kNoFramesHead = QStringLiteral("<NOFRAMES>\r\n"
                                             "<BODY text=#000000 bgcolor=#FFFFFF>\r\n"
                                             "<B>Stránky používají rámce - Váš browser je "
                                             "nepodporuje.</B>\r\n"
                                             "</BODY>\r\n"
                                             "</NOFRAMES>\r\n");
const QString kNoFrames = QStringLiteral("\r\n<NOFRAMES>\r\n<BODY>\r\n<p>Tyto stránky používají "
                                         "rámce,které Váš browser nepodporuje.</p>\r\n</BODY>"
                                         "\r\n</NOFRAMES>\r\n</FRAMESET>");
const QString kFrameTop =
    QStringLiteral("<frame name=\"horni\" scrolling=\"no\" noresize target=\"hlavni\">");
const QString kFrameList = QStringLiteral("<frame name=\"seznam\" noresize target=\"hlavni\">");

const QString kDateScript = lines({
    R"(<SCRIPT language="JavaScript">)",
    R"(<!--)",
    R"(function addDate() {)",
    R"(monthNames = new Array("Ledna","Února","Března","Dubna","Května","Června",)"
    R"("Července","Srpna","Září","Října","Listopadu","Prosince");)",
    R"(myDate  = new Date();)",
    R"(var year = myDate.getYear();)",
    R"(if (year < 1000) year += 1900;)",
    R"(document.write(" "+ myDate.getDate() +"."+ monthNames[myDate.getMonth()] +" "+year);)",
    R"(})",
    R"(//-->)",
    R"(</SCRIPT>)",
    R"(<SCRIPT language="JavaScript">)",
    R"(<!--)",
    R"(addDate();)",
    R"(//-->)",
    R"(</SCRIPT>)",
});

FragmentCase same(const char* id, const QString& result)
{
    return {QString::fromLatin1(id), result, result};
}

} // namespace

QList<FragmentCase> fragmentCases()
{
    namespace Id = TagCommandId;
    const auto c = [](const char* id, const QString& empty, const QString& selected) {
        return FragmentCase{QString::fromLatin1(id), empty, selected};
    };
    return {
        // The selection ends up after the empty eighth line, before the line break that
        // precedes </HTML>; the caret before </HTML>.
        c(Id::PageHead, kHead + "\r\n\r\n‸</HTML>", kHead + "\r\nXY\r\n‸</HTML>"),
        c(Id::PageHeadFrames, kHead + kNoFramesHead + "\r\n\r\n‸</HTML>",
          kHead + kNoFramesHead + "\r\nXY\r\n‸</HTML>"),
        c(Id::FontBold, "<B>‸</B>", "<B>XY‸</B>"),
        c(Id::FontItalic, "<I>‸</I>", "<I>XY‸</I>"),
        c(Id::FontUnderline, "<U>‸</U>", "<U>XY‸</U>"),
        c(Id::FontPre, "<PRE>‸</PRE>", "<PRE>XY‸</PRE>"),
        c(Id::FontStrong, "<STRONG>‸</STRONG>", "<STRONG>XY‸</STRONG>"),
        c(Id::FontTypewriter, "<TT>‸</TT>", "<TT>XY‸</TT>"),
        c(Id::FontSmall, "<SMALL>‸</SMALL>", "<SMALL>XY‸</SMALL>"),
        c(Id::FontBig, "<BIG>‸</BIG>", "<BIG>XY‸</BIG>"),
        c(Id::FontMarquee, "<MARQUEE>‸</MARQUEE>", "<MARQUEE>XY‸</MARQUEE>"),
        c(Id::FontH1, "<H1>‸</H1>", "<H1>XY‸</H1>"),
        c(Id::FontH2, "<H2>‸</H2>", "<H2>XY‸</H2>"),
        c(Id::FontH3, "<H3>‸</H3>", "<H3>XY‸</H3>"),
        c(Id::FontH4, "<H4>‸</H4>", "<H4>XY‸</H4>"),
        c(Id::FontH5, "<H5>‸</H5>", "<H5>XY‸</H5>"),
        c(Id::FontH6, "<H6>‸</H6>", "<H6>XY‸</H6>"),
        c(Id::AlignCenter, "<CENTER>‸</CENTER>", "<CENTER>XY‸</CENTER>"),
        c(Id::AlignRight, R"(<DIV align="right">‸</DIV>)", R"(<DIV align="right">XY‸</DIV>)"),
        c(Id::AlignLeft, R"(<DIV align="left">‸</DIV>)", R"(<DIV align="left">XY‸</DIV>)"),
        same(Id::AlignBreak, "<BR>‸"),
        same(Id::AlignBreakRight, R"(<BR clear="right">‸)"),
        same(Id::AlignBreakLeft, R"(<BR clear="left">‸)"),
        same(Id::AlignBreakAll, R"(<BR clear="all">‸)"),
        c(Id::AlignParagraph, "<P>‸</P>", "<P>XY‸</P>"),
        c(Id::AlignParagraphRight, R"(<P align="right">‸</P>)", R"(<P align="right">XY‸</P>)"),
        c(Id::AlignParagraphCenter, R"(<P align="center">‸</P>)", R"(<P align="center">XY‸</P>)"),
        c(Id::AlignParagraphLeft, R"(<P align="left">‸</P>)", R"(<P align="left">XY‸</P>)"),
        c(Id::AlignParagraphJustify, R"(<P align="justify">‸</P>)",
          R"(<P align="justify">XY‸</P>)"),
        same(Id::AlignNbsp, "&nbsp;‸"),
        c(Id::StandardComment, "<!--‸-->", "<!--XY‸-->"),
        // Single table tags put the caret before the tag they insert.
        same(Id::ListsTableOpen, "‸<TABLE>"),
        same(Id::ListsTableClose, "‸</TABLE>"),
        same(Id::ListsRowOpen, "‸<TR>"),
        same(Id::ListsCellOpen, "‸<TD>"),
        same(Id::ListsHeaderCellOpen, "‸<TH>"),
        same(Id::ListsRowClose, "‸</TR>"),
        same(Id::ListsCellClose, "‸</TD>"),
        same(Id::ListsHeaderCellClose, "‸</TH>"),
        c(Id::ListsBullets, "<UL>\r\n<LI></LI>\r\n<LI></LI>\r\n<LI></LI>\r\n‸</UL>",
          "<UL>\r\n<LI></LI>\r\n<LI></LI>\r\n<LI></LI>\r\nXY‸</UL>"),
        // The input lines leave the caret between the last two quotes.
        same(Id::FormsTextLine, R"(<input type="Text" name="‸">)"),
        same(Id::FormsPassword, R"(<INPUT type="password" value="‸">)"),
        same(Id::FormsFile, R"(<INPUT type="file" value="‸">)"),
        c(Id::FormsListbox, "<SELECT name=\"\">\r\n  <OPTION>\r\n  <OPTION>\r\n‸</SELECT>",
          "<SELECT name=\"\">\r\n  <OPTION>\r\n  <OPTION>\r\nXY‸</SELECT>"),
        c(Id::FormsCombo,
          "<SELECT name=\"\" size=\"5\">\r\n  <OPTION>\r\n  <OPTION>\r\n  <OPTION>\r\n"
          "  <OPTION>\r\n  <OPTION>\r\n‸</SELECT>",
          "<SELECT name=\"\" size=\"5\">\r\n  <OPTION>\r\n  <OPTION>\r\n  <OPTION>\r\n"
          "  <OPTION>\r\n  <OPTION>\r\nXY‸</SELECT>"),
        same(Id::FramesTop,
             lines({R"(<FRAMESET rows="60,*">)", kFrameTop, R"(<frame name="hlavni">)"}) +
                 kNoFrames + "‸"),
        same(Id::FramesTopBottom,
             lines({R"(<FRAMESET rows="60,*,60">)", kFrameTop, R"(<frame name="hlavni">)",
                    R"(<frame name="dolni" scrolling="no" noresize target="hlavni">)"}) +
                 kNoFrames + "‸"),
        same(Id::FramesLeft,
             lines({R"(<FRAMESET cols="160,*">)", kFrameList, R"(<frame name="hlavni">)"}) +
                 kNoFrames + "‸"),
        same(Id::FramesRows, lines({R"(<FRAMESET rows="*,*">)", R"(<frame name="horni" noresize>)",
                                    R"(<frame name="dolni" noresize>)"}) +
                                 kNoFrames + "‸"),
        same(Id::FramesColumns,
             lines({R"(<FRAMESET cols="*,*">)", R"(<frame name="leva" noresize>)",
                    R"(<frame name="prava" noresize>)"}) +
                 kNoFrames + "‸"),
        same(Id::FramesTopLeft,
             lines({R"(<FRAMESET rows="64,*">)", kFrameTop, R"(<frameset cols="160,*">)",
                    kFrameList, R"(<frame name="hlavni">)", "</frameset>"}) +
                 kNoFrames + "‸"),
        same(Id::ScriptHoverStyle, "<STYLE>A:hover {color: red; font-weight: bold}</STYLE>‸"),
        same(Id::ScriptUnderlineStyle,
             lines({R"(<STYLE type="text/css">)",
                    "<!--a {text-decoration: none} a:hover {text-decoration:underline;  "
                    "font-weight: bold}-->",
                    "</STYLE>‸"})),
        same(Id::ScriptDate, kDateScript + "‸"),
        // The caret ends at the start of the last line.
        same(Id::ScriptVbDate,
             lines({R"(<SCRIPT language="VBScript">)", R"(Document.write ("Dnes je:"& Date()))",
                    R"(Document.write ("<br/>"))",
                    R"(Document.write ("Stránka spuštěna v:"& Time()))", "‸</SCRIPT>"})),
    };
}
