/*
 * Turns GeoJSON lines and rings into the stroke polylines of the catalogue files. Geometry is read
 * into strokes in degrees, gathered by feature id, simplified until the points fit the layout's
 * limit, and flattened into parallel arrays in radians. Stick figures and boundaries share one
 * path that follows the constellation table and differ in whether strokes are rings; the Milky Way
 * sends a single feature through the same steps. Rings are closed before they are simplified,
 * because the smallest ring kept is counted with its repeated first point.
 */
#include "mkdata/PolylineBuilder.h"

#include "catalogue/ConstellationTable.h"
#include "catalogue/MilkyWayFile.h"
#include "mkdata/JsonSources.h"
#include "mkdata/SkyGeometry.h"

#include <cstring>
#include <map>
#include <numbers>

namespace nokra::mkdata {
namespace {

using Stroke = std::vector<SkyPoint>;
constexpr double kDegToRad = std::numbers::pi / 180.0;

// A malformed point is left out and its neighbours become joined; anything but an array gives an
// empty stroke, which StrokesByConstellation drops.
Stroke ReadStroke(const nlohmann::json& points)
{
    Stroke stroke;
    if (!points.is_array())
        return stroke;
    for (const auto& p : points)
        if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
            stroke.push_back(FromLonLat(p[0].get<double>(), p[1].get<double>()));
    return stroke;
}

// The strokes of one feature's geometry, whatever its kind of line or ring.
std::vector<Stroke> StrokesOfGeometry(const nlohmann::json& geometry)
{
    const std::string kind = StringMember(geometry, "type");
    const auto& coordinates = geometry["coordinates"];
    std::vector<Stroke> found;
    if (kind == "LineString") {
        found.push_back(ReadStroke(coordinates));
    } else if (kind == "MultiLineString" || kind == "Polygon") {
        for (const auto& part : coordinates)
            found.push_back(ReadStroke(part));
    } else if (kind == "MultiPolygon") {
        // One level deeper than a Polygon. Each ring becomes a stroke of its own, holes included;
        // a kind not named here yields no strokes.
        for (const auto& polygon : coordinates)
            for (const auto& ring : polygon)
                found.push_back(ReadStroke(ring));
    }
    return found;
}

// Strokes of every feature, gathered by constellation code (Serpens comes
// in two parts).
std::map<std::string, std::vector<Stroke>> StrokesByConstellation(const nlohmann::json& features, bool closeRings)
{
    std::map<std::string, std::vector<Stroke>> strokes;
    for (const auto& feature : features) {
        const std::string id = StringMember(feature, "id");
        for (Stroke& stroke : StrokesOfGeometry(feature["geometry"])) {
            // Exact comparison is enough for a ring meeting itself at longitude 180, since
            // FromLonLat turns both -180 and 180 into 180.
            if (closeRings && stroke.size() > 2
                && (stroke.front().ra != stroke.back().ra || stroke.front().dec != stroke.back().dec))
                stroke.push_back(stroke.front());
            // The map gains an id only here, so a feature without a usable stroke looks to the
            // callers like one that is absent.
            if (stroke.size() >= 2)
                strokes[id].push_back(std::move(stroke));
        }
    }
    return strokes;
}

std::size_t PointCount(const std::vector<Stroke>& strokes)
{
    std::size_t n = 0;
    for (const Stroke& s : strokes)
        n += s.size();
    return n;
}

// The strokes simplified with the smallest tolerance that brings them to at
// most maxPoints (found by bisection); strokes left with fewer than two
// points, or rings with fewer than four, are dropped.
std::vector<Stroke> FitStrokes(const std::vector<Stroke>& strokes, std::size_t maxPoints, bool rings)
{
    if (PointCount(strokes) <= maxPoints)
        return strokes;
    const auto simplified = [&](double tolerance) {
        std::vector<Stroke> out;
        for (const Stroke& stroke : strokes) {
            // A closed ring begins and ends at one place, so Simplify first measures distances
            // from that point and splits the ring at its farthest one.
            Stroke s = Simplify(stroke, tolerance);
            // A closed triangle has four points, its first corner being repeated; fewer enclose
            // nothing.
            if (s.size() >= (rings ? 4u : 2u))
                out.push_back(std::move(s));
        }
        return out;
    };
    // Tolerances in degrees: low stands for one that leaves too many points, high for one that
    // fits. If 15 fits, 7.5 is tried next, otherwise 22.5. Forty halvings narrow the gap to under
    // a billionth of a degree, and high is used at the end because a low tolerance could exceed
    // the limit.
    double low = 0, high = 30;
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        if (PointCount(simplified(middle)) <= maxPoints)
            high = middle;
        else
            low = middle;
    }
    return simplified(high);
}

Polyline ToPolyline(const std::vector<Stroke>& strokes)
{
    Polyline line;
    for (const Stroke& stroke : strokes)
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            // Strokes of three and two points give the codes 0, 0, end, 0, end; the three arrays
            // must grow together.
            line.codes.push_back(i + 1 == stroke.size() ? PolylineLayout::kEndStroke : 0);
            line.ra.push_back(stroke[i].ra * kDegToRad);
            line.dec.push_back(stroke[i].dec * kDegToRad);
        }
    return line;
}

