// libFuzzer entry point for the picture header reader: any bytes must give an answer without
// a crash, a read outside them or a hang, and the answer must keep the reader's promises.

#include "core/fragments/image_header_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

using Tagomat::ImageHeader;
using Tagomat::ImageKind;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ImageHeader header = Tagomat::ImageHeaderReader::readImageInfo(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    constexpr quint32 Max16 = 0xFFFF;
    constexpr auto MaxInt = static_cast<quint32>(std::numeric_limits<int>::max());
    switch (header.kind) {
    case ImageKind::None:
        if (header.width != 0 || header.height != 0)
            std::abort();
        break;
    case ImageKind::Gif:
    case ImageKind::Jpeg:
        if (header.width > Max16 || header.height > Max16)
            std::abort();
        break;
    case ImageKind::Bmp:
        if (header.width > MaxInt || header.height > MaxInt)
            std::abort();
        break;
    }
    return 0;
}
