#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <cmath>
#include <gtest/gtest.h>

#include "AstroTestHelpers.h"

namespace nokra::astro {
namespace {

using testing::At;
using testing::Turn;

struct PlanetCase {
    const char* name;
    int planet;
    double l, b, r; // heliocentric
    double ra, dec; // geocentric equatorial
};

// 2000-01-01 12:00:00 UT. The heliocentric places of Mercury, Venus, Mars
// and Saturn are the worked values as they stand (four decimals); Jupiter's
// moves with the corrected growth of its first anomaly term. The
// equatorial places depend on the Sun's corrected distance; each agrees with
// Astronomy Engine's apparent place (reference/places.csv) within 0.01 deg.
const PlanetCase kJ2000[] = {
    {"Mercury", Mercury, 253.7816, -3.0233, 0.46647, 272.074397, -24.421452},
    {"Venus", Venus, 182.6001, 3.2651, 0.72022, 239.891435, -18.450038},
    {"Mars", Mars, 359.4458, -1.4190, 1.39121, 330.518442, -13.182186},
    {"Jupiter", Jupiter, 36.2862, -1.1744, 4.97040, 23.874339, 8.597806},
    {"Saturn", Saturn, 45.7207, -2.3035, 9.17982, 38.765285, 12.615526},
};

TEST(PlanetsTest, HeliocentricAndEquatorialPlacesAtJ2000)
{
    const DateTime utc = At(2000, 1, 1, 12);
    const PlanetsEquatorialResult eq = PlanetsEquatorial(utc);
    for (const PlanetCase& c : kJ2000) {
        const HeliocentricPlace h = PlanetHeliocentric(c.planet, utc);
        EXPECT_NEAR(Turn(h.l), c.l, 0.00005) << c.name;
        EXPECT_NEAR(Deg(h.b), c.b, 0.00005) << c.name;
        EXPECT_NEAR(h.r, c.r, 0.000005) << c.name;
        EXPECT_NEAR(Turn(eq.ra[static_cast<std::size_t>(c.planet)]), c.ra, 1e-6) << c.name;
        EXPECT_NEAR(Deg(eq.dec[static_cast<std::size_t>(c.planet)]), c.dec, 1e-6) << c.name;
    }
}

TEST(PlanetsTest, HeliocentricSetPutsTheEarthOppositeTheSun)
{
    std::array<double, 10> longitudes;
    std::array<double, 10> latitudes;
    longitudes.fill(-7.0);
    latitudes.fill(-7.0);
    const DateTime utc = At(2000, 1, 1, 12);
    PlanetsHeliocentric(utc, longitudes, latitudes);
    EXPECT_NEAR(Turn(longitudes[9]), 100.374446, 1e-6);
    EXPECT_EQ(latitudes[9], 0.0);
    for (std::size_t i = 5; i <= 8; ++i) {
        EXPECT_EQ(longitudes[i], -7.0);
        EXPECT_EQ(latitudes[i], -7.0);
    }
    for (const PlanetCase& c : kJ2000)
        EXPECT_EQ(longitudes[static_cast<std::size_t>(c.planet)], PlanetHeliocentric(c.planet, utc).l);
}

TEST(PlanetsTest, GeocentricReductionOfABodyBeyondTheSun)
{
    // A body on the far side of the Sun keeps the Sun's direction; only the
    // two small longitude corrections remain.
    const double sunLambdaStar = 1.0;
    const GeocentricPlace g = HeliocentricToGeocentric(sunLambdaStar, 1.0, sunLambdaStar, 0.0, Rad(0.0129), 5.0);
    EXPECT_NEAR(g.lambda, sunLambdaStar - Rad(0.0057) - Rad(0.0129) / 5.0, 1e-12);
    EXPECT_NEAR(g.beta, 0.0, 1e-15);
}

} // namespace
} // namespace nokra::astro
