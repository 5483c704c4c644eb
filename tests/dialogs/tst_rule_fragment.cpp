/*
 * Checks the HR tag built from an alignment, a thickness and a colour name. The alignment values
 * come from the same position list the dialog offers, looked up by entry text, so the test follows
 * that list rather than repeating its values. Each row sets the three fields and compares the
 * exact tag; the caret is left after it.
 */
#include "core/fragments/rule_fragment.h"

#include <QTest>

using namespace Tagomat;

namespace {

// The alignment the position list sets for one of its entries.
QString alignmentOf(const char* entry)
{
    // Searches the list by its entry text with a C string comparison; the first entry with equal
    // text wins.
    for (const RuleTexts::Position& position : RuleTexts::Positions) {
        if (qstrcmp(position.entry, entry) == 0)
            return QString::fromLatin1(position.alignment);
    }
    // A name missing from the list gives "?", which can match no expected tag, so a renamed entry
    // fails the row instead of going unnoticed.
    return QStringLiteral("?");
}

} // namespace

class TestRuleFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("expected");
        const RuleFields defaults;
        // The default fields give left, 1 and Black, the same tag the first list entry produces.
        QTest::newRow("defaults") << defaults.alignment << defaults.thickness << defaults.colour
                                  << "<HR align=\"left\" size=\"1\" color=\"Black\">";
        // The first entry of the list, chosen at opening, gives the default alignment.
        QTest::newRow("Vlevo") << alignmentOf(RuleTexts::Positions[0].entry) << "1"
                               << "Black"
                               << "<HR align=\"left\" size=\"1\" color=\"Black\">";
        // The other two entries write capitalised values.
        QTest::newRow("Vpravo") << alignmentOf("Vpravo") << "1"
                                << "Black"
                                << "<HR align=\"Right\" size=\"1\" color=\"Black\">";
        // The centre entry writes "Center", capitalised, while the first entry writes "left".
        QTest::newRow("Na střed") << alignmentOf("Na střed") << "1"
                                  << "Black"
                                  << "<HR align=\"Center\" size=\"1\" color=\"Black\">";
        // The fourth swatch of the basic palette, named through the rule's own swatch names, gives
        // "Blue"; the thickness 72 is written as given.
        QTest::newRow("listed thickness and swatch")
            << "left"
            << "72" << paletteName(BasicPalette[3], RuleTexts::SwatchNames)
            << "<HR align=\"left\" size=\"72\" color=\"Blue\">";
        // A typed thickness goes into the tag unchecked.
        QTest::newRow("typed thickness") << "left"
                                         << "100"
                                         << "Black"
                                         << "<HR align=\"left\" size=\"100\" color=\"Black\">";
    }
    void tag()
    {
        QFETCH(QString, alignment);
        QFETCH(QString, thickness);
        QFETCH(QString, colour);
        QFETCH(QString, expected);
        RuleFields fields;
        fields.alignment = alignment;
        fields.thickness = thickness;
        fields.colour = colour;
        // All three fields are written as quoted attributes in the fixed order align, size, color.
        const InsertFragment fragment = buildRuleTag(fields);
        QCOMPARE(fragment.text, expected);
        QCOMPARE(fragment.caretBack, 0);
    }
};

QTEST_GUILESS_MAIN(TestRuleFragment)
#include "tst_rule_fragment.moc"
