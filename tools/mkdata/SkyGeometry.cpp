#include "mkdata/SkyGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nokra::mkdata {
namespace {

using Vec = std::array<double, 3>;

constexpr double kRad = std::numbers::pi / 180.0;

Vec ToVector(const SkyPoint& p)
{
    const double ra = p.ra * kRad, dec = p.dec * kRad;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }

// Angular distance from p to the great-circle arc a-b, degrees.
double DistanceToArc(const Vec& p, const Vec& a, const Vec& b)
{
    const Vec normal = Cross(a, b);
    const double length = Norm(normal);
    const auto angle = [](const Vec& x, const Vec& y) { return std::atan2(Norm(Cross(x, y)), Dot(x, y)) / kRad; };
    if (length < 1e-15)
        return angle(p, a);
    // The foot of p on the great circle lies on the arc when it is between a and b.
    const double offCircle = std::asin(std::clamp(Dot(p, normal) / length, -1.0, 1.0)) / kRad;
    const Vec toA = Cross(a, p);
    const Vec toB = Cross(p, b);
    if (Dot(toA, normal) >= 0 && Dot(toB, normal) >= 0)
        return std::abs(offCircle);
    return std::min(angle(p, a), angle(p, b));
}

void SimplifyRange(const std::vector<Vec>& v, std::size_t first, std::size_t last, double tolerance,
                   std::vector<bool>& keep)
{
    if (last <= first + 1)
        return;
    double worst = -1;
    std::size_t worstIndex = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = DistanceToArc(v[i], v[first], v[last]);
        if (d > worst) {
            worst = d;
            worstIndex = i;
        }
    }
    if (worst > tolerance) {
        keep[worstIndex] = true;
        SimplifyRange(v, first, worstIndex, tolerance, keep);
        SimplifyRange(v, worstIndex, last, tolerance, keep);
    }
}

} // namespace

SkyPoint FromLonLat(double lon, double lat)
{
    double ra = std::fmod(lon, 360.0);
    if (ra < 0)
        ra += 360.0;
    return {ra, lat};
}

double Separation(const SkyPoint& a, const SkyPoint& b)
{
    const Vec va = ToVector(a), vb = ToVector(b);
    return std::atan2(Norm(Cross(va, vb)), Dot(va, vb)) / kRad;
}

bool InsideRing(const SkyPoint& point, const std::vector<SkyPoint>& ring)
{
    if (ring.size() < 3)
        return false;
    const Vec p = ToVector(point);
    // Directions of the ring's vertices in the plane tangent at p; the turns
    // between consecutive directions add up to a full turn around p when p
    // is inside.
    const auto tangent = [&](const SkyPoint& q) {
        const Vec v = ToVector(q);
        const double along = Dot(v, p);
        return Vec{v[0] - along * p[0], v[1] - along * p[1], v[2] - along * p[2]};
    };
    double winding = 0;
    Vec previous = tangent(ring.back());
    for (const SkyPoint& q : ring) {
        const Vec current = tangent(q);
        winding += std::atan2(Dot(Cross(previous, current), p), Dot(previous, current));
        previous = current;
    }
    if (std::abs(winding) <= std::numbers::pi)
        return false;
    // A ring parts the sphere in two and winds around both parts: the
    // inside is the part on the side of the ring's own centre.
    Vec centre{0, 0, 0};
    for (const SkyPoint& q : ring) {
        const Vec v = ToVector(q);
        centre = {centre[0] + v[0], centre[1] + v[1], centre[2] + v[2]};
    }
    return Dot(centre, p) > 0;
}

std::vector<SkyPoint> Simplify(const std::vector<SkyPoint>& line, double toleranceDeg)
{
    if (line.size() < 3)
        return line;
    std::vector<Vec> vectors;
    vectors.reserve(line.size());
    for (const SkyPoint& p : line)
        vectors.push_back(ToVector(p));
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    SimplifyRange(vectors, 0, line.size() - 1, toleranceDeg, keep);
    std::vector<SkyPoint> result;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (keep[i])
            result.push_back(line[i]);
    return result;
}

} // namespace nokra::mkdata
