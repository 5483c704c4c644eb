// Fuzz target for the document encodings: whatever the bytes, reading them and
// writing the text again gives the same bytes, in the encoding found and in each
// encoding forced, through the text the editor holds.

#include "core/documents/text_codec.h"

#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads bytes in an encoding as the editor holds them and writes them back.
QByteArray roundTrip(const QByteArray& bytes, Tagomat::TextEncoding encoding)
{
    const Tagomat::DecodedBytes decoded = Tagomat::decodeAs(bytes, encoding);
    return Tagomat::encodeDocument(Tagomat::textFromUtf8(decoded.utf8), encoding);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    using Tagomat::TextEncoding;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const Tagomat::DecodedText found = Tagomat::decodeDocument(bytes);
    check(Tagomat::encodeDocument(found.text, found.encoding) == bytes);

    check(roundTrip(bytes, TextEncoding::Windows1250) == bytes);
    check(roundTrip(bytes, TextEncoding::Utf8) == bytes);
    // A file read as UTF-8 with a byte-order mark starts with one.
    const QByteArray marked = QByteArray("\xEF\xBB\xBF") + bytes;
    check(roundTrip(marked, TextEncoding::Utf8Bom) == marked);
    return 0;
}
