#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"

namespace nokra::astro {

// Obliquity of the ecliptic for a date, radians. The last date asked for
// and its value are cached (per thread), so every conversion of one frame
// reuses it.
double Obliquity(int year, int month, int day);

// Ecliptic longitude and latitude to right ascension (in the range of
// atan2, -pi..pi) and declination, for the obliquity eps; radians.
Equatorial EclipticToEquatorial(double eps, double lambda, double beta);

struct SunPlace {
    double lambda; // geometric ecliptic longitude, radians, not reduced
    double lambdaStar; // lambda + 0.0057 deg, for reducing planets to geocentric places
    double r; // distance, astronomical units
    double latitude; // always 0
};

// All positions take a record in universal time.
SunPlace SunEcliptic(const DateTime& utc);
// Right ascension and declination of the Sun (from lambda, not lambdaStar).
Equatorial SunEquatorial(const DateTime& utc);

struct MoonPlace {
    double lambda; // geocentric ecliptic longitude, radians, not reduced
    double beta; // geocentric ecliptic latitude, radians
    double parallax; // horizontal parallax, radians
};

MoonPlace MoonEcliptic(const DateTime& utc);

// The Moon seen from the observer's place on a spherical Earth: theta is the
// local sidereal time of the instant (the observer turns with the Earth),
// phi the latitude; radians.
Equatorial MoonTopocentric(const DateTime& utc, double theta, double phi);

// The Moon's age in days (a whole number 0..31) from a calendar formula.
double MoonAge(int year, int month, int day);

} // namespace nokra::astro
