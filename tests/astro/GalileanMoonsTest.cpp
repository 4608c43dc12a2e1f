// The Galilean moons against an independent computation: PyEphem 4.1
// (Debian's python3-ephem), whose moons follow the Bureau des Longitudes'
// theory, gives each moon's offset from Jupiter on the sky in Jupiter radii
// (east and north here; its y counts south) and whether the moon is nearer
// than the planet.
#include "astro/GalileanMoons.h"
#include "astro/PlanetPoles.h"
#include "astro/Planets.h"

#include <cmath>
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

TEST(GalileanMoonsTest, JupitersDiscAndPoleAreThoseOfItsDistanceAndAxis)
{
    // At 4.2 AU Jupiter's equatorial radius is 23.5 arcseconds.
    EXPECT_NEAR(JupiterAngularRadius(4.2) * 180 / kPi * 3600, 23.47, 0.02);
    // Seen at the pole's right ascension plus 12 hours on the equator, the
    // pole stands due north and the Earth lies 90 - 64.495 degrees above the
    // planet's equator.
    const PoleAspect aspect = PoleAspectOf(Pole::Jupiter, {Rad(268.057 + 180), 0});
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
        return PoleAspectOf(Pole::Saturn, {planets.ra[Saturn], planets.dec[Saturn]}).earthLatitude * 180 / kPi;
    };
    EXPECT_NEAR(tilt(2025, 3, 23), 0, 0.3);
    EXPECT_NEAR(tilt(2017, 10, 16), 26.9, 0.3);
}

} // namespace
} // namespace nokra::astro
