#pragma once

#include "astro/Angles.h"
#include "astro/TwoBody.h"

namespace nokra::astro {

// A comet or asteroid seen from the Earth's centre at an instant: where it
// was when the light now arriving left it (the light time), referred to the
// equator and equinox of J2000 (the astrometric place), with the distances
// and the phase angle its brightness depends on.
struct MinorBodySighting {
    Vector3 geocentric; // equatorial J2000, astronomical units
    Equatorial astrometric; // J2000, right ascension in 0..2 pi
    double earthDistance = 0; // delta, astronomical units
    double sunDistance = 0; // r at the time the light left it
    double phaseAngle = 0; // Sun - body - Earth, radians
    double speed = 0; // heliocentric, astronomical units a day
};
MinorBodySighting SightingAt(const OrbitElements& elements, double jd);
// The same with the Earth's heliocentric place at jd (EarthHeliocentric)
// given, for many objects at one instant.
MinorBodySighting SightingAt(const OrbitElements& elements, double jd, const Vector3& earth);

// The same place seen from a point on the Earth's surface (a spherical
// Earth, as the Moon's topocentric place): theta the local sidereal time and
// phi the latitude, both of date; centuries since J2000 take the observer's
// direction back to J2000. The place stays astrometric J2000.
Equatorial TopocentricJ2000(const MinorBodySighting& sighting, double centuries, double theta, double phi);

// Brightness from the Minor Planet Center's parameters. A comet: total
// magnitude g + 5 log10(delta) + 2.5 k log10(r). An asteroid: the IAU H, G
// system with its phase function.
double CometMagnitude(double g, double k, double sunDistance, double earthDistance);
double AsteroidMagnitude(double h, double slope, double sunDistance, double earthDistance, double phaseAngle);

} // namespace nokra::astro
