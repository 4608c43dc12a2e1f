/*
 * Builds a PNG file in memory. PngOf copies the picture into plain byte rows, packs them with a
 * single deflate call and wraps the result in chunks through AppendChunk. A picture without pixels
 * or a failed zlib step gives an empty array.
 */
#include "remote/PngWriter.h"

#include <QImage>
#include <zlib.h>

namespace nokra {
namespace {

// PNG stores its integers with the highest byte first: 720, hexadecimal 2D0, becomes 00 00 02 D0.
void AppendBigEndian(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>(value >> 24));
    out.append(static_cast<char>(value >> 16));
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value));
}

void AppendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data)
{
    // The length counts the data alone, while the checksum below also covers the four letters of
    // the type.
    AppendBigEndian(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    // Taken after both appends, since an append may move the buffer.
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendBigEndian(out, static_cast<quint32>(crc32(0, typed, static_cast<uInt>(out.size() - start))));
}

} // namespace

QByteArray PngOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    if (width <= 0 || height <= 0)
        return {};
    // Each row: filter type 0 (none), then red, green and blue.
    QByteArray rows(static_cast<qsizetype>(height) * (1 + 3 * static_cast<qsizetype>(width)), Qt::Uninitialized);
    // For 720x1600 pixels rows holds 1600 * (1 + 2160) = 3457600 bytes, and the loops write each
    // of them.
    char* to = rows.data();
    for (int y = 0; y < height; ++y) {
        *to++ = 0;
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            *to++ = static_cast<char>(qRed(from[x]));
            *to++ = static_cast<char>(qGreen(from[x]));
            *to++ = static_cast<char>(qBlue(from[x]));
        }
    }
    z_stream stream{};
    if (deflateInit(&stream, 1) != Z_OK)
        return {};
    // deflateBound gives the largest size the packed rows can reach, so one call with Z_FINISH is
    // enough.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(rows.size()))),
                      Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};

    QByteArray header;
    AppendBigEndian(header, static_cast<quint32>(width));
    AppendBigEndian(header, static_cast<quint32>(height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter choice, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace nokra
