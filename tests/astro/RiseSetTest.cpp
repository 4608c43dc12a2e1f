#include "astro/RiseSet.h"
#include "astro/TimeArguments.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nokra::astro {
namespace {

PlaceOfDate Fixed(double raDeg, double decDeg)
{
    return [=](const DateTime&) { return Equatorial{Rad(raDeg), Rad(decDeg)}; };
}

DateTime Utc(int year, int month, int day, int hour, int minute)
{
    DateTime t;
    SetDateTime(t, year, month, day, hour, minute, 0);
    return t;
}

// Sirius from Sagamihara over one day from 15:00 UT (midnight, +9 h).
TEST(RiseSet, AStarRisesCulminatesAndSetsSymmetricallyAboutItsTransit)
{
    const Observer sagamihara;
    const DateTime start = Utc(2026, 12, 13, 15, 0);
    const RiseTransitSet events = FindRiseTransitSet(Fixed(101.287, -16.716), sagamihara, start, 24 * 60);
    ASSERT_TRUE(events.rise && events.transit && events.set);
    // At the transit the local sidereal time is the right ascension.
    const double hourAngle = std::remainder(
        LocalSiderealTime(*events.transit, sagamihara.longDeg, sagamihara.longMin) - Rad(101.287), 2 * kPi);
    EXPECT_NEAR(Deg(hourAngle), 0.0, 0.3); // within a minute of time
    // Sirius culminates after midnight and rises again in the evening: the
    // rise leads the next transit (a sidereal day, 1436 minutes, later) by
    // as much as the set follows this one: the semi-diurnal arc of a star at
    // -16.7° seen from 35.6° N, 77.6° or 310 minutes.
    const int transitToSet = MinutesBetween(*events.transit, *events.set);
    const int riseToNextTransit = 1436 - MinutesBetween(*events.transit, *events.rise);
    EXPECT_NEAR(transitToSet, 310, 3);
    EXPECT_NEAR(riseToNextTransit, 310, 3);
    // The altitude is zero at the rise, to the minute.
    EXPECT_NEAR(Deg(AltitudeAt(Fixed(101.287, -16.716), sagamihara, *events.rise)), 0.0, 0.25);
}

TEST(RiseSet, StarsThatNeverRiseOrNeverSetHaveNoSuchEvents)
{
    const Observer sagamihara;
    const DateTime start = Utc(2026, 12, 13, 15, 0);
    EXPECT_FALSE(NextRise(Fixed(10.0, -80.0), sagamihara, start, 2));
    const RiseTransitSet polaris = FindRiseTransitSet(Fixed(37.95, 89.26), sagamihara, start, 24 * 60);
    EXPECT_FALSE(polaris.rise);
    EXPECT_FALSE(polaris.set);
    EXPECT_TRUE(polaris.transit);
}

TEST(RiseSet, MinutesCarryOverMonthAndYearEnds)
{
    EXPECT_EQ(MinutesAfter(Utc(2026, 12, 31, 23, 50), 20), Utc(2027, 1, 1, 0, 10));
    EXPECT_EQ(MinutesBetween(Utc(2026, 12, 31, 23, 50), Utc(2027, 1, 1, 0, 10)), 20);
    EXPECT_EQ(MinutesBetween(Utc(2026, 2, 28, 0, 0), Utc(2026, 3, 1, 0, 0)), 1440);
}

} // namespace
} // namespace nokra::astro
