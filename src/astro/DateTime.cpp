/*
 * Does calendar arithmetic on unsigned 16-bit fields. Changes are first made field by field, with
 * values allowed to overflow their range, and NormalizeDateTime then carries the excess upward.
 * Subtraction borrows before it normalises, because an unsigned field can't show a value below
 * zero. Conversion to universal time is a subtraction of whole hours.
 */
#include "astro/DateTime.h"

namespace nokra::astro {
namespace {

using U16 = std::uint16_t;

// The sum is formed as int and cut back to 16 bits, so it wraps modulo 65536.
U16 Plus(U16 a, int b) { return static_cast<U16>(a + b); }

bool IsThirtyDayMonth(int month) { return month == 4 || month == 6 || month == 9 || month == 11; }

} // namespace

int DaysInMonth(int year, int month)
{
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return IsThirtyDayMonth(month) ? 30 : 31;
}

DateTime MakeTimeSpan(int days, int hours, int minutes, int seconds)
{
    DateTime span;
    // A negative count is stored wrapped: -9 hours becomes 65527.
    span.day = static_cast<U16>(days);
    span.hour = static_cast<U16>(hours);
    span.minute = static_cast<U16>(minutes);
    span.second = static_cast<U16>(seconds);
    return span;
}

void SetDateTime(DateTime& record, int year, int month, int day, int hour, int minute, int second)
{
    // The day of the week and the milliseconds keep their old values.
    record.year = static_cast<U16>(year);
    record.month = static_cast<U16>(month);
    record.day = static_cast<U16>(day);
    record.hour = static_cast<U16>(hour);
    record.minute = static_cast<U16>(minute);
    record.second = static_cast<U16>(second);
    NormalizeDateTime(record);
}

void NormalizeDateTime(DateTime& r)
{
    // The units go from small to large, since each carry can overflow the next field.
    while (r.second >= 60) {
        r.second = Plus(r.second, -60);
        r.minute = Plus(r.minute, 1);
    }
    while (r.minute >= 60) {
        r.minute = Plus(r.minute, -60);
        r.hour = Plus(r.hour, 1);
    }
    while (r.hour > 23) {
        r.hour = Plus(r.hour, -24);
        r.day = Plus(r.day, 1);
    }
    if (r.day == 0) {
        r.day = 1;
        r.month = Plus(r.month, -1);
    }
    if (r.month == 0) {
        r.month = 12;
        r.year = Plus(r.year, -1);
    }
    while (r.day >= 32) {
        r.day = Plus(r.day, -31);
        r.month = Plus(r.month, 1);
    }
    while (r.month > 12) {
        r.month = Plus(r.month, -12);
        r.year = Plus(r.year, 1);
    }
    // Day 31 can still be left here: 31 April becomes 1 May.
    if (IsThirtyDayMonth(r.month)) {
        while (r.day > 30) {
            r.day = Plus(r.day, -30);
            r.month = Plus(r.month, 1);
        }
        while (r.month > 12) {
            r.month = Plus(r.month, -12);
            r.year = Plus(r.year, 1);
        }
    }
    if (r.month == 2) {
        // 29 February stays in a leap year and becomes 1 March in other years.
        if (r.year % 4 == 0) {
            while (r.day >= 30) {
                r.day = Plus(r.day, -29);
                r.month = Plus(r.month, 1);
            }
        } else {
            while (r.day > 28) {
                r.day = Plus(r.day, -28);
                r.month = Plus(r.month, 1);
            }
        }
    }
}

void AddTimeSpan(DateTime& record, const DateTime& span)
{
    record.day = Plus(record.day, span.day);
    record.hour = Plus(record.hour, span.hour);
    record.minute = Plus(record.minute, span.minute);
    record.second = Plus(record.second, span.second);
    NormalizeDateTime(record);
}

void SubtractTimeSpan(DateTime& r, const DateTime& span)
{
    // A minute borrow is paid by subtracting one hour more, so it must come before the hour test.
    // For 00:10 on 1 March 2024 less 20 minutes, hours becomes 1, the day goes back to 29 February
    // and the result is 23:50.
    U16 hours = span.hour;
    if (r.minute < span.minute) {
        r.minute = Plus(r.minute, 60);
        hours = Plus(hours, 1);
    }
    if (r.hour < hours) {
        r.hour = Plus(r.hour, 24);
        r.day = Plus(r.day, -1);
        if (r.day == 0) {
            r.month = Plus(r.month, -1);
            if (r.month == 0) {
                r.month = 12;
                r.year = Plus(r.year, -1);
            }
            // The borrowed day takes the real length of the month before, so no day 0 reaches
            // NormalizeDateTime.
            r.day = static_cast<U16>(DaysInMonth(r.year, r.month));
        }
    }
    // The cast brings a wrapped span back. For 20:00 on the 10th less -9 hours, the borrow gives
    // 44 on the 9th, 44 - 65527 wraps to 53, and normalising yields 05:00 on the 11th.
    r.hour = static_cast<U16>(r.hour - hours);
    r.minute = static_cast<U16>(r.minute - span.minute);
    NormalizeDateTime(r);
}

void ToUniversalTime(DateTime& record, int timeDifference)
{
    SubtractTimeSpan(record, MakeTimeSpan(0, timeDifference, 0, 0));
}

} // namespace nokra::astro
