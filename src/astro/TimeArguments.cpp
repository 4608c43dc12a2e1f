/*
 * Converts calendar records into the time arguments of the position series, into Julian days and
 * into sidereal angles. DayNumber1975 underlies the day differences, the years since 1975, the
 * obliquity's centuries and the sidereal time, while CenturiesSinceJ2000 counts its own days and
 * feeds JulianDayTT. YearsSince1975 and JulianDayTT include the step from universal to dynamical
 * time and CenturiesSinceJ2000 does not, so they are not interchangeable. Nothing is kept between
 * calls.
 */
#include "astro/TimeArguments.h"

#include "astro/Angles.h"

#include <cmath>

namespace nokra::astro {

// Each fourth year counts as a leap year, with no century exception, so the count follows the
// Gregorian calendar from March 1900 to February 2100.
int DayNumber1975(int y, int m, int d)
{
    const double q = (y - 1900) / 4.0;
    // k is 0 in January and February and 1 from March on; it switches the leap-day and
    // month-length corrections below. For 1975 January 1 the sum is 27393 + 31 + 1 - 27424 = 1.
    const int k = (m + 7) / 10;
    return static_cast<int>(1461 * q) + 31 * m + d + (k - 1) * static_cast<int>(1 - (q - static_cast<int>(q)))
           - k * static_cast<int>(0.44 * (m + 4.4)) - 27424;
}

int DaysBetween(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return DayNumber1975(y2, m2, d2) - DayNumber1975(y1, m1, d1);
}

double YearsSince1975(const DateTime& utc)
{
    const double t0 =
        (DayNumber1975(utc.year, utc.month, utc.day) + (utc.hour / 24.0 + utc.minute / 1440.0) + utc.second / 86400.0)
        / 365.25;
    // The added term is the dynamical time difference in years: 1.43e-6 at the start of 1975,
    // about 45 seconds.
    return t0 + (0.0317 * t0 + 1.43) / 1000000.0;
}

double CenturiesSinceJ2000(const DateTime& utc)
{
    int y = utc.year;
    int m = utc.month;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counting year.
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    const int l = y - 1900;
    const int quarter = l / 4;
    // For 2000 January 1, n is 36525; at noon the half day cancels and the result is 0.
    const int n = 365 * l + 30 * m + utc.day + static_cast<int>(3 * (m + 1) / 5.0) + quarter - 33;
    return ((n - 0.5) + (utc.hour / 24.0 + utc.minute / 1440.0) + utc.second / 86400.0) / 36525.0 - 1.0;
}

double DeltaTSeconds(double year)
{
    if (year >= 2005 && year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    if (year >= 1986 && year < 2005) {
        const double t = year - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (year >= 1961 && year < 1986) {
        const double t = year - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (year >= 1941 && year < 1961) {
        const double t = year - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    // Gives 93.0 s at 2050, matching the branch that ends there; its linear term vanishes at 2150,
    // where the plain parabola takes over.
    if (year >= 2050 && year < 2150) {
        const double u = (year - 1820) / 100;
        return -20 + 32 * u * u - 0.5628 * (2150 - year);
    }
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

double JulianDayTT(const DateTime& utc)
{
    const double ut = 2451545.0 + CenturiesSinceJ2000(utc) * 36525.0;
    return ut + DeltaTSeconds(utc.year + (utc.month - 0.5) / 12.0) / 86400.0;
}

double JulianDayOfCalendar(int year, int month, double day)
{
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    // Compares the date as one yyyymmdd number, after the month shift: January 1583 reads as
    // 158213xx and still counts as Gregorian.
    const bool gregorian = year * 10000.0 + month * 100 + day >= 15821015;
    const int centuries = static_cast<int>(std::floor(year / 100.0));
    const int b = gregorian ? 2 - centuries + static_cast<int>(std::floor(centuries / 4.0)) : 0;
    // The 0.0001 in 30.6001 keeps products such as 30.6 * 5 from rounding below a whole number.
    // For 2000 January 1.5: 2452653 + 428 + 1.5 - 13 - 1524.5 = 2451545.
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

CalendarDay CalendarOfJulianDay(double jd)
{
    // Julian days begin at noon; the added half makes the whole part change at midnight.
    const double shifted = jd + 0.5;
    const double z = std::floor(shifted);
    const double f = shifted - z;
    double a = z;
    if (z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    // e runs from 4 for March to 15 for February, so 14 and 15 wrap to months 1 and 2, which
    // belong to the following year. For 2451545.0, e is 14 and c 6715, giving January 2000.
    const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    const int year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
    return {year, month, b - d - std::floor(30.6001 * e) + f};
}

double CenturiesSince2000(int year, int month, int day) { return DaysBetween(2000, 1, 1, year, month, day) / 36525.0; }

double GreenwichSiderealTime0h(int year, int month, int day)
{
    // The epoch is noon of 2000 January 1, and 0h lies half a day earlier.
    const double t = (DaysBetween(2000, 1, 1, year, month, day) - 0.5) / 36525.0;
    const double seconds = 24110.54841 + 8640184.812866 * t + 0.093104 * t * t - 6.2e-06 * t * t * t;
    return seconds / 86400.0 * 2.0 * kPi;
}

double LocalSiderealTime(const DateTime& utc, int longDeg, int longMin)
{
    // The factor turns solar into sidereal time: 24 hours become 24 h 3 min 56.5 s. Subtracting
    // the negated longitude adds it.
    return GreenwichSiderealTime0h(utc.year, utc.month, utc.day)
           + (utc.hour + utc.minute / 60.0 + utc.second / 3600.0) / 24.0 * 1.00273781 * 2.0 * kPi
           - NegatedAngleFromDegMin(longDeg, longMin);
}

SiderealState UpdateSiderealTime(const DateTime& local, int timeZone, int longDeg, int longMin, int latDeg, int latMin,
                                 int halfOffsetDegrees)
{
    // ToUniversalTime changes its record in place, so it works on a copy.
    DateTime utc = local;
    ToUniversalTime(utc, timeZone);
    return SiderealStateAt(utc, longDeg, longMin, latDeg, latMin, halfOffsetDegrees);
}

SiderealState SiderealStateAt(const DateTime& utc, int longDeg, int longMin, int latDeg, int latMin,
                              int halfOffsetDegrees)
{
    return {LocalSiderealTime(utc, longDeg, longMin), AngleFromDegMin(latDeg, latMin), Rad(halfOffsetDegrees)};
}

} // namespace nokra::astro
