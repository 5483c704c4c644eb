#include "core/html/html_merge.h"

#include <QTest>

// The loaded and edited pages below are written as the browser serialises a page:
// lower-case tags, quoted attributes, the tags the source leaves out filled in,
// LF line ends, references only where they are needed.
class TestHtmlMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsUnchangedBytes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("merged");

        const QString page = QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><HTML>\r\n"
            "<HEAD><TITLE>Nový</TITLE></HEAD>\r\n"
            "<BODY BGCOLOR=white>\r\n"
            "<P ALIGN=center>Caf&eacute; au lait</P>\r\n"
            "<P>Second&nbsp;line</P>\r\n"
            "</BODY></HTML>\r\n");
        const QString doctype =
            QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
        const QString loaded = doctype + QStringLiteral("<html><head><title>Nový</title></head>\n"
                                                        "<body bgcolor=\"white\">\n"
                                                        "<p align=\"center\">Café au lait</p>\n"
                                                        "<p>Second&nbsp;line</p>\n\n"
                                                        "</body></html>");
        auto edit = [&loaded](const QString& from, const QString& to) {
            QString s = loaded;
            s.replace(from, to);
            return s;
        };
        auto expect = [&page](const QString& from, const QString& to) {
            QString s = page;
            s.replace(from, to);
            return s;
        };

        QTest::newRow("nothing changed") << page << loaded << loaded << page;
        // The reference and the line ends around a typed character stay as written.
        QTest::newRow("one typed character")
            << page << loaded << edit("au lait", "au laitx") << expect("au lait", "au laitx");
        QTest::newRow("bold in the middle of a text")
            << page << loaded << edit("au lait", "<b>au</b> lait")
            << expect("au lait", "<b>au</b> lait");
        QTest::newRow("attribute changed")
            << page << loaded << edit("<p align=\"center\">", "<p align=\"right\">")
            << expect("<P ALIGN=center>", "<p align=\"right\">");
        QTest::newRow("paragraph deleted")
            << page << loaded << edit("<p>Second&nbsp;line</p>\n", QString())
            << expect("<P>Second&nbsp;line</P>\r\n", QString());
        // The browser moves the line break after </HTML> into the body, so the new
        // paragraph goes before </BODY> and that line break ends it, as in the editor.
        QTest::newRow("paragraph added at the end")
            << page << loaded << edit("line</p>\n\n", "line</p>\n<p>New\none</p>\n")
            << expect("line</P>\r\n</BODY>", "line</P>\r\n<p>New\r\none</p></BODY>");

        // End tags the source leaves out are filled in by the browser.
        const QString list = QStringLiteral("<UL><LI>one<LI>two</UL>");
        const QString listLoaded = QStringLiteral(
            "<html><head></head><body><ul><li>one</li><li>two</li></ul></body></html>");
        QTest::newRow("implied end tags")
            << list << listLoaded
            << QStringLiteral("<html><head></head><body><ul><li>one</li><li><i>two</i></li></ul></"
                              "body></html>")
            << QStringLiteral("<UL><LI>one<LI><i>two</i></UL>");
        QTest::newRow("item added between implied ends")
            << list << listLoaded
            << QStringLiteral("<html><head></head><body><ul><li>one</li><li>new</li><li>two</li>"
                              "</ul></body></html>")
            << QStringLiteral("<UL><LI>one<LI>new</li><li>two</UL>");

        // The browser reads "<?php ... ?>" as a comment up to its first '>': the
        // text after it and the stray </b> make one text, written anew when bolded.
        QTest::newRow("text broken by an ignored tag")
            << "<BODY>\r\n<?php echo \"<b>ahoj</b>\"; ?>\r\n<P>x</P></BODY>"
            << "<html><head></head><body>\n<!--?php echo \"<b-->ahoj\"; "
               "?&gt;\n<p>x</p></body></html>"
            << "<html><head></head><body>\n<!--?php echo \"<b--><b>ahoj\"; ?&gt;\n</b><p>x</p>"
               "</body></html>"
            << "<BODY>\r\n<?php echo \"<b><b>ahoj\"; ?&gt;\r\n</b><P>x</P></BODY>";
        // <UL> ended the paragraph; without it the table would go into the paragraph.
        QTest::newRow("element removed that ended another")
            << "<P>one\r\n<UL><LI>a</UL>\r\n<TABLE><TR><TD>x</TABLE>"
            << "<html><head></head><body><p>one\n</p><ul><li>a</li></ul>\n<table><tbody><tr>"
               "<td>x</td></tr></tbody></table></body></html>"
            << "<html><head></head><body><p>one\n</p>\n<table><tbody><tr><td>x</td></tr></tbody>"
               "</table></body></html>"
            << "<P>one\r\n</p>\r\n<TABLE><TR><TD>x</TABLE>";
        // The line break after <PRE> is no text: the new list goes after it.
        QTest::newRow("list in a pre")
            << "<PRE>\r\n  text\r\n</PRE>"
            << "<html><head></head><body><pre>  text\n</pre></body></html>"
            << "<html><head></head><body><pre><ul><li>  text\n</li></ul></pre></body></html>"
            << "<PRE>\r\n<ul><li>  text\r\n</li></ul></PRE>";

        const QString table = QStringLiteral("<TABLE border=1><TR><TD>a<TD>b</TABLE>");
        QTest::newRow("cell of a table without tbody")
            << table
            << QStringLiteral("<html><head></head><body><table border=\"1\"><tbody><tr><td>a</td>"
                              "<td>b</td></tr></tbody></table></body></html>")
            << QStringLiteral("<html><head></head><body><table border=\"1\"><tbody><tr><td>a</td>"
                              "<td>bc</td></tr></tbody></table></body></html>")
            << QStringLiteral("<TABLE border=1><TR><TD>a<TD>bc</TABLE>");
    }
    void keepsUnchangedBytes()
    {
        QFETCH(QString, source);
        QFETCH(QString, loaded);
        QFETCH(QString, edited);
        QFETCH(QString, merged);
        const std::optional<QString> result =
            Tagomat::mergeVisualChanges(source, loaded, edited, false);
        QVERIFY(result.has_value());
        QCOMPARE(*result, merged);
    }

    void newLineBreaksFollowTheDocument()
    {
        const QString source = QStringLiteral("<p>a</p>\n");
        const QString loaded = QStringLiteral("<html><head></head><body><p>a</p>\n</body></html>");
        const QString edited =
            QStringLiteral("<html><head></head><body><p>a\nb</p>\n</body></html>");
        QCOMPARE(Tagomat::mergeVisualChanges(source, loaded, edited, true).value(),
                 QStringLiteral("<p>a\nb</p>\n"));
        QCOMPARE(Tagomat::mergeVisualChanges(source, loaded, edited, false).value(),
                 QStringLiteral("<p>a\r\nb</p>\n"));
    }

    // The net behind the merge: a merged source is taken only when, parsed, it reads
    // as the edited page; otherwise the whole saved page replaces the source.
    void takesMergeOnlyWhenItReadsAsTheEditedPage_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<bool>("caseBlindParser");
        QTest::addColumn<QString>("expected");
        const QString loaded = QStringLiteral("<p>a</p>\n");
        // Nothing changed: the source stays whatever the parser says.
        QTest::newRow("unchanged page") << loaded << loaded << false << "<P>a</P>\r\n";
        // A parser that ignores letter case reads <P>b</P> as <p>b</p>: the merge stands.
        QTest::newRow("merge reads the same")
            << loaded << QStringLiteral("<p>b</p>\n") << true << QStringLiteral("<P>b</P>\r\n");
        // A parser that tells the two apart: the merge is dropped for the saved page.
        QTest::newRow("merge reads otherwise")
            << loaded << QStringLiteral("<p>b</p>\n") << false << QStringLiteral("saved");
    }
    void takesMergeOnlyWhenItReadsAsTheEditedPage()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, edited);
        QFETCH(bool, caseBlindParser);
        QFETCH(QString, expected);
        const Tagomat::PageParser parse = [caseBlindParser](const QString& html) {
            QString page = html;
            page.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return caseBlindParser ? page.toLower() : page;
        };
        QCOMPARE(Tagomat::takeVisualChanges(QStringLiteral("<P>a</P>\r\n"), loaded, edited,
                                            QStringLiteral("saved"), false, parse),
                 expected);
    }

    void matchesLongestCommonSubsequence_data()
    {
        QTest::addColumn<QList<int>>("a");
        QTest::addColumn<QList<int>>("b");
        QTest::addColumn<int>("length");
        QTest::newRow("equal") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << 3;
        QTest::newRow("empty") << QList<int>{} << QList<int>{1} << 0;
        QTest::newRow("insert and delete")
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 9, 3, 4, 6} << 3;
        QTest::newRow("classic") << QList<int>{1, 2, 3, 1, 2, 2, 1} << QList<int>{3, 2, 1, 2, 1, 3}
                                 << 4;
    }
    void matchesLongestCommonSubsequence()
    {
        QFETCH(QList<int>, a);
        QFETCH(QList<int>, b);
        QFETCH(int, length);
        const auto pairs = Tagomat::matchSequences(a, b, 100);
        QVERIFY(pairs.has_value());
        QCOMPARE(pairs->size(), length);
        qsizetype pa = -1;
        qsizetype pb = -1;
        for (const auto& [i, j] : *pairs) {
            QVERIFY(i > pa && j > pb);
            QCOMPARE(a[i], b[j]);
            pa = i;
            pb = j;
        }
    }

    void tooManyEditsGiveUp()
    {
        QList<int> a(50, 1);
        QList<int> b(50, 2);
        QVERIFY(!Tagomat::matchSequences(a, b, 10).has_value());
    }
};

QTEST_APPLESS_MAIN(TestHtmlMerge)
#include "tst_html_merge.moc"
