/*
 * Formats the information window's summary and its download-time table; downloadTimes runs
 * downloadTime once for each line speed, in order.
 */
#include "core/fragments/image_info_texts.h"

#include "core/fragments/image_fragments.h"

namespace Tagomat {

namespace {

// Whole kilobytes, a half rounded to the even neighbour.
qint64 roundedKilobytes(qint64 bytes)
{
    const qint64 whole = bytes / 1024;
    const qint64 rest = bytes % 1024;
    // Remainders above 512 always round up, and exactly 512 rounds up only from an odd whole: 1536
    // bytes (1 and 512) give 2 kB, 2560 bytes (2 and 512) stay 2 kB.
    if (rest > 512 || (rest == 512 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString imageSummary(const ImagePreviewInfo& info)
{
    // A negative length is shown as 0 bytes.
    const qint64 bytes = qMax<qint64>(info.bytes, 0);
    return QString::fromUtf8(ImageTexts::PicturePrefix) + info.path + QStringLiteral("  \n") +
           QStringLiteral("Rozměry: %1 x %2 px \n").arg(info.height).arg(info.width) +
           QStringLiteral("Velikost: %1 kB (%2 bajtů)").arg(roundedKilobytes(bytes)).arg(bytes);
}

QString downloadTime(qint64 bytes, int bitsPerSecond, const QLocale& locale)
{
    Q_ASSERT(bitsPerSecond > 0);
    // Where assertions are off, a speed of 0 or below gives an empty string.
    if (bitsPerSecond <= 0)
        return {};
    bytes = qMax<qint64>(bytes, 0);
    // Hundredths of a second for bytes * 8 bits, rounded to the nearest; worked in integers
    // so that no rounding of the seconds ever shows "60.00".
    const qint64 speed = bitsPerSecond;
    // Splitting bytes into whole multiples of speed and a remainder keeps the products small;
    // 100000 bytes at 14400 give 4800 + 756 = 5556 hundredths, 55.56 s.
    const qint64 hundredths = bytes / speed * 800 + (bytes % speed * 800 + speed / 2) / speed;
    const qint64 seconds = hundredths / 100;
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds % 86400 / 3600;
    const qint64 minutes = seconds % 3600 / 60;

    QString text;
    if (days > 0)
        text += twoDigits(days) + QStringLiteral(" d. ");
    // Once days show, hours show too, even as "00".
    if (days > 0 || hours > 0)
        text += twoDigits(hours) + QStringLiteral(" hod. ");
    // Seconds are not padded: 5.07 s reads "5.07 sec.".
    text += twoDigits(minutes) + QStringLiteral(" min. ") + QString::number(seconds % 60) +
            locale.decimalPoint() + twoDigits(hundredths % 100) + QStringLiteral(" sec.");
    return text;
}

QStringList downloadTimes(qint64 bytes, const QLocale& locale)
{
    QStringList rows;
    for (const LineSpeed& speed : ImageTexts::LineSpeeds)
        rows << downloadTime(bytes, speed.bitsPerSecond, locale);
    return rows;
}

} // namespace Tagomat
