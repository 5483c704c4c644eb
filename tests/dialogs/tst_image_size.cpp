/*
 * Checks imageFileSize on files written into one temporary folder. GIF and BMP take their size
 * from the header bytes, and kinds the header reader does not know take it from the picture
 * loader. Unreadable, empty or missing files give no size. Each row uses its own file name, so
 * rows sharing the folder never overwrite each other's files.
 */
#include "image_fixtures.h"
#include "widgets/image_size.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using Tagomat::imageFileSize;

class TestImageSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row writes into m_dir, so a folder that could not be created would make each row fail
    // for the wrong reason.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("savePicture"); // write a real 7 x 5 PNG instead of the bytes
        QTest::addColumn<QSize>("expected");   // invalid: no size

        // GIF, BMP and JPEG take their size from the header.
        QTest::newRow("gif header")
            << "a.gif" << ImageFixtures::gif(320, 200) << false << QSize(320, 200);
        QTest::newRow("bmp top-down")
            << "b.bmp" << ImageFixtures::bmp(640, -480) << false << QSize(640, 480);
        // Kinds the header reader does not know take their size from the picture loader.
        QTest::newRow("png") << "c.png" << QByteArray() << true << QSize(7, 5);
        // A plain-text PPM of 3 by 2 pixels, which the loader reads but the header reader does
        // not.
        QTest::newRow("ppm") << "d.ppm"
                             << QByteArray("P3\n3 2\n1\n0 0 0 1 1 1 0 0 0\n1 1 1 0 0 0 1 1 1\n")
                             << false << QSize(3, 2);
        // Only the eight-byte PNG signature: the loader cannot read it, so there is no size.
        QTest::newRow("png header only")
            << "e.png" << ImageFixtures::png(16, 8).left(8) << false << QSize();
        QTest::newRow("text") << "f.txt" << QByteArray("just text\n") << false << QSize();
        // A .jpg name alone gives no size when the file has no bytes.
        QTest::newRow("empty") << "g.jpg" << QByteArray() << false << QSize();
    }
    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, savePicture);
        QFETCH(QSize, expected);
        const QString path = m_dir.filePath(name);
        if (savePicture) {
            QImage picture(7, 5, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(path, "PNG"));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // value_or turns "no size" into an invalid QSize, the same marker the expected column
        // uses.
        QCOMPARE(imageFileSize(path).value_or(QSize()), expected);
    }

    void missingFileHasNoSize() { QVERIFY(!imageFileSize(m_dir.filePath("none.png"))); }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestImageSize)
#include "tst_image_size.moc"
