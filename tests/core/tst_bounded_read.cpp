/*
 * Tests readOwnFile, which reads a file only up to a byte limit and returns a status instead of
 * bytes when the path is missing, is not a regular file, or holds more than the limit. Each test
 * makes its files in a temporary folder, calls readOwnFile with a small limit, and checks both the
 * status and that the bytes are empty whenever the status is not Ok. Special files come from
 * SpecialFiles::make, and a row is skipped where the system cannot make that kind.
 */
#include "../support/special_files.h"
#include "../support/test_files.h"
#include "core/files/bounded_read.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat;

class TestBoundedRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void specialFilesAreRefused_data()
    {
        // The kind travels as an int column and is cast back to SpecialFiles::Kind in the test.
        QTest::addColumn<int>("kind");
        // Endless: reading it whole never ends and fills the memory.
        QTest::newRow("link to /dev/zero") << int(SpecialFiles::LinkToDevZero);
        // Opening it for reading blocks until someone writes.
        QTest::newRow("fifo") << int(SpecialFiles::Fifo);
    }
    void specialFilesAreRefused()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("own.dat");
        if (!SpecialFiles::make(SpecialFiles::Kind(kind), path))
            QSKIP("the system cannot make this kind of file here");
        // Both kinds must be refused by their type before any reading, since reading either would
        // not return.
        const OwnFileRead read = readOwnFile(path, 1024);
        QCOMPARE(int(read.status), int(OwnFileRead::NotRegular));
        QVERIFY(read.bytes.isEmpty());
    }

    void sizesAndPlaces_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::newRow("empty file") << QByteArray("") << int(OwnFileRead::Ok);
        // The limit itself is allowed, one byte more is not.
        QTest::newRow("at the limit") << QByteArray(16, 'a') << int(OwnFileRead::Ok);
        QTest::newRow("one byte over") << QByteArray(17, 'a') << int(OwnFileRead::TooLarge);
    }
    void sizesAndPlaces()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath("own.dat");
        TestFiles::write(path, content);
        // With a limit of 16, the rows give 0 bytes as Ok with an empty array, 16 bytes as Ok read
        // whole, and 17 bytes as TooLarge.
        const OwnFileRead read = readOwnFile(path, 16);
        QCOMPARE(int(read.status), status);
        // Any status but Ok must come with no bytes, so a caller never gets part of a file.
        QCOMPARE(read.bytes, status == OwnFileRead::Ok ? content : QByteArray());
    }

    void otherPlaces()
    {
        QTemporaryDir dir;
        QCOMPARE(int(readOwnFile(dir.filePath("none"), 16).status), int(OwnFileRead::Missing));
        // A folder and a device opened directly are NotRegular like the special files above.
        QCOMPARE(int(readOwnFile(dir.path(), 16).status), int(OwnFileRead::NotRegular));
        QCOMPARE(int(readOwnFile(QStringLiteral("/dev/zero"), 16).status),
                 int(OwnFileRead::NotRegular));
        // A link to a regular file is read through.
        TestFiles::write(dir.filePath("real"), "abc");
        // Reading through the link gives the target's three bytes, so the kind of the final target
        // decides whether a file is refused.
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
        QCOMPARE(readOwnFile(dir.filePath("link"), 16).bytes, QByteArray("abc"));
    }
};

QTEST_GUILESS_MAIN(TestBoundedRead)
#include "tst_bounded_read.moc"
