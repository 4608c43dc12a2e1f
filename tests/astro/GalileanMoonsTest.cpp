// The Galilean moons against an independent computation: PyEphem 4.1
// (Debian's python3-ephem), whose moons follow the Bureau des Longitudes'
// theory, gives each moon's offset from Jupiter on the sky in Jupiter radii
// (east and north here; its y counts south) and whether the moon is nearer
// than the planet.
#include "astro/GalileanMoons.h"
#include "astro/PlanetPoles.h"
#include "astro/Planets.h"
#include "astro/TimeArguments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace nokra::astro {
namespace {

struct Expected {
    double east;
    double north;
    bool inFront;
};

struct Case {
    int year, month, day, hour;
    std::array<Expected, kGalileanMoonCount> moons;
};

// ephem.Io() ... ephem.Callisto(), .compute('YYYY/M/D H:00'), x, -y and z > 0.
constexpr Case kCases[] = {
    {1992, 12, 16, 0, {{{3.234, -1.262, true}, {-6.649, 3.333, true}, {-0.842, 1.094, true}, {-5.984, 3.947, true}}}},
    {2026,
     8,
     15,
     12,
     {{{-2.280, 0.663, true}, {8.068, -2.546, false}, {14.300, -4.523, false}, {7.165, -2.412, true}}}},
    {2027,
     1,
     3,
     20,
     {{{2.766, -1.074, true}, {-3.265, 1.161, false}, {-4.204, 1.597, false}, {-16.537, 6.383, false}}}},
    {2030, 6, 1, 0, {{{2.069, -0.270, true}, {3.007, -1.316, false}, {-9.467, 3.434, true}, {23.674, -7.285, false}}}},
};

TEST(GalileanMoonsTest, EachMoonLiesWithinAFifthOfJupitersRadiusOfAnIndependentTheory)
{
    static const char* const kNames[] = {"Io", "Europa", "Ganymede", "Callisto"};
    for (const Case& c : kCases) {
        DateTime utc{};
        SetDateTime(utc, c.year, c.month, c.day, c.hour, 0, 0);
        const PlanetsEquatorialResult planets = PlanetsEquatorial(utc);
        const GalileanMoonsPlace place = GalileanMoonsAt(utc, {planets.ra[Jupiter], planets.dec[Jupiter]});
        for (std::size_t i = 0; i < 4; ++i) {
            const MoonOffset& got = place.moons[i];
            const Expected& want = c.moons[i];
            const double miss = std::hypot(got.east - want.east, got.north - want.north);
            EXPECT_LT(miss, 0.2) << kNames[i] << " on " << c.year << "-" << c.month << "-" << c.day << ": (" << got.east
                                 << ", " << got.north << ")";
            // Near conjunction the two theories may differ on which side a
            // moon passes; away from it they must agree.
            if (std::hypot(want.east, want.north) > 1.5) {
                EXPECT_EQ(got.inFront, want.inFront) << kNames[i] << " on " << c.year;
            }
        }
    }
}

// Shadow transits, against PyEphem 4.1.4 (Debian python3-ephem): the moon's
// x, -y and z (east, north, towards the Earth, Jupiter radii) from
// ephem.Io() ... ephem.Callisto() .compute(date), moved away from the Sun
// (the direction from ephem.Jupiter() to ephem.Sun(), both of the date) to
// where the line meets a sphere of Jupiter's radius on its Earth-facing
// half; "none" where it misses or meets the far half (scripted by hand, not
// part of the build).
TEST(GalileanMoonsTest, AMoonsShadowFallsOnTheDiscWhereTheSunlightPastItMeetsThePlanet)
{
    struct Shadow {
        bool onDisc;
        double east, north;
        double towardsEarth; // PyEphem's z of the moon
    };
    const struct {
        int year, month, day, hour;
        std::array<Shadow, kGalileanMoonCount> moons;
    } cases[] = {
        {2026,
         12,
         1,
         8,
         {{{true, -0.040, 0.016, 5.828}, {false, 0, 0, 9.487}, {false, 0, 0, 1.527}, {false, 0, 0, -18.526}}}},
        {2026,
         12,
         3,
         2,
         {{{true, 0.337, -0.137, 5.756}, {false, 0, 0, -9.317}, {false, 0, 0, 14.924}, {false, 0, 0, -26.254}}}},
        {2026,
         12,
         4,
         18,
         {{{false, 0, 0, 4.932}, {true, 0.444, -0.098, 9.279}, {false, 0, 0, 0.451}, {false, 0, 0, -23.547}}}},
        {2026,
         12,
         11,
         22,
         {{{true, 0.595, -0.240, 5.696}, {true, -0.480, 0.281, 9.444}, {false, 0, 0, 0.313}, {false, 0, 0, 26.242}}}},
        {2026,
         12,
         2,
         19,
         {{{false, 0, 0, 1.842}, {false, 0, 0, -7.969}, {true, 0.221, -0.122, 14.708}, {false, 0, 0, -25.687}}}},
    };
    for (const auto& c : cases) {
        DateTime utc{};
        SetDateTime(utc, c.year, c.month, c.day, c.hour, 0, 0);
        const PlanetsEquatorialResult planets = PlanetsEquatorial(utc);
        const GalileanMoonsPlace place = GalileanMoonsAt(utc, {planets.ra[Jupiter], planets.dec[Jupiter]});
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "moon " << i << " on " << c.month << "-" << c.day << " " << c.hour);
            const Shadow& want = c.moons[i];
            const MoonShadow& got = place.shadows[i];
            ASSERT_EQ(got.onDisc, want.onDisc);
            // The shadow carries the moon's own error: the short theory
            // leaves out Europa's orbit's tilt of half a degree, 0.07 radii.
            if (want.onDisc) {
                EXPECT_LT(std::hypot(got.east - want.east, got.north - want.north), 0.1)
                    << got.east << ", " << got.north;
            }
            EXPECT_NEAR(place.moons[i].towardsEarth, want.towardsEarth, 0.3);
        }
    }
    EXPECT_NEAR(GalileanMoonRadius(2), 2631.2 / 71492.0, 1e-12);
    EXPECT_EQ(GalileanMoonRadius(4), 0.0);
}

