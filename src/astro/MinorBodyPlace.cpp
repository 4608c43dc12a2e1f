/*
 * Finds where a comet or asteroid stood when the light now arriving left it, by stepping its orbit
 * back through the light time while the Earth stays at jd. The resulting sighting carries the
 * equatorial vector that TopocentricJ2000 shifts to a surface observer, and the distances and
 * phase angle that the magnitude formulas take.
 */
#include "astro/MinorBodyPlace.h"

#include "astro/EarthPosition.h"
#include "astro/Precession.h"

#include <algorithm>
#include <cmath>

namespace nokra::astro {
namespace {

// The speed of light, astronomical units per day.
constexpr double kLightAuPerDay = 173.1446327;
constexpr double kEarthRadiusAu = 6378.14 / 149597870.7;

double Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vector3 Minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The vector must not be zero, or the division gives NaN; the clamp stops rounding from pushing
// asin out of its domain.
Equatorial DirectionOf(const Vector3& v)
{
    const double length = Length(v);
    return {IntoOneTurn(std::atan2(v.y, v.x)), std::asin(std::clamp(v.z / length, -1.0, 1.0))};
}

} // namespace

MinorBodySighting SightingAt(const OrbitElements& elements, double jd)
{
    return SightingAt(elements, jd, EarthHeliocentric(jd));
}

MinorBodySighting SightingAt(const OrbitElements& elements, double jd, const Vector3& earth)
{
    OrbitState body = HeliocentricState(elements, jd);
    Vector3 geocentric = Minus(body.place, earth);
    // Three passes bring the light time within a millisecond for anything
    // the program draws.
    for (int pass = 0; pass < 3; ++pass) {
        // At 1 astronomical unit this is 1 / 173.14 = 0.00578 days, about 8.3 minutes.
        const double lightTime = Length(geocentric) / kLightAuPerDay;
        body = HeliocentricState(elements, jd - lightTime);
        geocentric = Minus(body.place, earth);
    }
    MinorBodySighting sighting;
    sighting.geocentric = EclipticToEquatorialJ2000(geocentric);
    sighting.astrometric = DirectionOf(sighting.geocentric);
    sighting.earthDistance = Length(geocentric);
    sighting.sunDistance = Length(body.place);
    sighting.speed = Length(body.velocity);
    const double r = sighting.sunDistance, delta = sighting.earthDistance, earthR = Length(earth);
    // Law of cosines in the triangle Sun, body, Earth: r = 2, delta = 1, earthR = 1 gives 4 / 4 =
    // 1, angle 0, the body opposite the Sun.
    const double cosine = (r * r + delta * delta - earthR * earthR) / (2 * r * delta);
    sighting.phaseAngle = std::acos(std::clamp(cosine, -1.0, 1.0));
    return sighting;
}

Equatorial TopocentricJ2000(const MinorBodySighting& sighting, double centuries, double theta, double phi)
{
    // The observer's zenith, with sidereal time as its right ascension, must be in J2000 before it
    // is subtracted from a J2000 vector.
    const Equatorial up = PrecessToJ2000({theta, phi}, centuries);
    const Vector3 observer{kEarthRadiusAu * std::cos(up.dec) * std::cos(up.ra),
                           kEarthRadiusAu * std::cos(up.dec) * std::sin(up.ra), kEarthRadiusAu * std::sin(up.dec)};
    return DirectionOf(Minus(sighting.geocentric, observer));
}

double CometMagnitude(double g, double k, double sunDistance, double earthDistance)
{
    return g + 5 * std::log10(earthDistance) + 2.5 * k * std::log10(sunDistance);
}

double AsteroidMagnitude(double h, double slope, double sunDistance, double earthDistance, double phaseAngle)
{
    const double t = std::tan(std::min(phaseAngle, kPi * 0.999) / 2);
    const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
    // The floor keeps the logarithm finite and the dimming at 15 magnitudes or less.
    const double phase = std::max((1 - slope) * phi1 + slope * phi2, 1e-6);
    return h + 5 * std::log10(sunDistance * earthDistance) - 2.5 * std::log10(phase);
}

} // namespace nokra::astro
