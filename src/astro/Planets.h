#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"

#include <array>

namespace nokra::astro {

// Planet order everywhere.
enum Planet { Mercury = 0, Venus = 1, Mars = 2, Jupiter = 3, Saturn = 4 };
inline constexpr int kPlanetCount = 5;

// Heliocentric ecliptic place: longitude (radians, not reduced), latitude
// (radians), distance (astronomical units).
struct HeliocentricPlace {
    double l;
    double b;
    double r;
};

// All take a record in universal time.
HeliocentricPlace MercuryHeliocentric(const DateTime& utc);
HeliocentricPlace VenusHeliocentric(const DateTime& utc);
HeliocentricPlace MarsHeliocentric(const DateTime& utc);
HeliocentricPlace JupiterHeliocentric(const DateTime& utc);
HeliocentricPlace SaturnHeliocentric(const DateTime& utc);
HeliocentricPlace PlanetHeliocentric(int planet, const DateTime& utc);

struct GeocentricPlace {
    double lambda;
    double beta;
};

// A heliocentric place seen from the Earth, given the Sun's reduction
// longitude and distance; k is the planet's aberration constant in radians.
GeocentricPlace HeliocentricToGeocentric(double sunLambdaStar, double sunR, double l, double b, double k, double r);

struct SunPlace;

// One planet's geocentric right ascension and declination, given the Sun's
// place and the obliquity of the instant (as PlanetsEquatorial computes them
// once for all five).
Equatorial PlanetEquatorial(int planet, const DateTime& utc, const SunPlace& sun, double eps);

struct PlanetsEquatorialResult {
    std::array<double, kPlanetCount> ra; // in the range of atan2
    std::array<double, kPlanetCount> dec;
};
PlanetsEquatorialResult PlanetsEquatorial(const DateTime& utc);

// The places the planet screen draws: elements 0..4 are the planets, element 9
// the Earth (the Sun's reduction longitude minus pi, latitude 0); elements
// 5..8 are left as the caller set them.
void PlanetsHeliocentric(const DateTime& utc, std::array<double, 10>& longitudes, std::array<double, 10>& latitudes);

} // namespace nokra::astro
