#include "core/fragments/colour_code.h"

#include <QSet>
#include <QTest>

using namespace Tagomat;

class TestColourCode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From the colour the chooser returns to the code written into the page.
    void chosenColour_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("code");
        QTest::newRow("black") << 0 << 0 << 0 << "000000"
                               << "#000000";
        QTest::newRow("red") << 255 << 0 << 0 << "0000FF"
                             << "#FF0000";
        QTest::newRow("blue") << 0 << 0 << 255 << "FF0000"
                              << "#0000FF";
        // Green alone has four hexadecimal digits; the padding keeps it in the middle.
        QTest::newRow("green padded") << 0 << 255 << 0 << "00FF00"
                                      << "#00FF00";
        // Red in the low byte needs padding to stay the last pair of the digits.
        QTest::newRow("orange padded") << 255 << 128 << 0 << "0080FF"
                                       << "#FF8000";
        QTest::newRow("three different bytes") << 0x12 << 0x34 << 0x56 << "563412"
                                               << "#123456";
    }
    void chosenColour()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, digits);
        QFETCH(QString, code);
        const quint32 number = colourNumber(red, green, blue);
        QCOMPARE(colourDigits(number), digits);
        QCOMPARE(htmlColourCode(digits), code);
        QCOMPARE(htmlColourCode(number), code);
    }

    // Only the 24 colour bits are written, so the field always holds six digits.
    void digitsIgnoreHighBits() { QCOMPARE(colourDigits(0x01FF8000), QStringLiteral("FF8000")); }

    void fieldText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // Lower-case digits still give the upper-case code.
        QTest::newRow("lower case digits") << "0080ff"
                                           << "#FF8000";
        // A field that is not six digits keeps its text: a failure changes nothing.
        QTest::newRow("too short") << "FF"
                                   << "FF";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not hexadecimal") << "GG0000"
                                         << "GG0000";
        // Converting an already converted field must not scramble it.
        QTest::newRow("already a code") << "#FF0000"
                                        << "#FF0000";
    }
    void fieldText()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QCOMPARE(htmlColourCode(field), expected);
    }

    // Both forms name the same colour, only the first letter differs, and no two
    // swatches share a name.
    void paletteNamesAgree()
    {
        QSet<QString> seen;
        for (const PaletteColour& colour : BasicPalette) {
            const QString lower = paletteName(colour, PaletteNames::LowerCase);
            const QString capitalised = paletteName(colour, PaletteNames::Capitalised);
            QCOMPARE(lower, lower.toLower());
            QCOMPARE(capitalised, lower.left(1).toUpper() + lower.mid(1));
            QVERIFY(!seen.contains(lower));
            seen.insert(lower);
        }
    }

    // The three swatches the dialogs' defaults refer to show the colours their names say.
    void paletteSwatchColours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("white") << 1 << "white"
                               << "#FFFFFF";
        QTest::newRow("black") << 2 << "black"
                               << "#000000";
        QTest::newRow("red") << 6 << "red"
                             << "#FF0000";
    }
    void paletteSwatchColours()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, code);
        const PaletteColour& colour = BasicPalette.at(index);
        QCOMPARE(paletteName(colour, PaletteNames::LowerCase), name);
        const quint32 rgb = colour.rgb;
        QCOMPARE(htmlColourCode(colourNumber(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF)), code);
    }
};

QTEST_GUILESS_MAIN(TestColourCode)
#include "tst_colour_code.moc"
