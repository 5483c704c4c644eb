#pragma once

#include "core/tags/tag_action.h"

#include <QList>
#include <QString>

namespace Tagomat {

// One entry of an insertion palette; a double click runs its action.
struct PaletteEntry
{
    QString text;  // the entry of the list
    QString label; // what the list shows: the entry itself, or for a symbol palette the
                   // symbol the symbol font draws for that letter
    TagAction action;
    QString symbolName; // a symbol palette: the symbol's name, read by a screen reader and
                        // shown where no font of the system draws the symbol
};

enum class PaletteLook
{
    Plain,
    Bold,
    Symbol, // each letter stands for a symbol of the Wingdings font
};

// One list of the "Tagy" tab of the explorer panel.
struct TagPalette
{
    QString name;       // "List1" to "List4"
    QString tabCaption; // the tab of the palette tab strip that holds the list
    PaletteLook look = PaletteLook::Plain;
    QList<PaletteEntry> entries;
};

// The font the symbol palette is drawn in, and its size in points.
inline constexpr char kSymbolPaletteFont[] = "Wingdings";
inline constexpr double kSymbolPalettePointSize = 14.25;

// The four palettes: "<HTML>", "<%>", and the upper and lower list of the tab "Spec".
const QList<TagPalette>& tagPalettes();

} // namespace Tagomat
