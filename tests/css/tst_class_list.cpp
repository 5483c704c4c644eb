// The class reader and the list window's reading of the class list text.

#include "core/css/class_list.h"

#include <QTest>

using namespace Tagomat;

class TestClassList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("styleSheet");
        QTest::addColumn<QStringList>("selectors");
        // Every rule of a block, the first too; nothing between blocks or after them.
        QTest::newRow("one block")
            << "<style>\r\n.a {color: red}\r\n.b {color: blue}\r\n.c {}\r\n</style>" << false
            << QStringList{".a", ".b", ".c"};
        // A selector pressed against its brace is still cut at the brace.
        QTest::newRow("no blank before the brace")
            << "<style>.navbar{margin:0}</style>" << false << QStringList{".navbar"};
        // Rules inside the HTML comment markers of a style block are read, but a CSS comment is
        // not. A selector split over lines is joined without the break, so h1,\r\nh2 gives h1,h2.
        // Braces in scripts and in body text are never rules.
        QTest::newRow("several blocks, comments, a script")
            << "<HTML><HEAD><STYLE type=\"text/css\">\r\n<!--\r\n/* .hidden { } */\r\n"
               "body {margin: 0}\r\n  .menu ul {color: red}\r\n-->\r\n</STYLE>\r\n"
               "<script>function f() { if (x) { y(); } }</script>\r\n"
               "<style media=\"print\">h1,\r\nh2 {color: black}</style></HEAD>"
               "<BODY><p>{not a rule}</p></BODY></HTML>"
            << false << QStringList{"body", ".menu ul", "h1,h2"};
        QTest::newRow("text outside style elements")
            << "<p>a {b}</p><div class=x>.y {z}</div>" << false << QStringList{};
        // A CSS comment that never closes hides everything after it, even the end of the style
        // element.
        QTest::newRow("unclosed comment hides the rest")
            << "<style>.a {} /* .b {}</style>" << false << QStringList{".a"};
        // A style sheet is read whole, without style elements. @import has no block and gives
        // nothing, and a brace inside a quoted string opens no rule.
        QTest::newRow("style sheet document")
            << "/* site */\r\n.a, .b {color: red;}\r\n#id > p:hover {}\r\n"
               "@import url(\"x.css\");\r\n.c {content: \"{\"}\n.d{}"
            << true << QStringList{".a, .b", "#id > p:hover", ".c", ".d"};
        // At-rules give no selector of their own: rules nested in @media are read, and the blocks
        // of @font-face and @keyframes give nothing.
        QTest::newRow("at-rules")
            << "@media print {\r\n  .p {display:none}\r\n  .q {}\r\n}\r\n"
               "@font-face {font-family: x}\r\n@keyframes k {from {} to {}}\r\n.r {}"
            << true << QStringList{".p", ".q", ".r"};
        // With styleSheet false, text outside a style element is ignored, even when it is all CSS.
        QTest::newRow("style sheet read as a page") << ".a {}" << false << QStringList{};
        QTest::newRow("nothing") << "<html></html>" << false << QStringList{};
    }
    void selectors()
    {
        QFETCH(QString, text);
        QFETCH(bool, styleSheet);
        QFETCH(QStringList, selectors);
        QCOMPARE(readSelectors(text, styleSheet), selectors);
        // Read again, the same list: nothing is kept from one reading to the next.
        QCOMPARE(readSelectors(text, styleSheet), selectors);
    }

    // The marked text carries the selectors to the list window unchanged.
    void markedText()
    {
        const QStringList selectors{".a", "TD.x", "h1, h2"};
        const QString text = classListText(selectors);
        // Each selector is wrapped in an opening and a closing marker character, with nothing
        // between entries.
        QCOMPARE(text, QString::fromUtf8("¤.aß¤TD.xß¤h1, h2ß"));
        QCOMPARE(classListEntries(text), selectors);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        // Line breaks inside an entry are removed, which joins .a and .b.
        QTest::newRow("line breaks")
            << QString::fromUtf8("¤.a\r\n.bß¤.cß") << QStringList{".a.b", ".c"};
        // CSS comments are cut out of entries, even when a comment holds a closing marker.
        QTest::newRow("comment") << QString::fromUtf8("¤.a /* x */ß¤/* yß */.bß")
                                 << QStringList{".a ", ".b"};
        // A comment opened between entries does not hide the next entry.
        QTest::newRow("unclosed comment")
            << QString::fromUtf8("¤.aß/* ¤.bß") << QStringList{".a", ".b"};
        // An empty entry is kept as an empty string, and spaces are not trimmed.
        QTest::newRow("empty piece") << QString::fromUtf8("¤ß¤ xß") << QStringList{"", " x"};
        // An entry without its closing marker is dropped.
        QTest::newRow("no end marker") << QString::fromUtf8("¤.aß¤.b") << QStringList{".a"};
    }
    void entries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(classListEntries(text), entries);
    }

    void fragments()
    {
        // Each fragment holds an opening text, a closing text and a number: 7 for the span, and 0
        // for the link, which has no closing text.
        QCOMPARE(buildClassSpan(QStringLiteral(".b")),
                 (WrapFragment{"<SPAN class=\".b\">", "</SPAN>", 7}));
        QCOMPARE(buildStyleSheetLink(QStringLiteral("/web/css/main.css")),
                 (WrapFragment{"<LINK rel=\"StyleSheet\" href=\"/web/css/main.css\" "
                               "type=\"text/css\">",
                               "", 0}));
    }
};

QTEST_APPLESS_MAIN(TestClassList)
#include "tst_class_list.moc"
