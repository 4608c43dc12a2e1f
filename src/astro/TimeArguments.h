#pragma once

#include "astro/DateTime.h"

namespace nokra::astro {

// Whole days since 1974 December 31 (day 0).
int DayNumber1975(int year, int month, int day);
int DaysBetween(int y1, int m1, int d1, int y2, int m2, int d2);

// Julian years since 1975 of a universal-time record, with the difference
// between dynamical and universal time added; the time argument T of the
// Sun, Moon, Venus, Mars, Jupiter and Saturn series.
double YearsSince1975(const DateTime& utc);
// Julian centuries since 2000 January 1.5 of a universal-time record, with no
// time-scale correction; the argument of the Mercury series.
double CenturiesSinceJ2000(const DateTime& utc);
// Dynamical time minus universal time, seconds, for a year with its
// fraction (the polynomials of Espenak and Meeus, good to a few seconds in
// the years the program is meant for).
double DeltaTSeconds(double year);
// The Julian day in dynamical time of a universal-time record: what orbits
// are computed in.
double JulianDayTT(const DateTime& utc);
// The Julian day of a date of the Gregorian calendar (the Julian one before
// 1582 October 15), the day with its fraction.
double JulianDayOfCalendar(int year, int month, double day);
// The calendar date of a Julian day (the inverse of JulianDayOfCalendar),
// the day with its fraction.
struct CalendarDay {
    int year;
    int month;
    double day;
};
CalendarDay CalendarOfJulianDay(double jd);
// Julian centuries since 2000 January 1 of a date; used by the obliquity.
double CenturiesSince2000(int year, int month, int day);

// Greenwich sidereal time at 0h universal time of a date, radians, not
// reduced to one turn.
double GreenwichSiderealTime0h(int year, int month, int day);

// Local sidereal time, radians, not reduced, of a universal-time record at
// an east longitude of degrees + minutes / 60, the seconds of the instant
// included.
double LocalSiderealTime(const DateTime& utc, int longDeg, int longMin);

// What every frame and every step of the Today scan derives from the
// displayed local instant and the place.
struct SiderealState {
    double siderealTime; // local sidereal time, radians, not reduced
    double latitude; // radians
    double halfOffsetRad; // direction-view azimuth offset, radians
};

SiderealState UpdateSiderealTime(const DateTime& local, int timeZone, int longDeg, int longMin, int latDeg, int latMin,
                                 int halfOffsetDegrees);
// The same from an instant already in universal time.
SiderealState SiderealStateAt(const DateTime& utc, int longDeg, int longMin, int latDeg, int latMin,
                              int halfOffsetDegrees);

} // namespace nokra::astro
