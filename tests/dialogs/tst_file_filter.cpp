#include "core/fragments/dialog_texts.h"
#include "core/fragments/file_filter.h"

#include <QTest>

using namespace Tagomat;

class TestFileFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convert_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // Several patterns in one entry are separated by blanks in the file dialog.
        QTest::newRow("pictures")
            << QString::fromUtf8(DialogTexts::ImageFilter)
            << QStringLiteral("Všechny obrázky(BMP,JPG,GIF) (*.bmp *.jpg *.gif *.png);;"
                              "BMP soubor(*.bmp);;JPG soubor (*.jpg);;GIF soubor (*.gif);;"
                              "PNG soubor (*.png)");
        // "*.*" would hide files without a dot in their names.
        QTest::newRow("link targets") << QString::fromUtf8(DialogTexts::LinkFileFilter)
                                      << QStringLiteral("HTM soubory(*.htm);;HTML soubory(*.html);;"
                                                        "Všechny soubory(*.*) (*)");
        // A description of blanks that ends with its patterns is kept as it is.
        QTest::newRow("blank description with patterns")
            << QStringLiteral("   (*.css)|*.css|") << QStringLiteral("   (*.css)");
        QTest::newRow("blank description")
            << QStringLiteral("   |*.css|") << QStringLiteral("(*.css)");
        QTest::newRow("no closing bar") << QStringLiteral("Wav soubory(*.wav)|*.wav|MIDI|*.mid")
                                        << QStringLiteral("Wav soubory(*.wav);;MIDI (*.mid)");
        QTest::newRow("empty") << QString() << QString();
    }
    void convert()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(qtNameFilter(filter), expected);
    }
};

QTEST_GUILESS_MAIN(TestFileFilter)
#include "tst_file_filter.moc"
