// How much of a hand-written source survives a change in the visual editor.
//
// Each sample page is loaded into a real visual editing control, changed by a
// random edit of the kind the editor's commands make, and taken back into the
// source twice: with the changes carried into the source (mergeVisualChanges) and
// as the whole serialised page (the baseline). The run reports how often the merged
// source gives the edited page, the share of the source kept outside the changed
// span for both ways, and the times for a large page.
//
// Usage: bench_visual_merge [rounds per edit kind] [seed]

#include "core/documents/text_codec.h"
#include "core/html/html_merge.h"
#include "platform/visual_editor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Tagomat;

namespace {

// Sample pages with unquoted attributes, implied end tags, markup-like text inside STYLE and
// SCRIPT, comments, entities, a PHP block and nested tables. They are written with LF line ends
// and turned into CRLF before use.
const char* const Pages[] = {
    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN"><HTML>
<HEAD><TITLE>Moje stránka</TITLE>
<META http-equiv="Content-Type"content="text/html; charset=windows-1250">
<STYLE>P { color: red } /* <b> */</STYLE>
<SCRIPT language=JavaScript>if (a<b && c>d) document.write("<p>x</p>");</SCRIPT>
</HEAD>
<BODY BGCOLOR=#FFFFFF TEXT=black>
<!-- hlavička -->
<H1 ALIGN=center>Vítejte na&nbsp;mé stránce</H1>
<P>První odstavec s <A HREF="odkaz.htm">odkazem</A> a &copy; 2003
<P>Druhý odstavec bez konce
<UL>
<LI>jedna
<LI>dvě <B>tučně</B>
<LI>tři
</UL>
<TABLE BORDER=1 CELLPADDING=2 WIDTH=100%>
<TR><TD>a<TD>b<TD>c
<TR><TD COLSPAN=2>d<TD>e
</TABLE>
<P ALIGN=right><FONT SIZE=2 COLOR=gray>patička &amp; konec</FONT></P>
</BODY>
</HTML>
)",
    R"(<html><head><title>Simple</title></head><body>
<div id="main"><p>Hello <em>world</em>.</p>
<p>Second paragraph with a<br>line break.</p>
<ol><li>one</li><li>two</li></ol>
<form action="x.php"><input type=text name=q value="hledat"><select name=s><option>a<option selected>b</select></form>
<pre>
  preformatted   text
</pre>
</div>
</body></html>)",
    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN"><html>
<HEAD><TITLE>Nový dokument</TITLE>
<META http-equiv="Content-Type"content="text/html; charset=windows-1250">
<META name="GENERATOR" content="Tagomat">
</HEAD>
<BODY>
<?php echo "<b>ahoj</b>"; ?>
<CENTER><IMG SRC="logo.gif" WIDTH=100 HEIGHT=50 ALT="Logo"></CENTER>
<TABLE><TR><TD>
<TABLE BORDER=0><TR><TD>vnořená<TD>tabulka</TABLE>
<TD>vnější</TABLE>
<DL><DT>pojem<DD>výklad<DT>druhý<DD>výklad 2</DL>
<P>Text s entitami: &lt;tag&gt; &quot;uvozovky&quot; &#150; pomlčka &eacute;
</BODY></HTML>

)"};

// Edits as scripts taking a random number r in [0, 1).
const char* const TextNodes =
    "var w=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT);var a=[];"
    "while(w.nextNode()){if(w.currentNode.data.trim())a.push(w.currentNode);}";
