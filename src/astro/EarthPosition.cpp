/*
 * Gives the Earth's heliocentric place as a rectangular vector, converting libnova's degrees to
 * radians first, and turns ecliptic vectors to the equator by a rotation about x, the equinox
 * direction both frames share.
 */
#include "astro/EarthPosition.h"

#include <cmath>
#include <libnova/earth.h>

namespace nokra::astro {

Vector3 EarthHeliocentric(double jd)
{
    ln_helio_posn place{};
    ln_get_earth_helio_coords(jd, &place);
    constexpr double kDegree = 3.141592653589793 / 180.0;
    const double l = place.L * kDegree;
    const double b = place.B * kDegree;
    return {place.R * std::cos(b) * std::cos(l), place.R * std::cos(b) * std::sin(l), place.R * std::sin(b)};
}

Vector3 EclipticToEquatorialJ2000(const Vector3& v)
{
    const double c = std::cos(kObliquityJ2000);
    const double s = std::sin(kObliquityJ2000);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

} // namespace nokra::astro
