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
// whether it is nearer to us than the planet (in front of the disc).
struct MoonOffset {
    double east;
    double north;
    bool inFront;
};

struct GalileanMoonsPlace {
    std::array<MoonOffset, kGalileanMoonCount> moons;
    double earthDistance; // Jupiter's distance from the Earth, astronomical units
    double positionAngle; // of Jupiter's north pole, radians, from north through east
};

// The four moons at a universal-time instant, by the short theory of the
// Galilean moons in Meeus, Astronomical Algorithms, chapter 44 (errors a few
// hundredths of Jupiter's radius, Callisto's about a tenth), turned onto the
// sky by the position angle of Jupiter's pole at the planet's place (ra,
// dec, radians, of the date).
GalileanMoonsPlace GalileanMoonsAt(const DateTime& utc, Equatorial jupiter);

// Jupiter's equatorial radius seen from a distance in astronomical units,
// radians.
double JupiterAngularRadius(double earthDistance);

} // namespace nokra::astro
