#include "core/documents/document_file.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace Tagomat {

namespace {

// The text of a whole file, gathered in one array.
class WholeText : public TextSink
{
public:
    explicit WholeText(QByteArray& text) : m_text(text) {}
    bool append(const char* utf8, qsizetype size) override
    {
        m_text.append(utf8, size);
        return true;
    }

private:
    QByteArray& m_text;
};

// Reads a file in pieces of a fixed size, keeping count of what it read.
class PieceReader
{
public:
    PieceReader(QFile& file, const ReadOptions& options, qint64 size)
        : m_file(file), m_options(options), m_work(std::max<qint64>(size, 1))
    {}

    // Reads the next piece into buffer after its first keep bytes; false on a read error.
    bool next(QByteArray& buffer, qsizetype keep, qsizetype* read)
    {
        buffer.resize(keep + m_options.chunkBytes);
        const qint64 n = m_file.read(buffer.data() + keep, m_options.chunkBytes);
        if (n < 0)
            return false;
        buffer.resize(keep + n);
        *read = qsizetype(n);
        m_done += n;
        tell();
        return true;
    }
    bool cancelled() const { return m_options.cancel && m_options.cancel->load(); }
    // The file is to be read once more from a place: the work grows by that much.
    void addWork(qint64 bytes) { m_work += bytes; }

private:
    void tell()
    {
        if (!m_options.progress)
            return;
        const int percent = int(std::min<qint64>(100, m_done * 100 / m_work));
        if (percent > m_percent) {
            m_percent = percent;
            m_options.progress(percent);
        }
    }

    QFile& m_file;
    const ReadOptions& m_options;
    qint64 m_work;
    qint64 m_done = 0;
    int m_percent = 0;
};

} // namespace

DocumentRead checkDocumentFile(const QString& path, qint64 maxBytes)
{
    DocumentRead result;
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        result.status = DocumentRead::CannotOpen;
        return result;
    }
    result.size = info.size();
    if (result.size > maxBytes)
        result.status = DocumentRead::TooLarge;
    return result;
}

DocumentRead readDocumentFile(const QString& path, TextSink& sink, const ReadOptions& givenOptions)
{
    DocumentRead result;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.status = DocumentRead::CannotOpen;
        return result;
    }
    result.size = file.size();
    if (result.size > givenOptions.maxBytes) {
        result.status = DocumentRead::TooLarge;
        return result;
    }
    ReadOptions options = givenOptions;
    // The first piece holds the whole start the encoding is seen from.
    options.chunkBytes = std::max(options.chunkBytes, DocumentDecoder::HeadBytes);
    PieceReader reader(file, options, result.size);
    QCryptographicHash hash(QCryptographicHash::Md5);
    const bool hashing = result.size <= StampHashedBytes;
    auto fail = [&result](DocumentRead::Status status) {
        result.status = status;
        return result;
    };

    // buffer: a sequence cut at the end of the last piece, then the new piece.
    QByteArray buffer;
    QByteArray text;
    qsizetype read = 0;
    if (!reader.next(buffer, 0, &read))
        return fail(DocumentRead::CannotOpen);
    DocumentDecoder decoder(QByteArrayView(buffer).first(
        std::min<qsizetype>(buffer.size(), DocumentDecoder::HeadBytes)));
    qint64 total = 0;
    for (;;) {
        if (reader.cancelled())
            return fail(DocumentRead::Cancelled);
        const QByteArrayView piece = QByteArrayView(buffer).last(read);
        // The editor cannot hold NUL characters: editing would lose part of the file.
        if (piece.contains('\0'))
            return fail(DocumentRead::Binary);
        total += read;
        if (total > options.maxBytes) {
            result.size = total;
            return fail(DocumentRead::TooLarge);
        }
        if (hashing)
            hash.addData(piece);
        const bool last = read == 0 || file.atEnd();
        // What reads as itself goes on as it is, the rest through the decoder.
        qsizetype taken = decoder.passThrough(buffer);
        if (taken > 0 && !sink.append(buffer.constData(), taken))
            return fail(DocumentRead::NoMemory);
        text.resize(0);
        taken += decoder.decode(QByteArrayView(buffer).sliced(taken), last, text);
        if (decoder.needsDecision()) {
            // The bytes from here to the end decide: read them through once, then come back.
            const qint64 resume = file.pos();
            reader.addWork(file.size() - resume);
            QByteArray rest = buffer.sliced(taken);
            qsizetype valid = utf8Prefix(rest, last);
            bool utf8 = valid >= 0;
            bool end = last;
            while (utf8 && !end) {
                if (reader.cancelled())
                    return fail(DocumentRead::Cancelled);
                const qsizetype keep = rest.size() - valid;
                rest.remove(0, valid);
                qsizetype more = 0;
                if (!reader.next(rest, keep, &more))
                    return fail(DocumentRead::CannotOpen);
                end = more == 0 || file.atEnd();
                valid = utf8Prefix(rest, end);
                utf8 = valid >= 0;
            }
            decoder.decide(utf8);
            if (!file.seek(resume))
                return fail(DocumentRead::CannotOpen);
            taken += decoder.decode(QByteArrayView(buffer).sliced(taken), last, text);
        }
        if (!text.isEmpty() && !sink.append(text.constData(), text.size()))
            return fail(DocumentRead::NoMemory);
        if (last)
            break;
        const qsizetype keep = buffer.size() - taken;
        buffer.remove(0, taken);
        if (!reader.next(buffer, keep, &read))
            return fail(DocumentRead::CannotOpen);
    }
    result.size = total;
    result.decoded.encoding = decoder.encoding();
    result.decoded.lfOnly = decoder.lfOnly();
    result.decoded.hasInvalidUtf8 = decoder.hasInvalidUtf8();
    result.stamp = readDiskStamp(path, total, hashing ? hash.result() : QByteArray());
    return result;
}

