/*
 * Converts between the bytes of add-in and description files and the values the program works
 * with; it opens no files itself. Polylines lie at fixed little-endian offsets, and texts are
 * UTF-16LE if they begin with FF FE and Shift-JIS otherwise. For descriptions the reader records
 * encoding and line ends, the builder applies them again, and DescriptionKeepsItsBytes runs one
 * after the other to see whether anything is lost.
 */
#include "userdata/AddInFile.h"

#include "platform/OemText.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace nokra {
namespace {

// The fixed part holds the point count at 0, 50 codes from 4, 50 right ascensions from 204, 50
// declinations from 604 and the caption length at 1004, and ends at 1006. All 50 places are there
// even for a shorter line, so the offsets never move.
constexpr int kCodesAt = 4;
constexpr int kRaAt = 4 + 50 * 4;
constexpr int kDecAt = kRaAt + 50 * 8;
constexpr int kCaptionLengthAt = kDecAt + 50 * 8;
constexpr int kLargestDescriptionBytes = 2000;

// The eight bytes are put into the machine's order as an integer and then copied into the double,
// so the offset needs no alignment. The caller must make sure that at + 8 lies within the file.
double DoubleAt(const QByteArray& file, int at)
{
    double value = 0;
    const quint64 bits = qFromLittleEndian<quint64>(file.constData() + at);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The UTF-16LE text after the byte-order mark FF FE (an odd last byte is
// no character).
QString Utf16Text(const QByteArray& bytes)
{
    // Callers check for the mark first, so there are at least two bytes. Seven bytes give (7 - 2)
    // / 2 = 2 characters, and the last byte is dropped.
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i)
        text += QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 + 2 * i));
    return text;
}

QString ShiftJisText(const QByteArray& bytes)
{
    // OemToWide stops at 511 characters: the text goes through in pieces.
    QString text;
    for (qsizetype at = 0; at < bytes.size();) {
        const int take = OemPrefixLength(bytes.constData() + at, static_cast<int>(bytes.size() - at), 400);
        // Without this exit a length of zero would repeat the same piece forever. Otherwise the
        // position moves on by exactly the bytes converted.
        if (take <= 0)
            break;
        text += OemToWide(bytes.constData() + at, static_cast<std::size_t>(take));
        at += take;
    }
    return text;
}

} // namespace

AddInKind AddInKindOf(const QString& path)
{
    const QString lower = path.toLower();
    // Counting down lets the higher digit win when a path holds two: "a.p90.p93" is Objects. The
    // match may be anywhere in the path, folder names included.
    for (int digit = 9; digit >= 0; --digit) {
        if (!lower.contains(QStringLiteral(".p9%1").arg(digit)))
            continue;
        switch (digit) {
        case 1: return AddInKind::Text;
        case 2: return AddInKind::MilkyWay;
        case 3: return AddInKind::Objects;
        case 9: return AddInKind::LongPolyline;
        case 0: return AddInKind::ShortPolyline;
        default: return AddInKind::Nothing;
        }
    }
    return AddInKind::ShortPolyline;
}

std::optional<CaptionedPolyline> ReadShortPolyline(const QByteArray& file)
{
    // This one check covers the reads of the count, the points and the caption length, since all
    // 50 places lie within the fixed part.
    if (file.size() < kShortPolylineFixedBytes)
        return std::nullopt;
    // A negative count becomes 0, which gives a line without points that may still have a caption.
    const int count = std::clamp(qFromLittleEndian<qint32>(file.constData()), 0, kShortPolylinePoints);
    CaptionedPolyline result;
    for (int i = 0; i < count; ++i) {
        result.line.codes.push_back(qFromLittleEndian<qint32>(file.constData() + kCodesAt + 4 * i));
        result.line.ra.push_back(DoubleAt(file, kRaAt + 8 * i));
        result.line.dec.push_back(DoubleAt(file, kDecAt + 8 * i));
    }
    if (!result.line.AllFinite())
        return std::nullopt;
    // A negative length means no caption. In a file of 1010 bytes with a stored length of 5, only
    // (1010 - 1006) / 2 = 2 characters are available and kept.
    const int units = std::max<int>(0, qFromLittleEndian<qint16>(file.constData() + kCaptionLengthAt));
    const int available = static_cast<int>((file.size() - kShortPolylineFixedBytes) / 2);
    const int kept = std::min(units, available);
    for (int i = 0; i < kept; ++i)
        result.caption += QChar(qFromLittleEndian<quint16>(file.constData() + kShortPolylineFixedBytes + 2 * i));
    return result;
}

