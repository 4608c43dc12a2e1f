#pragma once

#include "astro/Angles.h"

namespace nokra::astro {

// The planets whose axis the zoom view draws: Jupiter's for its moons,
// Saturn's for its ring.
enum class Pole { Jupiter, Saturn };

// How a planet's north pole is seen from the Earth.
struct PoleAspect {
    double positionAngle; // of the pole on the sky, radians, from north through east
    double earthLatitude; // of the Earth above the planet's equator, radians
};

// At the planet's place of date (ra, dec, radians) and the instant in Julian
// centuries since J2000: the IAU's J2000 directions of the poles are
// precessed to the same equator and equinox of date as the place.
PoleAspect PoleAspectOf(Pole planet, Equatorial placeOfDate, double centuries);

} // namespace nokra::astro
