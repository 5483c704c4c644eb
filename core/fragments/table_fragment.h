#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>
#include <optional>

#include <QString>

namespace Tagomat {

// The picking grid of the table dialogs: 6 rows of 4 cells in a box of 3020 by 1550
// twips. Pointing lights the cells up to the pointer; a press picks the counts.
// Positions are in twips relative to the box (15 twips make a pixel).
namespace TableGrid {

inline constexpr int Rows = 6;
inline constexpr int Columns = 4;
inline constexpr int Width = 3020;
inline constexpr int Height = 1550;
inline constexpr int TwipsPerPixel = 15;

// Where the cells are drawn: column starts and widths, row starts and the row height.
inline constexpr std::array<int, Columns> ColumnStarts = {0, 720, 1440, 2160};
inline constexpr std::array<int, Columns> ColumnWidths = {735, 735, 735, 855};
inline constexpr std::array<int, Rows> RowStarts = {0, 240, 480, 720, 960, 1200};
inline constexpr int RowHeight = 255;

// A position lights or picks column j when x is greater than its threshold.
inline constexpr std::array<int, Columns> ColumnThresholds = {60, 750, 1450, 2200};
// A press picks row r when y is greater than its threshold.
inline constexpr std::array<int, Rows> RowPickThresholds = {10, 270, 540, 760, 990, 1250};
// Pointing: row 1 is lit by x alone; rows 2 to 6 by x once y is greater than their
// threshold, turn white while y is less, and stay as they were when y equals it.
inline constexpr std::array<int, Rows> RowLightThresholds = {-1, 270, 540, 760, 990, 1250};

using Lighting = std::array<std::array<bool, Columns>, Rows>;

// The lighting after the pointer moved to (x, y) over the grid.
Lighting lightingAt(const Lighting& before, int x, int y);
// The counts a press at (x, y) picks: 1 to 6 rows, 1 to 4 columns; 0 at or above the
// first threshold (the count field is then left empty).
int pickedRows(int y);
int pickedColumns(int x);
// What a press writes into a count field: the count, or "" for 0.
QString countText(int count);

} // namespace TableGrid

// The alignment of the position lists "Na střed", "Vlevo", "Vpravo" by the entry's
// position; a typed text that is no entry (index -1) gives "".
QString tableAlignment(int position);

// A row or column count as typed: a number, rounded to a whole one, from 0 to
// MaxTableCount; nothing for an empty text, a text that is no number, or a count beyond
// that (a table of millions of cells would not fit the document).
inline constexpr int MaxTableCount = 1000;
std::optional<int> tableCount(const QString& text);

// The table dialog (frmTabka): a complete table skeleton written into the source.
struct TableFields
{
    QString rows = QStringLiteral("2");    // "Řádků"
    QString columns = QStringLiteral("2"); // "Sloupců"
    QString spacing = QStringLiteral("1"); // "Cell spacing"
    QString padding = QStringLiteral("1"); // "Cell padding"
    QString border = QStringLiteral("0");  // "Rámeček"
    QString width = QStringLiteral("100"); // "Šířka"
    bool percent = false;                  // "V procentech" (else "V pixelech")
    int position = 0;                      // "Umístění": entry index, -1 typed
};

// The table with the given counts: the TABLE line, each row's cells (at least one per
// row) and "</TABLE>" with a line break; inserted without the clipboard, caret 8 back.
InsertFragment buildTable(const TableFields& fields, int rows, int columns);

// Why a table cannot be written: the count that is not a usable number.
enum class TableCountFault
{
    None,
    Rows,
    Columns,
};
// The table dialog accepts 0 and more; the design dialog wants at least one.
TableCountFault checkTableCounts(const QString& rows, const QString& columns, int minimum);

// The table design dialog (frmWizTabl) for the visual editor.
struct TableWizardFields
{
    QString width = QStringLiteral("75");
    bool widthPercent = true; // "%" (else "px")
    QString height = QStringLiteral("40");
    bool heightPercent = true;
    QString spacing = QStringLiteral("1");
    QString padding = QStringLiteral("1");
    int position = 0;
    QString border = QStringLiteral("1");
};

// The table attributes the design dialog hands the visual editor:
// align="…" border="…" width=…[%] height=…[%] cellspacing="…" cellpadding="…".
QString tableWizardAttributes(const TableWizardFields& fields);

// The cell dialog (frmTd).
struct TableCellFields
{
    QString width = QStringLiteral("100");
    QString height = QStringLiteral("100");
    bool percent = false; // "%" (else "px")
    bool border = false;  // "Orámování"
    QString alignment = QStringLiteral("left");
    QString colour = QStringLiteral("#FFFFFF");
};

// <TD  bgcolor="…" …  align="…" border=… ></TD>, caret in front of "</TD>".
InsertFragment buildTableCell(const TableCellFields& fields);

// The table style dialog (frmStTab): a sample table in the chosen colours.
struct TableStyleFields
{
    QString border = QStringLiteral("0");
    QString width = QStringLiteral("50");
    QString header = QStringLiteral("white");  // "Hlavička"
    QString cell = QStringLiteral("white");    // "Buňka"
    QString heading = QStringLiteral("black"); // "Nadpis"
    QString text = QStringLiteral("black");    // "Text"
};

InsertFragment buildStyledTable(const TableStyleFields& fields);

// The simple table dialog (frmDefitab): an opening TABLE tag.
struct SimpleTableFields
{
    QString border = QStringLiteral("0");
    QString width = QStringLiteral("50");
    QString height = QStringLiteral("50");
    QString spacing = QStringLiteral("0");
    QString padding = QStringLiteral("0");
};

// Written after the selection: the selection is replaced by itself and the tag.
InsertFragment buildSimpleTable(const SimpleTableFields& fields, const QString& selection);

namespace TableTexts {
inline constexpr std::array<const char*, 3> Positions = {"Na střed", "Vlevo", "Vpravo"};
inline constexpr char PositionLabel[] = "Umístění";

inline constexpr char Caption[] = "Vložení tabulky";
inline constexpr char Rows[] = "Řádků";
inline constexpr char Columns[] = "Sloupců";
inline constexpr char Spacing[] = "Cell spacing";
inline constexpr char Padding[] = "Cell padding";
inline constexpr char Border[] = "Rámeček";
inline constexpr char Width[] = "Šířka";
inline constexpr char Pixels[] = "V pixelech";
inline constexpr char Percent[] = "V procentech";
inline constexpr char Apply[] = "Vložit";
inline constexpr const char* Close = DialogTexts::Zavrit;
// The grid's accessible name and description.
inline constexpr char Grid[] = "Výběr počtu řádků a sloupců";

inline constexpr char RowsFault[] = "Není správně zadán počet řádků!";
inline constexpr char ColumnsFault[] = "Není správně zadán počet sloupců!";

inline constexpr char WizardCaption[] = "Návrh tabulky";
inline constexpr char WizardRows[] = "Počet řádků ";
inline constexpr char WizardColumns[] = "Počet sloupců";
inline constexpr char WizardWidth[] = "Šířka na stránce";
inline constexpr char WizardHeight[] = "Výška na stránce";
inline constexpr char Px[] = "px";
inline constexpr char PercentSign[] = "%";
inline constexpr char WizardSpacing[] = "Cellspacing";
inline constexpr char WizardPadding[] = "Cellpadding";
inline constexpr char WizardCaptionText[] = "Nadpis:";
inline constexpr char WizardApply[] = "Vytvořit";

inline constexpr char CellCaption[] = "Buňka tabulky";
inline constexpr char CellSize[] = "Rozměry";
inline constexpr char CellWidth[] = "Šířka";
inline constexpr char CellHeight[] = "Výška";
inline constexpr char CellBorder[] = "Orámování";
inline constexpr char CellAlignment[] = "Zarovnání";
inline constexpr std::array<const char*, 3> CellAlignments = {"left", "right", "center"};
inline constexpr char CellColour[] = "Barva pozadí";
inline constexpr const char* CellApply = DialogTexts::Aplikuj;

inline constexpr char StyleCaption[] = "Styly tabulek";
inline constexpr char StyleBorder[] = "Rámeček a/n";
inline constexpr char StyleWidth[] = "Šířka na stránce";
inline constexpr char StyleHeader[] = "Hlavička";
inline constexpr char StyleCell[] = "Buňka";
inline constexpr char StyleHeading[] = "Nadpis";
inline constexpr char StyleText[] = "Text";
inline constexpr char StylePreviewHeading[] = "Nadpis tabulky";
inline constexpr char StylePreviewText[] = "Text v tabulce";
inline constexpr const char* StyleApply = DialogTexts::Aplikovat;
inline constexpr char StyleHelpSuffix[] = " Vzhled tabulky";
inline constexpr char StyleHelpText[] =
    "Nastavení barev a základních vlastností tabulky.Výsledek vidíte před vložením na "
    "náhledu.Výsledná tabulka je ukázková kde si později upravíte text a hlavičky,můžete "
    "si přidat i další buňky.";

inline constexpr char SimpleCaption[] = "Tabulka";
inline constexpr char SimpleMenuEntry[] = "Tabulka...";
inline constexpr char SimpleBorder[] = "Rámeček";
inline constexpr char SimpleBorderTip[] = "border";
inline constexpr char SimpleWidth[] = "Min. šířka";
inline constexpr char SimpleWidthTip[] = "width";
inline constexpr char SimpleHeight[] = "Min. výška";
inline constexpr char SimpleHeightTip[] = "height";
inline constexpr char SimpleSpacing[] = "Rozestup";
inline constexpr char SimpleSpacingTip[] = "Cellspacing";
inline constexpr char SimplePadding[] = "Výplň";
inline constexpr char SimplePaddingTip[] = "Cellpadding";
inline constexpr std::array<const char*, 3> SimpleEntries = {"0", "1", "2"};
} // namespace TableTexts

} // namespace Tagomat
