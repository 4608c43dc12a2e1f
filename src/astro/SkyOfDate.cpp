#include "astro/SkyOfDate.h"

#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <cmath>

namespace nokra::astro {
namespace {

constexpr double kArcsecond = kPi / (180.0 * 3600.0);
// The constant of aberration: the Earth's mean orbital speed over c.
constexpr double kAberrationConstant = 20.49552 * kArcsecond;

Matrix3 Multiply(const Matrix3& a, const Matrix3& b)
{
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

// Coordinate rotations: the axes turn by the angle, so the point's angle
// about the axis falls by it.
Matrix3 AboutX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}

Matrix3 AboutZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

Vector3 Apply(const Matrix3& m, const Vector3& v)
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 ApplyTransposed(const Matrix3& m, const Vector3& v)
{
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// u + a - (u . a) u: the first-order shift of a unit vector by a velocity a
// (in units of c), which keeps its length to a part in 1e8.
Vector3 Shift(const Vector3& u, const Vector3& a, double sign)
{
    const double along = u.x * a.x + u.y * a.y + u.z * a.z;
    return {u.x + sign * (a.x - along * u.x), u.y + sign * (a.y - along * u.y), u.z + sign * (a.z - along * u.z)};
}

} // namespace

SkyOfDate SkyOfDateAt(const DateTime& utc)
{
    const double t = (JulianDayTT(utc) - 2451545.0) / 36525.0;
    // The mean obliquity (IAU 1980) and the nutation by its four largest
    // terms (good to half an arcsecond).
    const double eps0 = (84381.448 - (46.8150 + (0.00059 - 0.001813 * t) * t) * t) * kArcsecond;
    const double node = Rad(125.04452 - 1934.136261 * t);
    const double sun = Rad(280.4665 + 36000.7698 * t);
    const double moon = Rad(218.3165 + 481267.8813 * t);
    const double dpsi =
        (-17.20 * std::sin(node) - 1.32 * std::sin(2 * sun) - 0.23 * std::sin(2 * moon) + 0.21 * std::sin(2 * node))
        * kArcsecond;
    const double deps =
        (9.20 * std::cos(node) + 0.57 * std::cos(2 * sun) + 0.10 * std::cos(2 * moon) - 0.09 * std::cos(2 * node))
        * kArcsecond;
    const double eps = eps0 + deps;
    // Mean equator of date to the ecliptic, the longitude moved by dpsi,
    // back to the true equator; then the equation of the equinoxes taken
    // out of the right ascension.
    const Matrix3 nutation = Multiply(AboutX(-eps), Multiply(AboutZ(-dpsi), AboutX(eps0)));
    SkyOfDate sky;
    sky.rotation = Multiply(AboutZ(dpsi * std::cos(eps)), Multiply(nutation, PrecessionMatrix(t)));
    // The Earth moves toward the ecliptic longitude 90 degrees behind the
    // Sun's.
    const double lambda = SunEcliptic(utc).lambda;
    const Vector3 velocity{kAberrationConstant * std::sin(lambda),
                           -kAberrationConstant * std::cos(lambda) * std::cos(eps),
                           -kAberrationConstant * std::cos(lambda) * std::sin(eps)};
    sky.aberration = ApplyTransposed(sky.rotation, velocity);
    return sky;
}

Vector3 UnitVector(double ra, double dec)
{
    const double c = std::cos(dec);
    return {c * std::cos(ra), c * std::sin(ra), std::sin(dec)};
}

Equatorial PlaceOfVector(const Vector3& v)
{
    double ra = std::atan2(v.y, v.x);
    if (ra < 0)
        ra += kTwoPi;
    return {ra, std::atan2(v.z, std::hypot(v.x, v.y))};
}

Vector3 ApparentOfDate(const SkyOfDate& sky, const Vector3& j2000)
{
    return Apply(sky.rotation, Shift(j2000, sky.aberration, 1));
}

Vector3 J2000OfApparent(const SkyOfDate& sky, const Vector3& ofDate)
{
    return Shift(ApplyTransposed(sky.rotation, ofDate), sky.aberration, -1);
}

Equatorial ApparentOfDate(const SkyOfDate& sky, Equatorial j2000)
{
    return PlaceOfVector(ApparentOfDate(sky, UnitVector(j2000.ra, j2000.dec)));
}

Equatorial J2000OfApparent(const SkyOfDate& sky, Equatorial ofDate)
{
    return PlaceOfVector(J2000OfApparent(sky, UnitVector(ofDate.ra, ofDate.dec)));
}

} // namespace nokra::astro
