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

// The mean length of the Moon's cycle of phases, days.
inline constexpr double kSynodicMonthDays = 29.530589;

// The Moon's elongation in ecliptic longitude of date from the Sun, radians
// in 0..2 pi: 0 at new Moon, pi at full; what its phase is drawn from.
double MoonElongation(const DateTime& utc);
// The last new Moon at or before the instant (universal time): when the
// Moon's ecliptic longitude of date equals the Sun's.
DateTime LastNewMoon(const DateTime& utc);
// The Moon's age at the instant: days since the last new Moon, with the
// fraction.
double MoonAgeDays(const DateTime& utc);

} // namespace nokra::astro
