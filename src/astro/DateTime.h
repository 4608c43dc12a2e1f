#pragma once

#include <cstdint>

namespace nokra::astro {

// A calendar date and clock time with eight unsigned 16-bit fields, the
// layout of the device clock's record: the engine's universal-time argument,
// a local time shown or typed, and a span. A span's
// fields are read as the signed values they were made from, so a negative
// span moves the record back, borrowing each month's own length. The calendar treats every
// year divisible by 4 as a leap year (meant for 1901-2099).
struct DateTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0; // filled in from an instant (Instant::Universal); the engine never reads it
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0; // ignored by the engine
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The years the calendar rule above holds for: what the date entries accept.
inline constexpr int kFirstCalendarYear = 1901;
inline constexpr int kLastCalendarYear = 2099;

// A span in the same layout: only day, hour, minute and second are filled.
DateTime MakeTimeSpan(int days, int hours, int minutes, int seconds);

// Stores the six values, then normalises.
void SetDateTime(DateTime& record, int year, int month, int day, int hour, int minute, int second);
// Adds the span's day, hour, minute and second, then normalises.
void AddTimeSpan(DateTime& record, const DateTime& span);
// Subtracts the span's hours and minutes (either sign), borrowing from or
// carrying into the day, month and year as far as needed.
void SubtractTimeSpan(DateTime& record, const DateTime& span);
// Folds a typed day or month of 0 back into the previous one, then carries
// overflowing fields upward (seconds into minutes ... months into years).
void NormalizeDateTime(DateTime& record);
// Local time to universal time for a time difference in whole hours (local
// minus universal); a negative difference moves the record forward.
void ToUniversalTime(DateTime& record, int timeDifference);

// Days in a month of a year, with every fourth year a leap year.
int DaysInMonth(int year, int month);

} // namespace nokra::astro
