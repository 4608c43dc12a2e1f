/*
 * Computes where the five planets stand, from trigonometric series in time. Each planet's own
 * function gives its place as seen from the Sun; HeliocentricToGeocentric adds the Sun's place to
 * move the viewpoint to the Earth, and the ecliptic result is then turned into right ascension and
 * declination. PlanetsEquatorial runs that whole path, while PlanetsHeliocentric stops after the
 * first step. The time unit differs: Mercury's series count centuries from J2000, the others years
 * from 1975, and each series table must get the unit of its own planet.
 */
#include "astro/Planets.h"

#include "astro/SeriesTables.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <cmath>

namespace nokra::astro {
namespace {

// In degrees, indexed by the Planet enum, so the two orders must match. PlanetEquatorial converts
// the entry to radians.
constexpr double kAberration[kPlanetCount] = {0.0035, 0.0048, 0.0071, 0.0129, 0.0174};

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }

} // namespace

HeliocentricPlace VenusHeliocentric(const DateTime& utc)
{
    const double t = YearsSince1975(utc);
    // c collects the periodic correction to the longitude. It must be complete before l and b are
    // formed, because both use it, l even inside a sine as 2 * c.
    double c = (Rad(0.7775) - Rad(0.00005) * t) * Sin(Rad(178.954) + Rad(585.178) * t);
    AddSineSeries(t, c, kVenusCorrection);
    const double l = Rad(310.1735) + Rad(585.19212) * t - Rad(0.0503) * Sin(Rad(107.44) + Rad(1170.37) * t + 2 * c)
                     - Rad(0.0048) * Sin(Rad(248.6) - Rad(19.34) * t) - Rad(0.0004) * Sin(Rad(198) + Rad(720) * t) + c;
    // The factor is the sine of the largest latitude, so b stays within about 3.4 degrees.
    const double b = std::asin(0.05922 * Sin(Rad(233.72) + Rad(585.183) * t + c));
    // q is the base-10 logarithm of the distance. The constant alone gives 10^-0.140658, about
    // 0.723 astronomical units, and the periodic terms scale the distance around that value.
    double q = (-0.002947 + 0.00000021 * t) * Cos(Rad(178.954) + Rad(585.178) * t) - 0.140658;
    AddCosineSeries(t, q, kVenusLogDistance);
    return {l, b, std::pow(10.0, q)};
}

HeliocentricPlace MarsHeliocentric(const DateTime& utc)
{
    const double t = YearsSince1975(utc);
    // Same scheme as for Venus: c first, then l and b from it, and the distance through its
    // logarithm, here around 10^0.183844, about 1.527 astronomical units.
    double c = (Rad(10.6886) + Rad(0.0001) * t) * Sin(Rad(273.768) + Rad(191.399) * t);
    AddSineSeries(t, c, kMarsCorrection);
    const double l = Rad(249.3542) + Rad(191.41696) * t - Rad(0.0149) * Sin(Rad(40.01) + Rad(382.819) * t + 2 * c)
                     - Rad(0.0048) * Sin(Rad(248.6) - Rad(19.34) * t) - Rad(0.0004) * Sin(Rad(198) + Rad(720) * t) + c;
    const double b = std::asin(0.03227 * Sin(Rad(200) + Rad(191.409) * t + c));
    double q = -(0.040421 + 0.00000039 * t) * Cos(Rad(273.768) + Rad(191.399) * t) + 0.183844;
    AddCosineSeries(t, q, kMarsLogDistance);
    return {l, b, std::pow(10.0, q)};
}

