#pragma once

#include "astro/Angles.h"

#include <array>

namespace nokra::astro {

// Moves a place between the mean equator and equinox of J2000.0 and those of
// another epoch, given in Julian centuries from J2000.0 (the IAU 1976 angles
// zeta, z and theta applied as one rotation). The catalogue is J2000; a
// telescope's hand controller works in the equinox of date. The returned
// right ascension lies in 0..2 pi.
Equatorial PrecessFromJ2000(Equatorial j2000, double centuries);
Equatorial PrecessToJ2000(Equatorial ofDate, double centuries);

// A rotation of unit vectors, row by row.
using Matrix3 = std::array<std::array<double, 3>, 3>;
// The rotation PrecessFromJ2000 applies, acting on J2000 unit vectors (x
// toward the equinox, z toward the pole).
Matrix3 PrecessionMatrix(double centuries);

} // namespace nokra::astro
