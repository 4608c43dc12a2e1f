#include "astro/DateTime.h"

namespace nokra::astro {
namespace {

using U16 = std::uint16_t;

// The sum is formed as int and cut back to 16 bits, so it wraps modulo 65536.
U16 Plus(U16 a, int b) { return static_cast<U16>(a + b); }

bool IsThirtyDayMonth(int month) { return month == 4 || month == 6 || month == 9 || month == 11; }

// A span's field read back as the signed value it was made from.
long long Signed(U16 field) { return static_cast<std::int16_t>(field); }

long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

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

namespace {

// Carries signed field values into a valid record: seconds into minutes,
// minutes into hours, hours into days (floor division, so a negative value
// borrows), then days across the months by each month's own length.
void CarryFields(DateTime& r, long long year, long long month, long long day, long long hour, long long minute,
                 long long second)
{
    minute += FloorDiv(second, 60);
    second = FloorMod(second, 60);
    hour += FloorDiv(minute, 60);
    minute = FloorMod(minute, 60);
    day += FloorDiv(hour, 24);
    hour = FloorMod(hour, 24);
    year += FloorDiv(month - 1, 12);
    month = FloorMod(month - 1, 12) + 1;
    while (day < 1) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        day += DaysInMonth(static_cast<int>(year), static_cast<int>(month));
    }
    while (day > DaysInMonth(static_cast<int>(year), static_cast<int>(month))) {
        day -= DaysInMonth(static_cast<int>(year), static_cast<int>(month));
        if (++month == 13) {
            month = 1;
            ++year;
        }
    }
    r.year = static_cast<U16>(year);
    r.month = static_cast<U16>(month);
    r.day = static_cast<U16>(day);
    r.hour = static_cast<U16>(hour);
    r.minute = static_cast<U16>(minute);
    r.second = static_cast<U16>(second);
}

} // namespace

void NormalizeDateTime(DateTime& r)
{
    // A typed day or month of 0 stands for the first of the previous month
    // (or December of the previous year), as the device clock's record has it.
    if (r.day == 0) {
        r.day = 1;
        r.month = Plus(r.month, -1);
    }
    if (r.month == 0) {
        r.month = 12;
        r.year = Plus(r.year, -1);
    }
    CarryFields(r, r.year, r.month, r.day, r.hour, r.minute, r.second);
}

void AddTimeSpan(DateTime& record, const DateTime& span)
{
    NormalizeDateTime(record);
    CarryFields(record, record.year, record.month, record.day + Signed(span.day), record.hour + Signed(span.hour),
                record.minute + Signed(span.minute), record.second + Signed(span.second));
}

void SubtractTimeSpan(DateTime& r, const DateTime& span)
{
    NormalizeDateTime(r);
    CarryFields(r, r.year, r.month, r.day, r.hour - Signed(span.hour), r.minute - Signed(span.minute), r.second);
}

void ToUniversalTime(DateTime& record, int timeDifference)
{
    SubtractTimeSpan(record, MakeTimeSpan(0, timeDifference, 0, 0));
}

} // namespace nokra::astro