HeliocentricPlace JupiterHeliocentric(const DateTime& utc)
{
    const double t = YearsSince1975(utc);
    // m is the mean anomaly with its slow disturbances. The series below must be added before v is
    // formed, since v, and through it longitude, latitude and distance, follow from m.
    double m = Rad(341.5208) + Rad(30.34907) * t + (Rad(0.035) + Rad(0.00028) * t) * Sin(Rad(245.94) + Rad(30.349) * t)
               + Rad(0.0004) - (Rad(0.0019) + Rad(0.00002) * t) * Sin(Rad(192.78) + Rad(0.38) * t);
    AddSineSeries(t, m, kJupiterAnomaly);
    // The equation of the centre turns the mean anomaly into the true anomaly v: the sine terms
    // vanish at m = 0 and m = pi, where the two agree.
    const double v =
        m + Rad(5.528) * Sin(m) + Rad(0.1666) * Sin(2 * m) + Rad(0.007) * Sin(3 * m) + Rad(0.0003) * Sin(4 * m);
    const double l = v + Rad(0.0075) * Sin(2 * v + Rad(5.91)) + Rad(13.6526) + Rad(0.01396) * t;
    const double b = std::asin(0.022889 * Sin(v + Rad(272.975))) + (Rad(0.0128) + Rad(0.0001) * t) * Sin(v + Rad(35.52))
                     + Rad(0.001) * Sin(Rad(291.9) - Rad(29.94) * t) + Rad(0.0003) * Sin(Rad(196) - Rad(24) * t);
    double q = (0.000132 + 0.0000011 * t) * Cos(Rad(245.93) - Rad(30.349) * t);
    AddCosineSeries(t, q, kJupiterLogDistance);
    // The ellipse equation gives the distance, from about 4.95 at v = 0 to 5.45 at v = pi. The
    // power of ten is only a correction factor close to 1.
    return {l, b, std::pow(10.0, q) * 5.190688 / (1 + 0.048254 * Cos(v))};
}

HeliocentricPlace SaturnHeliocentric(const DateTime& utc)
{
    const double t = YearsSince1975(utc);
    // Follows the same steps as Jupiter, with more disturbing terms in m, b and q.
    double m = Rad(12.3042) + Rad(12.22117) * t + (Rad(0.0934) + Rad(0.00075) * t) * Sin(Rad(250.29) + Rad(12.221) * t)
               + Rad(0.0008) + (Rad(0.0057) + Rad(0.00005) * t) * Sin(Rad(265.8) - Rad(11.81) * t)
               + (Rad(0.0049) + Rad(0.00004) * t) * Sin(Rad(162.7) + Rad(0.38) * t)
               + (Rad(0.0019) + Rad(0.00002) * t) * Sin(Rad(262) + Rad(24.44) * t);
    AddSineSeries(t, m, kSaturnAnomaly);
    const double v =
        m + Rad(6.4215) * Sin(m) + Rad(0.2248) * Sin(2 * m) + Rad(0.0109) * Sin(3 * m) + Rad(0.0006) * Sin(4 * m);
    // The last term is 0.01396 degrees a year converted by hand, the same drift that Jupiter's
    // longitude has through Rad.
    const double l = v + Rad(0.0272) * Sin(2 * v + Rad(135.53)) + Rad(91.856) + 0.01396 * t / 360.0 * 2.0 * kPi;
    const double b = std::asin(0.043519 * Sin(v + Rad(337.763)))
                     + (Rad(0.0286) + Rad(0.00023) * t) * Sin(v + Rad(77.06))
                     + Rad(0.0024) * Sin(Rad(3.9) - Rad(11.81) * t) + Rad(0.0008) * Sin(Rad(269) - Rad(5.9) * t)
                     + Rad(0.0005) * Sin(Rad(135) - Rad(30.3) * t);
    double q = (0.000354 + 0.0000028 * t) * Cos(Rad(70.28) + Rad(12.22) * t) + 3.1939525311496234e-06
               + (0.000021 + 0.0000002 * t) * Cos(Rad(265.8) - Rad(11.81) * t);
    AddCosineSeries(t, q, kSaturnLogDistance);
    // Without the correction factor the distance runs from about 9.00 at v = 0 to 10.07 at v = pi.
    return {l, b, std::pow(10.0, q) * 9.508863 / (1 + 0.056061 * Cos(v))};
}

HeliocentricPlace MercuryHeliocentric(const DateTime& utc)
{
    // Rates here are per century: 149474 degrees are about 415 turns. Passing years to these terms
    // or tables would make the planet run a hundred times too fast.
    const double tau = CenturiesSinceJ2000(utc);
    double l = Rad(252.2502) + Rad(149474.0714) * tau
               + (Rad(23.4405) + Rad(0.0023) * tau) * Cos(Rad(149472.5153) * tau + Rad(84.7947))
               + (Rad(2.9818) + Rad(0.0006) * tau) * Cos(Rad(298945.031) * tau + Rad(259.589));
    AddCosineSeries(tau, l, kMercuryLongitude);
    double b = (Rad(6.7057) + Rad(0.0017) * tau) * Cos(Rad(149472.886) * tau + Rad(113.919))
               + (Rad(1.4396) + Rad(0.0005) * tau) * Cos(Rad(0.37) * tau + Rad(119.12))
               + (Rad(1.3643) + Rad(0.0005) * tau) * Cos(Rad(298945.4) * tau + Rad(288.71));
    AddCosineSeries(tau, b, kMercuryLatitude);
    // Unlike the other planets, the series gives the distance itself and not its logarithm, so no
    // power of ten follows.
    double r = 0.395283 + 0.000002 * tau + (0.078341 + 0.000008 * tau) * Cos(Rad(149472.515) * tau + Rad(354.795))
               + (0.007955 + 0.000002 * tau) * Cos(Rad(298945.03) * tau + Rad(169.59));
    AddCosineSeries(tau, r, kMercuryDistance);
    return {l, b, r};
}

