/*
 * Moves equatorial places between J2000 and another epoch with one matrix. Both directions build
 * the J2000-to-date matrix for the given centuries; going back applies its transpose, which for a
 * rotation is the inverse, so a place taken there and back with the same centuries returns to
 * itself within rounding.
 */
#include "astro/Precession.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nokra::astro {
namespace {

constexpr double kArcsecond = std::numbers::pi / (180.0 * 3600.0);

Equatorial Rotate(const Matrix3& m, Equatorial place, bool transpose)
{
    const std::array<double, 3> v{std::cos(place.dec) * std::cos(place.ra), std::cos(place.dec) * std::sin(place.ra),
                                  std::sin(place.dec)};
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i] += (transpose ? m[j][i] : m[i][j]) * v[j];
    // atan2 gives -pi..pi, so negative right ascensions are raised by a full turn.
    double ra = std::atan2(r[1], r[0]);
    if (ra < 0)
        ra += 2 * std::numbers::pi;
    return {ra, std::asin(std::clamp(r[2], -1.0, 1.0))};
}

} // namespace

// From J2000 to the epoch t centuries later: Rz(-z) Ry(theta) Rz(-zeta).
Matrix3 PrecessionMatrix(double t)
{
    // The polynomials give arcseconds: at t = 1 zeta is 2306.2181 + 0.30188 + 0.017998 = 2306.538,
    // about 0.64 degrees; at t = 0 the three angles vanish and the matrix is the identity.
    const double zeta = (2306.2181 + (0.30188 + 0.017998 * t) * t) * t * kArcsecond;
    const double z = (2306.2181 + (1.09468 + 0.018203 * t) * t) * t * kArcsecond;
    const double theta = (2004.3109 - (0.42665 + 0.041833 * t) * t) * t * kArcsecond;
    const double cz = std::cos(zeta), sz = std::sin(zeta);
    const double cZ = std::cos(z), sZ = std::sin(z);
    const double ct = std::cos(theta), st = std::sin(theta);
    return {{{cZ * ct * cz - sZ * sz, -cZ * ct * sz - sZ * cz, -cZ * st},
             {sZ * ct * cz + cZ * sz, -sZ * ct * sz + cZ * cz, -sZ * st},
             {st * cz, -st * sz, ct}}};
}

Equatorial PrecessFromJ2000(Equatorial j2000, double centuries)
{
    return Rotate(PrecessionMatrix(centuries), j2000, false);
}

Equatorial PrecessToJ2000(Equatorial ofDate, double centuries)
{
    return Rotate(PrecessionMatrix(centuries), ofDate, true);
}

} // namespace nokra::astro
