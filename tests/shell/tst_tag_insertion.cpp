/*
 * Data-driven Qt tests check how a tag goes into text at a selection: insertTag puts the tag in
 * place of the selection, wrapTag puts one text before the selection and another after it, and
 * applyInsertion runs a TagAction only when it is an insertion or a wrap. Each row is written in
 * the MarkedText notation, which parse turns into text plus selection ends. The result is rendered
 * back with the caret shown as ‸, so the text and the caret position are compared as one string.
 * caretBack moves the caret back from the end of what was inserted.
 */
#include "core/tags/tag_insertion.h"
#include "marked_text.h"

#include <QTest>

using namespace Tagomat;

class TestTagInsertion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertTag_data()
    {
        // The document column marks the selection between ⟦ and ⟧; an empty pair is a bare caret.
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("caretBack");
        QTest::addColumn<QString>("expected");

        QTest::newRow("at the caret, caret after") << "ab⟦⟧cd"
                                                   << "<BR>" << 0 << "ab<BR>‸cd";
        QTest::newRow("replaces the selection") << "ab⟦XY⟧cd"
                                                << "<BR>" << 0 << "ab<BR>‸cd";
        // The tag ends in the two characters "> , so a caretBack of 2 leaves the caret between the
        // two quotes.
        QTest::newRow("between two quotes")
            << "⟦⟧"
            << R"(<INPUT type="password" value="">)" << 2 << R"(<INPUT type="password" value="‸">)";
        // MinusKurz equal to the length of a one-line tag puts the caret at its start.
        QTest::newRow("before the tag") << "ab⟦⟧cd"
                                        << "<TABLE>" << 7 << "ab‸<TABLE>cd";
        // The last inserted line is "</SCRIPT>", which is 9 characters, so a caretBack of 9 lands
        // exactly at that line's start.
        QTest::newRow("last line of several")
            << "⟦⟧"
            << "<SCRIPT>\r\nx\r\n</SCRIPT>" << 9 << "<SCRIPT>\r\nx\r\n‸</SCRIPT>";
        // The caret never goes back across a line break: it stops at the start of the
        // last inserted line.
        QTest::newRow("stops at CR LF") << "⟦⟧"
                                        << "<A>\r\n<B>" << 10 << "<A>\r\n‸<B>";
        QTest::newRow("stops at LF") << "⟦⟧"
                                     << "<A>\n<B>" << 10 << "<A>\n‸<B>";
        QTest::newRow("stops at CR") << "⟦⟧"
                                     << "<A>\r<B>" << 10 << "<A>\r‸<B>";
        // A one-line tag in the middle of a line: the caret stays on that line and
        // stops at its start, as a column below 0 cannot be set.
        QTest::newRow("stops at the line start") << "x\r\nab⟦⟧cd"
                                                 << "<B>" << 9 << "x\r\n‸ab<B>cd";
        // A negative count moves nothing, and the caret stays right after the tag.
        QTest::newRow("negative counts as 0") << "ab⟦⟧cd"
                                              << "<B>" << -3 << "ab<B>‸cd";
        QTest::newRow("into an empty text") << "⟦⟧"
                                            << "&nbsp;" << 0 << "&nbsp;‸";
    }
    void insertTag()
    {
        QFETCH(QString, document);
        QFETCH(QString, tag);
        QFETCH(int, caretBack);
        QFETCH(QString, expected);
        // parse gives both selection ends, which are passed to the function unchanged.
        const MarkedText::Document d = MarkedText::parse(document);
        QCOMPARE(
            MarkedText::render(Tagomat::insertTag(d.text, d.selStart, d.selEnd, tag, caretBack)),
            expected);
    }

    void wrapTag_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretBack");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty selection: side by side") << "ab⟦⟧cd"
                                                       << "<H1>"
                                                       << "</H1>" << 5 << "ab<H1>‸</H1>cd";
        // The caret counts back from the end of the closing text: "</H1>" is 5 characters, so the
        // caret lands after XY and before it.
        QTest::newRow("selection kept between") << "ab⟦XY⟧cd"
                                                << "<H1>"
                                                << "</H1>" << 5 << "ab<H1>XY‸</H1>cd";
        // The caret counts on the last line, which holds the end of a multi-line selection.
        QTest::newRow("multi-line selection") << "⟦x\r\ny⟧"
                                              << "<B>"
                                              << "</B>" << 4 << "<B>x\r\ny‸</B>";
        // The closing text starts with a line break, so the last line is "</HTML>", and a
        // caretBack of 7 reaches its start.
        QTest::newRow("line break in the closing text")
            << "⟦X⟧"
            << "<HTML>\r\n"
            << "\r\n</HTML>" << 7 << "<HTML>\r\nX\r\n‸</HTML>";
    }
    void wrapTag()
    {
        QFETCH(QString, document);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, caretBack);
        QFETCH(QString, expected);
        const MarkedText::Document d = MarkedText::parse(document);
        QCOMPARE(MarkedText::render(
                     Tagomat::wrapTag(d.text, d.selStart, d.selEnd, before, after, caretBack)),
                 expected);
    }

    // A selection made from right to left, or ends outside the text, must not lose text.
    void selectionEndsAreNormalised()
    {
        const QString text = QStringLiteral("abcd");
        // Start 3 and end 1 are swapped into 1..3, so "bc" is wrapped; a caretBack of 0 leaves the
        // caret after ">".
        InsertionResult r =
            Tagomat::wrapTag(text, 3, 1, QStringLiteral("<"), QStringLiteral(">"), 0);
        QCOMPARE(MarkedText::render(r), QStringLiteral("a<bc>‸d"));
        // The end 99 is cut to the text length 4, so "cd" is replaced.
        r = Tagomat::insertTag(text, 2, 99, QStringLiteral("X"), 0);
        QCOMPARE(MarkedText::render(r), QStringLiteral("abX‸"));
        // The start -5 is raised to 0, so only "a" is replaced.
        r = Tagomat::insertTag(text, -5, 1, QStringLiteral("X"), 0);
        QCOMPARE(MarkedText::render(r), QStringLiteral("X‸bcd"));
    }

    void applyInsertionRunsOnlyFragments()
    {
        const QString text = QStringLiteral("abcd");
        // Selection 1..3 ("bc") is replaced by X, and a caretBack of 1 puts the caret before X.
        const auto inserted = applyInsertion(text, 1, 3, TagAction::insert(QStringLiteral("X"), 1));
        QVERIFY(inserted);
        QCOMPARE(MarkedText::render(*inserted), QStringLiteral("a‸Xd"));
        const auto wrapped = applyInsertion(
            text, 1, 3, TagAction::wrap(QStringLiteral("<"), QStringLiteral(">"), 1));
        QVERIFY(wrapped);
        QCOMPARE(MarkedText::render(*wrapped), QStringLiteral("a<bc‸>d"));

        // Window, message, CSS class reading and quick list actions insert nothing, so they give
        // an empty result.
        QVERIFY(!applyInsertion(text, 1, 3, TagAction::openWindow(TagWindow::PageBody)));
        QVERIFY(!applyInsertion(text, 1, 3, TagAction::message(QStringLiteral("m"))));
        QVERIFY(!applyInsertion(text, 1, 3, TagAction::readCssClasses()));
        QVERIFY(!applyInsertion(text, 1, 3, TagAction::quickList(QStringLiteral("Jedna"))));
    }
};

// No widgets are shown, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestTagInsertion)
#include "tst_tag_insertion.moc"
