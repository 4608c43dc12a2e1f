#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"

#include <cmath>

namespace nokra::astro::testing {

// A normalised record of the given date and time.
inline DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    DateTime r;
    SetDateTime(r, y, mo, d, h, mi, s);
    return r;
}

// Degrees in [0, 360).
inline double Turn(double radians)
{
    const double degrees = std::fmod(Deg(radians), 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace nokra::astro::testing
