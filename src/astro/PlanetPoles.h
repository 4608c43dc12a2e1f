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

// At the planet's place (ra, dec, radians); the poles' J2000 directions of
// the IAU, which move too little for a drawing over this century.
PoleAspect PoleAspectOf(Pole planet, Equatorial place);

} // namespace nokra::astro
