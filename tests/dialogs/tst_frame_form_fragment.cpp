/*
 * Checks the frame and form fragment builders against exact HTML strings using Qt Test's
 * data-driven pattern. Each *_data slot adds named rows of inputs plus the expected text. The slot
 * of the same name fetches one row, fills the builder's fields and compares the result. Builders
 * that write a finished block return an InsertFragment with a caretBack of 0, or of the closing
 * tag's length when the caret must land in front of that tag. buildInlineFrame instead returns a
 * WrapFragment with separate before and after parts. Every string is compared whole, so any change
 * in attribute order, spacing or letter case fails.
 */
#include "core/fragments/frame_form_fragment.h"

#include <QTest>

using namespace Tagomat;

namespace {

// B is the line break that every expected string joins its lines with; it is built from CrLf
// itself, so the expectations follow whatever that constant holds.
const QString B = QString::fromLatin1(CrLf);
// This fallback block ends every frameset row, up to and including the closing FRAMESET tag, so
// buildFrameset writes the whole frameset at once; that is why its caretBack is expected to be 0.
const QString NoFrames = "<NOFRAMES>" + B + "<BODY>" + B +
                         "<p>Tyto stránky používají rámce,které Váš browser nepodporuje.</p>" + B +
                         "</BODY>" + B + "</NOFRAMES>" + B + "</FRAMESET>";

} // namespace

class TestFrameFormFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Four booleans drive the frameset. vertical picks cols with frames leva and prava instead of
    // rows with horni and dolni. floating false adds noresize, scrolling false adds scrolling="no"
    // and border false adds border="0"; a true value leaves its attribute out.
    void frameset_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<bool>("scrolling");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QString>("expected");
        // All defaults give a horizontal split, fixed size, no scrolling and a border, so both
        // frames carry noresize and scrolling="no" while the FRAMESET tag has no border attribute.
        QTest::newRow("defaults, horizontal")
            << false << false << false << true
            << "<FRAMESET rows=\"50,50\">" + B +
                   "<FRAME name=\"horni\" noresize scrolling=\"no\">" + B +
                   "<FRAME name=\"dolni\" noresize scrolling=\"no\">" + B + NoFrames;
        // Turning scrolling on drops scrolling="no" from each frame, and turning the border off is
        // the only case that writes border="0".
        QTest::newRow("vertical, scrolling, no border")
            << true << false << true << false
            << "<FRAMESET cols=\"50,50\" border=\"0\">" + B + "<FRAME name=\"leva\" noresize>" + B +
                   "<FRAME name=\"prava\" noresize>" + B + NoFrames;
        // floating alone removes noresize but keeps scrolling="no".
        QTest::newRow("floating") << false << true << false << true
                                  << "<FRAMESET rows=\"50,50\">" + B +
                                         "<FRAME name=\"horni\" scrolling=\"no\">" + B +
                                         "<FRAME name=\"dolni\" scrolling=\"no\">" + B + NoFrames;
        // With every option on, each frame is reduced to its name alone.
        QTest::newRow("floating and scrolling")
            << true << true << true << true
            << "<FRAMESET cols=\"50,50\">" + B + "<FRAME name=\"leva\">" + B +
                   "<FRAME name=\"prava\">" + B + NoFrames;
    }
    // Only the four switches are set, so the shares keep their defaults, which give the 50,50 seen
    // in every row.
    void frameset()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, floating);
        QFETCH(bool, scrolling);
        QFETCH(bool, border);
        QFETCH(QString, expected);
        FramesetFields fields;
        fields.vertical = vertical;
        fields.floating = floating;
        fields.scrolling = scrolling;
        fields.border = border;
        const InsertFragment f = buildFrameset(fields);
        QCOMPARE(f.text, expected);
        QCOMPARE(f.caretBack, 0);
    }

    // The shares are written as typed, without "%".
    void framesetShares()
    {
        // Only the shares change; vertical stays at its default, so the split is still written as
        // rows.
        FramesetFields fields;
        fields.first = "30";
        fields.second = "70";
        QVERIFY(buildFrameset(fields).text.startsWith("<FRAMESET rows=\"30,70\">"));
    }

    // The scrolling column carries a FrameScrolling value as an int, cast back in inlineFrame;
    // percent picks the unit suffix for both width and height.
    void inlineFrame_data()
    {
        QTest::addColumn<int>("scrolling");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Height is never set by the test slot, so the 95 in every height attribute is the
        // builder's default; src is written in quotes even when the source is empty.
        QTest::newRow("defaults") << int(FrameScrolling::Auto) << false << true << "95"
                                  << ""
                                  << "<IFRAME name=Hlavni_frame scrolling=auto src=\"\" "
                                     "frameBorder=no width=\"95%\" height=\"95%\">";
        // With percent off, both sizes get px, including the untouched default height: 300px wide,
        // 95px high; border true writes frameBorder=yes.
        QTest::newRow("yes, border, px") << int(FrameScrolling::Yes) << true << false << "300"
                                         << "a/b.htm"
                                         << "<IFRAME name=Hlavni_frame scrolling=yes "
                                            "src=\"a/b.htm\" frameBorder=yes width=\"300px\" "
                                            "height=\"95px\">";
        QTest::newRow("no") << int(FrameScrolling::No) << false << true << "95"
                            << ""
                            << "<IFRAME name=Hlavni_frame scrolling=no src=\"\" frameBorder=no "
                               "width=\"95%\" height=\"95%\">";
    }
    // Only the opening tag varies between rows; the closing tag is fixed, and caretBack 9 is its
    // length, which leaves the caret between the two tags.
    void inlineFrame()
    {
        QFETCH(int, scrolling);
        QFETCH(bool, border);
        QFETCH(bool, percent);
        QFETCH(QString, width);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        InlineFrameFields fields;
        fields.scrolling = FrameScrolling(scrolling);
        fields.border = border;
        fields.percent = percent;
        fields.width = width;
        fields.source = source;
        const WrapFragment f = buildInlineFrame(fields);
        QCOMPARE(f.before, expected);
        QCOMPARE(f.after, QStringLiteral("</IFRAME>"));
        QCOMPARE(f.caretBack, 9);
    }

    // name and alignment pass through unchanged: an empty alignment still writes align="", and
    // typed letter case such as Right or Center is kept.
    void formButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("expected");
        // A check box gets no value attribute, while reset and submit each add their own fixed
        // caption.
        QTest::newRow("check box, untouched list")
            << int(FormButton::CheckBox) << ""
            << ""
            << "<INPUT type=\"Checkbox\" name=\"\" align=\"\">";
        QTest::newRow("check box") << int(FormButton::CheckBox) << "souhlas"
                                   << "left"
                                   << "<INPUT type=\"Checkbox\" name=\"souhlas\" align=\"left\">";
        QTest::newRow("reset") << int(FormButton::Reset) << "smaz"
                               << "Right"
                               << "<INPUT type=\"reset\" name=\"smaz\" value=\"Vymazat\" "
                                  "align=\"Right\">";
        QTest::newRow("submit") << int(FormButton::Submit) << "posli"
                                << "Center"
                                << "<INPUT type=\"Submit\" name=\"posli\" value=\"Odeslat\" "
                                   "align=\"Center\">";
    }
    // buildFormButton takes the button kind and two strings directly instead of a field struct;
    // the tag has no closing part, so caretBack is 0.
    void formButton()
    {
        QFETCH(int, button);
        QFETCH(QString, name);
        QFETCH(QString, alignment);
        QFETCH(QString, expected);
        const InsertFragment f = buildFormButton(FormButton(button), name, alignment);
        QCOMPARE(f.text, expected);
        QCOMPARE(f.caretBack, 0);
    }

    void textArea_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("expected");
        // The defaults row takes its inputs from a default TextAreaFields, so it also checks that
        // those defaults are an empty name, 10 columns and 5 rows.
        const TextAreaFields defaults;
        QTest::newRow("defaults") << defaults.name << defaults.columns << defaults.rows
                                  << "<TEXTAREA name=\"\" cols=\"10\" rows=\"5\"></TEXTAREA>";
        QTest::newRow("zprava") << "zprava"
                                << "10"
                                << "5"
                                << "<TEXTAREA name=\"zprava\" cols=\"10\" rows=\"5\"></TEXTAREA>";
        QTest::newRow("sizes") << "a"
                               << "40"
                               << "12"
                               << "<TEXTAREA name=\"a\" cols=\"40\" rows=\"12\"></TEXTAREA>";
    }
    void textArea()
    {
        QFETCH(QString, name);
        QFETCH(QString, columns);
        QFETCH(QString, rows);
        QFETCH(QString, expected);
        // The braced list is aggregate initialization of TextAreaFields, so its order has to match
        // the struct's member order.
        const InsertFragment f = buildTextArea({name, columns, rows});
        QCOMPARE(f.text, expected);
        // caretBack 11, together with the right(11) check, puts the caret just before the closing
        // tag, between the opening and closing TEXTAREA tags.
        QCOMPARE(f.caretBack, 11);
        QCOMPARE(f.text.right(11), QStringLiteral("</TEXTAREA>"));
    }
};

// The builders return plain strings, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TestFrameFormFragment)
#include "tst_frame_form_fragment.moc"
