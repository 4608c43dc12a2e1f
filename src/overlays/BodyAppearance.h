#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"

namespace nokra {

// How the Sun, the Moon or a planet looks from the Earth at an instant:
// what the zoom view draws a disc from and what Find zooms to.
struct BodyAppearance {
    double diameter = 0; // equatorial, radians
    double flattening = 0; // the polar diameter is (1 - flattening) of it
    double illuminated = 1; // lit fraction of the disc, 0..1
    // Position angle of the lit limb's middle (towards the Sun), radians,
    // from the sky's north through east.
    double brightLimbAngle = 0;
};

// For a solar-system entry of the document (0..4 the planets, 7 the Moon, 8
// the Sun) at its geocentric place of the frame; nothing for another entry.
// moon and sun are the places the chart draws them at (radians).
bool AppearanceOf(int entry, const astro::DateTime& utc, astro::Equatorial place, astro::Equatorial sun,
                  BodyAppearance& appearance);

} // namespace nokra
