/*
 * Precesses the planet's J2000 pole to the date of the given place, then solves the spherical
 * triangle between that pole, the planet and the celestial pole for the pole's position angle and
 * the Earth's latitude.
 */
#include "astro/PlanetPoles.h"

#include "astro/Precession.h"

#include <cmath>

namespace nokra::astro {

PoleAspect PoleAspectOf(Pole planet, Equatorial place, double centuries)
{
    const Equatorial pole = PrecessFromJ2000(
        {Rad(planet == Pole::Jupiter ? 268.057 : 40.589), Rad(planet == Pole::Jupiter ? 64.495 : 83.537)}, centuries);
    const double poleRa = pole.ra;
    const double poleDec = pole.dec;
    const double dRa = poleRa - place.ra;
    const double positionAngle =
        std::atan2(std::cos(poleDec) * std::sin(dRa),
                   std::sin(poleDec) * std::cos(place.dec) - std::cos(poleDec) * std::sin(place.dec) * std::cos(dRa));
    // The Earth lies opposite the planet's direction from the Earth.
    const double sinLatitude =
        -(std::sin(poleDec) * std::sin(place.dec) + std::cos(poleDec) * std::cos(place.dec) * std::cos(dRa));
    // A positive latitude means the north pole is tipped towards the Earth.
    return {positionAngle, std::asin(sinLatitude)};
}

} // namespace nokra::astro
