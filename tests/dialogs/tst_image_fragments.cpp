/*
 * Checks the text builders for the image tag, the rollover tag and the load error message. Each
 * row feeds a builder its field strings and compares the whole output. The default rows take their
 * fields from the field structs' defaults, so those rows fail if the defaults change.
 */
#include "core/fragments/image_fragments.h"

#include <QTest>

using namespace Tagomat;

class TestImageFragments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageTag_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("expected");

        // A default ImageTagFields gives an empty path, alt, width and height, border 0 and
        // alignment "Left", as the expected tag shows.
        const ImageTagFields d;
        // Border is the only attribute written without quotes. WIDTH and HEIGHT are upper case
        // while the other attribute names are lower case.
        QTest::newRow("defaults")
            << d.path << d.alignment << d.border << d.alt << d.width << d.height
            << R"(<IMG src="" border=0 align="Left" alt="" WIDTH="" HEIGHT="">)";
        QTest::newRow("values")
            << "../web/img/a.gif"
            << "right"
            << "2"
            << "Logo"
            << "100"
            << "50"
            << R"(<IMG src="../web/img/a.gif" border=2 align="right" alt="Logo" WIDTH="100" HEIGHT="50">)";
        // Field texts are written as typed, even when they look like placeholders.
        QTest::newRow("percent signs")
            << "%2.gif"
            << ""
            << "%1"
            << "100 %"
            << "%3"
            << ""
            << R"(<IMG src="%2.gif" border=%1 align="" alt="100 %" WIDTH="%3" HEIGHT="">)";
    }
    void imageTag()
    {
        QFETCH(QString, path);
        QFETCH(QString, alignment);
        QFETCH(QString, border);
        QFETCH(QString, alt);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, expected);
        // The braced list fills the fields in member order, so the order of the columns here must
        // match the struct's members.
        QCOMPARE(Tagomat::imageTag({path, alignment, border, alt, width, height}), expected);
    }

    void rolloverTag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("staticPath");
        QTest::addColumn<QString>("overPath");
        QTest::addColumn<QString>("expected");
        // The default name "obr1" appears three times: as the name attribute and as the object in
        // both mouse handlers. No blank separates the name from onMouseOut, or src from border.
        QTest::newRow("defaults, no paths")
            << RolloverFields().name << ""
            << ""
            << R"(<img name="obr1"onMouseOut="obr1.src='';" onMouseOver="obr1.src='';"src=""border=0>)";
        QTest::newRow("defaults")
            << RolloverFields().name << "a.gif"
            << "b.gif"
            << R"(<img name="obr1"onMouseOut="obr1.src='a.gif';" onMouseOver="obr1.src='b.gif';"src="a.gif"border=0>)";
        // The C++ literal holds single backslashes, and they come out unchanged. The static path
        // serves as both the mouse-out source and the initial src.
        QTest::newRow("values")
            << "menu2"
            << "file:///C:\\web\\a.gif"
            << "/web/b.gif"
            << R"(<img name="menu2"onMouseOut="menu2.src='file:///C:\web\a.gif';" onMouseOver="menu2.src='/web/b.gif';"src="file:///C:\web\a.gif"border=0>)";
        // A name or path that looks like a placeholder must not take another field's text: "%1"
        // stays the static path and "x%3" stays the name.
        QTest::newRow("percent signs")
            << "x%3"
            << "%1"
            << "%2"
            << R"(<img name="x%3"onMouseOut="x%3.src='%1';" onMouseOver="x%3.src='%2';"src="%1"border=0>)";
    }
    void rolloverTag()
    {
        QFETCH(QString, name);
        QFETCH(QString, staticPath);
        QFETCH(QString, overPath);
        QFETCH(QString, expected);
        QCOMPARE(Tagomat::rolloverTag({name, staticPath, overPath}), expected);
    }

    void loadErrorText()
    {
        // The non-ASCII letters in the path pass into the message unchanged.
        QCOMPARE(imageLoadErrorText(QStringLiteral("/home/u/obrázky/a.xyz")),
                 QStringLiteral("Obrázek: /home/u/obrázky/a.xyz nelze zavést!"));
    }
};

// A GUI-less main is enough, since every check here only compares strings.
QTEST_GUILESS_MAIN(TestImageFragments)
#include "tst_image_fragments.moc"
