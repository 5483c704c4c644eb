#pragma once

#include <array>

#include <QLocale>
#include <QString>
#include <QStringList>

namespace Tagomat {

// What the image information window keeps about the picture it shows.
struct ImagePreviewInfo
{
    QString path;      // the file's full name
    qint64 bytes = 0;  // the file's length
    quint32 width = 0; // 0 when the size could not be read
    quint32 height = 0;
};

// One row of the download-time table.
struct LineSpeed
{
    const char* label;
    int bitsPerSecond;
};

namespace ImageTexts {
inline constexpr char DownloadHeading[] = "Připojení        doba  stahování";
inline constexpr std::array<LineSpeed, 4> LineSpeeds = {
    {{"14,4 Kb", 14400}, {"28,8 Kb", 28800}, {"56,0 Kb", 56000}, {"128  Kb", 128000}}};
} // namespace ImageTexts

// The summary of the information window, three lines joined by "\n":
// "Obrázek: {path}  ", "Rozměry: {height} x {width} px ", "Velikost: {kB} kB ({bytes} bajtů)",
// where kB is bytes / 1024 rounded to the nearest whole number, a half to the even one.
QString imageSummary(const ImagePreviewInfo& info);

// Time to download bytes at bitsPerSecond (above 0), to the hundredth of a second:
// "{mm} min. {s.ss} sec.", preceded by "{hh} hod. " from one hour on and by "{dd} d. " from
// one day on. Days, hours and minutes have at least two digits; the seconds use the decimal
// separator of locale.
QString downloadTime(qint64 bytes, int bitsPerSecond, const QLocale& locale = QLocale());

// The download times of the four rows of ImageTexts::LineSpeeds, in order.
QStringList downloadTimes(qint64 bytes, const QLocale& locale = QLocale());

} // namespace Tagomat