qint64 estimateTextBytes(const QString& path, qint64 size)
{
    constexpr qint64 Piece = 64 * 1024;
    constexpr int Pieces = 8;
    const qint64 margin = size / 32 + Piece;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return size + margin;
    const QByteArray head = file.read(DocumentDecoder::HeadBytes);
    // A page marked or declared as UTF-8 keeps its size, but for stray bytes.
    if (DocumentDecoder(head).encoding() != TextEncoding::Windows1250)
        return size + margin;
    qint64 sampled = 0;
    qint64 extra = 0;
    for (int i = 0; i < Pieces; ++i) {
        const qint64 at = size <= Piece * Pieces ? i * Piece : i * ((size - Piece) / (Pieces - 1));
        if (at >= size || !file.seek(at))
            break;
        const QByteArray piece = file.read(Piece);
        for (const char c : piece) {
            const auto byte = static_cast<unsigned char>(c);
            // Two bytes of UTF-8 for each letter, three for the signs at 0x80 to 0x9F.
            extra += byte >= 0xA0 ? 1 : byte >= 0x80 ? 2 : 0;
        }
        sampled += piece.size();
    }
    return size + (sampled > 0 ? size * extra / sampled : 0) + margin;
}

DocumentRead readDocumentFile(const QString& path, qint64 maxBytes)
{
    const DocumentRead checked = checkDocumentFile(path, maxBytes);
    if (checked.status != DocumentRead::Ok)
        return checked;
    QByteArray text;
    text.reserve(checked.size + checked.size / 8 + 16);
    WholeText sink(text);
    ReadOptions options;
    options.maxBytes = maxBytes;
    DocumentRead result = readDocumentFile(path, sink, options);
    if (result.status == DocumentRead::Ok)
        result.decoded.utf8 = std::move(text);
    return result;
}

QString newDocumentName(int n, bool css)
{
    return QStringLiteral("Nový") + QString::number(n) +
           (css ? QStringLiteral("_tmp.css") : QStringLiteral("_tmp.htm"));
}

QString workingCopyForFile(const QString& path)
{
    return path + QStringLiteral("_tmp");
}

QString workingFolder(const QString& stored, const QString& programSrcFolder)
{
    QString folder = stored.isEmpty() ? programSrcFolder : stored;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList shiftRecentFiles(const QStringList& stored, const QString& path)
{
    QStringList list = stored;
    while (list.size() < 5)
        list.append(QString());
    for (int k = 3; k >= 0; --k) {
        if (!list.at(k).isEmpty())
            list[k + 1] = list.at(k);
    }
    list[0] = path;
    return list.mid(0, 5);
}

} // namespace Tagomat