bool BuildEntries(const nlohmann::json& features, bool rings, const char* source, std::vector<PolylineEntry>& entries,
                  QString& error)
{
    const auto strokes = StrokesByConstellation(features, rings);
    for (const ConstellationRow& row : ConstellationTable()) {
        // Serpens has two rows; its entry is written once.
        bool written = false;
        // Entries already in the vector on entry count as written too, so callers should pass it
        // empty to get the full table.
        for (const PolylineEntry& entry : entries)
            written = written || std::strncmp(entry.abbreviation, row.abbreviation, 3) == 0;
        if (written)
            continue;
        const auto found = strokes.find(row.abbreviation);
        if (found == strokes.end()) {
            // One constellation without strokes fails the whole build; the entries added before it
            // remain in the vector.
            error = QString("%1 has nothing for %2").arg(source, row.abbreviation);
            return false;
        }
        PolylineEntry entry;
        std::memcpy(entry.abbreviation, row.abbreviation, 3);
        // The limit holds for all strokes of a constellation together, so both parts of Serpens
        // share it.
        entry.line = ToPolyline(FitStrokes(found->second, PolylineLayout::kMaxPoints, rings));
        entries.push_back(std::move(entry));
    }
    return true;
}

} // namespace

bool BuildLineEntries(const Sources& sources, std::vector<PolylineEntry>& entries, QString& error)
{
    return BuildEntries(sources.lines["features"], false, "constellations.lines.json", entries, error);
}

bool BuildFigureEntries(const Sources& sources, std::vector<PolylineEntry>& entries, QString& error)
{
    return BuildEntries(sources.bounds["features"], true, "constellations.bounds.json", entries, error);
}

bool BuildMilkyWay(const Sources& sources, Polyline& line, QString& error)
{
    // The outermost of the five outline levels.
    for (const auto& feature : sources.milkyWay["features"]) {
        if (StringMember(feature, "id") != "ol1")
            continue;
        // Wrapped in an array because StrokesByConstellation walks a list of features. The map
        // then has at most the one key, which is why begin() below is the outline.
        nlohmann::json one = nlohmann::json::array({feature});
        const auto strokes = StrokesByConstellation(one, true);
        if (strokes.empty())
            break;
        line = ToPolyline(FitStrokes(strokes.begin()->second, LongPolylineLayout::kMaxPoints, true));
        return true;
    }
    // Reached also when the outline is there but has no usable ring.
    error = "mw.json has no outline \"ol1\"";
    return false;
}

} // namespace nokra::mkdata
