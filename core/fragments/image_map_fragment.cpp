/*
 * Builds an image map's text in steps: a head, one area line per drawn rectangle, then the closing
 * tag. It also holds the geometry the editor uses while a rectangle is dragged: pointer filtering,
 * rounding, the clamped or squared corner, the normalised rectangle and the size test before a
 * link is asked for. Scroll bar ranges for the picture are worked out here too.
 */
#include "core/fragments/image_map_fragment.h"

#include "core/fragments/fragment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tagomat {

namespace {

const QChar Quote = QLatin1Char('"');

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

QString imageMapHead(const QString& imagePath, const QString& mapName)
{
    return QStringLiteral("<center><img src=") + Quote + imagePath + Quote +
           QStringLiteral("  USEMAP=") + Quote + QLatin1Char('#') + mapName + Quote +
           QStringLiteral("  BORDER=0></CENTER>") + QLatin1String(CrLf) +
           QStringLiteral("<MAP NAME=") + Quote + mapName + Quote + QLatin1Char('>');
}

QString withAreaLine(const QString& code, const QString& coordinates, const QString& target)
{
    return code + QLatin1String(CrLf) + QStringLiteral("<AREA SHAPE=RECT COORDS=") + Quote +
           coordinates + Quote + QStringLiteral("HREF=") + Quote + target + Quote +
           QLatin1Char('>');
}

QString closedImageMap(const QString& code)
{
    return code + QLatin1String(CrLf) + QStringLiteral("</MAP>");
}

QString areaCoordinates(const QRect& rectangle)
{
    // QRect's right and bottom are its last pixel, so both dragged corners appear: anchor (10,20)
    // and corner (5,30) give "5,20,10,30".
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rectangle.left())
        .arg(rectangle.top())
        .arg(rectangle.right())
        .arg(rectangle.bottom());
}

QString imageMapErrorText(const QString& code, int number, const QString& description)
{
    return QStringLiteral("Chyba : ") + code + QLatin1String(CrLf) + QString::number(number) +
           QStringLiteral("     ") + description;
}

ScrollRange scrollRange(int pictureSide, int viewportSide)
{
    ScrollRange range;
    const int maximum = pictureSide - viewportSide;
    // Picture 800 in viewport 300 gives maximum 500 and step 0.6, raised to 1; picture 400 gives
    // maximum 100 and step 3.
    if (maximum <= 0)
        return range;
    range.maximum = maximum;
    const double step = double(viewportSide) / maximum;
    range.step = step < 1 ? 1 : int(std::lround(step));
    return range;
}

namespace MapDrawing {

bool acceptsMove(const QPointF& pointer, const QSize& picture)
{
    return pointer.x() > 0 && pointer.x() < picture.width() && pointer.y() > 0 &&
           pointer.y() < picture.height();
}

QPoint pixel(const QPointF& pointer)
{
    return QPoint(int(std::lround(pointer.x())), int(std::lround(pointer.y())));
}

QPoint corner(const QPoint& anchor, const QPoint& pointer, const QSize& picture, bool square)
{
    // The floor at 0 keeps clamp's upper bound from falling below its lower one for an empty
    // picture.
    const int lastX = std::max(picture.width() - 1, 0);
    const int lastY = std::max(picture.height() - 1, 0);
    QPoint c(std::clamp(pointer.x(), 0, lastX), std::clamp(pointer.y(), 0, lastY));
    if (!square)
        return c;
    const int dx = sign(c.x() - anchor.x());
    const int dy = sign(c.y() - anchor.y());
    // Picture 100 x 100, anchor (90,10), pointer (200,50): the corner is clamped to (99,50), and
    // side 40 is cut to the 9 pixels right of the anchor, giving (99,19).
    int side = std::max(std::abs(c.x() - anchor.x()), std::abs(c.y() - anchor.y()));
    // The room the picture leaves from the anchor in each direction the square grows.
    if (dx != 0)
        side = std::min(side, dx > 0 ? lastX - anchor.x() : anchor.x());
    if (dy != 0)
        side = std::min(side, dy > 0 ? lastY - anchor.y() : anchor.y());
    // An anchor beyond the last column or row leaves negative room; the floor then puts the corner
    // on the anchor.
    side = std::max(side, 0);
    return QPoint(anchor.x() + dx * side, anchor.y() + dy * side);
}

QRect rectangle(const QPoint& anchor, const QPoint& corner)
{
    return QRect(QPoint(std::min(anchor.x(), corner.x()), std::min(anchor.y(), corner.y())),
                 QPoint(std::max(anchor.x(), corner.x()), std::max(anchor.y(), corner.y())));
}

bool asksForLink(const QRect& rectangle)
{
    // A right minus left of 3, four pixel columns, is the least that passes.
    return rectangle.right() - rectangle.left() > 2 && rectangle.bottom() - rectangle.top() > 2;
}

} // namespace MapDrawing

} // namespace Tagomat