QByteArray BuildShortPolyline(const Polyline& line, const QString& caption)
{
    // Filled with zeros at full size, so the places after the last point stay zero and the caption
    // starts at 1006 whatever the count.
    QByteArray file(kShortPolylineFixedBytes, '\0');
    // Points after the 50th are dropped. The count comes from codes, so ra and dec must be at
    // least as long.
    const int count = std::min<int>(static_cast<int>(line.codes.size()), kShortPolylinePoints);
    qToLittleEndian<qint32>(count, file.data());
    for (int i = 0; i < count; ++i) {
        qToLittleEndian<qint32>(line.codes[static_cast<std::size_t>(i)], file.data() + kCodesAt + 4 * i);
        quint64 bits = 0;
        std::memcpy(&bits, &line.ra[static_cast<std::size_t>(i)], 8);
        qToLittleEndian<quint64>(bits, file.data() + kRaAt + 8 * i);
        std::memcpy(&bits, &line.dec[static_cast<std::size_t>(i)], 8);
        qToLittleEndian<quint64>(bits, file.data() + kDecAt + 8 * i);
    }
    // The length is stored in a signed 16-bit field, whose largest value is 32767.
    const QString kept = caption.left(32767);
    qToLittleEndian<qint16>(static_cast<qint16>(kept.size()), file.data() + kCaptionLengthAt);
    for (QChar c : kept) {
        char unit[2];
        qToLittleEndian<quint16>(c.unicode(), unit);
        file.append(unit, 2);
    }
    return file;
}

AddInText ReadAddInText(const QByteArray& file)
{
    // The cut comes before decoding. A longer UTF-16 file keeps 32765 bytes after its mark, which
    // make 16382 characters, and the odd byte left over is dropped.
    const QByteArray bytes = file.left(kLargestAddInText);
    AddInText result;
    if (bytes.startsWith("\xFF\xFE")) {
        result.unicode = true;
        result.text = Utf16Text(bytes);
        return result;
    }
    // Shift-JIS up to the first zero byte, whatever its length.
    const qsizetype zero = bytes.indexOf('\0');
    result.text = ShiftJisText(zero < 0 ? bytes : bytes.left(zero));
    return result;
}

QByteArray BuildAddInText(const QString& text, bool unicode)
{
    // The last false leaves line ends as they stand in the text, with no CR added.
    return unicode ? BuildDescriptionFile({text, true, false}) : WideToOem(text, kLargestDescriptionBytes);
}

DescriptionFile ReadDescriptionFile(const QByteArray& file)
{
    DescriptionFile description;
    if (file.startsWith("\xFF\xFE")) {
        description.unicode = true;
        description.text = Utf16Text(file);
    } else {
        description.text = ShiftJisText(file);
    }
    // One CR LF anywhere sets the flag for the whole text, so a file that mixes it with bare LF is
    // built again with CR LF throughout.
    description.crlf = description.text.contains(QStringLiteral("\r\n"));
    if (description.crlf)
        description.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return description;
}

QByteArray BuildDescriptionFile(const DescriptionFile& description)
{
    QString text = description.text;
    // Expects lines that end in a bare LF, as ReadDescriptionFile leaves them; a CR already there
    // would be doubled.
    if (description.crlf)
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (!description.unicode)
        return WideToOem(text);
    QByteArray file("\xFF\xFE", 2);
    file.reserve(2 + 2 * text.size());
    for (QChar c : text) {
        char unit[2];
        qToLittleEndian<quint16>(c.unicode(), unit);
        file.append(unit, 2);
    }
    return file;
}

bool DescriptionKeepsItsBytes(const QByteArray& file)
{
    return BuildDescriptionFile(ReadDescriptionFile(file)) == file;
}

} // namespace nokra