// Each fragment runs after TextNodes, so a holds the body's non-blank text nodes in document order
// and r picks the node and offset. The delete edit takes i below a.length-1, so a[i+1] exists when
// there are two or more nodes. The table edit does nothing on a page without td, so on the second
// page it never changes anything. Its command index comes from floor(r*997)%6: r=0.5 gives 498,
// and 498%6=0 picks the first id. In the three-step edit, nodes are collected again before each
// step because the previous command changed the tree; r=0.5 gives q=0.965 for i=0 and 0.62 for
// i=1.
const char* const Edits[] = {
    // typing
    "var t=a[Math.floor(r*a.length)];var g=document.createRange();"
    "g.setStart(t,Math.floor(r*t.length));g.collapse(true);var s=getSelection();"
    "s.removeAllRanges();s.addRange(g);document.execCommand('insertText',false,'NOVÝ');",
    // bold
    "var t=a[Math.floor(r*a.length)];var g=document.createRange();g.selectNodeContents(t);"
    "var s=getSelection();s.removeAllRanges();s.addRange(g);document.execCommand('bold');",
    // an element removed
    "var e=document.body.querySelectorAll('*');e[Math.floor(r*e.length)].remove();",
    // an attribute set
    "var e=document.body.querySelectorAll('*');e[Math.floor(r*e.length)].setAttribute('class',"
    "'nova');",
    // a new paragraph
    "var t=a[Math.floor(r*a.length)];var g=document.createRange();"
    "g.setStart(t,Math.floor(r*t.length));g.collapse(true);var s=getSelection();"
    "s.removeAllRanges();s.addRange(g);document.execCommand('insertParagraph');",
    // a selection over two texts deleted
    "var i=Math.floor(r*(a.length-1));var g=document.createRange();"
    "g.setStart(a[i],Math.floor(a[i].length/2));g.setEnd(a[i+1],Math.floor(a[i+1].length/2));"
    "var s=getSelection();s.removeAllRanges();s.addRange(g);document.execCommand('delete');",
    // a table command of the control, caret in a random cell
    "var c=document.querySelectorAll('td');if(c.length){var d=c[Math.floor(r*c.length)];"
    "var g=document.createRange();g.selectNodeContents(d.firstChild||d);g.collapse(true);"
    "var s=getSelection();s.removeAllRanges();s.addRange(g);"
    "tagomat.exec([5021,5020,5007,5006,5029,5047][Math.floor(r*997)%6]);}",
    // three edits in a row: typing, italic, a list
    "for(var i=0;i<3;i++){var w=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT);"
    "a=[];while(w.nextNode()){if(w.currentNode.data.trim())a.push(w.currentNode);}"
    "if(!a.length)break;var q=(r*(i+3)*7.31)%1;var t=a[Math.floor(q*a.length)];"
    "var g=document.createRange();g.setStart(t,Math.floor(q*t.length));g.collapse(true);"
    "var s=getSelection();s.removeAllRanges();s.addRange(g);"
    "if(i==0)document.execCommand('insertText',false,'X');else if(i==1){g.selectNodeContents(t);"
    "s.removeAllRanges();s.addRange(g);document.execCommand('italic');}"
    "else document.execCommand('insertUnorderedList');}",
};

// An edit as a script run with its random number.
QString editScript(const char* edit, double r)
{
    // The fragments run inside a function taking r, so the var names of TextNodes and the edit
    // stay local to one call; QString::number writes r with six significant digits, so 0.123456789
    // arrives as 0.123457.
    return QStringLiteral("(function(r){") + QString::fromLatin1(TextNodes) +
           QString::fromUtf8(edit) + QStringLiteral("})(") + QString::number(r) +
           QStringLiteral(")");
}

// The share of the source outside the one span where it differs from a result.
double keptShare(const QString& source, const QString& result)
{
    // Length of the common prefix of both strings.
    qsizetype prefix = 0;
    while (prefix < source.size() && prefix < result.size() && source[prefix] == result[prefix])
        ++prefix;
    // The suffix is bounded by what is left after the prefix, so the two never overlap. With
    // source "abcde" and result "abXde", prefix 2 and suffix 2 give 4/5 = 0.8.
    qsizetype suffix = 0;
    while (suffix < source.size() - prefix && suffix < result.size() - prefix &&
           source[source.size() - 1 - suffix] == result[result.size() - 1 - suffix])
        ++suffix;
    // An empty source counts as fully kept, which avoids dividing by zero. A result that only
    // appends text to the source also scores 1.0.
    return source.isEmpty() ? 1.0 : double(prefix + suffix) / double(source.size());
}

