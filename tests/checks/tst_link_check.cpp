/*
 * Tests the page's link checks without a window. findLinks must find each address at its place,
 * and classifyLink must sort addresses into kinds. checkLocalLinks must report problems against
 * files in a temporary site folder and hand remote addresses on unchecked. remoteAnswerMessage
 * must word each kind of remote answer. The site folder is filled once in initTestCase and read by
 * every test that checks files. In all expected strings, lines and columns count from 0.
 */
#include "../support/test_files.h"
#include "core/checks/link_check.h"
#include "described_problems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

// Without these declarations, QTest::addColumn and QFETCH cannot hold the two enum types.
Q_DECLARE_METATYPE(Tagomat::LinkKind)
Q_DECLARE_METATYPE(Tagomat::RemoteAnswer::Outcome)

namespace {

// Turns links into "address@line:column" so that whole lists can be compared. For example, in <a
// href="a.htm"> the value starts after nine characters, which gives "a.htm@0:9".
QStringList described(const QList<LinkReference>& links)
{
    QStringList list;
    for (const LinkReference& l : links)
        list << QStringLiteral("%1@%2:%3").arg(l.address).arg(l.line).arg(l.column);
    return list;
}

} // namespace

class TestLinkCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fixture files exist before any test runs, and each test only reads them.
    void initTestCase()
    {
        QVERIFY(m_site.isValid());
        TestFiles::write(m_site.filePath(QStringLiteral("obr/logo.gif")), "GIF89a");
        TestFiles::write(m_site.filePath(QStringLiteral("styl.css")), "p {}");
        // The page as last saved: its anchors are those of the text being checked.
        TestFiles::write(m_site.filePath(QStringLiteral("index.htm")), "<p>no anchors yet</p>");
        // Its name has a space and a Czech letter, so that the percent-encoded link in
        // checksLocalLinks has to be decoded before the file is found.
        TestFiles::write(m_site.filePath(QStringLiteral("mapa stránek.htm")), "<p>mapa</p>");
        // The linked page, in windows-1250 as pages of this program are: its anchors are
        // an id and an <a name>.
        TestFiles::write(m_site.filePath(QStringLiteral("druha.htm")),
                         "<html><body><h2 id=\"kapitola\">x</h2>\n<A NAME=\"z\xe1v\xecr\"></A>"
                         "<input name=\"pole\"></body></html>");
    }

    // Each expected column points at the first character inside the quotes, not at the trimmed
    // address. In " c.htm " the column is 11, the space just after the quote.
    void findsEveryAddress_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("href and src, each at its value")
            << "<a href=\"a.htm\">x</a>\n<img alt=\"\" src='obr/b.gif'>"
            << QStringList{"a.htm@0:9", "obr/b.gif@1:17"};
        QTest::newRow("character references replaced, unquoted, upper case")
            << "<A HREF=b.htm?x=1&amp;y=2>\r\n<a\thref = \" c.htm \">"
            << QStringList{"b.htm?x=1&y=2@0:8", "c.htm@1:11"};
        QTest::newRow("url() of a style block and of a style attribute")
            << "<style>\nbody { background: url( \"bg.png\" ) }\n</style>\n"
               "<p style=\"background:url(x.gif)\">a</p>"
            << QStringList{"bg.png@1:25", "x.gif@3:25"};
        // Columns count characters, so the emoji counts as one even though it takes two UTF-16
        // units: <p> is 3, the emoji and space are 2, and <a href=" is 9, which gives 14.
        QTest::newRow("characters beyond the first plane count once")
            << QStringLiteral("<p>\U0001F600 <a href=\"e.htm\">") << QStringList{"e.htm@0:14"};
        QTest::newRow("not in comments, scripts or text")
            << "<!-- <a href=\"c.htm\"> -->\n<script>var s = '<img src=\"d.gif\">';</script>\n"
               "href=\"text.htm\" url(t.gif)"
            << QStringList();
        // In srcset, an address runs until whitespace, so "a,b.png" keeps its comma. Its
        // descriptor runs until a comma outside parentheses, so "(x, y)" does not split it.
        // Addresses carry on across the line break: "c.png" is at 2:1.
        QTest::newRow("srcset of img and source, split after each address")
            << "<picture><source srcset=\"s.webp 1x,s2.webp 2x\">\n"
               "<img srcset=\" a,b.png 300w (x, y),\n c.png, d.png\" src=\"a.png\">"
            << QStringList{"s.webp@0:25", "s2.webp@0:35", "a,b.png@1:14",
                           "c.png@2:1",   "d.png@2:8",    "a.png@2:20"};
        QTest::newRow("srcset with character references")
            << "<img srcset=\"e&amp;f.png 1x, &#103;.png\">"
            << QStringList{"e&f.png@0:13", "g.png@0:29"};
        QTest::newRow("background of a page and a table, poster of a video")
            << "<body background=\"b.gif\"><table background=t.gif><tr><th BACKGROUND='h.gif'>"
               "<td background=\"d.gif\"><video poster=\"v.jpg\">"
            << QStringList{"b.gif@0:18", "t.gif@0:43", "h.gif@0:69", "d.gif@0:92", "v.jpg@0:114"};
        // Only the tags listed in the row above carry these attributes. The same attributes on
        // other tags give no links at all.
        QTest::newRow("srcset, background and poster of other tags")
            << "<a srcset=\"a.png\"><p background=\"p.gif\"><img poster=\"i.jpg\">"
            << QStringList();
    }
    void findsEveryAddress()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, links);
        QCOMPARE(described(findLinks(html)), links);
    }

    // A leading "/" or "\" means the site's root, while a leading "//" or "\\" means another host.
    // Blank addresses are skipped, and every scheme other than http and https is Foreign.
    void classifiesAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<LinkKind>("kind");
        QTest::newRow("relative file") << "obr/a.gif" << LinkKind::Local;
        QTest::newRow("file with anchor") << "b.htm#x" << LinkKind::Local;
        QTest::newRow("anchor of the page") << "#x" << LinkKind::PageAnchor;
        QTest::newRow("http") << "http://example.org/" << LinkKind::Remote;
        QTest::newRow("https, upper case") << "HTTPS://example.org/" << LinkKind::Remote;
        QTest::newRow("mailto") << "mailto:a@b.cz" << LinkKind::Skipped;
        QTest::newRow("javascript") << "javascript:void(0)" << LinkKind::Skipped;
        QTest::newRow("data") << "data:image/gif;base64,R0lG" << LinkKind::Skipped;
        QTest::newRow("empty") << "  " << LinkKind::Skipped;
        QTest::newRow("file scheme never followed") << "file:///etc/passwd" << LinkKind::Foreign;
        QTest::newRow("ftp") << "ftp://example.org/a" << LinkKind::Foreign;
        QTest::newRow("from the server's root") << "/obr/a.gif" << LinkKind::SiteRoot;
        QTest::newRow("from the root, with backslashes") << "\\obr\\a.gif" << LinkKind::SiteRoot;
        QTest::newRow("backslashes, relative") << "obr\\a.gif" << LinkKind::Local;
        QTest::newRow("another host") << "//example.org/a.gif" << LinkKind::Foreign;
        QTest::newRow("another host, with backslashes") << "\\\\server\\a.gif" << LinkKind::Foreign;
    }
    void classifiesAddresses()
    {
        QFETCH(QString, address);
        QFETCH(LinkKind, kind);
        QCOMPARE(classifyLink(address), kind);
    }

    // One link in a page saved in the fixture folder: the problem it makes, if any.
    void checksLocalLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("problem");
        // An empty problem string means the link must produce no row.
        QTest::newRow("good picture") << "<img src=\"obr/logo.gif\">"
                                      << "";
        QTest::newRow("missing picture") << "<img src=\"obr/chybi.gif\">"
                                         << "1:10 Soubor „obr/chybi.gif“ neexistuje";
        QTest::newRow("good style sheet in css") << "<style>@import url(styl.css);</style>"
                                                 << "";
        // The column is that of the address inside url('...'): <p style=" is 10 characters and
        // background: url(' is 17, which gives 27.
        QTest::newRow("missing picture in css") << "<p style=\"background: url('pozadi.png')\">"
                                                << "1:27 Soubor „pozadi.png“ neexistuje";
        QTest::newRow("percent-encoded name") << "<a href=\"mapa%20str%C3%A1nek.htm\">"
                                              << "";
        QTest::newRow("query is not part of the file") << "<a href=\"druha.htm?a=1\">"
                                                       << "";
        QTest::newRow("folder") << "<a href=\"obr/\">"
                                << "";
        QTest::newRow("good anchor, id") << "<a href=\"druha.htm#kapitola\">"
                                         << "";
        // The percent-encoded form in the address must match the anchor as it is read from the
        // windows-1250 page.
        QTest::newRow("good anchor, a name in windows-1250")
            << "<a href=\"druha.htm#z%C3%A1v%C4%9Br\">"
            << "";
        QTest::newRow("missing anchor in a linked page")
            << "<a href=\"druha.htm#konec\">"
            << "1:9 Kotva „#konec“ v souboru „druha.htm“ není";
        // An input's name attribute is not an anchor. Only an id and an <a name> count.
        QTest::newRow("the name of a field is no anchor")
            << "<a href=\"druha.htm#pole\">"
            << "1:9 Kotva „#pole“ v souboru „druha.htm“ není";
        QTest::newRow("good anchor of the page") << "<a href=\"#zde\">"
                                                 << "";
        // This passes even though the saved index.htm has no anchors, because the check uses the
        // anchors of the text being checked.
        QTest::newRow("the page's anchor by its own name") << "<a href=\"index.htm#zde\">"
                                                           << "";
        // "#top" needs no element with that id.
        QTest::newRow("top of the page") << "<a href=\"#top\">"
                                         << "";
        QTest::newRow("missing anchor of the page") << "<a href=\"#nikde\">"
                                                    << "1:9 Kotva „#nikde“ na stránce není";
        QTest::newRow("srcset, every address there")
            << "<img srcset=\"obr/logo.gif 1x, obr/logo.gif 2x\">"
            << "";
        QTest::newRow("srcset, second address missing")
            << "<img srcset=\"obr/logo.gif 1x, obr/velke.gif 2x\">"
            << "1:30 Soubor „obr/velke.gif“ neexistuje";
        QTest::newRow("srcset of a source, missing") << "<source srcset=\"chybi.webp\">"
                                                     << "1:16 Soubor „chybi.webp“ neexistuje";
        QTest::newRow("background of a cell, missing") << "<td background=\"pozadi.gif\">"
                                                       << "1:16 Soubor „pozadi.gif“ neexistuje";
        QTest::newRow("poster of a video") << "<video poster=\"obr/logo.gif\">"
                                           << "";
        QTest::newRow("from the site's root")
            << "<img src=\"/obr/a.png\">"
            << "1:10 Adresa od kořene webu „/obr/a.png“ nebyla zkontrolována";
        // Foreign addresses, including those without a scheme, give no row.
        QTest::newRow("another host without a scheme: not checked here")
            << "<img src=\"//example.org/a.png\">"
            << "";
        // The warning is the only row here, because the file is found after the backslash.
        QTest::newRow("backslashes, the file is there")
            << "<img src=\"obr\\logo.gif\">"
            << "1:10 Varování: adresa „obr\\logo.gif“ obsahuje zpětné lomítko „\\“: na webovém "
               "serveru nemusí fungovat";
        // A backslash only after "?" does not trigger the warning.
        QTest::newRow("backslashes in the query only") << "<a href=\"druha.htm?a=b\\c#kapitola\">"
                                                       << "";
        QTest::newRow("remote, mail, script, file: not checked here")
            << "<a href=\"http://127.0.0.1:1/x\"><a href=\"mailto:a@b.cz\">"
               "<a href=\"javascript:x()\"><a href=\"file:///nikde.htm\">"
            << "";
    }
    void checksLocalLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, problem);
        const QString page = QStringLiteral("<html><body><p id=\"zde\">x</p>\n") + link;
        const LocalLinkResult result =
            checkLocalLinks(page, m_site.filePath(QStringLiteral("index.htm")));
        QCOMPARE(describedProblems(result.problems),
                 problem.isEmpty() ? QStringList() : QStringList{problem});
    }

    // The remote addresses are handed on, with their places, not checked.
    void handsOnRemoteAddresses()
    {
        // Remote addresses give no problem here. They come back in result.remote, each with its
        // place, for a later check.
        const LocalLinkResult result = checkLocalLinks(
            QStringLiteral("<a href=\"https://example.org/\">\n<img src=\"http://a.cz/b.gif\">"),
            m_site.filePath(QStringLiteral("index.htm")));
        QVERIFY(result.problems.isEmpty());
        QCOMPARE(described(result.remote),
                 (QStringList{"https://example.org/@0:9", "http://a.cz/b.gif@1:10"}));
    }

    // A page never saved has no folder: that is said once, and its own anchors are
    // still checked.
    void unsavedPageSaysSo()
    {
        const QString page = QStringLiteral("<img src=\"a.gif\">\n<img src=\"b.gif\">\n"
                                            "<a href=\"#nikde\">");
        // An empty path stands for a page never saved. Only the first relative link gives the
        // message, at 0:10, and "b.gif" adds nothing.
        QCOMPARE(describedProblems(checkLocalLinks(page, QString()).problems),
                 (QStringList{"0:10 Dokument není uložen: relativní odkazy nelze zkontrolovat",
                              "2:9 Kotva „#nikde“ na stránce není"}));
    }

    // An address from the site's root is said once however often it is linked; an address
    // with "\" is warned about at every link, and its target is still checked.
    void siteRootAndBackslashes()
    {
        // Duplicates are dropped by their exact text. The repeated "/obr/a.png" gives no second
        // row, but "\obr\a.png" is reported on its own. At each place the backslash warning comes
        // before the target's own row, and the messages quote the address as written.
        const QString page = QStringLiteral(
            "<img src=\"/obr/a.png\">\n<img src=\"/obr/b.png\">\n<img src=\"/obr/a.png\">\n"
            "<img src=\"obr\\chybi.gif\">\n<a href=\"obr\\..\\druha.htm#konec\">\n"
            "<img src=\"\\obr\\a.png\">");
        const QString backslash =
            QStringLiteral("obsahuje zpětné lomítko „\\“: na webovém serveru nemusí fungovat");
        QCOMPARE(describedProblems(
                     checkLocalLinks(page, m_site.filePath(QStringLiteral("index.htm"))).problems),
                 (QStringList{"0:10 Adresa od kořene webu „/obr/a.png“ nebyla zkontrolována",
                              "1:10 Adresa od kořene webu „/obr/b.png“ nebyla zkontrolována",
                              "3:10 Varování: adresa „obr\\chybi.gif“ " + backslash,
                              "3:10 Soubor „obr\\chybi.gif“ neexistuje",
                              "4:9 Varování: adresa „obr\\..\\druha.htm#konec“ " + backslash,
                              "4:9 Kotva „#konec“ v souboru „obr\\..\\druha.htm“ není",
                              "5:10 Varování: adresa „\\obr\\a.png“ " + backslash,
                              "5:10 Adresa od kořene webu „\\obr\\a.png“ nebyla zkontrolována"}));
    }

    // An empty message means a fine answer gives no row.
    void describesRemoteAnswers_data()
    {
        QTest::addColumn<RemoteAnswer::Outcome>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("message");
        QTest::newRow("fine") << RemoteAnswer::Ok << 200 << ""
                              << "";
        QTest::newRow("redirect") << RemoteAnswer::Redirect << 301 << "https://b.cz/"
                                  << "„http://a.cz/“ přesměrovává (301) na „https://b.cz/“";
        QTest::newRow("error") << RemoteAnswer::HttpError << 404 << ""
                               << "„http://a.cz/“ vrací chybu 404";
        QTest::newRow("time-out") << RemoteAnswer::TimedOut << 0 << ""
                                  << "„http://a.cz/“ neodpověděl včas";
        QTest::newRow("no connection")
            << RemoteAnswer::Failed << 0 << "server nepřijímá spojení"
            << "„http://a.cz/“ nelze zkontrolovat: server nepřijímá spojení";
    }
    void describesRemoteAnswers()
    {
        QFETCH(RemoteAnswer::Outcome, outcome);
        QFETCH(int, status);
        QFETCH(QString, detail);
        QFETCH(QString, message);
        // The detail goes into location for a redirect and into error for any other outcome,
        // matching what each message quotes.
        RemoteAnswer answer{outcome, status, QString(), QString()};
        (outcome == RemoteAnswer::Redirect ? answer.location : answer.error) = detail;
        QCOMPARE(remoteAnswerMessage(QStringLiteral("http://a.cz/"), answer), message);
    }

private:
    // The folder and its fixture files are removed when the test object is destroyed.
    QTemporaryDir m_site;
};

// The checks need no widgets, so a non-GUI application is enough.
QTEST_GUILESS_MAIN(TestLinkCheck)
#include "tst_link_check.moc"
