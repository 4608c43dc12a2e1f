#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"

#include <array>

namespace nokra::astro {

// Io, Europa, Ganymede and Callisto, in this order.
inline constexpr int kGalileanMoonCount = 4;

// One moon's place beside Jupiter as seen from the Earth, in Jupiter's
// equatorial radii: x towards the sky's east, y towards its north (the
// moon's offset from the planet's centre on the plane of the sky), and
// whether it is nearer to us than the planet (in front of the disc), with
// its distance towards us from the plane of the sky through the planet's
// centre.
struct MoonOffset {
    double east;
    double north;
    bool inFront;
    double towardsEarth = 0;
};

// Where a moon's shadow falls on Jupiter as seen from the Earth, in the
// same radii and directions as its MoonOffset: the point where the
// sunlight passing the moon meets the planet's flattened globe, on the
// half of it that faces us. None when the moon's shadow misses the planet
// or falls on its far side.
struct MoonShadow {
    bool onDisc = false;
    double east = 0;
    double north = 0;
};

struct GalileanMoonsPlace {
    std::array<MoonOffset, kGalileanMoonCount> moons;
    std::array<MoonShadow, kGalileanMoonCount> shadows;
    double earthDistance; // Jupiter's distance from the Earth, astronomical units
    double positionAngle; // of Jupiter's north pole, radians, from north through east
};

// The four moons at a universal-time instant, by the short theory of the
// Galilean moons in Meeus, Astronomical Algorithms, chapter 44 (errors a few
// hundredths of Jupiter's radius, Callisto's about a tenth), turned onto the
// sky by the position angle of Jupiter's pole at the planet's place (ra,
// dec, radians, of the date).
GalileanMoonsPlace GalileanMoonsAt(const DateTime& utc, Equatorial jupiter);

// A moon's radius in Jupiter's equatorial radii: the size of its shadow on
// the planet.
double GalileanMoonRadius(int moon);

// Jupiter's equatorial radius seen from a distance in astronomical units,
// radians.
double JupiterAngularRadius(double earthDistance);

} // namespace nokra::astro
