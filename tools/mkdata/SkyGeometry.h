#pragma once

#include <vector>

namespace nokra::mkdata {

// A place on the sky in degrees: right ascension 0..360, declination.
struct SkyPoint {
    double ra;
    double dec;
};

// The sources give longitudes from -180 to 180: right ascension 0..360.
SkyPoint FromLonLat(double lon, double lat);

// Angle between two places, degrees.
double Separation(const SkyPoint& a, const SkyPoint& b);

// Whether a place lies inside a closed ring of places (edges drawn as great
// circle arcs), by its winding number on the sphere; works for rings around
// a pole. The inside is the part of the sky on the side of the ring's centre
// (rings are smaller than a hemisphere).
bool InsideRing(const SkyPoint& point, const std::vector<SkyPoint>& ring);

// Douglas-Peucker simplification of an open polyline on the sphere: keeps
// the ends and every point farther than toleranceDeg from the simplified
// line.
std::vector<SkyPoint> Simplify(const std::vector<SkyPoint>& line, double toleranceDeg);

} // namespace nokra::mkdata
