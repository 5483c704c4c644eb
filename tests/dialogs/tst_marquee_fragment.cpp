/*
 * Checks the MARQUEE tag built from MarqueeFields. Each data row starts from default fields,
 * changes one or two of them through the with helper, and gives the exact opening text it expects.
 * The tag slot builds a WrapFragment from those fields and checks three things: the opening text,
 * the fixed closing tag and the caret offset.
 */
#include "core/fragments/colour_code.h"
#include "core/fragments/marquee_fragment.h"

#include <QTest>

using namespace Tagomat;

// Registering the fields type lets it be a column of the test table and be read back with QFETCH.
Q_DECLARE_METATYPE(Tagomat::MarqueeFields)

namespace {

// Builds default fields and lets the lambda change only what a row tests, so every other attribute
// keeps its default in the expected text.
template <typename Change> MarqueeFields with(Change change)
{
    MarqueeFields fields;
    change(fields);
    return fields;
}

// The default scrollamount of 6 and scrolldelay of 90, which every row except "speed" expects
// unchanged.
const QString Speed = QStringLiteral(" scrollamount=\"6\" scrolldelay=\"90\"");

} // namespace

class TestMarqueeFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<MarqueeFields>("fields");
        QTest::addColumn<QString>("expected");

        // With every field at its default, the direction is written "Left", the behaviour is empty
        // and the alignment is "middle".
        QTest::newRow("defaults") << MarqueeFields{}
                                  << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\"" +
                                         Speed + ">";
        // The default direction is spelt "Left" with a capital, while Right is written as "right";
        // the rows pin both spellings as they are.
        QTest::newRow("Doprava") << with([](MarqueeFields& f) {
            f.direction = MarqueeDirection::Right;
        }) << "<MARQUEE direction=\"right\" behavior=\"\" align=\"middle\"" + Speed + ">";
        QTest::newRow("Přijet") << with([](MarqueeFields& f) {
            f.behaviour = MarqueeBehaviour::Slide;
        }) << "<MARQUEE direction=\"Left\" behavior=\"slide\" align=\"middle\"" + Speed + ">";
        QTest::newRow("Odrážet") << with([](MarqueeFields& f) {
            f.behaviour = MarqueeBehaviour::Alternate;
        }) << "<MARQUEE direction=\"Left\" behavior=\"alternate\" align=\"middle\"" + Speed + ">";
        QTest::newRow("Nahoru") << with([](MarqueeFields& f) {
            f.alignment = MarqueeAlignment::Up;
        }) << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"top\"" + Speed + ">";
        // "Na střed" leaves the alignment value empty.
        QTest::newRow("Na střed") << with([](MarqueeFields& f) {
            f.alignment = MarqueeAlignment::Centre;
        }) << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"\"" + Speed + ">";
        QTest::newRow("speed")
            << with([](MarqueeFields& f) {
                   f.amount = "12";
                   f.delay = "30";
               })
            << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\" scrollamount=\"12\" "
               "scrolldelay=\"30\">";
        // The count field counts only while "Smyčka" is cleared.
        QTest::newRow("loop ticked ignores count")
            << with([](MarqueeFields& f) { f.loopCount = "3"; })
            << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\"" + Speed + ">";
        // The loop part is written only when loop is false, after the speed attributes, as
        // loop="3" from the typed count.
        QTest::newRow("loop cleared") << with([](MarqueeFields& f) {
            f.loop = false;
            f.loopCount = "3";
        }) << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\"" + Speed + " loop=\"3\">";
        // The background comes after the loop part, from the chosen colour.
        QTest::newRow("loop and red background")
            << with([](MarqueeFields& f) {
                   f.loop = false;
                   f.loopCount = "3";
                   f.background = htmlColourCode(colourNumber(255, 0, 0));
               })
            << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\"" + Speed +
                   " loop=\"3\" bgcolor=\"#FF0000\">";
        // The text follows the opening tag inside the before part, so it lands between the opening
        // and closing tags.
        QTest::newRow("text") << with([](MarqueeFields& f) {
            f.text = "Vítejte!";
        }) << "<MARQUEE direction=\"Left\" behavior=\"\" align=\"middle\"" + Speed + ">Vítejte!";
    }
    void tag()
    {
        QFETCH(MarqueeFields, fields);
        QFETCH(QString, expected);
        // The fragment wraps the selection: before goes in front of it and after behind it.
        const WrapFragment fragment = buildMarqueeTag(fields);
        QCOMPARE(fragment.before, expected);
        QCOMPARE(fragment.after, QStringLiteral("</MARQUEE>"));
        // The caret ends in front of the closing tag.
        QCOMPARE(fragment.caretBack, fragment.after.size());
    }
};

QTEST_GUILESS_MAIN(TestMarqueeFragment)
#include "tst_marquee_fragment.moc"
