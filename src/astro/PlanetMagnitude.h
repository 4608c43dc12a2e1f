#pragma once

#include "astro/DateTime.h"

namespace nokra::astro {

// How a planet stands to the Sun and the Earth at an instant.
struct PlanetGeometry {
    double sunDistance; // r, astronomical units
    double earthDistance; // delta, astronomical units
    double phaseAngle; // Sun-planet-Earth, radians
};
PlanetGeometry PlanetGeometryAt(int planet, const DateTime& utc);

// The planet's visual magnitude at a universal-time instant, from its
// distances and phase angle by the Astronomical Almanac's formulae: Mercury's
// and Venus's of Mallama and Hilton (2018), Mars's, Jupiter's and Saturn's
// as in Meeus, Astronomical Algorithms, chapter 41, Saturn's with the ring's
// tilt towards the Earth.
double PlanetMagnitude(int planet, const DateTime& utc);

} // namespace nokra::astro
