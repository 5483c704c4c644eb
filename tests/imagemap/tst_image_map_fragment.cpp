/*
 * Checks the text and geometry helpers behind image-map editing: builders that put together an
 * HTML image map (head, area lines, closing tag, error text), the scroll range for a picture
 * larger than its viewport, and the MapDrawing rules for pointer moves, pixel snapping, dragged
 * corners and rectangles. Each data-driven check has a `_data` table whose columns the same-named
 * slot fetches, passes to one helper and compares. The slots share no state, so they can run in
 * any order.
 */
#include "core/fragments/image_map_fragment.h"

#include <cstdlib>

#include <QTest>

using namespace Tagomat;

class TestImageMapFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected head puts two spaces around USEMAP, opens with lowercase center but closes with
    // uppercase CENTER, and puts CRLF before the MAP tag. The name is written twice: once after
    // '#' and once bare.
    void head_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("initial name")
            << "/web/img/a.gif"
            << "MojeKlikmap1"
            << "<center><img src=\"/web/img/a.gif\"  USEMAP=\"#MojeKlikmap1\"  "
               "BORDER=0></CENTER>\r\n<MAP NAME=\"MojeKlikmap1\">";
        // Nothing is escaped: the texts go in as they are.
        QTest::newRow("as typed") << "file:///C:\\a b\\\"x\".gif"
                                  << "m&n"
                                  << "<center><img src=\"file:///C:\\a b\\\"x\".gif\"  "
                                     "USEMAP=\"#m&n\"  BORDER=0></CENTER>\r\n<MAP NAME=\"m&n\">";
        // Empty path and name still give the whole frame, with src="" and USEMAP="#".
        QTest::newRow("empty") << ""
                               << ""
                               << "<center><img src=\"\"  USEMAP=\"#\"  "
                                  "BORDER=0></CENTER>\r\n<MAP NAME=\"\">";
    }
    void head()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(imageMapHead(path, name), expected);
    }

    // withAreaLine returns the given code followed by CRLF and one RECT AREA line. The expected
    // text pins the exact spacing, with no space between the COORDS value and HREF.
    void areaLine_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("after the head")
            << "<MAP NAME=\"m\">"
            << "10,20,110,80"
            << "b.htm"
            << "<MAP NAME=\"m\">\r\n<AREA SHAPE=RECT COORDS=\"10,20,110,80\"HREF=\"b.htm\">";
        // An empty box still gets the leading CRLF, and the quotes and ampersand in the target are
        // copied without escaping.
        QTest::newRow("into an empty box")
            << ""
            << "1,2,3,4"
            << "http://example.com/?a=1&b=\"2\""
            << "\r\n<AREA SHAPE=RECT COORDS=\"1,2,3,4\"HREF=\"http://example.com/?a=1&b=\"2\"\">";
    }
    void areaLine()
    {
        QFETCH(QString, code);
        QFETCH(QString, coordinates);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(withAreaLine(code, coordinates, target), expected);
    }

    void closedMap()
    {
        // A null string gives only the CRLF and closing tag, so closing needs no open map before
        // it.
        QCOMPARE(closedImageMap(QString()), QStringLiteral("\r\n</MAP>"));
        QCOMPARE(closedImageMap(QStringLiteral("<MAP NAME=\"m\">")),
                 QStringLiteral("<MAP NAME=\"m\">\r\n</MAP>"));
    }

    void coordinates()
    {
        // The rectangle is built from its two corner points, so the output is the inclusive
        // corners 10,20,110,80 and not a width or height.
        QCOMPARE(areaCoordinates(QRect(QPoint(10, 20), QPoint(110, 80))),
                 QStringLiteral("10,20,110,80"));
        QCOMPARE(areaCoordinates(QRect(QPoint(0, 0), QPoint(3, 1234))),
                 QStringLiteral("0,0,3,1234"));
    }

    void errorText()
    {
        // The error text is "Chyba : " with the code, then CRLF, then the number, five spaces and
        // the description.
        QCOMPARE(imageMapErrorText(QStringLiteral("FKMAP_02"), 3, QStringLiteral("Popis")),
                 QStringLiteral("Chyba : FKMAP_02\r\n3     Popis"));
    }

    // The maximum is picture minus viewport, floored at 0, and a step exists only when the maximum
    // is above 0. The step is viewport / maximum rounded to nearest with halves up, and never
    // below 1. Examples: 321/100 = 3.21 gives 3, 321/189 = 1.70 gives 2, 250/100 = 2.5 gives 3,
    // and 321/679 = 0.47 is raised to 1.
    void scroll_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("viewport");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step"); // -1: the steps stay as they are
        QTest::newRow("smaller") << 200 << 321 << 0 << -1;
        QTest::newRow("same size") << 293 << 293 << 0 << -1;
        QTest::newRow("no picture") << 0 << 321 << 0 << -1;
        QTest::newRow("one pixel larger") << 322 << 321 << 1 << 321;
        QTest::newRow("step rounded down") << 421 << 321 << 100 << 3;   // 3.21
        QTest::newRow("step rounded up") << 510 << 321 << 189 << 2;     // 1.70
        QTest::newRow("step rounded to one") << 421 << 250 << 171 << 1; // 1.46
        QTest::newRow("half rounds up") << 350 << 250 << 100 << 3;      // 2.5
        QTest::newRow("step below one") << 1000 << 321 << 679 << 1;     // 0.47
        QTest::newRow("far larger") << 30000 << 293 << 29707 << 1;
    }
    void scroll()
    {
        QFETCH(int, picture);
        QFETCH(int, viewport);
        QFETCH(int, maximum);
        QFETCH(int, step);
        const ScrollRange range = scrollRange(picture, viewport);
        QCOMPARE(range.maximum, maximum);
        // value_or(-1) turns a missing step into -1 so the rows without a step can be compared.
        QCOMPARE(range.step.value_or(-1), step);
    }

    // A move is accepted only when 0 < x < width and 0 < y < height. So 0 on either axis is
    // refused, 0.5 is accepted, 99 is the last accepted column, and 100 is refused.
    void acceptsMove_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<bool>("accepted");
        // A picture of 100 x 50.
        QTest::newRow("inside") << QPointF(50, 25) << true;
        QTest::newRow("first column") << QPointF(0, 25) << false;
        QTest::newRow("first row") << QPointF(50, 0) << false;
        QTest::newRow("just inside") << QPointF(0.5, 0.5) << true;
        QTest::newRow("last column") << QPointF(99, 49) << true;
        QTest::newRow("right edge") << QPointF(100, 25) << false;
        QTest::newRow("bottom edge") << QPointF(50, 50) << false;
        QTest::newRow("left of it") << QPointF(-5, 25) << false;
        QTest::newRow("below it") << QPointF(50, 80) << false;
    }
    void acceptsMove()
    {
        QFETCH(QPointF, pointer);
        QFETCH(bool, accepted);
        QCOMPARE(MapDrawing::acceptsMove(pointer, QSize(100, 50)), accepted);
    }

    void pixel()
    {
        // Each coordinate is rounded to the nearest integer with halves up: 10.6 gives 11, 99.5
        // gives 100 and 0.49 gives 0.
        QCOMPARE(MapDrawing::pixel(QPointF(10.4, 10.6)), QPoint(10, 11));
        QCOMPARE(MapDrawing::pixel(QPointF(99.5, 0.49)), QPoint(100, 0));
    }

    // A free corner is only clamped into 0..99 x 0..49, so (100,50) gives (99,49). A square corner
    // takes the larger of the two pointer offsets as its side, with each axis keeping its own
    // sign. For example, anchor (10,10) and pointer (40,20) give side 30 and (40,40). When that
    // side would leave the picture, it is cut to the room left. Anchor (10,30) with offset 50
    // down-right has only 19 rows below it, so the result is (29,49). A zero offset on one axis
    // leaves that axis at the anchor.
    void corner_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("square");
        QTest::addColumn<QPoint>("expected");
        // A picture of 100 x 50: the last column is 99, the last row 49.
        QTest::newRow("free") << QPoint(10, 10) << QPoint(40, 20) << false << QPoint(40, 20);
        QTest::newRow("rounded onto the right edge")
            << QPoint(10, 10) << QPoint(100, 50) << false << QPoint(99, 49);
        QTest::newRow("square right down")
            << QPoint(10, 10) << QPoint(40, 20) << true << QPoint(40, 40);
        QTest::newRow("square left up")
            << QPoint(40, 40) << QPoint(35, 20) << true << QPoint(20, 20);
        QTest::newRow("square right up")
            << QPoint(10, 30) << QPoint(15, 10) << true << QPoint(30, 10);
        QTest::newRow("square left down")
            << QPoint(60, 10) << QPoint(30, 12) << true << QPoint(30, 40);
        QTest::newRow("square on one column")
            << QPoint(10, 10) << QPoint(10, 30) << true << QPoint(10, 30);
        QTest::newRow("square kept inside below")
            << QPoint(10, 30) << QPoint(60, 40) << true << QPoint(29, 49);
        QTest::newRow("square kept inside above")
            << QPoint(50, 5) << QPoint(20, 1) << true << QPoint(45, 0);
        QTest::newRow("square kept inside right")
            << QPoint(90, 10) << QPoint(95, 40) << true << QPoint(99, 19);
    }
    void corner()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, pointer);
        QFETCH(bool, square);
        QFETCH(QPoint, expected);
        const QSize picture(100, 50);
        // Beyond the table value, every corner must lie inside the picture, and a square corner
        // off both anchor axes must be equally far from the anchor on each axis.
        const QPoint c = MapDrawing::corner(anchor, pointer, picture, square);
        QCOMPARE(c, expected);
        QVERIFY(QRect(QPoint(0, 0), picture).contains(c));
        if (square && c.x() != anchor.x() && c.y() != anchor.y())
            QCOMPARE(std::abs(c.x() - anchor.x()), std::abs(c.y() - anchor.y()));
    }

    void rectangle_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("corner");
        // All four drag directions must give the same rectangle, 10,20,110,80, so rectangle orders
        // the corners whatever their order.
        QTest::newRow("right down") << QPoint(10, 20) << QPoint(110, 80);
        QTest::newRow("left up") << QPoint(110, 80) << QPoint(10, 20);
        QTest::newRow("right up") << QPoint(10, 80) << QPoint(110, 20);
        QTest::newRow("left down") << QPoint(110, 20) << QPoint(10, 80);
    }
    void rectangle()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, corner);
        const QRect r = MapDrawing::rectangle(anchor, corner);
        QCOMPARE(areaCoordinates(r), QStringLiteral("10,20,110,80"));
        QVERIFY(MapDrawing::asksForLink(r));
    }

    void asksForLink_data()
    {
        QTest::addColumn<QRect>("rectangle");
        QTest::addColumn<bool>("asks");
        // A link is asked for only when the corner points differ by at least 3 on both axes: 5 to
        // 8 asks, 5 to 7 does not.
        QTest::newRow("3 by 3") << QRect(QPoint(5, 5), QPoint(8, 8)) << true;
        QTest::newRow("2 wide") << QRect(QPoint(5, 5), QPoint(7, 40)) << false;
        QTest::newRow("2 high") << QRect(QPoint(5, 5), QPoint(40, 7)) << false;
        QTest::newRow("a point") << QRect(QPoint(5, 5), QPoint(5, 5)) << false;
    }
    void asksForLink()
    {
        QFETCH(QRect, rectangle);
        QFETCH(bool, asks);
        QCOMPARE(MapDrawing::asksForLink(rectangle), asks);
    }
};

// No application object is created, which these widget-free checks allow.
QTEST_APPLESS_MAIN(TestImageMapFragment)
#include "tst_image_map_fragment.moc"
