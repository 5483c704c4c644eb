#include "core/fragments/image_header_reader.h"
#include "image_fixtures.h"

#include <climits>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Tagomat::ImageHeader;
using Tagomat::ImageHeaderReader;
using Tagomat::ImageKind;
namespace F = ImageFixtures;

Q_DECLARE_METATYPE(ImageKind)

namespace {
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}
} // namespace

class TestImageHeaderReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ImageKind>("kind");
        QTest::addColumn<quint32>("width");
        QTest::addColumn<quint32>("height");

        QTest::newRow("gif") << F::gif(320, 200) << ImageKind::Gif << 320u << 200u;
        QTest::newRow("bmp bottom-up") << F::bmp(640, 480) << ImageKind::Bmp << 640u << 480u;
        // Top-down rows are stored as a negative height; the picture is still 480 high.
        QTest::newRow("bmp top-down") << F::bmp(640, -480) << ImageKind::Bmp << 640u << 480u;
        // The old header keeps 16-bit sizes at 18 and 20; 22 holds the planes (1).
        QTest::newRow("bmp core header") << F::bmpCore(64, 32) << ImageKind::Bmp << 64u << 32u;
        QTest::newRow("jpeg baseline after APP0 APP1")
            << F::jpeg(800, 600) << ImageKind::Jpeg << 800u << 600u;
        QTest::newRow("jpeg progressive after APP0 APP1")
            << F::jpeg(1024, 768, 0xC2) << ImageKind::Jpeg << 1024u << 768u;
        QTest::newRow("jpeg extended, no APP")
            << F::jpeg(5, 7, 0xC1, false) << ImageKind::Jpeg << 5u << 7u;
        QTest::newRow("jpeg lossless") << F::jpeg(9, 3, 0xC3) << ImageKind::Jpeg << 9u << 3u;
        // The start of image is searched for, not expected at 0; an FF D8 not followed by FF
        // in the preamble is passed over.
        QTest::newRow("jpeg after preamble")
            << QByteArray("junk\xFF\xD8 more junk") + F::jpeg(12, 34) << ImageKind::Jpeg << 12u
            << 34u;
        // Fill bytes FF before a marker are allowed and stepped over one by one.
        QTest::newRow("jpeg fill bytes")
            << hex("ffd8ffffffc000110800c801400301220002110103110100000000000000")
            << ImageKind::Jpeg << 320u << 200u;
        // A zero segment length still moves the walk on; the frame header after it is found.
        QTest::newRow("jpeg zero-length segment")
            << hex("ffd8ffe00000ffc000110800c801400301220002110103110100000000000000")
            << ImageKind::Jpeg << 320u << 200u;

        // Sizes above 32767 come out whole, not negative.
        QTest::newRow("gif 65535") << F::gif(65535, 40000) << ImageKind::Gif << 65535u << 40000u;
        QTest::newRow("jpeg 65500") << F::jpeg(65500, 50000) << ImageKind::Jpeg << 65500u << 50000u;
        // BMP sizes use all 32 bits of their fields.
        QTest::newRow("bmp 70000") << F::bmp(70000, -100000) << ImageKind::Bmp << 70000u << 100000u;
    }
    void readsHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ImageKind, kind);
        QFETCH(quint32, width);
        QFETCH(quint32, height);
        const ImageHeader header = ImageHeaderReader::readImageInfo(bytes);
        QCOMPARE(header.kind, kind);
        QCOMPARE(header.width, width);
        QCOMPARE(header.height, height);
        QVERIFY(header.recognised());
    }

    // None of these may crash, read outside the bytes (the sanitizer build checks that) or
    // hang; each gives kind None and 0 x 0.
    void unknownOrBrokenGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("1 byte") << hex("ff");
        QTest::newRow("2 bytes BM") << QByteArray("BM");
        QTest::newRow("3 bytes GIF") << QByteArray("GIF");
        QTest::newRow("3 bytes start of image") << hex("ffd8ff");
        QTest::newRow("9 bytes gif, height cut") << F::gif(320, 200).left(9);
        QTest::newRow("12 bytes jpeg") << hex("ffd8ffc000110800c8014003");
        QTest::newRow("12 bytes text") << QByteArray("hello world!");
        QTest::newRow("17 bytes bmp, no header length") << F::bmp(640, 480).left(17);
        QTest::newRow("25 bytes bmp, height cut") << F::bmp(640, 480).left(25);
        QTest::newRow("21 bytes core bmp, height cut") << F::bmpCore(64, 32).left(21);
        QTest::newRow("png") << F::png(16, 8);
        QTest::newRow("text") << QByteArray("<html><body>no picture</body></html>\n");
        // A frame header in the last ten bytes is not read.
        QTest::newRow("jpeg frame header in last ten bytes")
            << hex("ffd8ffe000040000ffc000110800c80140");
        QTest::newRow("jpeg truncated before frame header") << F::jpeg(800, 600).left(60);
        QTest::newRow("jpeg without frame header")
            << hex("ffd8ffe000100000000000000000000000000000ffd9000000000000000000");
        // A segment length that points past the end ends the walk.
        QTest::newRow("jpeg length past end")
            << hex("ffd8ffe0fff0ffc000110800c801400301220002110103110100000000000000");
        // Read as signed 16 bits, FFFC would be -4 and send the walk back for ever.
        QTest::newRow("jpeg length that would loop")
            << hex("ffd8ffe0fffcffe0fffcffe0fffcffe0fffc00000000000000000000000000");
        // The bytes of the frame header are all zero: no usable size.
        QTest::newRow("jpeg zero size") << F::jpeg(0, 0);
        QTest::newRow("gif zero size") << F::gif(0, 200);
        QTest::newRow("bmp negative width") << F::bmp(-640, 480);
        QTest::newRow("bmp most negative height") << F::bmp(640, INT_MIN);
        QTest::newRow("only FF bytes") << QByteArray(4096, '\xFF');
    }
    void unknownOrBrokenGivesNothing()
    {
        QFETCH(QByteArray, bytes);
        const ImageHeader header = ImageHeaderReader::readImageInfo(bytes);
        QVERIFY(!header.recognised());
        QCOMPARE(header.width * header.height, 0u);
    }

    // Just on either side of the ten-byte limit: a frame header whose marker starts 11 bytes
    // before the end is read, one starting 10 bytes before the end is not.
    void lastTenBytesLimit()
    {
        const QByteArray inside = hex("ffd8ffc000110800c801400300");
        QCOMPARE(inside.size(), 13);
        QCOMPARE(ImageHeaderReader::readImageInfo(inside).width, 320u);
        const QByteArray outside = hex("00ffd8ffc000110800c8014003");
        QCOMPARE(ImageHeaderReader::readImageInfo(outside).kind, ImageKind::None);
    }

    void readsFiles()
    {
        QTemporaryDir dir;
        const QString jpeg = writeFile(dir, QStringLiteral("a.jpg"), F::jpeg(800, 600));
        const auto header = ImageHeaderReader::readImageFile(jpeg);
        QVERIFY(header);
        QCOMPARE(header->kind, ImageKind::Jpeg);
        QCOMPARE(header->width, 800u);
        QCOMPARE(header->height, 600u);

        // An empty file is read (nothing recognised); a missing file or a folder is not.
        const auto empty =
            ImageHeaderReader::readImageFile(writeFile(dir, QStringLiteral("e.gif"), {}));
        QVERIFY(empty);
        QCOMPARE(empty->kind, ImageKind::None);
        QVERIFY(!ImageHeaderReader::readImageFile(dir.filePath(QStringLiteral("missing.gif"))));
        QVERIFY(!ImageHeaderReader::readImageFile(dir.path()));
    }

    void pixelSizeFallsBackToLoader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("loaded"); // invalid: the loader cannot read the file
        QTest::addColumn<bool>("loaderAsked");
        QTest::addColumn<QSize>("expected"); // invalid: no size

        QTest::newRow("header wins") << F::gif(320, 200) << QSize(1, 1) << false << QSize(320, 200);
        // A PNG would otherwise be written with WIDTH="0" HEIGHT="0" and vanish from the page.
        QTest::newRow("png from loader") << F::png(16, 8) << QSize(16, 8) << true << QSize(16, 8);
        QTest::newRow("zero header from loader")
            << F::gif(0, 0) << QSize(3, 4) << true << QSize(3, 4);
        QTest::newRow("neither") << QByteArray("text") << QSize() << true << QSize();
        QTest::newRow("loader gives empty size")
            << QByteArray("text") << QSize(0, 10) << true << QSize();
    }
    void pixelSizeFallsBackToLoader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, loaded);
        QFETCH(bool, loaderAsked);
        QFETCH(QSize, expected);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("picture"), bytes);
        bool asked = false;
        const auto size = ImageHeaderReader::pixelSize(path, [&](const QString& fileName) {
            asked = true;
            [&] { QCOMPARE(fileName, path); }();
            return loaded.isValid() ? std::optional<QSize>(loaded) : std::nullopt;
        });
        QCOMPARE(asked, loaderAsked);
        QCOMPARE(size.value_or(QSize()), expected);
    }

    void pixelSizeOfMissingFileAsksNoLoader()
    {
        QTemporaryDir dir;
        bool asked = false;
        const auto size = ImageHeaderReader::pixelSize(dir.filePath(QStringLiteral("none.png")),
                                                       [&](const QString&) {
                                                           asked = true;
                                                           return std::optional<QSize>(QSize(1, 1));
                                                       });
        QVERIFY(!size);
        QVERIFY(!asked);
    }
};

QTEST_GUILESS_MAIN(TestImageHeaderReader)
#include "tst_image_header_reader.moc"
