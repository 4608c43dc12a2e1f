/*
 * Checks the calendar arithmetic on date records: time zone shifts, adding and subtracting spans,
 * and folding out-of-range fields. The functions under test change a record in place, so each case
 * works on a copy and compares it with the expected record. The cases gather around month ends,
 * year ends and leap days, where a carry or borrow runs through several fields.
 */
#include "astro/DateTime.h"

#include <gtest/gtest.h>
#include <ostream>

namespace nokra::astro {

// Stands outside the unnamed namespace so that argument-dependent lookup finds it when googletest
// prints a record.
std::ostream& operator<<(std::ostream& out, const DateTime& r)
{
    return out << r.year << '-' << r.month << '-' << r.day << ' ' << r.hour << ':' << r.minute << ':' << r.second;
}

namespace {

// Stores the fields as given, without normalising, so that cases such as month 13 or 29 February
// 2003 reach the function under test unchanged.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    DateTime r;
    r.year = static_cast<std::uint16_t>(y);
    r.month = static_cast<std::uint16_t>(mo);
    r.day = static_cast<std::uint16_t>(d);
    r.hour = static_cast<std::uint16_t>(h);
    r.minute = static_cast<std::uint16_t>(mi);
    r.second = static_cast<std::uint16_t>(s);
    return r;
}

// The difference is local time minus universal time, in hours.
struct UniversalCase {
    DateTime local;
    int difference;
    DateTime expected;
};

class ToUniversalTimeTest : public ::testing::TestWithParam<UniversalCase> {};

TEST_P(ToUniversalTimeTest, SubtractsTheTimeDifference)
{
    DateTime r = GetParam().local;
    ToUniversalTime(r, GetParam().difference);
    EXPECT_EQ(r, GetParam().expected);
}

// First case: 5 - 9 = -4 hours, so a day is borrowed and 20:00 remains; 1 January steps back to 31
// December 2000. The second relies on 2000 being a leap year, as it is divisible by 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToUniversalTimeTest,
    ::testing::Values(UniversalCase{At(2001, 1, 1, 5), 9, At(2000, 12, 31, 20)},
                      UniversalCase{At(2000, 3, 1, 3), 9, At(2000, 2, 29, 18)},
                      UniversalCase{At(2001, 11, 1, 2), 9, At(2001, 10, 31, 17)},
                      UniversalCase{At(2003, 3, 1, 2), 9, At(2003, 2, 28, 17)},
                      UniversalCase{At(2003, 6, 10, 22), -5, At(2003, 6, 11, 3)}, // negative: forward
                      UniversalCase{At(2003, 3, 1, 22), -5, At(2003, 3, 2, 3)}, // borrows, then carries
                      UniversalCase{At(2003, 12, 31, 22), -5, At(2004, 1, 1, 3)},
                      UniversalCase{At(2003, 6, 10, 12, 30), 0, At(2003, 6, 10, 12, 30)}));

// The span is held in the same record type, filled from days, hours, minutes and seconds.
struct SpanCase {
    DateTime start;
    DateTime span;
    DateTime expected;
};

class AddTimeSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(AddTimeSpanTest, AddsAndNormalises)
{
    DateTime r = GetParam().start;
    AddTimeSpan(r, GetParam().span);
    EXPECT_EQ(r, GetParam().expected);
}

// The last case crosses two month ends: 31 + 30 = day 61 of January, less 31 is day 30 of
// February, less 28 is 2 March.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddTimeSpanTest,
    ::testing::Values(SpanCase{At(2003, 10, 30), MakeTimeSpan(1, 0, 0, 0), At(2003, 10, 31)},
                      SpanCase{At(2003, 12, 31), MakeTimeSpan(1, 0, 0, 0), At(2004, 1, 1)},
                      SpanCase{At(2004, 2, 29, 23, 30), MakeTimeSpan(0, 1, 0, 0), At(2004, 3, 1, 0, 30)},
                      SpanCase{At(2003, 2, 28), MakeTimeSpan(1, 0, 0, 0), At(2003, 3, 1)},
                      SpanCase{At(2003, 4, 30, 23, 59, 30), MakeTimeSpan(0, 0, 0, 45), At(2003, 5, 1, 0, 0, 15)},
                      SpanCase{At(2003, 1, 31), MakeTimeSpan(30, 0, 0, 0), At(2003, 3, 2)}));

class SubtractTimeSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SubtractTimeSpanTest, BorrowsFromHigherFields)
{
    DateTime r = GetParam().start;
    SubtractTimeSpan(r, GetParam().span);
    EXPECT_EQ(r, GetParam().expected);
}

// In the last case 5 - 10 minutes borrows an hour, hour 0 borrows a day, and day 1 borrows a month
// and with it the year.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubtractTimeSpanTest,
    ::testing::Values(SpanCase{At(2003, 5, 7, 12, 5), MakeTimeSpan(0, 0, 10, 0), At(2003, 5, 7, 11, 55)},
                      SpanCase{At(2003, 5, 1, 0, 5), MakeTimeSpan(0, 0, 10, 0), At(2003, 4, 30, 23, 55)},
                      SpanCase{At(2004, 3, 1, 0, 5), MakeTimeSpan(0, 0, 10, 0), At(2004, 2, 29, 23, 55)},
                      SpanCase{At(2003, 1, 1, 0, 5), MakeTimeSpan(0, 0, 10, 0), At(2002, 12, 31, 23, 55)}));

// The last case carries upwards from the seconds: 125 s is 2 min 5 s, 122 min is 2 h 2 min, and 50
// h is 2 days 2 h, so 2 May becomes 4 May 02:02:05.
TEST(NormalizeDateTimeTest, FoldsTypedOutOfRangeFields)
{
    struct Case {
        DateTime typed;
        DateTime expected;
    } cases[] = {
        {At(2003, 3, 0), At(2003, 2, 1)}, // day 0: first of the previous month
        {At(2003, 1, 0), At(2002, 12, 1)}, // and across the year
        {At(2003, 13, 5), At(2004, 1, 5)}, // month 13
        {At(2003, 4, 31), At(2003, 5, 1)}, // 30-day month
        {At(2004, 2, 30), At(2004, 3, 1)}, // leap February
        {At(2003, 2, 29), At(2003, 3, 1)}, {At(2003, 5, 2, 48, 120, 125), At(2003, 5, 4, 2, 2, 5)},
    };
    for (const Case& c : cases) {
        DateTime r = c.typed;
        NormalizeDateTime(r);
        EXPECT_EQ(r, c.expected) << c.typed;
    }
}

TEST(SetDateTimeTest, StoresAndNormalisesLeavingOtherFields)
{
    DateTime r;
    r.dayOfWeek = 4;
    r.milliseconds = 250;
    // Second 60 carries through every field up to the year, while the day of the week and the
    // milliseconds must stay as set above.
    SetDateTime(r, 2003, 12, 31, 23, 59, 60);
    EXPECT_EQ(r, ([] {
                  DateTime e = At(2004, 1, 1);
                  e.dayOfWeek = 4;
                  e.milliseconds = 250;
                  return e;
              })());
}

} // namespace
} // namespace nokra::astro
