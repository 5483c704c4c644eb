// The colour tools' codes and the link and scrollbar style blocks.

#include "core/css/colour_snippets.h"

#include <QTest>

using namespace Tagomat;

class TestColourSnippets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A chosen or sampled colour keeps six digits however small its components are.
    void colourCodes_data()
    {
        // Rows with a component below 16 check the zero padding: blue 0x0A must give "0A", not
        // "A", so the code stays "#00000A".
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("code");
        QTest::newRow("pure red") << 255 << 0 << 0 << "#FF0000";
        QTest::newRow("pure blue") << 0 << 0 << 255 << "#0000FF";
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        QTest::newRow("blue below 16") << 0 << 0 << 0x0A << "#00000A";
        QTest::newRow("red below 16") << 0x05 << 0 << 0 << "#050000";
        QTest::newRow("mixed") << 0xFF << 0x80 << 0x00 << "#FF8000";
        QTest::newRow("light") << 0xEF << 0xF1 << 0xF8 << "#EFF1F8";
    }
    void colourCodes()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, code);
        QCOMPARE(colourCodeOf(red, green, blue), code);
        // '#' and six hex digits, whatever the components.
        QCOMPARE(colourCodeOf(red, green, blue).size(), 7);
    }

    // The sixteen boxes, left to right, and their codes are the colours they show.
    void boxes()
    {
        // Box 7 is named "Picture14" and gives "#FF00FF", the box colourCodes in the tools window
        // clicks.
        QCOMPARE(ColourCodeBoxes.size(), size_t(16));
        QCOMPARE(QLatin1String(ColourCodeBoxes.front().code), QLatin1String("#000000"));
        QCOMPARE(QLatin1String(ColourCodeBoxes[7].objectName), QLatin1String("Picture14"));
        QCOMPARE(QLatin1String(ColourCodeBoxes[7].code), QLatin1String("#FF00FF"));
        QCOMPARE(QLatin1String(ColourCodeBoxes.back().code), QLatin1String("#FFFFFF"));
        for (const ColourCodeBox& box : ColourCodeBoxes) {
            // Skips the '#' and reads the hex digits, so "#FF00FF" becomes 0xFF00FF. Shifting and
            // masking split it into red 0xFF, green 0x00 and blue 0xFF. Rebuilding the code must
            // give the box's text exactly, so every box code has the same uppercase six-digit form
            // colourCodeOf writes.
            const uint rgb = QByteArray(box.code + 1).toUInt(nullptr, 16);
            QCOMPARE(colourCodeOf(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)),
                     QLatin1String(box.code));
        }
    }

    void linkStyle_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("block");
        // The initial row uses default fields: links blue, and on hover white text on blue. In the
        // chosen row the three fields go, in order, to link colour, hover text and hover
        // background.
        QTest::newRow("initial") << QString() << QString() << QString()
                                 << "<style>\r\na {color:blue; text-decoration:none}\r\n"
                                    "a:hover {color:white; background:blue; text-decoration: "
                                    "none}\r\n</style>";
        QTest::newRow("chosen") << "red"
                                << "aqua"
                                << "black"
                                << "<style>\r\na {color:red; text-decoration:none}\r\n"
                                   "a:hover {color:aqua; background:black; text-decoration: "
                                   "none}\r\n</style>";
    }
    void linkStyle()
    {
        QFETCH(QString, link);
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, block);
        LinkStyleFields fields;
        // An empty link keeps the default-constructed fields.
        if (!link.isEmpty())
            fields = LinkStyleFields{link, text, background};
        const InsertFragment f = buildLinkStyle(fields);
        QCOMPARE(f.text, block);
        QCOMPARE(f.caretBack, 0);
    }

    void scrollbarStyle_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<QString>("block");
        // By default face is #eff1f8, track #000080 and arrows #0000FF. The dark shadow is #000000
        // in both rows, since no field sets it.
        QTest::newRow("initial") << QString() << QString() << QString()
                                 << "<!--\r\nbody{\r\nscrollbar-face-color: #eff1f8;\r\n"
                                    "scrollbar-track-color: #000080;\r\n"
                                    "scrollbar-darkshadow-color: #000000;\r\n"
                                    "scrollbar-arrow-color: #0000FF}\r\n-->";
        QTest::newRow("chosen") << "#FF0000"
                                << "#00FF00"
                                << "#0000FF"
                                << "<!--\r\nbody{\r\nscrollbar-face-color: #FF0000;\r\n"
                                   "scrollbar-track-color: #00FF00;\r\n"
                                   "scrollbar-darkshadow-color: #000000;\r\n"
                                   "scrollbar-arrow-color: #0000FF}\r\n-->";
    }
    void scrollbarStyle()
    {
        QFETCH(QString, face);
        QFETCH(QString, track);
        QFETCH(QString, arrows);
        QFETCH(QString, block);
        ScrollbarStyleFields fields;
        // An empty face keeps the default-constructed fields.
        if (!face.isEmpty())
            fields = ScrollbarStyleFields{face, track, arrows};
        QCOMPARE(buildScrollbarStyle(fields).text, block);
    }
};

// Only the builder functions are called, so no application object is created.
QTEST_APPLESS_MAIN(TestColourSnippets)
#include "tst_colour_snippets.moc"
