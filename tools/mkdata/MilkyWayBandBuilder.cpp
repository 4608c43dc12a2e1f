#include "mkdata/MilkyWayBandBuilder.h"

#include "mkdata/JsonSources.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace nokra::mkdata {
namespace {

constexpr int kColumns = 720;
constexpr int kRows = 360;

struct LonLat {
    double lon;
    double lat;
};

// A longitude difference brought into (-180, 180].
double Wrapped(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    if (degrees <= -180)
        degrees += 360;
    else if (degrees > 180)
        degrees -= 360;
    return degrees;
}

// Every ring of every polygon of one outline level, closed.
std::vector<std::vector<LonLat>> RingsOfLevel(const nlohmann::json& features, const std::string& id)
{
    std::vector<std::vector<LonLat>> rings;
    for (const auto& feature : features) {
        if (StringMember(feature, "id") != id || StringMember(feature["geometry"], "type") != "MultiPolygon")
            continue;
        for (const auto& polygon : feature["geometry"]["coordinates"])
            for (const auto& points : polygon) {
                std::vector<LonLat> ring;
                for (const auto& p : points)
                    if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
                        ring.push_back({p[0].get<double>(), p[1].get<double>()});
                if (ring.size() >= 3)
                    rings.push_back(std::move(ring));
            }
    }
    return rings;
}

// Which cells lie inside a level's rings, by the even-odd rule along each
// column's meridian from the north celestial pole, which lies outside the
// Milky Way: a ring that circles the sky, as the band's two edges do,
// crosses every meridian once.
std::vector<bool> InsideCells(const std::vector<std::vector<LonLat>>& rings)
{
    std::vector<std::vector<double>> crossings(kColumns);
    for (const auto& ring : rings)
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const LonLat a = ring[k], b = ring[(k + 1) % ring.size()];
            const double span = Wrapped(b.lon - a.lon);
            if (span == 0)
                continue;
            // The meridians of column centres in [west end, east end) of the
            // edge: a ring touching a meridian at its end counts 0 or 2.
            const double from = std::min(0.0, span), to = std::max(0.0, span);
            const double first = std::ceil((a.lon + from) * kColumns / 360.0 - 0.5);
            for (double c = first; (c + 0.5) * 360.0 / kColumns < a.lon + to; ++c) {
                const double along = std::clamp(((c + 0.5) * 360.0 / kColumns - a.lon) / span, 0.0, 1.0);
                const int column = ((static_cast<int>(c) % kColumns) + kColumns) % kColumns;
                crossings[static_cast<std::size_t>(column)].push_back(a.lat + (b.lat - a.lat) * along);
            }
        }
    std::vector<bool> inside(static_cast<std::size_t>(kColumns) * kRows, false);
    for (int column = 0; column < kColumns; ++column) {
        auto& lats = crossings[static_cast<std::size_t>(column)];
        std::sort(lats.begin(), lats.end(), std::greater<>());
        std::size_t passed = 0;
        for (int row = 0; row < kRows; ++row) {
            const double dec = 90.0 - (row + 0.5) * 180.0 / kRows;
            while (passed < lats.size() && lats[passed] > dec)
                ++passed;
            inside[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)] = passed % 2 == 1;
        }
    }
    return inside;
}

} // namespace

std::optional<MilkyWayBand> BuildMilkyWayBand(const Sources& sources, QString& error)
{
    // Columns run eastwards from right ascension 0; the source's longitudes
    // are right ascensions from -180 to 180, so column c's centre is
    // longitude (c + 0.5) / 2 degrees, wrapped.
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(kColumns) * kRows, 0);
    for (int level = 1; level <= MilkyWayBand::kBrightest; ++level) {
        const auto rings = RingsOfLevel(sources.milkyWay["features"], "ol" + std::to_string(level));
        if (rings.empty()) {
            error = QStringLiteral("mw.json has no outline \"ol%1\"").arg(level);
            return std::nullopt;
        }
        const std::vector<bool> inside = InsideCells(rings);
        for (std::size_t cell = 0; cell < levels.size(); ++cell)
            if (inside[cell])
                levels[cell] = static_cast<std::uint8_t>(level);
    }
    return MilkyWayBand(kColumns, kRows, std::move(levels));
}

} // namespace nokra::mkdata
