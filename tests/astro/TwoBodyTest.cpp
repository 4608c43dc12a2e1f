// Two-body orbits and the place seen from the Earth, against Meeus'
// worked example of comet Encke (Astronomical Algorithms, 2nd ed., example
// 33.b) and against the orbit's own invariants.
#include "astro/TwoBody.h"
#include "astro/EarthPosition.h"
#include "astro/MinorBodyPlace.h"
#include "astro/TimeArguments.h"

#include <cmath>
#include <gtest/gtest.h>

namespace nokra::astro {
namespace {

double Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

double ArcsecondsBetween(const Equatorial& a, const Equatorial& b)
{
    const double c = std::sin(a.dec) * std::sin(b.dec) + std::cos(a.dec) * std::cos(b.dec) * std::cos(a.ra - b.ra);
    return Deg(std::acos(std::min(1.0, c))) * 3600;
}

OrbitElements Encke()
{
    const double a = 2.2091404;
    const double e = 0.8502196;
    return {a * (1 - e), e, Rad(11.94524), Rad(334.75006), Rad(186.23352), JulianDayOfCalendar(1990, 10, 28.54502)};
}

TEST(TwoBodyTest, EnckeMatchesTheWorkedExampleWithinTenArcseconds)
{
    // 1990 October 6.0 dynamical time. The published place is astrometric:
    // light time applied, referred to the equator and equinox of J2000,
    // without aberration or nutation: alpha 10h34m14.2s, delta +19 09' 31".
    const MinorBodySighting s = SightingAt(Encke(), JulianDayOfCalendar(1990, 10, 6.0));
    const Equatorial published{Rad(158.558965), Rad(19.158496)};
    EXPECT_LT(ArcsecondsBetween(s.astrometric, published), 10.0);
    EXPECT_NEAR(s.sunDistance, 0.65258, 0.0002);
    EXPECT_NEAR(s.earthDistance, 0.82427, 0.0002);
}

TEST(TwoBodyTest, TheEarthIsWhereItsOrbitPutsIt)
{
    // At the 2000 January 1.5 the Earth's J2000 ecliptic longitude is
    // 100.38 degrees and its distance 0.98333 AU.
    const Vector3 earth = EarthHeliocentric(2451545.0);
    EXPECT_NEAR(Length(earth), 0.98333, 0.0001);
    EXPECT_NEAR(Deg(std::atan2(earth.y, earth.x)), 100.378, 0.01);
}

TEST(TwoBodyTest, EveryKindOfOrbitKeepsItsEnergyAndMomentum)
{
    struct Case {
        double q, e, days;
    };
    // Circular, elliptic over many periods, near-parabolic on both sides,
    // parabolic, hyperbolic up to e = 1.2 and beyond, near and far from
    // perihelion.
    const Case cases[] = {{1.0, 0.0, 100},        {2.5, 0.3, 12345.6},  {0.3, 0.85, -400}, {0.5, 0.99999, 800},
                          {0.5, 1.0, 800},        {0.5, 1.00001, 800},  {1.2, 1.0, -3650}, {2.0, 1.2, 2000},
                          {2.0066, 3.3565, 9000}, {0.9, 0.999999, 0.01}};
    for (const Case& c : cases) {
        const OrbitElements orbit{c.q, c.e, Rad(30), Rad(40), Rad(50), 2460000.5};
        const OrbitState state = HeliocentricState(orbit, orbit.perihelionJd + c.days);
        const double r = Length(state.place);
        const double v = Length(state.velocity);
        // Vis-viva: v^2 = mu (2 / r - (1 - e) / q).
        EXPECT_NEAR(v * v, kSunMu * (2 / r - (1 - c.e) / c.q), 1e-12) << c.q << " " << c.e << " " << c.days;
        // The angular momentum's size is sqrt(mu q (1 + e)).
        const Vector3& p = state.place;
        const Vector3& w = state.velocity;
        const Vector3 h{p.y * w.z - p.z * w.y, p.z * w.x - p.x * w.z, p.x * w.y - p.y * w.x};
        EXPECT_NEAR(Length(h), std::sqrt(kSunMu * c.q * (1 + c.e)), 1e-10) << c.q << " " << c.e << " " << c.days;
        EXPECT_GE(r, c.q * (1 - 1e-12));
    }
}

TEST(TwoBodyTest, AnEllipseRunsOnItsPeriod)
{
    // a = 2.2 AU: the period is 2 pi / (k a^-1.5) days; at whole periods
    // the body is at perihelion, half a period on at aphelion, also many
    // periods away.
    const double a = 2.2, e = 0.85;
    const OrbitElements orbit{a * (1 - e), e, Rad(11), Rad(334), Rad(187), 2460240.0};
    const double period = kTwoPi / (kGaussK / std::pow(a, 1.5));
    for (double turns : {1.0, -1.0, 7.0, -30.0}) {
        const double r = Length(HeliocentricState(orbit, orbit.perihelionJd + turns * period).place);
        EXPECT_NEAR(r, a * (1 - e), 1e-9) << turns;
        const double far = Length(HeliocentricState(orbit, orbit.perihelionJd + (turns + 0.5) * period).place);
        EXPECT_NEAR(far, a * (1 + e), 1e-9) << turns;
    }
    // A quarter of the mean anomaly's turn from perihelion: Kepler's
    // equation M = E - e sin E gives the distance a (1 - e cos E).
    const double m = kPi / 2;
    double ecc = m;
    for (int i = 0; i < 50; ++i)
        ecc = m + e * std::sin(ecc);
    const double r = Length(HeliocentricState(orbit, orbit.perihelionJd + period / 4).place);
    EXPECT_NEAR(r, a * (1 - e * std::cos(ecc)), 1e-9);
}

TEST(TwoBodyTest, NearParabolicOrbitsAgreeWithTheParabola)
{
    // Half a year from perihelion, e = 1 -+ 1e-7 lies within a few metres
    // of the parabola: no jump where one kind of orbit becomes another.
    const auto placeFor = [](double e) {
        return HeliocentricState({0.6, e, Rad(10), Rad(20), Rad(30), 2460000.5}, 2460180.5).place;
    };
    const Vector3 parabola = placeFor(1.0);
    for (double e : {1 - 1e-7, 1 + 1e-7}) {
        const Vector3 p = placeFor(e);
        EXPECT_LT(Length({p.x - parabola.x, p.y - parabola.y, p.z - parabola.z}), 1e-6) << e;
    }
}

TEST(TwoBodyTest, OnlyFiniteElementsInTheirRangesAreUsable)
{
    const OrbitElements good = Encke();
    EXPECT_TRUE(AreUsable(good));
    OrbitElements bad = good;
    bad.perihelionDistance = -0.3;
    EXPECT_FALSE(AreUsable(bad));
    bad = good;
    bad.eccentricity = -0.1;
    EXPECT_FALSE(AreUsable(bad));
    bad = good;
    bad.inclination = std::nan("");
    EXPECT_FALSE(AreUsable(bad));
    bad = good;
    bad.perihelionJd = HUGE_VAL;
    EXPECT_FALSE(AreUsable(bad));
}

TEST(TwoBodyTest, MagnitudesFollowTheirLaws)
{
    // A comet of g = 5, k = 4 at 1 AU from both: 5; at 2 AU from the Sun
    // 10 log10 2 fainter.
    EXPECT_NEAR(CometMagnitude(5, 4, 1, 1), 5, 1e-12);
    EXPECT_NEAR(CometMagnitude(5, 4, 2, 1), 5 + 10 * std::log10(2.0), 1e-12);
    // An asteroid at full phase is H + 5 log10(r delta); G = 0.15 at 20
    // degrees of phase is about 0.7 magnitudes fainter.
    EXPECT_NEAR(AsteroidMagnitude(3.25, 0.15, 2.2, 1.3, 0), 3.25 + 5 * std::log10(2.2 * 1.3), 1e-9);
    const double dimmer = AsteroidMagnitude(3.25, 0.15, 1, 1, Rad(20)) - 3.25;
    EXPECT_NEAR(dimmer, 1.00, 0.01);
}

} // namespace
} // namespace nokra::astro
