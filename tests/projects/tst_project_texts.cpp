/*
 * Pins the fixed texts behind project pages: for each area its skeleton HTML, default file name
 * and frame name; for each layout the whole frameset document and which areas it shows; and the
 * exact Czech file prompts. Every *_data slot fills a table, and QTest runs the slot of the same
 * name once per row with the values fetched by column name.
 */
#include "core/projects/project_texts.h"

#include <QTest>

using namespace Tagomat::ProjectTexts;

class TestProjectTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The frame names in this table are the same ones the framesets below give their frames, so
    // changing a name here means changing the frameset rows as well.
    void skeletons_data()
    {
        QTest::addColumn<Area>("area");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("frame");
        // The top and list skeletons begin with a BASE line ended by CRLF, and the main skeleton
        // has none; the texts are compared character for character.
        QTest::newRow("top") << Area::Top
                             << "<BASE TARGET=\"Hlavni\">\r\n<CENTER><H2>Horní</H></CENTER>"
                             << "horni.htm"
                             << "horni";
        QTest::newRow("list") << Area::List << "<BASE TARGET=\"Hlavni\">\r\n<H2>Seznam</H>"
                              << "seznam.htm"
                              << "seznam";
        QTest::newRow("main") << Area::Main << "<H2>Strana 1</H>"
                              << "str1.htm"
                              << "hlavni";
    }
    void skeletons()
    {
        QFETCH(Area, area);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, frame);
        QCOMPARE(skeletonText(area), text);
        QCOMPARE(defaultFileName(area), name);
        QCOMPARE(frameName(area), frame);
    }

    // All layouts end in the same noframes block and closing frameset tag, so only the frames
    // before it differ from row to row.
    void framesets_data()
    {
        const QString closing = "<noframes>\r\n<body>\r\n<p>Tyto stránky používají rámce,které Váš "
                                "browser nepodporuje.</p>\r\n</body>\r\n</noframes>\r\n</frameset>";
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("text");
        // Three frames nest a cols frameset inside a rows frameset, so this row closes the inner
        // one itself and closing supplies the outer tag. The top height is 64 here but 60 in
        // top-and-main, and the list width is 160 in both layouts that have a list.
        QTest::newRow("top, list and main")
            << Layout::TopListMain
            << "<frameset rows=\"64,*\">\r\n"
               "<frame name=\"horni\" scrolling=\"no\" noresize target=\"hlavni\" "
               "src=\"/p/h.htm\">\r\n"
               "<frameset cols=\"160,*\">\r\n"
               "<frame name=\"seznam\" noresize target=\"hlavni\" src=\"/p/s.htm\">\r\n"
               "<frame name=\"hlavni\" src=\"/p/m.htm\">\r\n"
               "</frameset>\r\n" +
                   closing;
        QTest::newRow("list and main")
            << Layout::ListMain
            << "<frameset cols=\"160,*\">\r\n"
               "<frame name=\"seznam\" noresize target=\"hlavni\" src=\"/p/s.htm\">\r\n"
               "<frame name=\"hlavni\" src=\"/p/m.htm\">\r\n" +
                   closing;
        QTest::newRow("top and main")
            << Layout::TopMain
            << "<frameset rows=\"60,*\">\r\n"
               "<frame name=\"horni\" scrolling=\"no\" noresize target=\"hlavni\" "
               "src=\"/p/h.htm\">\r\n"
               "<frame name=\"hlavni\" src=\"/p/m.htm\">\r\n" +
                   closing;
    }
    void framesets()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, text);
        QCOMPARE(framesetText(layout, "/p/h.htm", "/p/s.htm", "/p/m.htm"), text);
        // The frameset text must stop at the final tag with no trailing line break.
        QVERIFY(!text.endsWith("\r\n"));
    }

    void layoutAreas_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("list");
        QTest::newRow("three") << Layout::TopListMain << true << true;
        QTest::newRow("list") << Layout::ListMain << false << true;
        QTest::newRow("top") << Layout::TopMain << true << false;
    }
    void layoutAreas()
    {
        QFETCH(Layout, layout);
        QFETCH(bool, top);
        QFETCH(bool, list);
        QCOMPARE(layoutShows(layout, Area::Top), top);
        QCOMPARE(layoutShows(layout, Area::List), list);
        // The main area is shown by every layout, so it has no column of its own.
        QVERIFY(layoutShows(layout, Area::Main));
    }

    void fileMessages()
    {
        // The whole string is compared, including the spaces inside the quotes around the path, so
        // any change in wording or spacing fails here.
        QCOMPARE(overwriteQuestion("/p/a.htm"), "Soubor: /p/a.htm existuje přepsat?");
        QCOMPARE(cannotCreate("/p/a.htm"), "Soubor ' /p/a.htm ' nelze vytvořit.");
        QCOMPARE(cannotCopy("/q/b.gif"), "Soubor ' /q/b.gif ' nelze kopírovat.");
    }
};

QTEST_GUILESS_MAIN(TestProjectTexts)
#include "tst_project_texts.moc"
