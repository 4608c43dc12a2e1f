/*
 * Sums trigonometric series into the ecliptic places of the Sun and Moon, rotates those into right
 * ascension and declination, and searches for new Moons. A universal-time record becomes years
 * since 1975, the series give longitude, latitude and distance or parallax, and
 * EclipticToEquatorial applies the obliquity of the record's date. Longitudes leave the series
 * unreduced; MoonElongation brings their difference into one turn, and LastNewMoon and MoonAgeDays
 * build on that. The obliquity cache, one per thread, is the only state kept between calls.
 */
#include "astro/SunMoon.h"

#include "astro/SeriesTables.h"
#include "astro/TimeArguments.h"

#include <cmath>

namespace nokra::astro {

double Obliquity(int year, int month, int day)
{
    struct Cache {
        int year = -1, month = -1, day = -1;
        double value = 0;
    };
    thread_local Cache cache;
    // The cache holds a single date, so alternating between two dates recomputes each time. Its
    // initial -1 fields match no calendar date, and being thread-local it needs no lock.
    if (cache.year == year && cache.month == month && cache.day == day)
        return cache.value;
    const double t = CenturiesSince2000(year, month, day);
    const double degrees = 23.439166666666665 - 0.013004166666666666 * t - 1.638888888888889e-07 * t * t
                           + 5.027777777777778e-07 * t * t * t;
    cache = {year, month, day, degrees / 360.0 * 2.0 * kPi};
    return cache.value;
}

// Both arguments of atan2 carry the factor cos(beta), which avoids tan(beta) and keeps the
// quadrant. With beta = 0, lambda = 90 degrees and eps = 23.44 degrees, ra is 90 degrees and dec
// 23.44.
Equatorial EclipticToEquatorial(double eps, double lambda, double beta)
{
    const double ra = std::atan2(-std::sin(beta) * std::sin(eps) + std::cos(beta) * std::sin(lambda) * std::cos(eps),
                                 std::cos(beta) * std::cos(lambda));
    const double dec = std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(lambda) * std::sin(eps));
    return {ra, dec};
}

SunPlace SunEcliptic(const DateTime& utc)
{
    const double t = YearsSince1975(utc);
    double lambda = Rad(279.0358) + Rad(360.00769) * t;
    lambda += (Rad(1.9159) - Rad(0.00005) * t) * std::sin(Rad(356.531) + Rad(359.991) * t) + Rad(0.00003);
    AddSineSeries(t, lambda, kSunLongitude);
    const double lambdaStar = lambda + Rad(0.0057);
    // Common logarithm of the distance; the coefficients are plain numbers.
    double q = (-0.007261 + 0.0000002 * t) * std::cos(Rad(356.53) + Rad(359.991) * t) + 0.00003;
    AddCosineSeries(t, q, kSunLogDistance);
    // Since q is a base-10 logarithm, 0 means one astronomical unit and -0.00723 about 0.983.
    return {lambda, lambdaStar, std::pow(10.0, q), 0.0};
}

Equatorial SunEquatorial(const DateTime& utc)
{
    const SunPlace sun = SunEcliptic(utc);
    return EclipticToEquatorial(Obliquity(utc.year, utc.month, utc.day), sun.lambda, 0.0);
}

MoonPlace MoonEcliptic(const DateTime& utc)
{
    const double t = YearsSince1975(utc);
    // The sums u and w must be complete before lambda and beta are started, because they sit
    // inside the sine of each one's leading term.
    double u = 0;
    AddSineSeries(t, u, kMoonLongitudeArgument);
    double w = 0;
    AddSineSeries(t, w, kMoonLatitudeArgument);
    double lambda = Rad(124.8754) + Rad(4812.67881) * t + Rad(6.2887) * std::sin(Rad(338.915) + Rad(4771.9886) * t + u);
    AddSineSeries(t, lambda, kMoonLongitude);
    double beta = Rad(5.1282) * std::sin(Rad(236.231) + Rad(4832.0202) * t + w);
    AddSineSeries(t, beta, kMoonLatitude);
    double parallax = Rad(0.9507);
    AddCosineSeries(t, parallax, kMoonParallax);
    return {lambda, beta, parallax};
}