TEST(GalileanMoonsTest, JupitersDiscAndPoleAreThoseOfItsDistanceAndAxis)
{
    // At 4.2 AU Jupiter's equatorial radius is 23.5 arcseconds.
    EXPECT_NEAR(JupiterAngularRadius(4.2) * 180 / kPi * 3600, 23.47, 0.02);
    // Seen at the pole's right ascension plus 12 hours on the equator, the
    // pole stands due north and the Earth lies 90 - 64.495 degrees above the
    // planet's equator.
    const PoleAspect aspect = PoleAspectOf(Pole::Jupiter, {Rad(268.057 + 180), 0}, 0);
    EXPECT_NEAR(aspect.positionAngle, 0, 1e-9);
    EXPECT_NEAR(aspect.earthLatitude, Rad(90 - 64.495), 1e-9);
}

TEST(GalileanMoonsTest, SaturnsRingOpensAndClosesOnTheDatesPublished)
{
    // The ring was seen edge-on on 2025 March 23 and at its widest, 27
    // degrees of its north face, in October 2017.
    const auto tilt = [](int year, int month, int day) {
        DateTime utc{};
        SetDateTime(utc, year, month, day, 0, 0, 0);
        const PlanetsEquatorialResult planets = PlanetsEquatorial(utc);
        return PoleAspectOf(Pole::Saturn, {planets.ra[Saturn], planets.dec[Saturn]}, CenturiesSinceJ2000(utc))
                   .earthLatitude
               * 180 / kPi;
    };
    EXPECT_NEAR(tilt(2025, 3, 23), 0, 0.3);
    EXPECT_NEAR(tilt(2017, 10, 16), 26.9, 0.3);
}

// The ring's tilt towards the Earth through the 2025 edge-on passage, against
// PyEphem 4.1.4 (Debian python3-ephem): ephem.Saturn().compute(date at 0h
// UT).earth_tilt in degrees (positive: the north face seen), every 38 days
// from 2024-01-01 and on the three days around the crossing.
TEST(GalileanMoonsTest, SaturnsRingTiltAgreesWithPyEphemThroughTheEdgeOn)
{
    const struct {
        int year, month, day;
        double tilt;
    } cases[] = {
        {2024, 1, 1, 9.1795},   {2024, 2, 8, 7.3161},    {2024, 3, 17, 5.2039},   {2024, 4, 24, 3.3360},
        {2024, 6, 1, 2.1645},   {2024, 7, 9, 2.0201},    {2024, 8, 16, 2.9089},   {2024, 9, 23, 4.2693},
        {2024, 10, 31, 5.1630}, {2024, 12, 8, 4.9638},   {2025, 1, 15, 3.6781},   {2025, 2, 22, 1.7014},
        {2025, 3, 22, 0.0989},  {2025, 3, 23, 0.0423},   {2025, 3, 24, -0.0140},  {2025, 4, 1, -0.4591},
        {2025, 5, 9, -2.3111},  {2025, 6, 16, -3.4275},  {2025, 7, 24, -3.5109},  {2025, 8, 31, -2.5833},
        {2025, 10, 8, -1.2311}, {2025, 11, 15, -0.4055}, {2025, 12, 23, -0.7094}, {2026, 1, 30, -2.0855},
        {2026, 3, 9, -4.0940},  {2026, 4, 16, -6.2163},  {2026, 5, 24, -7.9824},  {2026, 7, 1, -9.0069},
    };
    double worst = 0;
    for (const auto& c : cases) {
        DateTime utc{};
        SetDateTime(utc, c.year, c.month, c.day, 0, 0, 0);
        const PlanetsEquatorialResult planets = PlanetsEquatorial(utc);
        const double ours =
            PoleAspectOf(Pole::Saturn, {planets.ra[Saturn], planets.dec[Saturn]}, CenturiesSinceJ2000(utc))
                .earthLatitude
            * 180 / kPi;
        EXPECT_NEAR(ours, c.tilt, 0.02) << c.year << "-" << c.month << "-" << c.day;
        worst = std::max(worst, std::abs(ours - c.tilt));
    }
    std::printf("Saturn's ring tilt: largest difference from PyEphem %.4f deg\n", worst);
}

} // namespace
} // namespace nokra::astro
