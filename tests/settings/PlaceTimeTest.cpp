#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(PlaceTimeTest, ThePlacesPresentTimeIsTheClocksUtcPlusItsTimeDifference)
{
    struct Case {
        ClockTime utc;
        int timeDifference;
        ClockTime local;
    };
    // year, month, day of week, day, hour, minute, second, milliseconds
    const Case cases[] = {
        {{2026, 12, 1, 14, 4, 18, 5, 250}, 9, {2026, 12, 1, 14, 13, 18, 5, 250}},
        {{2026, 12, 4, 31, 20, 0, 0, 0}, 9, {2027, 1, 5, 1, 5, 0, 0, 0}},    // into the next year
        {{2024, 3, 5, 1, 2, 30, 0, 0}, -5, {2024, 2, 4, 29, 21, 30, 0, 0}},  // back into a leap day
        {{2026, 6, 0, 21, 12, 0, 0, 0}, 0, {2026, 6, 0, 21, 12, 0, 0, 0}},
        {{2026, 6, 0, 21, 12, 0, 0, 0}, -12, {2026, 6, 0, 21, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ViewSettings s = DefaultViewSettings();
        s.m_timeZone = c.timeDifference;
        const SettableClock clock(c.utc);
        EXPECT_EQ(PlaceNow(clock, s), c.local) << c.timeDifference << " " << c.utc.day;
        EXPECT_EQ(UtcOffsetMinutes(s, c.utc), c.timeDifference * 60);
    }
}

} // namespace
} // namespace nokra
