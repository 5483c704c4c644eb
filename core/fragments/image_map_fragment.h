#pragma once

#include <optional>

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

// The image map editor's code and the geometry of its rectangles: what the editor and its
// link window build, stated without a widget.

namespace Tagomat {

namespace ImageMapTexts {

// The editor (frmKmap1).
inline constexpr char EditorCaption[] = "Vytváření klikmap";
inline constexpr char PathLabel[] = "Použít obrázek:";
inline constexpr char OpenToolTip[] = "Načíst obrázek";
inline constexpr char NameLabel[] = "Jméno klikmapy:";
inline constexpr char InitialName[] = "MojeKlikmap1";
inline constexpr char CodeToolTip[] = "Generovaný kód klikmapy";
inline constexpr char PictureName[] = "Obrázek klikmapy";
inline constexpr char Apply[] = "Aplikovat";
inline constexpr char Close[] = "Zavřít";
inline constexpr char HelpSuffix[] = " Klikmapy";
inline constexpr char HelpText[] =
    "Klikmapa je orázek rozdělený na oblasti kde jde vyvolat odkaz 'kliknutím'.Klikmapu musíte "
    "nejprve pojmenovat (MojeKlikmap1..).Poté vyberte obrázek.Po vložení obrázku se vygeneruje "
    "začátek kódu.Označte myší oblast kde chcete vyvolávat odkaz.Vyskočí okno kde vyberete "
    "dokument na který má oblast odkazovat.Po kliknutí na Ok se do kódu vloží data "
    "oblasti.Takto postupujte až budou vybrány všechny oblasti.Po kliknutí na Aplikovat v "
    "hlavním okně se kód automaticky uzavře a vloží do dokumentu.";
// The picture chooser: the kinds the editor shows (PNG too, beside BMP, JPEG and GIF); its
// caption lists every extension it accepts.
inline constexpr char PictureFilter[] =
    "Soubory obrázků         (bmp,jpg,jpeg,gif,png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png|";
// The error code of a picture that cannot be loaded.
inline constexpr char LoadErrorCode[] = "FKMAP_02";

// The link window (frmKmapDef).
inline constexpr char LinkCaption[] = "Definice odkazu oblasti klikmapy";
inline constexpr char TargetLabel[] = "Soubor:";
inline constexpr char LinkOk[] = "&Ok";
inline constexpr char NoTarget[] = "Není zadán odkaz na soubor";

// Why a picture could not be loaded, after the error number.
inline constexpr char FileNotFound[] = "Soubor nebyl nalezen";
inline constexpr char FileUnreadable[] = "Soubor nelze číst";
inline constexpr char UnsupportedFormat[] = "Nepodporovaný formát obrázku";
inline constexpr char InvalidData[] = "Poškozená data obrázku";
inline constexpr char UnknownError[] = "Obrázek nelze načíst";

} // namespace ImageMapTexts

// The head of the code (ZapisA) for the picture's path as written into the page and the
// map's name: the centred picture that uses the map, a line break and the map's start tag.
QString imageMapHead(const QString& imagePath, const QString& mapName);

// One area line (ZapisB) appended to the code: a line break and the rectangle's AREA tag
// with its coordinate text and link target, as they are.
QString withAreaLine(const QString& code, const QString& coordinates, const QString& target);

// The finished map ("Aplikovat"): the code closed with a line break and "</MAP>".
QString closedImageMap(const QString& code);

// The rectangle's coordinate text: left, top, right and bottom joined by commas.
QString areaCoordinates(const QRect& rectangle);

// The text of the load error: "Chyba : " and the code, a line break, the error number,
// five blanks and its description.
QString imageMapErrorText(const QString& code, int number, const QString& description);

// One scroll bar's range for a picture side shown in a viewport side: the maximum (0 when
// the picture fits), and the step for both the small and the large step when the picture
// does not fit (nothing: the bar's steps stay as they are).
struct ScrollRange
{
    int maximum = 0;
    std::optional<int> step;

    bool operator==(const ScrollRange&) const = default;
};
ScrollRange scrollRange(int pictureSide, int viewportSide);

// Drawing a rectangle over a picture of the given size, in picture pixels.
namespace MapDrawing {

// Whether a pointer position is taken while the pointer moves: strictly inside the picture
// (never on its first row or column, nor beyond its last).
bool acceptsMove(const QPointF& pointer, const QSize& picture);

// A pointer position rounded to whole pixels.
QPoint pixel(const QPointF& pointer);

// The corner that follows the pointer, for the rectangle started at anchor: the pointer
// kept within the last column and row; with square, the larger of the two sides on both,
// away from the anchor in the pointer's directions and shortened so that the corner stays
// inside the picture.
QPoint corner(const QPoint& anchor, const QPoint& pointer, const QSize& picture, bool square);

// The rectangle the user sees between the anchor and the corner, whichever way it was
// dragged: left and top are the smaller coordinates, right and bottom the larger, both
// corners inside the rectangle.
QRect rectangle(const QPoint& anchor, const QPoint& corner);

// Whether a rectangle asks for its link: more than 2 pixels between its sides in both
// directions.
bool asksForLink(const QRect& rectangle);

} // namespace MapDrawing

} // namespace Tagomat
