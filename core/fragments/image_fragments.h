#pragma once

#include <QString>
#include <QStringList>

namespace Tagomat {

// Fields of the image dialog, with the values it opens with.
struct ImageTagFields
{
    QString path;                               // as written by the path-writing rule
    QString alignment = QStringLiteral("Left"); // "Umístění:"
    QString border = QStringLiteral("0");       // "Rámeček:"
    QString alt;                                // "Alt. Text:"
    QString width;                              // "Šířka:"
    QString height;                             // "Výška:"
};

// Fields of the rollover dialog, with the values it opens with.
struct RolloverFields
{
    QString name = QStringLiteral("obr1"); // "Jméno"
    QString staticPath;                    // "Statický obrázek", as written by the path rule
    QString overPath;                      // "Při najetí myši", as written by the path rule
};

namespace ImageTexts {
// Title of the message shown when a chosen picture cannot be loaded.
inline constexpr char LoadErrorTitle[] = "Chyba FOBR_01";
// Start of the picture's line in the load error and in the information window's summary.
inline constexpr char PicturePrefix[] = "Obrázek: ";
} // namespace ImageTexts

// The image tag: <IMG src="…" border=… align="…" alt="…" WIDTH="…" HEIGHT="…">.
QString imageTag(const ImageTagFields& fields);

// The rollover image, with its blanks exactly as browsers have always been given it:
// none before onMouseOut, src and border, one before onMouseOver.
QString rolloverTag(const RolloverFields& fields);

// Text of the message shown when the picture at path cannot be loaded.
QString imageLoadErrorText(const QString& path);

// Entries of the "Umístění:" list, in order; the last one is empty.
QStringList imageAlignments();

// Entries of the "Rámeček:" list, in order.
QStringList imageBorders();

} // namespace Tagomat
