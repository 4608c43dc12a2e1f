/*
 * Finds how high and in which direction a target stands for a place and instant. HeightOf takes
 * the local sidereal time from SiderealHours, subtracts the right ascension to get the hour angle
 * and solves the spherical triangle; nothing is kept between calls.
 */
#include "mountserver/ServedSky.h"

#include "astro/DateTime.h"
#include "astro/TimeArguments.h"

#include <cmath>
#include <numbers>

namespace nokra {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

double Wrap(double value, double turn)
{
    // fmod keeps the sign of its argument, so -30 of 360 stays -30 until a turn is added.
    value = std::fmod(value, turn);
    return value < 0 ? value + turn : value;
}

} // namespace

double SiderealHours(const ServedPlace& place, const QDateTime& utc)
{
    const QDateTime t = utc.toUTC();
    astro::DateTime record;
    astro::SetDateTime(record, t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                       t.time().second());
    // The longitude's whole degrees and minutes, both with its sign.
    const int degrees = static_cast<int>(place.eastDeg);
    // The cast cuts toward zero: -70.4 gives -70 and -24.
    const int minutes = static_cast<int>(std::lround((place.eastDeg - degrees) * 60.0));
    return Wrap(astro::LocalSiderealTime(record, degrees, minutes) / kDeg / 15.0, 24.0);
}

HeightAndDirection HeightOf(double raDeg, double decDeg, const ServedPlace& place, const QDateTime& utc)
{
    const double hourAngle = (SiderealHours(place, utc) * 15.0 - raDeg) * kDeg;
    const double phi = place.northDeg * kDeg, dec = decDeg * kDeg;
    const double sinAlt = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle);
    // Rounding can carry the sine just past 1, where asin gives NaN.
    const double altitude = std::asin(std::clamp(sinAlt, -1.0, 1.0));
    // From north through east.
    const double y = -std::cos(dec) * std::sin(hourAngle);
    const double x = std::sin(dec) * std::cos(phi) - std::cos(dec) * std::sin(phi) * std::cos(hourAngle);
    return {altitude / kDeg, Wrap(std::atan2(y, x) / kDeg, 360.0)};
}

} // namespace nokra
