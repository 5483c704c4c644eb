/*
 * Covers two pure functions, each through a data table and a test slot that runs once per row. tag
 * builds a FontFields from a row's size and colour, with the face always fixed, and checks the
 * opening and closing tags that buildFontTag returns. faceNames passes a list of font family names
 * to fontFaceNames and compares the list it gets back.
 */
#include "core/fragments/font_fragment.h"

#include <QTest>

using namespace Tagomat;

class TestFontFragment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tag_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("expected");
        const FontFields defaults;
        // No colour chosen still writes the attribute, empty.
        QTest::newRow("defaults") << defaults.size << defaults.colour
                                  << "<FONT face=\"DejaVu Sans\" size=\"+4\" color=\"\">";
        // A colour picked from the basic palette is written by its name from the swatch names, as
        // the expected color="Red" shows.
        QTest::newRow("swatch colour and listed size")
            << "2" << paletteName(BasicPalette[6], FontTexts::SwatchNames)
            << "<FONT face=\"DejaVu Sans\" size=\"2\" color=\"Red\">";
        // Typed values are written unchanged, including a signed relative size and a hex colour.
        QTest::newRow("typed size and colour")
            << "-1"
            << "#336699"
            << "<FONT face=\"DejaVu Sans\" size=\"-1\" color=\"#336699\">";
    }
    void tag()
    {
        QFETCH(QString, size);
        QFETCH(QString, colour);
        QFETCH(QString, expected);
        FontFields fields;
        // Setting the face here lets every row expect the same face attribute, whatever FontFields
        // holds by default.
        fields.face = QStringLiteral("DejaVu Sans");
        fields.size = size;
        fields.colour = colour;
        const WrapFragment fragment = buildFontTag(fields);
        QCOMPARE(fragment.before, expected);
        QCOMPARE(fragment.after, QStringLiteral("</FONT>"));
        // The caret ends in front of the closing tag.
        QCOMPARE(fragment.caretBack, fragment.after.size());
    }

    void faceNames_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain names kept in order")
            << QStringList{"Verdana", "Arial", "Times New Roman"}
            << QStringList{"Verdana", "Arial", "Times New Roman"};
        // Two foundries of one family give one name, where the first stood.
        QTest::newRow("foundries folded")
            << QStringList{"C059 [UKWN]", "Arial", "C059 [URW]"} << QStringList{"C059", "Arial"};
        // When a plain family and its foundry form share a name, only one entry is kept.
        QTest::newRow("plain and foundry forms")
            << QStringList{"Arial", "Arial [Monotype]"} << QStringList{"Arial"};
        // Brackets that are part of a name without a blank before them stay.
        QTest::newRow("bracket inside a name") << QStringList{"Font[x]"} << QStringList{"Font[x]"};
        // An empty family list gives an empty name list.
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void faceNames()
    {
        QFETCH(QStringList, families);
        QFETCH(QStringList, names);
        QCOMPARE(fontFaceNames(families), names);
    }
};

// Runs without a GUI application, since these tests only build strings and never create widgets.
QTEST_GUILESS_MAIN(TestFontFragment)
#include "tst_font_fragment.moc"
