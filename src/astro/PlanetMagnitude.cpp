#include "astro/PlanetMagnitude.h"

#include "astro/Angles.h"
#include "astro/PlanetPoles.h"
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <algorithm>
#include <cmath>

namespace nokra::astro {

PlanetGeometry PlanetGeometryAt(int planet, const DateTime& utc)
{
    const HeliocentricPlace h = PlanetHeliocentric(planet, utc);
    const SunPlace sun = SunEcliptic(utc);
    // The planet from the Earth: its heliocentric vector plus the Sun's
    // geocentric one.
    const double x = h.r * std::cos(h.b) * std::cos(h.l) + sun.r * std::cos(sun.lambda);
    const double y = h.r * std::cos(h.b) * std::sin(h.l) + sun.r * std::sin(sun.lambda);
    const double z = h.r * std::sin(h.b);
    const double delta = std::sqrt(x * x + y * y + z * z);
    const double cosPhase = (h.r * h.r + delta * delta - sun.r * sun.r) / (2 * h.r * delta);
    return {h.r, delta, std::acos(std::clamp(cosPhase, -1.0, 1.0))};
}

double PlanetMagnitude(int planet, const DateTime& utc)
{
    const PlanetGeometry g = PlanetGeometryAt(planet, utc);
    const double distances = 5 * std::log10(g.sunDistance * g.earthDistance);
    const double i = g.phaseAngle * 180 / kPi;
    switch (planet) {
    // Mercury's and Venus's phase curves reach their thin crescents: the
    // polynomials of Mallama and Hilton (2018).
    case Mercury:
        return -0.613 + distances
               + i
                     * (6.3280e-02
                        + i
                              * (-1.6336e-03
                                 + i * (3.3644e-05 + i * (-3.4265e-07 + i * (1.6893e-09 + i * -3.0334e-12)))));
    case Venus:
        if (i > 163.7)
            return 236.05828 + distances + i * (-2.81914 + i * 8.39034e-03);
        return -4.384 + distances + i * (-1.044e-03 + i * (3.687e-04 + i * (-2.814e-06 + i * 8.938e-09)));
    case Mars: return -1.52 + distances + 0.016 * i;
    case Jupiter: return -9.40 + distances + 0.005 * i;
    case Saturn: {
        const PlanetsEquatorialResult places = PlanetsEquatorial(utc);
        const Equatorial saturn{places.ra[Saturn], places.dec[Saturn]};
        const double b = std::abs(PoleAspectOf(Pole::Saturn, saturn, CenturiesSinceJ2000(utc)).earthLatitude);
        // The ring's brightening with the difference of the Sun's and the
        // Earth's longitudes seen from Saturn, taken as the phase angle.
        return -8.88 + distances + 0.044 * i - 2.60 * std::sin(b) + 1.25 * std::sin(b) * std::sin(b);
    }
    default: return 99.0;
    }
}

} // namespace nokra::astro
