#pragma once

#include "astro/TwoBody.h"

namespace nokra::astro {

// The Earth's heliocentric place, ecliptic and equinox of J2000,
// astronomical units, at a Julian day of dynamical time: the full VSOP87
// theory (through libnova), good to a fraction of an arcsecond, as the
// places of comets and asteroids seen from the Earth need.
Vector3 EarthHeliocentric(double jd);

// The mean obliquity of the ecliptic of J2000, radians.
inline constexpr double kObliquityJ2000 = 23.4392911 * 3.141592653589793 / 180.0;

// Ecliptic of J2000 to equator of J2000.
Vector3 EclipticToEquatorialJ2000(const Vector3& ecliptic);

} // namespace nokra::astro
