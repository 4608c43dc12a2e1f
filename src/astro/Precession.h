#pragma once

#include "astro/Angles.h"

namespace nokra::astro {

// Moves a place between the mean equator and equinox of J2000.0 and those of
// another epoch, given in Julian centuries from J2000.0 (the IAU 1976 angles
// zeta, z and theta applied as one rotation). The catalogue is J2000; a
// telescope's hand controller works in the equinox of date. The returned
// right ascension lies in 0..2 pi.
Equatorial PrecessFromJ2000(Equatorial j2000, double centuries);
Equatorial PrecessToJ2000(Equatorial ofDate, double centuries);

} // namespace nokra::astro
