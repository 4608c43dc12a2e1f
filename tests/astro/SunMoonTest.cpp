#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// The new Moons of 2024 (and the ones either side) by PyEphem 4.1.4
// (Debian python3-ephem): ephem.next_new_moon(), universal time, when the
// Moon's apparent ecliptic longitude equals the Sun's.
struct NewMoon {
    int y, mo, d, h, mi, s;
};
constexpr NewMoon kNewMoons[] = {
    {2023, 12, 12, 23, 32, 0}, {2024, 1, 11, 11, 57, 22},  {2024, 2, 9, 22, 59, 8},   {2024, 3, 10, 9, 0, 23},
    {2024, 4, 8, 18, 20, 49},  {2024, 5, 8, 3, 21, 53},    {2024, 6, 6, 12, 37, 41},  {2024, 7, 5, 22, 57, 20},
    {2024, 8, 4, 11, 12, 59},  {2024, 9, 3, 1, 55, 31},    {2024, 10, 2, 18, 49, 14}, {2024, 11, 1, 12, 47, 6},
    {2024, 12, 1, 6, 21, 23},  {2024, 12, 30, 22, 26, 45}, {2025, 1, 29, 12, 35, 55},
};

double JulianDayOf(const DateTime& utc) { return 2451545.0 + CenturiesSinceJ2000(utc) * 36525.0; }

// Every day of 2024 at 03:00 UT (noon in Japan): the last new Moon found is
// PyEphem's within ten minutes, and the whole days since it are the age.
TEST(SunMoonTest, MoonAgeOverAYearIsTheDaysSinceTheLastNewMoon)
{
    double worstMinutes = 0;
    int ages = 0;
    for (int dayOfYear = 0; dayOfYear < 366; ++dayOfYear) {
        DateTime utc{};
        SetDateTime(utc, 2024, 1, 1, 3, 0, 0);
        AddTimeSpan(utc, MakeTimeSpan(dayOfYear, 0, 0, 0));
        const double jd = JulianDayOf(utc);
        double reference = 0;
        for (const NewMoon& n : kNewMoons) {
            DateTime t{};
            SetDateTime(t, n.y, n.mo, n.d, n.h, n.mi, n.s);
            if (JulianDayOf(t) <= jd)
                reference = JulianDayOf(t);
        }
        const double found = JulianDayOf(LastNewMoon(utc));
        const double minutes = std::abs(found - reference) * 1440;
        worstMinutes = std::max(worstMinutes, minutes);
        EXPECT_LT(minutes, 10) << utc.month << "-" << utc.day;
        const double age = jd - reference;
        if (std::abs(age - std::round(age)) * 1440 > 10) {
            EXPECT_EQ(std::floor(MoonAgeDays(utc)), std::floor(age)) << utc.month << "-" << utc.day;
            ++ages;
        }
    }
    EXPECT_GT(ages, 350);
    std::printf("last new Moon: largest difference from PyEphem %.1f min\n", worstMinutes);
    // 2024-12-08 at noon in Japan: 6.9 days after the new Moon of 12-01.
    DateTime noon{};
    SetDateTime(noon, 2024, 12, 8, 3, 0, 0);
    EXPECT_NEAR(MoonAgeDays(noon), 6.86, 0.01);
}

TEST(SunMoonTest, MoonElongationRunsFromNewToFull)
{
    DateTime newMoon{};
    SetDateTime(newMoon, 2024, 12, 1, 6, 21, 23);
    EXPECT_NEAR(std::remainder(MoonElongation(newMoon), 2 * kPi), 0, Rad(0.05));
    DateTime full{}; // PyEphem 4.1.4: full Moon 2024-12-15 09:01:35 UT
    SetDateTime(full, 2024, 12, 15, 9, 1, 35);
    EXPECT_NEAR(MoonElongation(full), kPi, Rad(0.05));
}

} // namespace
} // namespace nokra::astro
