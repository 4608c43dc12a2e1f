#include "overlays/BodyAppearance.h"

#include "astro/Planets.h"
#include "astro/SunMoon.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

constexpr double kAstronomicalUnitKm = 149597870.7;
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kMoonRadiusKm = 1737.4;
constexpr double kSunRadiusKm = 696000.0;
constexpr int kMoonEntry = 7;
constexpr int kSunEntry = 8;

struct Figure {
    double radiusKm; // equatorial
    double flattening;
};

// Mercury, Venus, Mars, Jupiter, Saturn (IAU equatorial radii; Jupiter and
// Saturn at the one-bar level).
constexpr Figure kPlanetFigures[astro::kPlanetCount] = {
    {2440.53, 0.0}, {6051.8, 0.0}, {3396.19, 0.00589}, {71492.0, 0.06487}, {60268.0, 0.09796},
};

// Position angle of `to` seen from `from` on the sky, radians, north through east.
double PositionAngle(astro::Equatorial from, astro::Equatorial to)
{
    const double d = to.ra - from.ra;
    return std::atan2(std::cos(to.dec) * std::sin(d),
                      std::sin(to.dec) * std::cos(from.dec) - std::cos(to.dec) * std::sin(from.dec) * std::cos(d));
}

// Angle between two places on the sky, radians.
double Separation(astro::Equatorial a, astro::Equatorial b)
{
    const double c = std::sin(a.dec) * std::sin(b.dec) + std::cos(a.dec) * std::cos(b.dec) * std::cos(a.ra - b.ra);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

} // namespace

bool AppearanceOf(int entry, const astro::DateTime& utc, astro::Equatorial place, astro::Equatorial sun,
                  BodyAppearance& appearance)
{
    const astro::SunPlace sunPlace = astro::SunEcliptic(utc);
    appearance = {};
    appearance.brightLimbAngle = PositionAngle(place, sun);
    if (entry == kSunEntry) {
        appearance.diameter = 2 * std::asin(kSunRadiusKm / (sunPlace.r * kAstronomicalUnitKm));
        return true;
    }
    if (entry == kMoonEntry) {
        const astro::MoonPlace moon = astro::MoonEcliptic(utc);
        const double distanceKm = kEarthRadiusKm / std::sin(moon.parallax);
        appearance.diameter = 2 * std::asin(kMoonRadiusKm / distanceKm);
        // The Sun is so far that the Moon's phase angle is the elongation's
        // supplement.
        const double elongation = Separation(place, sun);
        appearance.illuminated = (1 - std::cos(elongation)) / 2;
        return true;
    }
    if (entry < 0 || entry >= astro::kPlanetCount)
        return false;
    // The triangle Sun-planet-Earth from the planet's heliocentric place.
    const astro::HeliocentricPlace p = astro::PlanetHeliocentric(entry, utc);
    const double earthLongitude = sunPlace.lambda + astro::kPi;
    const double x = p.r * std::cos(p.b) * std::cos(p.l) - sunPlace.r * std::cos(earthLongitude);
    const double y = p.r * std::cos(p.b) * std::sin(p.l) - sunPlace.r * std::sin(earthLongitude);
    const double z = p.r * std::sin(p.b);
    const double delta = std::sqrt(x * x + y * y + z * z);
    const Figure& figure = kPlanetFigures[entry];
    appearance.diameter = 2 * std::asin(figure.radiusKm / (delta * kAstronomicalUnitKm));
    appearance.flattening = figure.flattening;
    const double cosPhase = (p.r * p.r + delta * delta - sunPlace.r * sunPlace.r) / (2 * p.r * delta);
    appearance.illuminated = (1 + std::clamp(cosPhase, -1.0, 1.0)) / 2;
    return true;
}

} // namespace nokra
