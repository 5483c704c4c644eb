/*
 * Checks the preview texts for an image: the three-line summary of path, dimensions and size, and
 * the download times per connection speed. The kB figure is bytes over 1024, rounded with halves
 * going to the even neighbour. Each download time matches bytes divided by the rate over 8, split
 * into days, hours, minutes and seconds. The seconds have two decimals and use the given locale.
 */
#include "core/fragments/image_info_texts.h"

#include <QTest>

using namespace Tagomat;

class TestImageInfoTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summary_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("sizeLine");
        // 1536 / 1024 = 1.5 and 2560 / 1024 = 2.5 both give 2, so halves round to the even
        // neighbour, not always up.
        QTest::newRow("1536: half rounds up to even 2")
            << qint64(1536) << "Velikost: 2 kB (1536 bajtů)";
        QTest::newRow("2560: half rounds down to even 2")
            << qint64(2560) << "Velikost: 2 kB (2560 bajtů)";
        QTest::newRow("1535: below half") << qint64(1535) << "Velikost: 1 kB (1535 bajtů)";
        QTest::newRow("2561: above half") << qint64(2561) << "Velikost: 3 kB (2561 bajtů)";
        QTest::newRow("1 MiB") << qint64(1048576) << "Velikost: 1024 kB (1048576 bajtů)";
        QTest::newRow("empty") << qint64(0) << "Velikost: 0 kB (0 bajtů)";
    }
    void summary()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, sizeLine);
        const ImagePreviewInfo info{QStringLiteral("/home/u/obr/a.png"), bytes, 640, 480};
        // Height comes first; the first two lines end in blanks.
        QCOMPARE(imageSummary(info), QStringLiteral("Obrázek: /home/u/obr/a.png  \n"
                                                    "Rozměry: 480 x 640 px \n") +
                                         sizeLine);
    }

    // What the window shows for a file it could not read.
    void summaryOfUnreadableFile()
    {
        // Zero bytes and zero dimensions still give all three lines rather than an empty text.
        QCOMPARE(imageSummary({QStringLiteral("x.gif"), 0, 0, 0}),
                 QStringLiteral("Obrázek: x.gif  \nRozměry: 0 x 0 px \nVelikost: 0 kB (0 bajtů)"));
    }

    // The four rows: 14.4, 28.8, 56 and 128 kbit/s.
    void downloadRows_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QStringList>("rows");
        // Each time is bytes over the rate divided by 8. For example, 1536 / 1800 ≈ 0.853 s gives
        // "0.85" on the first row, and 1536 / 16000 = 0.096 s gives "0.10" on the last. Minutes
        // keep two digits; seconds do not.
        QTest::newRow("1536") << qint64(1536)
                              << QStringList{"00 min. 0.85 sec.", "00 min. 0.43 sec.",
                                             "00 min. 0.22 sec.", "00 min. 0.10 sec."};
        QTest::newRow("2560") << qint64(2560)
                              << QStringList{"00 min. 1.42 sec.", "00 min. 0.71 sec.",
                                             "00 min. 0.37 sec.", "00 min. 0.16 sec."};
        // 1048576 / 1800 ≈ 582.54 s, which is 9 min 42.54 s; at 16000 bytes a second it is 65.536
        // s, shown as 1 min 5.54 s.
        QTest::newRow("1048576") << qint64(1048576)
                                 << QStringList{"09 min. 42.54 sec.", "04 min. 51.27 sec.",
                                                "02 min. 29.80 sec.", "01 min. 5.54 sec."};
        QTest::newRow("0") << qint64(0)
                           << QStringList{"00 min. 0.00 sec.", "00 min. 0.00 sec.",
                                          "00 min. 0.00 sec.", "00 min. 0.00 sec."};
    }
    void downloadRows()
    {
        QFETCH(qint64, bytes);
        QFETCH(QStringList, rows);
        QCOMPARE(downloadTimes(bytes, QLocale::c()), rows);
    }

    void longDownloads_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("time");
        // At 1800 bytes a second on the first row.
        QTest::newRow("59.996 s carries into the minute") << qint64(107993) << "01 min. 0.00 sec.";
        // Hours appear only once the time reaches an hour, and days only once it reaches a day.
        // Each of these parts keeps two digits.
        QTest::newRow("one hour") << qint64(1800LL * 3600) << "01 hod. 00 min. 0.00 sec.";
        QTest::newRow("1 h 2 min 5 s") << qint64(1800LL * 3725) << "01 hod. 02 min. 5.00 sec.";
        // 183845 s is 2 d (172800 s), 3 h (10800 s), 4 min and 5 s; the extra 900 bytes add half a
        // second.
        QTest::newRow("2 d 3 h 4 min 5.5 s")
            << qint64(1800LL * 183845 + 900) << "02 d. 03 hod. 04 min. 5.50 sec.";
        QTest::newRow("12 d 0 h") << qint64(1800LL * 86400 * 12)
                                  << "12 d. 00 hod. 00 min. 0.00 sec.";
    }
    void longDownloads()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, time);
        // downloadTime formats one rate, while downloadTimes gives all four rows.
        QCOMPARE(downloadTime(bytes, 14400, QLocale::c()), time);
    }

    void secondsUseLocaleDecimalSeparator()
    {
        // Only the decimal separator follows the locale; the unit words stay the same.
        QCOMPARE(downloadTime(1048576, 14400, QLocale(QLocale::Czech, QLocale::CzechRepublic)),
                 QStringLiteral("09 min. 42,54 sec."));
    }
};

QTEST_GUILESS_MAIN(TestImageInfoTexts)
#include "tst_image_info_texts.moc"
