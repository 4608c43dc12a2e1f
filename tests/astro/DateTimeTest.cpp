/*
 * Checks the date and time arithmetic of the DateTime record: removing a time difference, adding
 * and subtracting spans, and folding out-of-range fields. The parameterised suites copy a start
 * record, change the copy in place and compare it with a literal result. One exhaustive sweep
 * instead takes its expected values from std::chrono, so the arithmetic is compared with an
 * independent calendar.
 */
#include "astro/DateTime.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace nokra::astro {

// Stands outside the unnamed namespace so that argument-dependent lookup lets GoogleTest print
// records in failure messages. Day of week and milliseconds are left out, so two records that
// differ only there print alike.
std::ostream& operator<<(std::ostream& out, const DateTime& r)
{
    return out << r.year << '-' << r.month << '-' << r.day << ' ' << r.hour << ':' << r.minute << ':' << r.second;
}

namespace {

// Stores the fields as given, without normalising. The folding test needs this to build inputs
// such as day 0 or month 13, and expected values stay independent of the functions under test.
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

// The difference is in whole hours, positive where local time is ahead of universal time: 05:00 on
// 1 January 2001 with 9 becomes 20:00 on 31 December 2000.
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

INSTANTIATE_TEST_SUITE_P(
    Cases, ToUniversalTimeTest,
    ::testing::Values(UniversalCase{At(2001, 1, 1, 5), 9, At(2000, 12, 31, 20)},
                      UniversalCase{At(2000, 3, 1, 3), 9, At(2000, 2, 29, 18)},
                      UniversalCase{At(2001, 11, 1, 2), 9, At(2001, 10, 31, 17)},
                      UniversalCase{At(2003, 3, 1, 2), 9, At(2003, 2, 28, 17)},
                      UniversalCase{At(2003, 6, 10, 22), -5, At(2003, 6, 11, 3)}, // negative: forward
                      UniversalCase{At(2003, 3, 1, 22), -5, At(2003, 3, 2, 3)}, // borrows, then carries
                      UniversalCase{At(2003, 12, 31, 22), -5, At(2004, 1, 1, 3)},
                      UniversalCase{At(2003, 6, 10, 12, 30), 0, At(2003, 6, 10, 12, 30)},
                      UniversalCase{At(2024, 12, 1, 22, 30), -5, At(2024, 12, 2, 3, 30)}, // after a 30-day month
                      UniversalCase{At(2024, 12, 1, 22), -12, At(2024, 12, 2, 10)}));

// The record moved by a signed number of minutes, worked out with the
// standard library's proleptic Gregorian calendar (the same as the record's
// calendar between 1901 and 2099).
DateTime MovedByMinutes(const DateTime& r, int minutes)
{
    using namespace std::chrono;
    // The type needs its full qualification because the variable being declared is already in
    // scope in its own initialiser and hides the name; the parameter does the same to minutes
    // below.
    const sys_days day{year{r.year} / month{r.month} / std::chrono::day{r.day}};
    const sys_seconds at = day + hours{r.hour} + std::chrono::minutes{r.minute + minutes} + seconds{r.second};
    // floor rounds towards the past, also before 1970, so the remainder stays within 0 to 24
    // hours. One hour before the epoch gives day -1 and 23:00, where truncation would give day 0
    // and -1 hour.
    const sys_days moved = floor<days>(at);
    const year_month_day ymd{moved};
    const hh_mm_ss<seconds> clock{at - moved};
    return At(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
              static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
}

// Local time to universal time and back for every whole-hour difference from
// -12 to +14 h and the zones' -9:30, +5:45 and +12:45, at instants around
// every month end (leap days included) from 1901 to 2099.
TEST(TimeDifferenceTableTest, EveryMonthEndAndLeapDayForEveryDifference)
{
    // Both parts carry the sign so that they add up: -9:30 is {-9, -30}, which makes -540 - 30 =
    // -570 minutes.
    struct Difference {
        int hours;
        int minutes; // of the same sign as hours
    };
    std::vector<Difference> differences;
    for (int h = -12; h <= 14; ++h)
        differences.push_back({h, 0});
    differences.push_back({-9, -30});
    differences.push_back({5, 45});
    differences.push_back({12, 45});
    const int clockTimes[][3] = {{0, 0, 0}, {0, 29, 59}, {1, 30, 0}, {12, 0, 0}, {22, 30, 0}, {23, 59, 59}};
    int failures = 0;
    for (int y = 1901; y <= 2099; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int last = DaysInMonth(y, m);
            const int days[] = {last - 1, last};
            for (int d : days) {
                for (const auto& c : clockTimes) {
                    const DateTime start = At(y, m, d, c[0], c[1], c[2]);
                    // For the last day of a month this is the first of the next one, so shifts are
                    // tried from both sides of the month end.
                    const DateTime nextDay = MovedByMinutes(start, 24 * 60);
                    for (const DateTime& local : {start, nextDay}) {
                        for (const Difference& diff : differences) {
                            const int minutes = diff.hours * 60 + diff.minutes;
                            DateTime utc = local;
                            // ToUniversalTime takes whole hours only; differences with a minutes
                            // part go through SubtractTimeSpan.
                            if (diff.minutes == 0)
                                ToUniversalTime(utc, diff.hours);
                            else
                                SubtractTimeSpan(utc, MakeTimeSpan(0, diff.hours, diff.minutes, 0));
                            // Starts from local again, not from utc, so an error in one direction
                            // can't cancel one in the other. Subtracting the negated span moves
                            // forward: 22:30 with +9 gives 07:30 the next day.
                            DateTime back = local;
                            SubtractTimeSpan(back, MakeTimeSpan(0, -diff.hours, -diff.minutes, 0));
                            if (utc != MovedByMinutes(local, -minutes) || back != MovedByMinutes(local, minutes)) {
                                // Only the first ten mismatches are printed, but all are counted
                                // for the final check.
                                if (++failures <= 10)
                                    ADD_FAILURE() << local << " with " << minutes << " min: " << utc << " and " << back;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(TimeDifferenceTableTest, SignedSpansAddBackwardAcrossMonthEnds)
{
    // The negative part is in turn the hours, the seconds and the days; the second case borrows
    // from the seconds right up to the month and lands on a leap day.
    DateTime r = At(2024, 12, 2, 0, 30);
    AddTimeSpan(r, MakeTimeSpan(0, -1, 0, 0));
    EXPECT_EQ(r, At(2024, 12, 1, 23, 30));
    r = At(2024, 3, 1, 0, 0, 10);
    AddTimeSpan(r, MakeTimeSpan(0, 0, 0, -20));
    EXPECT_EQ(r, At(2024, 2, 29, 23, 59, 50));
    r = At(2025, 1, 1);
    AddTimeSpan(r, MakeTimeSpan(-1, 0, 0, 0));
    EXPECT_EQ(r, At(2024, 12, 31));
}

// Shared by the adding and subtracting suites. The span is itself a DateTime, built by
// MakeTimeSpan from days, hours, minutes and seconds.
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

// The last case passes two month ends in one call: 31 January plus 30 days is day 61, less 31 is
// 30 February, less 28 is 2 March.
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

// Five past midnight less ten minutes borrows from the hour, then the day; on the first of a month
// the new day depends on the previous month's length, 29 for February 2004.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubtractTimeSpanTest,
    ::testing::Values(SpanCase{At(2003, 5, 7, 12, 5), MakeTimeSpan(0, 0, 10, 0), At(2003, 5, 7, 11, 55)},
                      SpanCase{At(2003, 5, 1, 0, 5), MakeTimeSpan(0, 0, 10, 0), At(2003, 4, 30, 23, 55)},
                      SpanCase{At(2004, 3, 1, 0, 5), MakeTimeSpan(0, 0, 10, 0), At(2004, 2, 29, 23, 55)},
                      SpanCase{At(2003, 1, 1, 0, 5), MakeTimeSpan(0, 0, 10, 0), At(2002, 12, 31, 23, 55)}));

TEST(NormalizeDateTimeTest, FoldsTypedOutOfRangeFields)
{
    // In the last case the carries run upwards: 125 s is 2 min 5 s, 122 min is 2 h 2 min, and 50 h
    // is 2 days 2 h, so day 2 becomes day 4.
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
    // Set to non-zero values first, so that a call which cleared them would not match the expected
    // record.
    r.dayOfWeek = 4;
    r.milliseconds = 250;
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
