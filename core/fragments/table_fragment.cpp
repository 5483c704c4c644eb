/*
 * Builds the table fragments of the table dialogs and computes the grid picker's lit cells and
 * counts. The TableGrid helpers compare an x, y position with the row and column threshold tables.
 * tableCount and checkTableCounts validate typed counts before buildTable writes one TR for each
 * row and one TD for each column. The other builders each turn one dialog's fields into tag text,
 * mostly written as typed.
 */
#include "core/fragments/table_fragment.h"

#include <cmath>

#include <QStringList>

namespace Tagomat {

namespace TableGrid {

// Starts from the previous lighting, and a row past the first whose threshold equals y is kept as
// it was. Row 0 is always reached. In a reached row each cell lights where x exceeds its column
// threshold, and in an unreached row every cell goes dark.
Lighting lightingAt(const Lighting& before, int x, int y)
{
    Lighting after = before;
    for (int r = 0; r < Rows; ++r) {
        const int threshold = RowLightThresholds[r];
        if (r > 0 && y == threshold)
            continue;
        const bool reached = r == 0 || y > threshold;
        for (int c = 0; c < Columns; ++c)
            after[r][c] = reached && x > ColumnThresholds[c];
    }
    return after;
}

// Counts thresholds strictly below y, so y equal to a threshold does not pick that row.
int pickedRows(int y)
{
    int count = 0;
    for (int threshold : RowPickThresholds)
        count += y > threshold ? 1 : 0;
    return count;
}

int pickedColumns(int x)
{
    int count = 0;
    for (int threshold : ColumnThresholds)
        count += x > threshold ? 1 : 0;
    return count;
}

// Zero or a negative count shows as an empty field.
QString countText(int count)
{
    return count > 0 ? QString::number(count) : QString();
}

} // namespace TableGrid

QString tableAlignment(int position)
{
    switch (position) {
    case 0:
        return QStringLiteral("center");
    case 1:
        return QStringLiteral("left");
    case 2:
        return QStringLiteral("right");
    default:
        return QString();
    }
}

std::optional<int> tableCount(const QString& text)
{
    bool ok = false;
    // Parsed as a double, so "3.0" and " 4 " pass, while infinity and NaN are rejected.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Halves go to the even neighbour, as whole-number conversion does.
    const double whole = std::nearbyint(value);
    // "2.5" gives 2, "3.5" gives 4, "-0.4" rounds to minus zero and passes as 0, and "-1" fails.
    if (whole < 0 || whole > MaxTableCount)
        return std::nullopt;
    return int(whole);
}

InsertFragment buildTable(const TableFields& f, int rows, int columns)
{
    const QString width =
        QStringLiteral(" width=") + f.width + (f.percent ? QStringLiteral("%") : QString());
    QString text = QStringLiteral("<TABLE align=\"") + tableAlignment(f.position) +
                   QStringLiteral("\" border=\"") + f.border + QStringLiteral("\"") + width +
                   QStringLiteral(" cellspacing=\"") + f.spacing +
                   QStringLiteral("\" cellpadding=\"") + f.padding + QStringLiteral("\">");
    const QString crlf = QLatin1String(CrLf);
    for (int r = 0; r < rows; ++r) {
        text += QStringLiteral("<TR>") + crlf;
        int c = 0;
        // The do-while writes one cell even when columns is 0 or less, while 0 rows write no TR;
        // "</TR>" has no break after it, so the next "<TR>" follows it directly.
        do
            text += QStringLiteral("<TD>&nbsp;</TD>") + crlf;
        while (++c < columns);
        text += QStringLiteral("</TR>");
    }
    text += QStringLiteral("</TABLE>") + crlf;
    return {text, 8};
}

TableCountFault checkTableCounts(const QString& rows, const QString& columns, int minimum)
{
    const std::optional<int> r = tableCount(rows);
    // Rows are checked first, so when both counts are bad only the rows fault is reported.
    if (!r || *r < minimum)
        return TableCountFault::Rows;
    const std::optional<int> c = tableCount(columns);
    if (!c || *c < minimum)
        return TableCountFault::Columns;
    return TableCountFault::None;
}

// Returns only the attribute list, with no tag name, and leaves width and height unquoted.
QString tableWizardAttributes(const TableWizardFields& f)
{
    const QString width =
        QStringLiteral(" width=") + f.width + (f.widthPercent ? QStringLiteral("%") : QString());
    const QString height =
        QStringLiteral(" height=") + f.height + (f.heightPercent ? QStringLiteral("%") : QString());
    return QStringLiteral("align=\"") + tableAlignment(f.position) +
           QStringLiteral("\" border=\"") + f.border + QStringLiteral("\"") + width + height +
           QStringLiteral(" cellspacing=\"") + f.spacing + QStringLiteral("\" cellpadding=\"") +
           f.padding + QStringLiteral("\"");
}

InsertFragment buildTableCell(const TableCellFields& f)
{
    // In percent mode width and height are written unquoted with "%", even when empty.
    const QString size = f.percent
                             ? QStringLiteral(" width=") + f.width + QStringLiteral("% height=") +
                                   f.height + QStringLiteral("%")
                             : htmlAttribute("width", f.width) + htmlAttribute("height", f.height);
    return {QStringLiteral("<TD ") + htmlAttribute("bgcolor", f.colour) + size +
                htmlAttribute("align", f.alignment) +
                (f.border ? QStringLiteral(" border=1") : QStringLiteral(" border=0")) +
                QStringLiteral(" ></TD>"),
            5};
}

InsertFragment buildStyledTable(const TableStyleFields& f)
{
    // Fixed sample rows with the four colours filled in; the width is always written as a
    // percentage.
    const QStringList lines = {
        QStringLiteral("<TABLE WIDTH=") + f.width + QStringLiteral("% BORDER=") + f.border +
            QStringLiteral(" CELLSPACING=0 CELLPADDING=0>"),
        QStringLiteral("<TR><TH BGCOLOR=") + f.header + QStringLiteral("><center><FONT COLOR=") +
            f.heading + QStringLiteral("><b>Pobočka Brno</b></center></FONT></TH></TR>"),
        QStringLiteral("<TR><TD BGCOLOR=") + f.cell + QStringLiteral("><FONT COLOR=") + f.text +
            QStringLiteral(">Nabízí hrušky,jablka,kedlubny...</font>"),
        QStringLiteral("<TR><TD BGCOLOR=") + f.cell + QStringLiteral("><FONT COLOR=") + f.text +
            QStringLiteral(">Dále vede kaktusy,fialky,pelargonie...</font>"),
        QStringLiteral("</table>"),
    };
    return {lines.join(QLatin1String(CrLf)), 0};
}

InsertFragment buildSimpleTable(const SimpleTableFields& f, const QString& selection)
{
    // The selection is kept in front of the new TABLE opening tag.
    return {selection + QStringLiteral("<TABLE") + htmlAttribute("border", f.border) +
                htmlAttribute("width", f.width) + htmlAttribute("height", f.height) +
                htmlAttribute("cellspacing", f.spacing) + htmlAttribute("cellpadding", f.padding) +
                QStringLiteral(">"),
            0};
}

} // namespace Tagomat
