/*
 * Checks the table builders, which are pure functions, one group of them per pair of slots: a
 * `*_data` slot fills rows and the slot of the same name fetches each row and compares one
 * builder's output. The picker rows turn a press position into row and column counts and into a
 * six-by-four pattern of lit cells. The builder rows compare the exact HTML of the plain, wizard,
 * cell, styled and simple tables, together with the caret step back that each one returns. The
 * count rows check how typed row and column counts are trimmed, rounded, bounded and reported.
 * Nothing here opens a widget, so the test runs without a GUI application.
 */
#include "core/fragments/table_fragment.h"

#include <QTest>

using namespace Tagomat;
using TableGrid::Lighting;

namespace {

// A lighting written as six rows of four characters, '#' lit and '.' white.
Lighting lighting(const QStringList& rows)
{
    // Value-initialised, although the loops below assign every one of the Rows by Columns cells.
    // `rows` must hold at least `TableGrid::Rows` strings, each at least `TableGrid::Columns`
    // characters long, because `at()` does no bounds checking for the caller.
    Lighting l{};
    for (int r = 0; r < TableGrid::Rows; ++r)
        for (int c = 0; c < TableGrid::Columns; ++c)
            l[r][c] = rows.at(r).at(c) == QLatin1Char('#');
    return l;
}

// The inverse of `lighting()`: it turns a lit pattern back into '#' and '.' rows. A failing
// QCOMPARE then prints two readable string lists rather than nested booleans.
QStringList rowsOf(const Lighting& l)
{
    QStringList rows;
    // A range-for over the `Lighting` value itself, so the number of strings follows the type's
    // shape and not the `TableGrid` constants.
    for (const auto& row : l) {
        QString text;
        for (bool lit : row)
            text += lit ? QLatin1Char('#') : QLatin1Char('.');
        rows << text;
    }
    return rows;
}

// Six rows of four characters, matching the shape `lighting()` expects, for the "everything white"
// and "everything lit" cases.
const QStringList AllWhite = {"....", "....", "....", "....", "....", "...."};
const QStringList AllLit = {"####", "####", "####", "####", "####", "####"};

// The line break the builders append, built from `CrLf` so that expected strings match the output
// character for character whatever `CrLf` holds.
const QString B = QString::fromLatin1(CrLf);

} // namespace

