#include "../support/file_size_limit.h"
#include "../support/test_files.h"
#include "core/documents/document_file.h"
#include "core/documents/file_writer.h"
#include "core/documents/text_codec.h"

#include <algorithm>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

namespace {

// Gathers what a piece-by-piece reading gives, and the largest piece.
class Gathered : public TextSink
{
public:
    bool append(const char* utf8, qsizetype size) override
    {
        text.append(utf8, size);
        largest = std::max(largest, size);
        return true;
    }
    QByteArray text;
    qsizetype largest = 0;
};

} // namespace

class TestTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every file must come back byte for byte after decoding and encoding again.
    void roundTripIsByteExact_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::newRow("empty") << QByteArray() << int(TextEncoding::Windows1250);
        QTest::newRow("ascii CR LF")
            << QByteArray("<P>a</P>\r\n<P>b</P>\r\n") << int(TextEncoding::Windows1250);
        QTest::newRow("ascii LF") << QByteArray("<P>a</P>\n<P>b</P>")
                                  << int(TextEncoding::Windows1250);
        // "Příliš žluťoučký kůň" in windows-1250.
        QTest::newRow("cp1250 czech")
            << QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n")
            << int(TextEncoding::Windows1250);
        // The five bytes windows-1250 leaves undefined survive unchanged.
        QTest::newRow("cp1250 undefined bytes") << QByteArray("a\x81"
                                                              "b\x83"
                                                              "c\x88"
                                                              "d\x90"
                                                              "e\x98")
                                                << int(TextEncoding::Windows1250);
        QTest::newRow("every byte but NUL") << [] {
            QByteArray all;
            for (int b = 1; b < 256; ++b)
                all.append(char(b));
            return all;
        }() << int(TextEncoding::Windows1250);
        QTest::newRow("utf8 without BOM")
            << QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1\n") << int(TextEncoding::Utf8);
        QTest::newRow("utf8 with BOM")
            << QByteArray("\xEF\xBB\xBF<P>\xE2\x82\xAC</P>\r\n") << int(TextEncoding::Utf8Bom);
        QTest::newRow("ascii declaring utf-8")
            << QByteArray("<meta charset=\"UTF-8\"><p>x</p>") << int(TextEncoding::Utf8);
        // A page that declares UTF-8 stays UTF-8 and keeps its stray bytes.
        QTest::newRow("declares utf-8 but is not")
            << QByteArray("<meta charset=utf-8>\xE8\xE8") << int(TextEncoding::Utf8);
        QTest::newRow("supplementary plane utf8")
            << QByteArray("\xF0\x9F\x98\x80") << int(TextEncoding::Utf8);
        // Text decoders drop a leading mark: the second one is text and must stay.
        QTest::newRow("two byte-order marks")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<P>a</P>") << int(TextEncoding::Utf8Bom);
        QTest::newRow("byte-order mark then invalid bytes")
            << QByteArray("\xEF\xBB\xBF\xC5\xBE\xFF\xC5") << int(TextEncoding::Utf8Bom);
        // Bytes that cut or stretch a sequence: truncated at the end, overlong,
        // a surrogate, past U+10FFFF, a lone continuation byte.
        QTest::newRow("broken sequences") << QByteArray("<meta charset=utf-8>\xC0\xAF"
                                                        "\xED\xA0\x80\xF4\x90\x80\x80"
                                                        "\x80\xE2\x82")
                                          << int(TextEncoding::Utf8);
        // The file's own characters of the range that stands for raw bytes.
        QTest::newRow("private-use raw-byte range in the file")
            << QByteArray("\xC5\xBE\xEE\xBE\x80\xEE\xBF\xBF") << int(TextEncoding::Utf8);
    }
    void roundTripIsByteExact()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        const DecodedText decoded = decodeDocument(bytes);
        QCOMPARE(int(decoded.encoding), encoding);
        QString lost;
        QCOMPARE(encodeDocument(decoded.text, decoded.encoding, &lost), bytes);
        QVERIFY(lost.isEmpty());
    }

    // Each letter against its windows-1250 byte, both ways: a swapped pair in the
    // table would still round-trip, so the bytes are stated here.
    void windows1250Letters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("czech lower case")
            << QByteArray("\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E")
            << QStringLiteral("áčďéěíňóřšťúůýž");
        QTest::newRow("czech upper case")
            << QByteArray("\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E")
            << QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
        QTest::newRow("slovak and polish letters")
            << QByteArray("\xBC\xBE\xC5\xE5\xC0\xE0\xD4\xF4\xC4\xE4\x8F\x9F\xA3\xB3")
            << QStringLiteral("ĽľĹĺŔŕÔôÄäŹźŁł");
        QTest::newRow("typography")
            << QByteArray("\x80\x84\x93\x94\x96\x97\xA0\xA7") << QStringLiteral("€„“”–—\u00A0§");
    }
    void windows1250Letters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const DecodedText decoded = decodeDocument(bytes);
        QCOMPARE(int(decoded.encoding), int(TextEncoding::Windows1250));
        QCOMPARE(decoded.text, text);
        QCOMPARE(toWindows1250(text), bytes);
    }

    // A UTF-8 page with stray bytes is told once, each byte is held as U+EF00 + byte,
    // and what the user types is written as UTF-8.
    void strayBytesInUtf8Page_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("invalid");
        const QByteArray head("<meta charset=utf-8>");
        QTest::newRow("one stray byte") << head + "a\xE8"
                                                  "b"
                                        << QStringLiteral("a\uEFE8b") << true;
        QTest::newRow("valid page") << head + "a\xC5\xBE" << QStringLiteral("až") << false;
        // The page's own characters of that range are held byte by byte, so that
        // they are not taken for stray bytes; they are valid UTF-8 all the same.
        QTest::newRow("raw-byte range in the page")
            << head + "a\xEE\xBE\x80" << QStringLiteral("a\uEFEE\uEFBE\uEF80") << false;
    }
    void strayBytesInUtf8Page()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, invalid);
        const DecodedText decoded = decodeDocument(bytes);
        QCOMPARE(int(decoded.encoding), int(TextEncoding::Utf8));
        QCOMPARE(decoded.text, "<meta charset=utf-8>" + text);
        QCOMPARE(decoded.hasInvalidUtf8, invalid);
        QCOMPARE(decodeDocumentToUtf8(bytes).hasInvalidUtf8, invalid);
        QCOMPARE(encodeDocument(decoded.text + QStringLiteral("ž"), decoded.encoding),
                 bytes + "\xC5\xBE");
    }

    void lineEndsAreDetected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lfOnly");
        QTest::newRow("LF") << QByteArray("a\nb\n") << true;
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << false;
        QTest::newRow("mixed counts as CR LF") << QByteArray("a\r\nb\n") << false;
        QTest::newRow("one line") << QByteArray("a") << false;
    }
    void lineEndsAreDetected()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lfOnly);
        QCOMPARE(decodeDocument(bytes).lfOnly, lfOnly);
    }

    // Characters windows-1250 cannot hold are reported, each once, never dropped silently.
    void unrepresentableCharactersAreReported()
    {
        QString lost;
        const QByteArray bytes =
            encodeDocument(QStringLiteral("a€b中c中d😀"), TextEncoding::Windows1250, &lost);
        QCOMPARE(lost, QStringLiteral("中😀"));
        QCOMPARE(bytes, QByteArray("a\x80"
                                   "b?c?d?"));
        QCOMPARE(encodeDocument(QStringLiteral("中😀"), TextEncoding::Utf8Bom),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("中😀").toUtf8());
    }

    // A file read piece by piece reads as the whole file does, wherever a piece ends: in
    // a sequence, between CR and LF, before the byte that decides the encoding, with the
    // rest of the file deciding it far beyond.
    void readingInPiecesMatchesTheWholeReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        const QByteArray far(3 * DocumentDecoder::HeadBytes, 'a');
        const struct
        {
            const char* name;
            QByteArray tail;
            bool declared;
            TextEncoding encoding;
        } rows[] = {
            {"cp1250", "P\xF8\xEDli\x9A\r\n\xE8", false, TextEncoding::Windows1250},
            {"utf8", "P\xC5\x99\xC3\xADli\xC5\xA1\n\xF0\x9F\x98\x80", false, TextEncoding::Utf8},
            {"utf8 until a cp1250 byte far on", "\xC5\x99" + far + "\xE8", false,
             TextEncoding::Windows1250},
            {"utf8 to the end far on", "\xC5\x99" + far + "\xC5\xA1\r\n", false,
             TextEncoding::Utf8},
            {"declared utf8 with stray bytes", "\xC5\xBE\xE8\xEE\xBE\x80\xC5", true,
             TextEncoding::Utf8},
        };
        for (const auto& row : rows) {
            // The first piece ends one, two or three bytes into the row's bytes.
            for (int cut = 1; cut <= 3; ++cut) {
                QByteArray head = row.declared ? "<meta charset=utf-8>" : "<p>";
                head += QByteArray(DocumentDecoder::HeadBytes - cut - head.size(), 'x');
                QTest::addRow("%s, cut %d", row.name, cut) << head + row.tail << int(row.encoding);
            }
        }
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + far + "\xC5\xA1" << int(TextEncoding::Utf8Bom);
    }
    void readingInPiecesMatchesTheWholeReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.htm");
        TestFiles::write(path, bytes);
        Gathered sink;
        ReadOptions options;
        options.chunkBytes = 1; // pieces as small as the reading takes
        const DocumentRead read = readDocumentFile(path, sink, options);
        QCOMPARE(read.status, DocumentRead::Ok);
        const DecodedBytes whole = decodeDocumentToUtf8(bytes);
        QCOMPARE(int(whole.encoding), encoding);
        QCOMPARE(int(read.decoded.encoding), encoding);
        QCOMPARE(sink.text, whole.utf8);
        QCOMPARE(read.decoded.lfOnly, whole.lfOnly);
        QCOMPARE(read.decoded.hasInvalidUtf8, whole.hasInvalidUtf8);
        QCOMPARE(read.size, bytes.size());
        // Never more than a piece at a time (a byte becomes at most three).
        QVERIFY(sink.largest <= 3 * (DocumentDecoder::HeadBytes + 3));
    }

    // A reading stops at a NUL byte far into the file, at the limit, or when told to.
    void readingStops_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("status");
        const QByteArray text(4 * DocumentDecoder::HeadBytes, 'a');
        QTest::newRow("NUL in a later piece") << text + '\0' << false << int(DocumentRead::Binary);
        QTest::newRow("over the limit") << text + text << false << int(DocumentRead::TooLarge);
        QTest::newRow("cancelled") << text << true << int(DocumentRead::Cancelled);
    }
    void readingStops()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cancel);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.htm");
        TestFiles::write(path, bytes);
        Gathered sink;
        std::atomic<bool> stop = false;
        ReadOptions options;
        options.chunkBytes = DocumentDecoder::HeadBytes;
        options.maxBytes = 6 * DocumentDecoder::HeadBytes;
        options.cancel = &stop;
        // Told after the first piece.
        options.progress = [&stop, cancel](int) { stop = cancel; };
        QCOMPARE(int(readDocumentFile(path, sink, options).status), status);
    }

    void recentFilesShift_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty list")
            << QStringList{"", "", "", "", ""} << QStringList{"/n", "", "", "", ""};
        QTest::newRow("full list drops the fifth") << QStringList{"/1", "/2", "/3", "/4", "/5"}
                                                   << QStringList{"/n", "/1", "/2", "/3", "/4"};
        QTest::newRow("two entries")
            << QStringList{"/1", "/2", "", "", ""} << QStringList{"/n", "/1", "/2", "", ""};
    }
    void recentFilesShift()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        QCOMPARE(shiftRecentFiles(stored, "/n"), expected);
    }

    void newDocumentNames()
    {
        QCOMPARE(newDocumentName(1, false), QStringLiteral("Nový1_tmp.htm"));
        QCOMPARE(newDocumentName(2, true), QStringLiteral("Nový2_tmp.css"));
        QCOMPARE(workingCopyForFile("/web/index.htm"), QStringLiteral("/web/index.htm_tmp"));
        QCOMPARE(workingFolder("", "/p/src/"), QStringLiteral("/p/src/"));
        QCOMPARE(workingFolder("/tmp/w", "/p/src/"), QStringLiteral("/tmp/w/"));
    }

    // A write cut short (a full disk) fails and leaves the old file whole, with nothing beside.
    void shortWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.htm");
        TestFiles::write(path, "old");
        bool limited = false;
        bool written = true;
        {
            FileSizeLimit limit(3);
            limited = limit.isSet();
            written = writeFile(path, "<P>new and longer</P>").ok();
        }
        QVERIFY(limited);
        QVERIFY(!written);
        QCOMPARE(TestFiles::read(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.htm"});
    }
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_text_codec.moc"
