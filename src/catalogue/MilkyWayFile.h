#pragma once

#include "catalogue/PolylineFile.h"

#include <QByteArray>
#include <optional>

namespace nokra {

// The fixed layout of a long polyline add-in (".p92", the Milky Way, and
// ".p99"): N, then 1000 pen codes, 1000 right ascensions and 1000
// declinations, 20004 bytes in all.
namespace LongPolylineLayout {
inline constexpr int kMaxPoints = 1000;
inline constexpr int kFileBytes = 4 + 1000 * 4 + 1000 * 8 + 1000 * 8;
} // namespace LongPolylineLayout

// The file of a polyline of at most 1000 points (more are not written).
QByteArray BuildLongPolylineFile(const Polyline& line);

// The points of such a file; nothing when it is shorter than its layout or N
// is outside 0..1000.
std::optional<Polyline> ReadLongPolylineFile(const QByteArray& file);

} // namespace nokra
