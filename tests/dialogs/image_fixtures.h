#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Smallest byte sequences that carry a picture's header, written here so that the tests
// need no picture files. They carry the header only: no picture loader can show them.
namespace ImageFixtures {

QByteArray gif(quint16 width, quint16 height);
// A negative height stores the rows top-down.
QByteArray bmp(qint32 width, qint32 height);
// A bitmap with the old 12-byte information header (16-bit sizes).
QByteArray bmpCore(quint16 width, quint16 height);
// Start of image, then APP0 (JFIF) and APP1 (Exif) when asked, a quantisation table, the
// frame header with the given code (0xC0 baseline, 0xC2 progressive), a scan and the end.
QByteArray jpeg(quint16 width, quint16 height, quint8 frameCode = 0xC0, bool appSegments = true);
// Signature and header chunk of a PNG.
QByteArray png(quint32 width, quint32 height);

// A complete GIF of one colour, which the picture loader can show: a two-colour table and
// an image the size of the screen. Its picture data sends a clear code before every pixel,
// so that the codes stay three bits wide and no table needs building.
QByteArray solidGif(quint16 width, quint16 height);

// Every fixture of the tests with a file name, the seed corpus of the fuzz target.
QList<QPair<QString, QByteArray>> all();

} // namespace ImageFixtures