HeliocentricPlace PlanetHeliocentric(int planet, const DateTime& utc)
{
    // Numbers outside the enum fall through to Saturn here, but PlanetEquatorial also indexes
    // kAberration with the same number, so callers must keep to 0..4.
    switch (planet) {
    case Mercury: return MercuryHeliocentric(utc);
    case Venus: return VenusHeliocentric(utc);
    case Mars: return MarsHeliocentric(utc);
    case Jupiter: return JupiterHeliocentric(utc);
    default: return SaturnHeliocentric(utc);
    }
}

GeocentricPlace HeliocentricToGeocentric(double sunLambdaStar, double sunR, double l, double b, double k, double r)
{
    // Adding the vector from Earth to Sun to the one from Sun to planet gives Earth to planet.
    // With r = 0.72, b = 0 and the Sun at longitude 0 and distance 1, x is 1.72 for l = 0 (beyond
    // the Sun) and 0.28 for l = pi (between).
    const double x = r * Cos(b) * Cos(l) + sunR * Cos(sunLambdaStar);
    const double y = r * Cos(b) * Sin(l) + sunR * Sin(sunLambdaStar);
    const double z = r * Sin(b);
    double lambda = std::atan2(y, x);
    const double beta = std::asin(z / std::sqrt(x * x + y * y + z * z));
    // Aberration shifts the longitude only. Both cosines use the uncorrected lambda; the first
    // term comes from the Earth's motion and reaches about 20 arcseconds at sunR = 1, the second
    // from the planet's. The sum can step slightly outside the range of atan2.
    lambda = lambda + (-Rad(0.0057) / sunR) * Cos(lambda - sunLambdaStar) - (k / r) * Cos(lambda - l);
    return {lambda, beta};
}

// The Sun's place and eps must belong to the same instant as utc, because the planet's place is
// computed from utc alone.
Equatorial PlanetEquatorial(int planet, const DateTime& utc, const SunPlace& sun, double eps)
{
    const HeliocentricPlace h = PlanetHeliocentric(planet, utc);
    const GeocentricPlace g = HeliocentricToGeocentric(sun.lambdaStar, sun.r, h.l, h.b, Rad(kAberration[planet]), h.r);
    return EclipticToEquatorial(eps, g.lambda, g.beta);
}

PlanetsEquatorialResult PlanetsEquatorial(const DateTime& utc)
{
    // The obliquity and the Sun are the same for all five planets, so they are computed once,
    // before the loop.
    const double eps = Obliquity(utc.year, utc.month, utc.day);
    const SunPlace sun = SunEcliptic(utc);
    PlanetsEquatorialResult result{};
    for (int planet = 0; planet < kPlanetCount; ++planet) {
        const Equatorial e = PlanetEquatorial(planet, utc, sun, eps);
        result.ra[static_cast<std::size_t>(planet)] = e.ra;
        result.dec[static_cast<std::size_t>(planet)] = e.dec;
    }
    return result;
}

void PlanetsHeliocentric(const DateTime& utc, std::array<double, 10>& longitudes, std::array<double, 10>& latitudes)
{
    Obliquity(utc.year, utc.month, utc.day); // refreshes the cache for the frame's conversions
    const SunPlace sun = SunEcliptic(utc);
    for (int planet = 0; planet < kPlanetCount; ++planet) {
        const HeliocentricPlace h = PlanetHeliocentric(planet, utc);
        longitudes[static_cast<std::size_t>(planet)] = h.l;
        latitudes[static_cast<std::size_t>(planet)] = h.b;
    }
    // From the Sun, the Earth lies opposite to where the Sun is seen from the Earth, hence the
    // half turn. The result isn't reduced: 1.0 becomes about -2.14.
    longitudes[9] = sun.lambdaStar - kPi;
    latitudes[9] = sun.latitude;
}

} // namespace nokra::astro
