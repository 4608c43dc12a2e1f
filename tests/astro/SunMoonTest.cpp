/*
 * Compares the computed places of the Sun and Moon with figures worked out beforehand: the
 * ecliptic place first, then the equatorial place derived from it. At supplies the UT instants,
 * and Turn and Deg bring the code's radians to the degrees of the expected values. The remaining
 * tests check properties as well as figures: the yearly range of the Sun's distance, the Moon's
 * shift for an observer on the ground, the obliquity of a date and the calendar rule for the
 * Moon's age.
 */
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <cmath>
#include <gtest/gtest.h>

#include "AstroTestHelpers.h"

namespace nokra::astro {
namespace {

using testing::At;
using testing::Turn;

// In degrees: one unit in the last decimal that the expected angles carry.
constexpr double kSixDecimals = 1e-6;

TEST(SunMoonTest, MoonAtJ2000AsWorkedOut)
{
    const MoonPlace moon = MoonEcliptic(At(2000, 1, 1, 12));
    EXPECT_NEAR(Turn(moon.lambda), 223.332760, kSixDecimals);
    EXPECT_NEAR(Deg(moon.beta), 5.161807, kSixDecimals);
    EXPECT_NEAR(Deg(moon.parallax), 0.908804, kSixDecimals);
    const Equatorial eq = EclipticToEquatorial(Obliquity(2000, 1, 1), moon.lambda, moon.beta);
    EXPECT_NEAR(Turn(eq.ra), 222.458006, kSixDecimals);
    EXPECT_NEAR(Deg(eq.dec), -10.912825, kSixDecimals);
}

TEST(SunMoonTest, MoonOn2003August27AsWorkedOut)
{
    const MoonPlace moon = MoonEcliptic(At(2003, 8, 27, 10));
    EXPECT_NEAR(Turn(moon.lambda), 149.747338, kSixDecimals);
    EXPECT_NEAR(Deg(moon.beta), 4.981572, kSixDecimals);
    EXPECT_NEAR(Deg(moon.parallax), 0.969736, kSixDecimals);
}

// The Sun's worked values with the series' units set right (the distance
// now follows the Earth's orbit: 0.983 AU at the start of January). Each is
// within 0.001 deg of Astronomy Engine's apparent place (reference/places.csv).
TEST(SunMoonTest, SunPlaces)
{
    struct Case {
        DateTime utc;
        double lambda, lambdaStar, r, ra, dec;
    } cases[] = {
        {At(2000, 1, 1, 12), 280.368746, 280.374446, 0.9833140, 281.278342, -23.034132},
        {At(2003, 8, 27, 10), 153.732860, 153.738560, 1.0104335, 155.639201, 10.138883},
    };
    for (const Case& c : cases) {
        const SunPlace sun = SunEcliptic(c.utc);
        EXPECT_NEAR(Turn(sun.lambda), c.lambda, kSixDecimals);
        EXPECT_NEAR(Turn(sun.lambdaStar), c.lambdaStar, kSixDecimals);
        // The two longitudes differ by a fixed 0.0057 deg, as in 280.374446 - 280.368746.
        // Subtracting after Turn works here because neither case lies near the 360 deg wrap.
        EXPECT_NEAR(Turn(sun.lambdaStar) - Turn(sun.lambda), 0.0057, 1e-9);
        EXPECT_NEAR(sun.r, c.r, 1e-7);
        EXPECT_EQ(sun.latitude, 0.0);
        const Equatorial eq = SunEquatorial(c.utc);
        EXPECT_NEAR(Turn(eq.ra), c.ra, kSixDecimals);
        EXPECT_NEAR(Deg(eq.dec), c.dec, kSixDecimals);
    }
}

TEST(SunMoonTest, SunDistanceFollowsTheOrbitThroughTheYear)
{
    // Both start values lie outside the Sun's real range, so the first of the 48 samples replaces
    // them.
    double nearest = 10, farthest = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day : {1, 8, 15, 22}) {
            const double r = SunEcliptic(At(2010, month, day, 0)).r;
            nearest = std::min(nearest, r);
            farthest = std::max(farthest, r);
        }
    EXPECT_NEAR(nearest, 0.9833, 0.0003);
    EXPECT_NEAR(farthest, 1.0167, 0.0003);
}

TEST(SunMoonTest, TopocentricMoonSeenFromTokyoAtJ2000)
{
    // The observer's angle is the local sidereal time of the instant.
    const DateTime utc = At(2000, 1, 1, 12);
    // Parallax moves the Moon from its geocentric 222.458006, -10.912825 by about +0.22 deg in
    // right ascension and -0.38 deg in declination, less than the horizontal parallax of 0.908804
    // deg.
    const Equatorial topo = MoonTopocentric(utc, LocalSiderealTime(utc, 139, 22), AngleFromDegMin(35, 34));
    // Astronomy Engine: 222.674374, -11.277624 (reference/places.csv).
    EXPECT_NEAR(Turn(topo.ra), 222.679976, kSixDecimals);
    EXPECT_NEAR(Deg(topo.dec), -11.292952, kSixDecimals);
}

TEST(SunMoonTest, ObliquityIsCachedPerDate)
{
    EXPECT_NEAR(Deg(Obliquity(2000, 1, 1)), 23.439166666666665, 1e-12);
    const double morning = Obliquity(2003, 3, 21);
    // Asking for another date in between means the repeated call for 2003 must give the same bits,
    // whatever date was asked for last.
    Obliquity(1990, 6, 1);
    EXPECT_EQ(Obliquity(2003, 3, 21), morning);
    EXPECT_LT(Obliquity(2050, 1, 1), Obliquity(2000, 1, 1)); // it decreases by 47" a century
}

TEST(SunMoonTest, EclipticToEquatorialAtTheSolstice)
{
    const double eps = Obliquity(2000, 1, 1);
    const Equatorial eq = EclipticToEquatorial(eps, kPi / 2, 0.0);
    EXPECT_NEAR(eq.ra, kPi / 2, 1e-15);
    EXPECT_NEAR(eq.dec, eps, 1e-15);
}

TEST(SunMoonTest, MoonAgeCalendarFormula)
{
    // The ages are whole numbers from a calendar rule, not from the Moon's position: they may pass
    // 30 (31 on 2009-1-28) and jump at the year's end, from 22 to 25.
    struct Case {
        int y, m, d;
        double age;
    } cases[] = {
        {2009, 1, 26, 29}, {1999, 12, 31, 22}, {2000, 1, 1, 25}, {2009, 1, 28, 31},
        {1975, 3, 1, 18},  {2003, 3, 21, 18},  {2030, 2, 10, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoonAge(c.y, c.m, c.d), c.age) << c.y << '-' << c.m << '-' << c.d;
}

} // namespace
} // namespace nokra::astro
