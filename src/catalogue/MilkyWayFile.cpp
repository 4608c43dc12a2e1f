/*
 * Converts a polyline to and from a fixed-size file by copying its arrays to set offsets in the
 * machine's own byte order, with unused slots left zero.
 */
#include "catalogue/MilkyWayFile.h"

#include <algorithm>
#include <cstring>

namespace nokra {

using namespace LongPolylineLayout;

QByteArray BuildLongPolylineFile(const Polyline& line)
{
    QByteArray file(kFileBytes, '\0');
    // The codes alone set the count for all three copies, so ra and dec must hold at least this
    // many values.
    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(line.codes.size(), kMaxPoints));
    std::memcpy(file.data(), &count, 4);
    std::memcpy(file.data() + 4, line.codes.data(), 4 * static_cast<std::size_t>(count));
    std::memcpy(file.data() + 4004, line.ra.data(), 8 * static_cast<std::size_t>(count));
    std::memcpy(file.data() + 12004, line.dec.data(), 8 * static_cast<std::size_t>(count));
    return file;
}

std::optional<Polyline> ReadLongPolylineFile(const QByteArray& file)
{
    if (file.size() < kFileBytes)
        return std::nullopt;
    std::int32_t count = 0;
    std::memcpy(&count, file.constData(), 4);
    if (count < 0 || count > kMaxPoints)
        return std::nullopt;
    Polyline line;
    const auto n = static_cast<std::size_t>(count);
    line.codes.resize(n);
    line.ra.resize(n);
    line.dec.resize(n);
    if (n == 0)
        return line; // an empty line: nothing to copy (and no buffers to copy into)
    // Offset 4004 is 4 + 1000 * 4, and 12004 adds 1000 * 8: the arrays stay in place however small
    // N is.
    std::memcpy(line.codes.data(), file.constData() + 4, 4 * n);
    std::memcpy(line.ra.data(), file.constData() + 4004, 8 * n);
    std::memcpy(line.dec.data(), file.constData() + 12004, 8 * n);
    if (!line.AllFinite())
        return std::nullopt;
    return line;
}

} // namespace nokra
