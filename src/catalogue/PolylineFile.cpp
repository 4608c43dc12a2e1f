/*
 * Reads and builds files that hold one polyline per constellation abbreviation: a header of
 * parallel tables with a count and three offsets for each entry, then the arrays they point to.
 * Reading finds the entry by name, takes its layout, and checks the count and the extent of the
 * three arrays before it copies anything. Building goes the other way, appending each array and
 * recording where it began. Numbers are copied in the machine's own byte order.
 */
#include "catalogue/PolylineFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nokra {
namespace {

using namespace PolylineLayout;

// Copying bytes works at unaligned offsets, where reading through a cast pointer would be
// undefined. The caller must know that the value lies inside the buffer.
template <typename T>
T ReadAt(const char* bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

template <typename T>
void WriteAt(QByteArray& bytes, qsizetype offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// An array of count elements of the given size at offset lies inside the file.
bool Fits(qint64 size, std::int32_t offset, int count, int elementSize)
{
    if (offset < 0)
        return false;
    // The sum needs 64 bits: offset 2147483647 with 10 elements of 8 bytes ends at 2147483727,
    // beyond a 32-bit int.
    const qint64 end = static_cast<qint64>(offset) + static_cast<qint64>(count) * elementSize;
    return end <= size;
}

} // namespace

// Reads without a bounds check, so the caller must have made sure that the whole header is
// present.
PolylineEntryLayout ReadEntryLayout(const char* header, int entry)
{
    return {ReadAt<std::int16_t>(header, kCountsOffset + 2 * entry),
            ReadAt<std::int32_t>(header, kCodesOffsets + 4 * entry),
            ReadAt<std::int32_t>(header, kRaOffsets + 4 * entry),
            ReadAt<std::int32_t>(header, kDecOffsets + 4 * entry)};
}

bool IsValidPolylineHeader(const QByteArray& file)
{
    // The first entry's abbreviation doubles as the file's mark.
    return file.size() >= kHeaderBytes && std::strncmp(file.constData(), "And", 3) == 0;
}

int FindPolylineEntry(const QByteArray& header, const char* abbreviation)
{
    if (!IsValidPolylineHeader(header) || abbreviation == nullptr)
        return -1;
    // Abbreviations stand 4 bytes apart but only three characters are compared, so the fourth does
    // not matter.
    for (int i = 0; i < kEntries; ++i)
        if (std::strncmp(header.constData() + 4 * i, abbreviation, 3) == 0)
            return i;
    return -1;
}

bool Polyline::AllFinite() const
{
    const auto finite = [](double v) { return std::isfinite(v); };
    return std::all_of(ra.begin(), ra.end(), finite) && std::all_of(dec.begin(), dec.end(), finite);
}

std::optional<Polyline> ReadPolylineEntry(const QByteArray& file, const char* abbreviation, int maxPoints)
{
    return ReadPolylineEntry(file.constData(), file.size(), abbreviation, maxPoints);
}

std::optional<Polyline> ReadPolylineEntry(const char* file, qint64 size, const char* abbreviation, int maxPoints)
{
    if (size < kHeaderBytes)
        return std::nullopt;
    // The array wraps the caller's bytes without copying them, which is why the size had to be
    // tested first.
    const int entry = FindPolylineEntry(QByteArray::fromRawData(file, kHeaderBytes), abbreviation);
    if (entry < 0)
        return std::nullopt;
    const auto [count, codesAt, raAt, decAt] = ReadEntryLayout(file, entry);
    if (count < 0 || count > maxPoints)
        return std::nullopt;
    Polyline line;
    // An empty entry returns before its offsets are examined, so they need not be in range.
    if (count == 0)
        return line;
    if (!Fits(size, codesAt, count, 4) || !Fits(size, raAt, count, 8) || !Fits(size, decAt, count, 8))
        return std::nullopt;
    line.codes.resize(static_cast<std::size_t>(count));
    line.ra.resize(static_cast<std::size_t>(count));
    line.dec.resize(static_cast<std::size_t>(count));
    std::memcpy(line.codes.data(), file + codesAt, 4 * static_cast<std::size_t>(count));
    std::memcpy(line.ra.data(), file + raAt, 8 * static_cast<std::size_t>(count));
    std::memcpy(line.dec.data(), file + decAt, 8 * static_cast<std::size_t>(count));
    if (!line.AllFinite())
        return std::nullopt;
    return line;
}

QByteArray BuildPolylineFile(const std::vector<PolylineEntry>& entries)
{
    QByteArray file(kHeaderBytes, '\0');
    for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(kEntries); ++i) {
        const PolylineEntry& entry = entries[i];
        const int index = static_cast<int>(i);
        // The codes set the length for all three arrays, so ra and dec must hold at least as many
        // values.
        const auto count = static_cast<std::int32_t>(entry.line.codes.size());
        std::memcpy(file.data() + 4 * index, entry.abbreviation, 4);
        WriteAt<std::int16_t>(file, kCountsOffset + 2 * index, static_cast<std::int16_t>(count));
        // The size before each append is where that array will start. For 10 points in the first
        // entry, the codes start right after the header, ra 40 bytes later, dec at 120 and the
        // next entry's codes at 200.
        WriteAt<std::int32_t>(file, kCodesOffsets + 4 * index, static_cast<std::int32_t>(file.size()));
        file.append(reinterpret_cast<const char*>(entry.line.codes.data()), 4 * count);
        WriteAt<std::int32_t>(file, kRaOffsets + 4 * index, static_cast<std::int32_t>(file.size()));
        file.append(reinterpret_cast<const char*>(entry.line.ra.data()), 8 * count);
        WriteAt<std::int32_t>(file, kDecOffsets + 4 * index, static_cast<std::int32_t>(file.size()));
        file.append(reinterpret_cast<const char*>(entry.line.dec.data()), 8 * count);
    }
    return file;
}

} // namespace nokra