// Writes the text as Windows-1250 bytes, opens the file in the control with that encoding and
// waits up to 60 s for loadFinished. It returns false when the file cannot be written or the load
// does not finish in time.
bool load(VisualEditor& editor, const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(toWindows1250(text));
    f.close();
    QSignalSpy loaded(&editor, &VisualEditor::loadFinished);
    editor.loadFile(path, TextEncoding::Windows1250);
    return loaded.wait(60000);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // A non-numeric or zero argument still gives one round; the default is 10.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    // A fixed seed, 1 by default, gives the same sequence of r values on every run.
    QRandomGenerator random(argc > 2 ? quint32(atoi(argv[2])) : 1u);
    QTemporaryDir dir;
    VisualEditor editor;
    editor.setBrowseMode(false);
    editor.resize(800, 600);
    editor.show();

    // changed counts rounds where the edit altered the page. merged counts merges whose parse
    // matches the edited page. notWritable counts edited pages that do not come back unchanged
    // through the parser. fallbacksOnWritable counts failed merges among pages that do round-trip.
    int changed = 0, merged = 0, notWritable = 0, fallbacksOnWritable = 0;
    double keptMerged = 0, keptPlain = 0;
    for (int p = 0; p < int(std::size(Pages)); ++p) {
        QString source = QString::fromUtf8(Pages[p]);
        // The same CRLF conversion is applied to the baseline below, so keptShare compares both
        // ways on equal terms.
        source.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const QString path = dir.filePath(QStringLiteral("page%1.htm").arg(p));
        for (int e = 0; e < int(std::size(Edits)); ++e) {
            const char* edit = Edits[e];
            for (int round = 0; round < rounds; ++round) {
                // A failed load skips the round without drawing a random number, so every later r
                // value shifts by one.
                if (!load(editor, path, source))
                    continue;
                editor.evaluate(editScript(edit, random.generateDouble()));
                // The control's serialisation right after loading is compared with the one after
                // the script. An equal pair means the edit changed nothing, for example the table
                // edit on a page with no cells.
                const QString loaded = editor.loadedHtml();
                const QString edited = editor.documentHtml();
                if (loaded == edited)
                    continue;
                ++changed;
                // The edited serialisation is fed through the control's parser again; a difference
                // means the page cannot be written as HTML that parses back to itself.
                const QString reparsed = editor.parsedHtml(edited);
                if (reparsed != edited)
                    ++notWritable;
                const std::optional<QString> result =
                    mergeVisualChanges(source, loaded, edited, false);
                QString plain = edited;
                plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
                // A merge counts only when it is present and parses to the same page as the edited
                // serialisation; any other outcome is a fallback.
                if (!result || editor.parsedHtml(*result) != reparsed) {
                    if (reparsed == edited)
                        ++fallbacksOnWritable;
                    continue;
                }
                ++merged;
                // Both shares are added only for merged rounds, so the two averages cover the same
                // rounds.
                keptMerged += keptShare(source, *result);
                keptPlain += keptShare(source, plain);
            }
        }
    }
    out << "changed pages " << changed << ", merged and verified " << merged
        << ", edits HTML cannot write " << notWritable << ", fallbacks on writable edits "
        << fallbacksOnWritable << "\n";
    // With no merged rounds the divisor becomes 1, so both averages print 0.
    out << "source kept outside the changed span: merged " << keptMerged / std::max(merged, 1)
        << ", whole page (baseline) " << keptPlain / std::max(merged, 1) << "\n";

    // 6000 blocks, each a paragraph and a one-row table, give a page of roughly 700 thousand
    // characters; the run prints the exact size.
    QString big = QStringLiteral("<HTML><HEAD><TITLE>Velká</TITLE></HEAD><BODY>\r\n");
    for (int i = 0; i < 6000; ++i)
        big +=
            QStringLiteral("<P ALIGN=left>Odstavec %1 s <B>tučným</B> textem &amp; entitou<BR>\r\n"
                           "<TABLE BORDER=1><TR><TD>a%1<TD>b%1</TABLE>\r\n")
                .arg(i);
    big += QStringLiteral("</BODY></HTML>\r\n");
    QElapsedTimer timer;
    timer.start();
    if (!load(editor, dir.filePath(QStringLiteral("big.htm")), big))
        return 1;
    // restart returns the elapsed time and starts again, so each figure covers only its own step.
    // The serialise time also includes running the script.
    const qint64 loadMs = timer.restart();
    // The typing edit with r fixed at 0.5 always types into the middle text node at its middle
    // offset, so times are comparable between runs.
    editor.evaluate(editScript(Edits[0], 0.5));
    const QString edited = editor.documentHtml();
    const qint64 serialiseMs = timer.restart();
    const std::optional<QString> result =
        mergeVisualChanges(big, editor.loadedHtml(), edited, false);
    const qint64 mergeMs = timer.restart();
    // Verification parses both the merged result and the edited page, so both parses fall within
    // verifyMs.
    const bool verified = result && editor.parsedHtml(*result) == editor.parsedHtml(edited);
    const qint64 verifyMs = timer.elapsed();
    out << "large page of " << big.size() << " characters: load " << loadMs << " ms, serialise "
        << serialiseMs << " ms, merge " << mergeMs << " ms, verify " << verifyMs << " ms, "
        << (verified ? "verified" : "fell back") << "\n";
    return 0;
}
