/*
 * Converts a signed millisecond count to and from calendar fields by way of whole days since
 * 1970-01-01. DaysFromCivil and CivilFromDays are inverse steps that count years from March 1, and
 * rounding days down keeps instants before 1970 right. Terrestrial time is reached through the
 * calendar record.
 */
#include "astro/Instant.h"

#include "astro/TimeArguments.h"

namespace nokra::astro {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400LL * 1000;

// Rounds down where plain division rounds towards zero; b must be positive. FloorDiv(-1, 12) is
// -1, so month 0 becomes December of the year before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Days since 1970-01-01 of a Gregorian date; the month may be any number,
// it carries into the year.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    year += FloorDiv(month - 1, 12);
    month = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
    // January and February count as the end of the previous year, which puts the leap day last.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // The term before the day is the number of days ahead of the month, counted from March: for
    // April (1) 155 / 5 = 31, for May (2) 308 / 5 = 61.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    std::int64_t year, month, day;
};

Civil CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Taking out the leap days first keeps a leap day in its own year: day 1460 gives 1459 / 365 =
    // 3, not 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

} // namespace

Instant Instant::FromUniversal(const DateTime& utc)
{
    const std::int64_t days = DaysFromCivil(utc.year, utc.month, utc.day);
    const std::int64_t seconds =
        days * 86400 + std::int64_t{utc.hour} * 3600 + std::int64_t{utc.minute} * 60 + std::int64_t{utc.second};
    return FromUnixMilliseconds(seconds * 1000 + utc.milliseconds);
}

DateTime Instant::Universal() const
{
    const std::int64_t days = FloorDiv(milliseconds_, kMillisecondsPerDay);
    // Not negative, since days is rounded down: -1 ms is day -1 with 86399999 ms, 23:59:59.999 on
    // 1969-12-31.
    const std::int64_t inDay = milliseconds_ - days * kMillisecondsPerDay;
    const Civil date = CivilFromDays(days);
    DateTime record;
    record.year = static_cast<std::uint16_t>(date.year);
    record.month = static_cast<std::uint16_t>(date.month);
    record.day = static_cast<std::uint16_t>(date.day);
    // 1970-01-01 was a Thursday.
    record.dayOfWeek = static_cast<std::uint16_t>(days + 4 - FloorDiv(days + 4, 7) * 7);
    record.hour = static_cast<std::uint16_t>(inDay / 3'600'000);
    record.minute = static_cast<std::uint16_t>(inDay / 60'000 % 60);
    record.second = static_cast<std::uint16_t>(inDay / 1000 % 60);
    record.milliseconds = static_cast<std::uint16_t>(inDay % 1000);
    return record;
}

double Instant::JulianDayUt() const
{
    constexpr double kJulianDayOfUnixEpoch = 2440587.5;
    return kJulianDayOfUnixEpoch + static_cast<double>(milliseconds_) / static_cast<double>(kMillisecondsPerDay);
}

// Through the engine's own record, so that an orbit computed from an
// instant is the one computed from its universal-time record.
double Instant::JulianDayTt() const { return JulianDayTT(Universal()); }

} // namespace nokra::astro
