/*
 * Tests the HTML tokenizer, the decoder of text references and the check for whether a page can be
 * edited visually. The describe helper turns each token into a short string: kind letter, tag
 * name, a raw mark, and the source text the token covers. Each tokenizer row is then a plain list
 * compare. Other tests check that tokens cover the text with no gap or overlap, and that
 * decodeHtmlText returns the decoded text together with where each character started in the
 * source. isVisuallyEditable is checked against framesets and against doubled html, head or body
 * tags.
 */
#include "core/html/html_tokenizer.h"

#include <QTest>

using Tagomat::HtmlToken;

namespace {

// Each token as a short text: its kind, the tag name where it has one, and its text.
QStringList describe(const QString& html)
{
    QStringList out;
    for (const HtmlToken& t : Tagomat::tokenizeHtml(html)) {
        // The letters are picked by the kind's value, so their order must follow the order of the
        // HtmlToken kinds: text, start tag, end tag, comment, doctype.
        static const char* const Kinds[] = {"T", "S", "E", "C", "D"};
        QString d = QString::fromLatin1(Kinds[t.kind]);
        // Text, comment and doctype tokens have no name, so they show as just the letter.
        if (!t.name.isEmpty())
            d += QLatin1Char('.') + t.name;
        if (t.rawText)
            d += QLatin1String(".raw");
        // The token's own text is cut from the source by its offsets, so a row also checks exactly
        // where each token begins and ends.
        out << d + QLatin1Char(':') + html.mid(t.begin, t.size());
    }
    return out;
}

} // namespace

class TestHtmlTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutsLikeABrowser_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("tags and text") << "<P ALIGN=center>Ahoj</P>"
                                       << QStringList{"S.p:<P ALIGN=center>", "T:Ahoj", "E.p:</P>"};
        // A quoted value may hold '>' and must not end the tag.
        QTest::newRow("quoted greater-than")
            << "<a title=\"a>b\" href='x>y'>z</a>"
            << QStringList{"S.a:<a title=\"a>b\" href='x>y'>", "T:z", "E.a:</a>"};
        // A '<' that cannot start a tag stays part of the text around it.
        QTest::newRow("less-than in text is text") << "a < b <3 c" << QStringList{"T:a < b <3 c"};
        QTest::newRow("comment holding markup")
            << "x<!-- <b> -- > -->y" << QStringList{"T:x", "C:<!-- <b> -- > -->", "T:y"};
        QTest::newRow("doctype") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"><html>"
                                 << QStringList{
                                        "D:<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">",
                                        "S.html:<html>"};
        // Script content is raw text up to its own end tag, whatever it holds.
        QTest::newRow("script") << "<script>if (a<b) document.write(\"</p><b>\");</script>"
                                << QStringList{"S.script:<script>",
                                               "T.raw:if (a<b) document.write(\"</p><b>\");",
                                               "E.script:</script>"};
        QTest::newRow("title keeps references")
            << "<TITLE>a &amp; <b></TITLE>"
            << QStringList{"S.title:<TITLE>", "T:a &amp; <b>", "E.title:</TITLE>"};
        // A processing instruction ends at the first '>', as in a browser.
        QTest::newRow("php") << "<?php echo $a->b; ?>"
                             << QStringList{"C:<?php echo $a->", "T:b; ?>"};
        // An empty or spaced end tag is no end tag and becomes a comment token.
        QTest::newRow("bogus end tags") << "</>a</ b>" << QStringList{"C:</>", "T:a", "C:</ b>"};
        // A tag left open at the end of the input still becomes a start tag token reaching to the
        // end.
        QTest::newRow("tag cut off at the end")
            << "x<p class=\"a" << QStringList{"T:x", "S.p:<p class=\"a"};
        // The line break the browser drops after <pre> is no text of the page.
        QTest::newRow("pre") << "<PRE>\r\n  x\n</PRE>"
                             << QStringList{"S.pre:<PRE>\r\n", "T:  x\n", "E.pre:</PRE>"};
        // A closing slash does not make an end token: both tags come out as start tags.
        QTest::newRow("self-closing")
            << "<br/><img src=a.gif />" << QStringList{"S.br:<br/>", "S.img:<img src=a.gif />"};
    }
    void cutsLikeABrowser()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, tokens);
        QCOMPARE(describe(html), tokens);
    }

    void tokensCoverTheWholeText()
    {
        const QString html = QStringLiteral("<!DOCTYPE html>\r\n<p>a<!--c--><?x?></p>&amp;<</>");
        // Each token must begin where the one before it ended, and the last must end at the
        // string's size. The text ends on a stray '<' and a bogus "</>" to check that these are
        // covered too.
        qsizetype at = 0;
        for (const HtmlToken& t : Tagomat::tokenizeHtml(html)) {
            QCOMPARE(t.begin, at);
            at = t.end;
        }
        QCOMPARE(at, html.size());
    }

    void decodesText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        // starts holds one source offset per decoded character, plus the end offset. For example,
        // "a&amp;b" gives 0 for 'a', 1 for the '&' from the reference, 6 for 'b' and 7 for the
        // end.
        QTest::addColumn<QList<qsizetype>>("starts");
        QTest::newRow("named") << "a&amp;b"
                               << "a&b" << QList<qsizetype>{0, 1, 6, 7};
        // A CR LF pair becomes one LF starting at the CR. So "a\r\nb\rc" gives b at 3, the lone
        // CR's LF at 4, c at 5 and the end at 6.
        QTest::newRow("line ends") << "a\r\nb\rc"
                                   << "a\nb\nc" << QList<qsizetype>{0, 1, 3, 4, 5, 6};
        // Without its semicolon only a legacy name is a reference.
        QTest::newRow("legacy without semicolon")
            << "&nbspx&hellip" << QString::fromUtf8("\u00a0x&hellip")
            << QList<qsizetype>{0, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        // "notit" is no known name, but "not" is a legacy one, so only "&not" is read as a
        // reference and "it;" stays text.
        QTest::newRow("longest legacy prefix")
            << "&notit;" << QString::fromUtf8("\u00acit;") << QList<qsizetype>{0, 4, 5, 6, 7};
        // The C1 range means windows-1252, as in every browser.
        QTest::newRow("numeric") << "&#150;&#x41;&#0;" << QString::fromUtf8("\u2013A\ufffd")
                                 << QList<qsizetype>{0, 6, 12, 16};
        // An unknown name is left as written, one source character per text character.
        QTest::newRow("unknown stays") << "&bogus;"
                                       << "&bogus;" << QList<qsizetype>{0, 1, 2, 3, 4, 5, 6, 7};
    }
    void decodesText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, starts);
        // A token built by hand over the whole string lets the decoder be tested without the
        // tokenizer.
        HtmlToken token;
        token.begin = 0;
        token.end = html.size();
        const Tagomat::HtmlTextChars chars = Tagomat::decodeHtmlText(html, token);
        QCOMPARE(chars.text, text);
        QCOMPARE(chars.starts, starts);
    }

    void rawTextIsNotDecoded()
    {
        const QString html = QStringLiteral("<style>a&amp;b</style>");
        // Token 1 is the content between <style> and </style>. Its text must come back undecoded.
        const HtmlToken t = Tagomat::tokenizeHtml(html).at(1);
        QVERIFY(t.rawText);
        QCOMPARE(Tagomat::decodeHtmlText(html, t).text, QStringLiteral("a&amp;b"));
    }

    void visualEditing_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("editable");
        QTest::newRow("plain page") << "<html><head></head><body><p>a</p></body></html>" << true;
        // Plain text with no html, head or body tags can still be edited.
        QTest::newRow("no html at all") << "text" << true;
        QTest::newRow("frameset")
            << "<HTML><FRAMESET cols=\"20%,*\"><FRAME src=a.htm></FRAMESET></HTML>" << false;
        QTest::newRow("doubled body") << "<body><p>a</p></body><body>b</body>" << false;
        QTest::newRow("doubled head") << "<head></head><HEAD></HEAD><body></body>" << false;
        QTest::newRow("doubled html") << "<html><body></body></html><html></html>" << false;
        // Tags inside a comment or a script are no tags of the page.
        QTest::newRow("body in comment and script")
            << "<body><!-- <body> --><script>w('<frameset>')</script></body>" << true;
        // Only the exact tag name "head" counts, so a <header> does not make a second head.
        QTest::newRow("header is not head")
            << "<head></head><body><header></header></body>" << true;
    }
    void visualEditing()
    {
        QFETCH(QString, html);
        QFETCH(bool, editable);
        QCOMPARE(Tagomat::isVisuallyEditable(html), editable);
    }
};

QTEST_APPLESS_MAIN(TestHtmlTokenizer)
#include "tst_html_tokenizer.moc"
