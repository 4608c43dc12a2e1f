#include "astro/TimeArguments.h"
#include "astro/Angles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "AstroTestHelpers.h"

namespace nokra::astro {
namespace {

using testing::At;

TEST(TimeArgumentsTest, DayNumbersCountFrom1974December31)
{
    struct Case {
        int y, m, d, expected;
    } cases[] = {
        {1974, 12, 31, 0},  {1975, 1, 1, 1},    {2000, 1, 1, 9132}, {2000, 2, 29, 9191},
        {2000, 3, 1, 9192}, {2001, 1, 1, 9498}, {1976, 3, 1, 426},  {1976, 2, 29, 425},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayNumber1975(c.y, c.m, c.d), c.expected) << c.y << '-' << c.m << '-' << c.d;
    EXPECT_EQ(DaysBetween(2000, 1, 1, 2001, 1, 1), 366);
    EXPECT_EQ(DaysBetween(2001, 1, 1, 2000, 1, 1), -366);
}

TEST(TimeArgumentsTest, TimeArgumentsOfJ2000)
{
    const DateTime j2000 = At(2000, 1, 1, 12);
    EXPECT_DOUBLE_EQ(YearsSince1975(j2000), 25.003424536092403);
    EXPECT_EQ(CenturiesSinceJ2000(j2000), 0.0);
    EXPECT_EQ(CenturiesSince2000(2000, 1, 1), 0.0);
    // Every fourth year is a leap year, so 2000..2100 is one Julian century.
    EXPECT_DOUBLE_EQ(CenturiesSince2000(2100, 1, 1), 1.0);
    EXPECT_NEAR(CenturiesSinceJ2000(At(2050, 1, 1, 12)), 18263.0 / 36525.0, 1e-12);
}

TEST(TimeArgumentsTest, GreenwichSiderealTimeAtZeroHours)
{
    EXPECT_DOUBLE_EQ(GreenwichSiderealTime0h(2000, 1, 1), 1.7447671633306132);
}

TEST(TimeArgumentsTest, TheInstantsSecondsEnterTheSiderealTime)
{
    const SiderealState a = UpdateSiderealTime(At(2003, 3, 21, 21, 30, 0), 9, 139, 22, 35, 34, 0);
    const SiderealState b = UpdateSiderealTime(At(2003, 3, 21, 21, 30, 59), 9, 139, 22, 35, 34, 0);
    // 59 s of universal time turn the sky by 59 sidereal seconds and a little.
    EXPECT_NEAR(b.siderealTime - a.siderealTime, 59 * 1.00273781 / 86400.0 * 2 * kPi, 1e-9);
    EXPECT_EQ(a.latitude, AngleFromDegMin(35, 34));
}

// Local sidereal time against PyEphem 4.1.4 (Debian python3-ephem):
// Observer.sidereal_time() at the universal instant and east longitude, in
// degrees. PyEphem's is the apparent time; the equation of the equinoxes
// (at most 0.005 deg) stays inside the tolerance, a dropped minute's
// seconds (up to 0.25 deg) do not.
TEST(TimeArgumentsTest, LocalSiderealTimeWithTheSecondsAgreesWithPyEphem)
{
    const struct {
        DateTime utc;
        int longDeg, longMin;
        double degrees;
    } cases[] = {
        {At(2024, 3, 1, 12, 0, 59), 139, 22, 119.3963},   {At(2024, 3, 1, 12, 0, 0), 139, 22, 119.1498},
        {At(2003, 3, 21, 12, 30, 59), 139, 22, 145.7261}, {At(2025, 6, 10, 10, 5, 30), 151, 12, 201.5930},
        {At(2026, 12, 14, 23, 59, 45), -74, 0, 9.6060},
    };
    for (const auto& c : cases) {
        const double ours = Deg(LocalSiderealTime(c.utc, c.longDeg, c.longMin));
        EXPECT_NEAR(std::remainder(ours - c.degrees, 360.0), 0.0, 0.01) << c.utc.hour << ":" << c.utc.second;
    }
}

TEST(TimeArgumentsTest, LocalSiderealTimeOfTheDisplayedInstant)
{
    // 2000-01-01 09:00 local at UT+9 is 00:00 UT: Greenwich 0h sidereal time
    // plus the east longitude. The half offset is converted to radians.
    const SiderealState s = UpdateSiderealTime(At(2000, 1, 1, 9), 9, 139, 22, 35, 34, 45);
    EXPECT_DOUBLE_EQ(s.siderealTime, 1.7447671633306132 + AngleFromDegMin(139, 22));
    EXPECT_DOUBLE_EQ(s.halfOffsetRad, kPi / 4);
    // Twelve hours later the sky has turned by 12 sidereal-rate hours.
    const SiderealState later = UpdateSiderealTime(At(2000, 1, 1, 21), 9, 139, 22, 35, 34, 0);
    EXPECT_NEAR(later.siderealTime - s.siderealTime, kPi * 1.00273781, 1e-12);
}

TEST(AnglesTest, NormalizeRadiansBringsAnglesIntoOneTurn)
{
    EXPECT_DOUBLE_EQ(NormalizeRadians(-0.1), kTwoPi - 0.1);
    EXPECT_DOUBLE_EQ(NormalizeRadians(7.0), 7.0 - kTwoPi);
    EXPECT_DOUBLE_EQ(NormalizeRadians(3.0), 3.0);
    EXPECT_DOUBLE_EQ(NormalizeRadians(kTwoPi), kTwoPi); // exactly one turn stays
    EXPECT_DOUBLE_EQ(NormalizeRadians(-3 * kTwoPi - 1), kTwoPi - 1);
}

TEST(AnglesTest, NormalizeRadiansEndsForHugeAndNonFiniteAngles)
{
    // Each of these used to loop for ever: taking a turn off them changes nothing.
    for (const double huge : {1e300, -1e300, 1e17, -4e20}) {
        const double folded = NormalizeRadians(huge);
        EXPECT_GE(folded, 0.0) << huge;
        EXPECT_LE(folded, kTwoPi) << huge;
    }
    EXPECT_TRUE(std::isnan(NormalizeRadians(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(NormalizeRadians(-std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(NormalizeRadians(std::numeric_limits<double>::quiet_NaN())));
}

TEST(AnglesTest, DegreesAndMinutes)
{
    EXPECT_DOUBLE_EQ(AngleFromDegMin(139, 22), (139 + 22 / 60.0) / 360 * kTwoPi);
    EXPECT_DOUBLE_EQ(NegatedAngleFromDegMin(139, 22), -AngleFromDegMin(139, 22));
    EXPECT_DOUBLE_EQ(AngleFromDegMin(-75, -30), -AngleFromDegMin(75, 30));
}

TEST(AnglesTest, EquatorialToHorizontalOnTheMeridianAndInTheWest)
{
    const double phi = AngleFromDegMin(35, 34);
    const double theta = 1.0;
    // On the meridian south of the zenith: azimuth +-pi, altitude 90 - phi + dec.
    const Horizontal south = EquatorialToHorizontal(theta, 0.2, phi, theta);
    EXPECT_NEAR(std::abs(south.azimuth), kPi, 1e-12);
    EXPECT_NEAR(south.altitude, kPi / 2 - phi + 0.2, 1e-12);
    // Six hours west of the meridian on the equator: due west, on the horizon.
    const Horizontal west = EquatorialToHorizontal(theta - kPi / 2, 0.0, phi, theta);
    EXPECT_NEAR(west.azimuth, -kPi / 2, 1e-12);
    EXPECT_NEAR(west.altitude, 0.0, 1e-12);
}

TEST(AnglesTest, HorizontalToEquatorialLandmarks)
{
    const double phi = 0.6;
    const double theta = 2.0;
    const Equatorial zenith = HorizontalToEquatorial(0.3, kPi / 2, phi, theta);
    EXPECT_NEAR(zenith.ra, theta, 1e-12);
    EXPECT_NEAR(zenith.dec, phi, 1e-12);
    // South point of the horizon: on the meridian, dec = phi - 90.
    const Equatorial south = HorizontalToEquatorial(0.0, 0.0, phi, theta);
    EXPECT_NEAR(south.dec, phi - kPi / 2, 1e-12);
    EXPECT_NEAR(south.ra, theta, 1e-12);
    // East point: on the equator, six hours east of the meridian.
    const Equatorial east = HorizontalToEquatorial(kPi / 2, 0.0, phi, theta);
    EXPECT_NEAR(east.dec, 0.0, 1e-12);
    EXPECT_NEAR(NormalizeRadians(east.ra - theta), kPi / 2, 1e-12);
}

TEST(AnglesTest, RotateAboutXAndItsInverseRoundTrip)
{
    for (double a : {-2.5, -0.4, 0.0, 0.9, 2.8})
        for (double b : {-1.2, -0.3, 0.0, 0.5, 1.4}) {
            const SpherePoint there = RotateAboutX(a, b, 0.7, 0.35);
            const SpherePoint back = RotateAboutXInverse(there.a, there.b, 0.7, 0.35);
            EXPECT_NEAR(std::remainder(back.a - a, kTwoPi), 0.0, 1e-12) << a << ' ' << b;
            EXPECT_NEAR(back.b, b, 1e-12) << a << ' ' << b;
        }
}

} // namespace
} // namespace nokra::astro
