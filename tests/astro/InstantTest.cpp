#include "astro/Instant.h"
#include "astro/TimeArguments.h"

#include <gtest/gtest.h>

namespace nokra::astro {
namespace {

TEST(InstantTest, UniversalRecordsRoundTripWithTheirDayOfWeek)
{
    // Dates checked against the civil calendar: leap days, the ends of
    // centuries, before 1970 and far ahead.
    struct Case {
        DateTime utc;
        std::int64_t unixMilliseconds;
    };
    const Case cases[] = {
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 0},
        {{1969, 12, 3, 31, 23, 59, 59, 999}, -1},
        {{2000, 2, 2, 29, 12, 0, 0, 0}, 951825600000},
        {{2003, 3, 5, 21, 12, 30, 15, 250}, 1048249815250},
        {{1901, 1, 2, 1, 0, 0, 0, 0}, -2177452800000},
        {{2099, 12, 4, 31, 23, 59, 59, 0}, 4102444799000},
        {{2100, 3, 1, 1, 0, 0, 0, 0}, 4107542400000}, // 2100 is no leap year
    };
    for (const Case& c : cases) {
        const Instant instant = Instant::FromUniversal(c.utc);
        EXPECT_EQ(instant.UnixMilliseconds(), c.unixMilliseconds) << c.utc.year;
        EXPECT_EQ(Instant::FromUnixMilliseconds(c.unixMilliseconds).Universal(), c.utc) << c.utc.year;
    }
}

TEST(InstantTest, FieldsOutOfRangeCarryAndSecondsStepAcrossDays)
{
    const Instant newYear = Instant::FromUniversal({2026, 12, 0, 31, 23, 59, 30, 0});
    EXPECT_EQ(newYear.PlusSeconds(45).Universal(), (DateTime{2027, 1, 5, 1, 0, 0, 15, 0}));
    EXPECT_EQ(newYear.PlusSeconds(-86400).Universal(), (DateTime{2026, 12, 3, 30, 23, 59, 30, 0}));
    EXPECT_EQ(Instant::FromUniversal({2026, 13, 0, 1, 0, 0, 0, 0}),
              Instant::FromUniversal({2027, 1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Instant::FromUniversal({2026, 3, 0, 1, 25, 0, 0, 0}),
              Instant::FromUniversal({2026, 3, 0, 2, 1, 0, 0, 0}));
    EXPECT_LT(newYear, newYear.PlusSeconds(1));
}

TEST(InstantTest, JulianDaysInUniversalAndTerrestrialTime)
{
    // J2000.0 is 2000 January 1, 12:00 TT, about 64 seconds before noon UT.
    const Instant noon = Instant::FromUniversal({2000, 1, 0, 1, 12, 0, 0, 0});
    EXPECT_DOUBLE_EQ(noon.JulianDayUt(), 2451545.0);
    EXPECT_NEAR((noon.JulianDayTt() - noon.JulianDayUt()) * 86400.0, 63.8, 0.5);
    // Terrestrial time is the engine's own for the same record, to the bit.
    const DateTime record{2026, 12, 0, 13, 21, 48, 30, 0};
    EXPECT_EQ(Instant::FromUniversal(record).JulianDayTt(), JulianDayTT(record));
}

} // namespace
} // namespace nokra::astro
