#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "astro/Precession.h"
#include "astro/TwoBody.h"

namespace nokra::astro {

// Where the sky has the catalogue's J2000 places at an instant: precession
// and nutation as one rotation, and the annual aberration as a small shift
// toward the Earth's motion. The rotation's right ascension is counted so
// that the local mean sidereal time gives the true hour angle (the equation
// of the equinoxes is taken out of it): the frame the Sun, Moon and planets
// of date are drawn in.
struct SkyOfDate {
    Matrix3 rotation{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // The Earth's velocity over the speed of light, in the J2000 axes.
    Vector3 aberration{};
};

// The sky of the instant (universal time).
SkyOfDate SkyOfDateAt(const DateTime& utc);

// The unit vector of a place (radians) and the place of a vector.
Vector3 UnitVector(double ra, double dec);
// Right ascension in 0..2 pi.
Equatorial PlaceOfVector(const Vector3& v);

// A J2000 unit vector turned into the sky of date, aberration included.
Vector3 ApparentOfDate(const SkyOfDate& sky, const Vector3& j2000);
// The inverse: a direction of the sky of date to its J2000 unit vector.
Vector3 J2000OfApparent(const SkyOfDate& sky, const Vector3& ofDate);

Equatorial ApparentOfDate(const SkyOfDate& sky, Equatorial j2000);
Equatorial J2000OfApparent(const SkyOfDate& sky, Equatorial ofDate);

} // namespace nokra::astro