Equatorial MoonTopocentric(const DateTime& utc, double theta, double phi)
{
    constexpr double kEarthRadiusKm = 6378.14;
    const MoonPlace moon = MoonEcliptic(utc);
    const Equatorial geo = EclipticToEquatorial(Obliquity(utc.year, utc.month, utc.day), moon.lambda, moon.beta);
    // Uses the small angle itself in place of its sine: 0.9507 degrees is 0.016593 radians, giving
    // about 384,400 km.
    const double distance = kEarthRadiusKm / moon.parallax;
    // Observer and Moon share axes, x toward the equinox and z toward the pole, because theta is
    // sidereal time; the vectors can therefore be subtracted directly.
    const double x0 = kEarthRadiusKm * std::cos(phi) * std::cos(theta);
    const double y0 = kEarthRadiusKm * std::cos(phi) * std::sin(theta);
    const double z0 = kEarthRadiusKm * std::sin(phi);
    const double x = distance * std::cos(geo.dec) * std::cos(geo.ra) - x0;
    const double y = distance * std::cos(geo.dec) * std::sin(geo.ra) - y0;
    const double z = distance * std::sin(geo.dec) - z0;
    return {std::atan2(y, x), std::asin(z / std::sqrt(x * x + y * y + z * z))};
}

namespace {

// The instant moved by a signed number of days, to the second.
DateTime ShiftedByDays(const DateTime& utc, double days)
{
    // Rounding to seconds comes before the split, and integer division truncates toward zero, so
    // the parts share one sign: -1.5 days becomes -1 day and -12 hours.
    const long long total = std::llround(days * 86400.0);
    DateTime moved = utc;
    AddTimeSpan(moved, MakeTimeSpan(static_cast<int>(total / 86400), static_cast<int>(total % 86400 / 3600),
                                    static_cast<int>(total % 3600 / 60), static_cast<int>(total % 60)));
    return moved;
}

double SecondsBetween(const DateTime& from, const DateTime& to)
{
    return (CenturiesSinceJ2000(to) - CenturiesSinceJ2000(from)) * 36525.0 * 86400.0;
}

} // namespace

double MoonElongation(const DateTime& utc)
{
    // std::fmod keeps the sign of the difference, so a negative result needs one turn added.
    const double e = std::fmod(MoonEcliptic(utc).lambda - SunEcliptic(utc).lambda, 2 * kPi);
    return e < 0 ? e + 2 * kPi : e;
}

// If the search lands after utc, it restarts a day before that new Moon, where the elongation is
// nearly a full turn, and so settles on the preceding one.
DateTime LastNewMoon(const DateTime& utc)
{
    // From the elongation at the mean rate, then Newton's steps on the
    // elongation reduced to -pi..pi (the Moon gains 11-15 degrees a day).
    const double rate = 2 * kPi / kSynodicMonthDays;
    DateTime t = ShiftedByDays(utc, -MoonElongation(utc) / rate);
    for (int step = 0; step < 6; ++step) {
        // Just before new Moon the elongation is near 2 pi; reduced, 6.2 becomes -0.083, which
        // moves t forward 0.39 days instead of back 29.
        const double off = std::remainder(MoonElongation(t), 2 * kPi);
        const double days = off / rate;
        // ShiftedByDays works in whole seconds, so a correction under one second is not worth
        // another step.
        if (std::abs(days) < 1.0 / 86400.0)
            break;
        t = ShiftedByDays(t, -days);
    }
    // A new Moon found just after the instant belongs to the next month.
    if (SecondsBetween(t, utc) < 0)
        t = LastNewMoon(ShiftedByDays(t, -1.0));
    return t;
}

double MoonAgeDays(const DateTime& utc) { return SecondsBetween(LastNewMoon(utc), utc) / 86400.0; }

} // namespace nokra::astro