// Each private slot is one QtTest function. A slot named `X_data` supplies the rows for which
// QTest runs `X` once each.
class TestTableFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A press counts the thresholds it is beyond; on a threshold it is not beyond it.
    void picking_data()
    {
        // `x` feeds the column count and `y` feeds the row count. The expected counts are the
        // strings that `countText` should produce.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        // The expected text for a zero count is the empty string, so a press at the very edge
        // shows blank counts rather than "0".
        QTest::newRow("left top edge") << 0 << 0 << ""
                                       << "";
        QTest::newRow("on the first thresholds") << 60 << 10 << ""
                                                 << "";
        // Traced from the rows below, the column thresholds are 60, 750, 1450 and 2200, and the
        // row thresholds include 10, 270, 540, 760 and 1250.
        QTest::newRow("just beyond them") << 61 << 11 << "1"
                                          << "1";
        // Worked case: y 600 is beyond 10, 270 and 540 but not 760, giving 3 rows. x 2500 is
        // beyond all four column thresholds, giving 4 columns.
        QTest::newRow("third row, fourth column") << 2500 << 600 << "3"
                                                  << "4";
        QTest::newRow("on the column 2 threshold") << 750 << 300 << "2"
                                                   << "1";
        QTest::newRow("beyond it") << 751 << 300 << "2"
                                   << "2";
        QTest::newRow("on the row 3 threshold") << 1450 << 540 << "2"
                                                << "2";
        QTest::newRow("beyond both") << 1451 << 541 << "3"
                                     << "3";
        // Landing exactly on 2200 and 760 still counts only the three thresholds below them, for
        // both axes.
        QTest::newRow("on row 4 and column 4") << 2200 << 760 << "3"
                                               << "3";
        // y 991 gives 5 rows, so the fifth row's threshold lies between 760 and 991. x 2201 is
        // just past 2200, giving the fourth column.
        QTest::newRow("row 5") << 2201 << 991 << "5"
                               << "4";
        // Far beyond every threshold, the counts stop at the grid size: 6 rows and 4 columns.
        QTest::newRow("last row, bottom right") << 3019 << 1549 << "6"
                                                << "4";
        // y 1250 is the sixth row's threshold, so it still gives 5. x 3000 is beyond 2200, giving
        // 4.
        QTest::newRow("on the last threshold") << 3000 << 1250 << "5"
                                               << "4";
    }
    void picking()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        // The axes cross: rows are picked from the vertical coordinate `y` and columns from `x`.
        QCOMPARE(TableGrid::countText(TableGrid::pickedRows(y)), rows);
        QCOMPARE(TableGrid::countText(TableGrid::pickedColumns(x)), columns);
    }

    // Row 1 follows x alone; the others turn white above their threshold, light up to x
    // below it and stay as they were exactly on it.
    void lighting_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("after");
        // Starting all lit: x 0 picks no column, so row 1 goes white, and y 0 is above every other
        // row's threshold, so rows 2 to 6 turn white too.
        QTest::newRow("top left corner") << AllLit << 0 << 0 << AllWhite;
        // Row 1 ignores `y`. x 800 is beyond 60 and 750, so two columns light up even at y 0.
        QTest::newRow("row 1 at y 0")
            << AllWhite << 800 << 0 << QStringList{"##..", "....", "....", "....", "....", "...."};
        // x exactly 60 picks no column, so even row 1 stays white. y 100 is above row 2's
        // threshold of 270.
        QTest::newRow("on column 1's threshold") << AllWhite << 60 << 100 << AllWhite;
        QTest::newRow("beyond it")
            << AllWhite << 61 << 100 << QStringList{"#...", "....", "....", "....", "....", "...."};
        // y 270 sits on row 2's threshold, so row 2 keeps its prior all-lit state. Rows 3 to 6 are
        // above their thresholds and turn white, and row 1 lights one column for x 61.
        QTest::newRow("on row 2's threshold keeps it lit")
            << AllLit << 61 << 270 << QStringList{"#...", "####", "....", "....", "....", "...."};
        // The same y with an all-white start keeps row 2 white, which shows that "on the
        // threshold" preserves rather than sets. x 3000 lights all four columns of row 1.
        QTest::newRow("on row 2's threshold keeps it white")
            << AllWhite << 3000 << 270
            << QStringList{"####", "....", "....", "....", "....", "...."};
        // y 541 passes rows 2 and 3 (270 and 540), so rows 1 to 3 light up to three columns for x
        // 1451. Rows 4 to 6 turn white.
        QTest::newRow("beyond row 3's")
            << AllWhite << 1451 << 541
            << QStringList{"###.", "###.", "###.", "....", "....", "...."};
        // Every row from 2 to 5 is passed and row 6 sits on 1250, keeping its lit state. x 2201
        // lights four columns, so the result stays all lit.
        QTest::newRow("on row 6's threshold")
            << AllLit << 2201 << 1250
            << QStringList{"####", "####", "####", "####", "####", "####"};
        // Past 1250 every row lights up to x, so an all-white start ends all lit.
        QTest::newRow("beyond row 6's") << AllWhite << 2201 << 1251 << AllLit;
    }
    void lighting()
    {
        QFETCH(QStringList, before);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QStringList, after);
        // `::lighting` names the helper in the anonymous namespace, because inside the class the
        // slot called `lighting` hides it.
        QCOMPARE(rowsOf(TableGrid::lightingAt(::lighting(before), x, y)), after);
    }

    void table_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        // The default `TableFields`: centred, border 0, width 100 as unquoted pixels, spacing and
        // padding 1, in this attribute order.
        const QString head =
            "<TABLE align=\"center\" border=\"0\" width=100 cellspacing=\"1\" cellpadding=\"1\">";
        // Each cell holds a non-breaking space and ends with the line break. The cell count per
        // row follows `columns`.
        const QString cell = "<TD>&nbsp;</TD>" + B;
        // A row opens with `<TR>` and a break, lists its cells, then closes with `</TR>`. The next
        // `<TR>` follows directly, and `</TABLE>` comes right after the last `</TR>`.
        QTest::newRow("defaults, 2 by 2") << 2 << 2 << false << 0
                                          << head + "<TR>" + B + cell + cell + "</TR><TR>" + B +
                                                 cell + cell + "</TR></TABLE>" + B;
        QTest::newRow("1 by 1") << 1 << 1 << false << 0
                                << head + "<TR>" + B + cell + "</TR></TABLE>" + B;
        // A column count of 0 is expected to yield one cell per row, the same output as 1 by 1.
        QTest::newRow("no column still writes one cell")
            << 1 << 0 << false << 0 << head + "<TR>" + B + cell + "</TR></TABLE>" + B;
        // With no rows, nothing at all appears between the table's start tag and `</TABLE>`.
        QTest::newRow("no row") << 0 << 3 << false << 0 << head + "</TABLE>" + B;
        // Position 1 writes "left", and `percent` appends '%' to the width, still unquoted.
        QTest::newRow("percent, left")
            << 1 << 1 << true << 1
            << "<TABLE align=\"left\" border=\"0\" width=100% cellspacing=\"1\" "
               "cellpadding=\"1\"><TR>" +
                   B + cell + "</TR></TABLE>" + B;
        // Position 2 writes "right". Zero rows keep the expected string down to the start tag.
        QTest::newRow("right") << 0 << 1 << false << 2
                               << "<TABLE align=\"right\" border=\"0\" width=100 cellspacing=\"1\" "
                                  "cellpadding=\"1\"></TABLE>" +
                                      B;
        // Position -1, outside the positions 0 to 2 used above, is expected to leave the align
        // value empty.
        QTest::newRow("typed position") << 0 << 1 << false << -1
                                        << "<TABLE align=\"\" border=\"0\" width=100 "
                                           "cellspacing=\"1\" cellpadding=\"1\"></TABLE>" +
                                               B;
    }
    void table()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, percent);
        QFETCH(int, position);
        QFETCH(QString, expected);
        TableFields fields;
        fields.percent = percent;
        fields.position = position;
        // Only `percent` and `position` change from the defaults, so every other attribute in
        // `expected` is a default value.
        const InsertFragment f = buildTable(fields, rows, columns);
        QCOMPARE(f.text, expected);
        // The step back is 8 characters from the end of the text in every row, whatever the counts
        // or attributes.
        QCOMPARE(f.caretBack, 8);
    }

    // Spacing and padding are written where their fields say, width 80 in percent unquoted.
    void tableFieldsGoToTheirPlaces()
    {
        TableFields fields;
        fields.spacing = "3";
        fields.padding = "7";
        fields.border = "2";
        fields.width = "80";
        fields.percent = true;
        // The output order is align, border, width, cellspacing, cellpadding, regardless of the
        // order the fields were set. Zero rows by one column keeps the check to the start tag.
        QVERIFY(buildTable(fields, 0, 1)
                    .text.startsWith("<TABLE align=\"center\" border=\"2\" width=80% "
                                     "cellspacing=\"3\" cellpadding=\"7\">"));
    }

    void counts_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        // `minimum` is the smallest count accepted: 0 as the table dialog passes it, 1 as the
        // design dialog does, per the row names.
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("fault");
        using F = TableCountFault;
        QTest::newRow("2 by 2") << "2"
                                << "2" << 1 << int(F::None);
        // Blanks around a number are accepted, as if trimmed.
        QTest::newRow("blanks around") << " 3 "
                                       << "4" << 1 << int(F::None);
        // An empty rows field is reported as a `Rows` fault. The rows field is checked before the
        // columns field.
        QTest::newRow("empty rows") << ""
                                    << "2" << 0 << int(F::Rows);
        QTest::newRow("empty columns") << "2"
                                       << "" << 0 << int(F::Columns);
        // Letters fail as `Rows` even though the columns value is valid.
        QTest::newRow("letters") << "abc"
                                 << "2" << 1 << int(F::Rows);
        // Zero rows passes with minimum 0 and fails with minimum 1 (next row). The minimum is the
        // only difference between the two dialogs here.
        QTest::newRow("zero rows, table dialog") << "0"
                                                 << "2" << 0 << int(F::None);
        QTest::newRow("zero rows, design dialog") << "0"
                                                  << "2" << 1 << int(F::Rows);
        // The minimum also applies to columns: "0" columns with a valid row count gives a
        // `Columns` fault.
        QTest::newRow("zero columns, design dialog") << "1"
                                                     << "0" << 1 << int(F::Columns);
        // A negative count fails even when the minimum is 0.
        QTest::newRow("negative") << "-1"
                                  << "2" << 0 << int(F::Rows);
        // 1001 is rejected while 1000 for both fields is accepted, so 1000 is the largest count
        // either field takes.
        QTest::newRow("too many") << "1001"
                                  << "2" << 0 << int(F::Rows);
        QTest::newRow("the most") << "1000"
                                  << "1000" << 1 << int(F::None);
        // A fraction is accepted, and `wholeCounts` shows how it is made whole.
        QTest::newRow("fraction") << "2.5"
                                  << "1" << 1 << int(F::None);
    }
    void counts()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(int, minimum);
        QFETCH(int, fault);
        // The enum is cast to int on both sides because the data column stores it as int.
        QCOMPARE(int(checkTableCounts(rows, columns, minimum)), fault);
    }

    void wholeCounts()
    {
        // "2.5" becomes 2 and "3.5" becomes 4: a tie goes to the even neighbour, not always up.
        QCOMPARE(tableCount("2.5"), std::optional<int>(2));
        QCOMPARE(tableCount("3.5"), std::optional<int>(4));
        // "inf" yields no count at all, rather than a clamped or rounded one.
        QCOMPARE(tableCount("inf"), std::nullopt);
    }

    void wizardAttributes_data()
    {
        QTest::addColumn<bool>("widthPercent");
        QTest::addColumn<bool>("heightPercent");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        // The wizard's defaults: border 1, width 75 and height 40, both in percent, centred,
        // spacing and padding 1.
        QTest::newRow("defaults") << true << true << 0
                                  << "align=\"center\" border=\"1\" width=75% height=40% "
                                     "cellspacing=\"1\" cellpadding=\"1\"";
        // Without percent, width and height stay unquoted plain numbers. Position 1 writes "left".
        QTest::newRow("pixels, left") << false << false << 1
                                      << "align=\"left\" border=\"1\" width=75 height=40 "
                                         "cellspacing=\"1\" cellpadding=\"1\"";
        // The two percent flags act independently: pixel width with percent height.
        QTest::newRow("right") << false << true << 2
                               << "align=\"right\" border=\"1\" width=75 height=40% "
                                  "cellspacing=\"1\" cellpadding=\"1\"";
    }
    void wizardAttributes()
    {
        QFETCH(bool, widthPercent);
        QFETCH(bool, heightPercent);
        QFETCH(int, position);
        QFETCH(QString, expected);
        TableWizardFields fields;
        fields.widthPercent = widthPercent;
        fields.heightPercent = heightPercent;
        fields.position = position;
        QCOMPARE(tableWizardAttributes(fields), expected);
        // Spacing and padding typed after the first comparison change only the two trailing
        // attributes of the same fields.
        fields.spacing = "4";
        fields.padding = "9";
        QVERIFY(tableWizardAttributes(fields).endsWith("cellspacing=\"4\" cellpadding=\"9\""));
    }

    void cell_data()
    {
        QTest::addColumn<bool>("percent");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("expected");
        // The double space after `<TD`, the quoted pixel sizes and the space before '>' are all
        // part of the exact expected text.
        QTest::newRow("defaults") << false << false << "left"
                                  << "#FFFFFF"
                                  << "<TD  bgcolor=\"#FFFFFF\" width=\"100\" height=\"100\" "
                                     "align=\"left\" border=0 ></TD>";
        // In percent, width and height are unquoted with '%'. The border flag writes `border=0` or
        // `border=1`.
        QTest::newRow("percent") << true << false << "left"
                                 << "#FFFFFF"
                                 << "<TD  bgcolor=\"#FFFFFF\" width=100% height=100% "
                                    "align=\"left\" border=0 ></TD>";
        QTest::newRow("border, centre, red") << false << true << "center"
                                             << "#FF0000"
                                             << "<TD  bgcolor=\"#FF0000\" width=\"100\" "
                                                "height=\"100\" align=\"center\" border=1 ></TD>";
    }
    void cell()
    {
        QFETCH(bool, percent);
        QFETCH(bool, border);
        QFETCH(QString, alignment);
        QFETCH(QString, colour);
        QFETCH(QString, expected);
        TableCellFields fields;
        fields.percent = percent;
        fields.border = border;
        fields.alignment = alignment;
        fields.colour = colour;
        const InsertFragment f = buildTableCell(fields);
        QCOMPARE(f.text, expected);
        // The text ends with "</TD>", which is 5 characters, so a step back of 5 leaves the caret
        // between the tags, inside the empty cell.
        QCOMPARE(f.caretBack, 5);
        QCOMPARE(f.text.right(5), QStringLiteral("</TD>"));
    }

    void styledTable_data()
    {
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The sample content is fixed. Only the border and the four colours vary between rows.
        QTest::newRow("defaults")
            << "0"
            << "white"
            << "white"
            << "black"
            << "black"
            << "<TABLE WIDTH=50% BORDER=0 CELLSPACING=0 CELLPADDING=0>" + B +
                   "<TR><TH BGCOLOR=white><center><FONT COLOR=black><b>Pobočka "
                   "Brno</b></center></FONT></TH></TR>" +
                   B +
                   "<TR><TD BGCOLOR=white><FONT COLOR=black>Nabízí "
                   "hrušky,jablka,kedlubny...</font>" +
                   B +
                   "<TR><TD BGCOLOR=white><FONT COLOR=black>Dále vede "
                   "kaktusy,fialky,pelargonie...</font>" +
                   B + "</table>";
        // Four different colours show where each goes: `header` to the TH background, `heading` to
        // the TH font, `cell` to each TD background and `text` to each TD font.
        QTest::newRow("each colour in its place")
            << "1"
            << "Red"
            << "Lime"
            << "Blue"
            << "Aqua"
            << "<TABLE WIDTH=50% BORDER=1 CELLSPACING=0 CELLPADDING=0>" + B +
                   "<TR><TH BGCOLOR=Red><center><FONT COLOR=Blue><b>Pobočka "
                   "Brno</b></center></FONT></TH></TR>" +
                   B +
                   "<TR><TD BGCOLOR=Lime><FONT COLOR=Aqua>Nabízí hrušky,jablka,kedlubny...</font>" +
                   B +
                   "<TR><TD BGCOLOR=Lime><FONT COLOR=Aqua>Dále vede "
                   "kaktusy,fialky,pelargonie...</font>" +
                   B + "</table>";
    }
    void styledTable()
    {
        QFETCH(QString, border);
        QFETCH(QString, header);
        QFETCH(QString, cell);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Aggregate order: border, width, header, cell, heading, text. The width is fixed at "50",
        // which gives `WIDTH=50%`.
        const InsertFragment f = buildStyledTable({border, "50", header, cell, heading, text});
        QCOMPARE(f.text, expected);
        // A step back of 0 leaves the caret after the whole fragment.
        QCOMPARE(f.caretBack, 0);
    }

    void simpleTable()
    {
        // Empty fields give border 0, width and height 50, spacing and padding 0, all quoted, and
        // only the start tag is written.
        QCOMPARE(buildSimpleTable({}, QString()).text,
                 "<TABLE border=\"0\" width=\"50\" height=\"50\" cellspacing=\"0\" "
                 "cellpadding=\"0\">");
        // Fields in order: border, width, height, spacing, padding. The second argument is written
        // in front of the tag unchanged.
        const InsertFragment f = buildSimpleTable({"1", "60", "70", "2", "1"}, "abc");
        QCOMPARE(f.text, "abc<TABLE border=\"1\" width=\"60\" height=\"70\" cellspacing=\"2\" "
                         "cellpadding=\"1\">");
        QCOMPARE(f.caretBack, 0);
    }
};

// `QCoreApplication` suffices: only strings and values are compared.
QTEST_GUILESS_MAIN(TestTableFragment)
#include "tst_table_fragment.moc"
