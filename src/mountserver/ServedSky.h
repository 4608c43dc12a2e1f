#pragma once

#include <QDateTime>
#include <functional>

namespace nokra {

// The observing place the servers answer with and compute heights for:
// east longitude and north latitude in degrees, and the time difference
// (local minus universal) in minutes.
struct ServedPlace {
    double eastDeg = 139.0 + 22.0 / 60.0;
    double northDeg = 35.0 + 34.0 / 60.0;
    int utcOffsetMinutes = 9 * 60;
};

// What the telescope servers need of the program around them: its place
// and the current instant, and where a client's place or time goes (the
// program applies it only when the user allows it, REMOTE/ACCEPT_SITE, and
// otherwise notes it).
struct ServedSky {
    std::function<ServedPlace()> place = [] { return ServedPlace{}; };
    std::function<QDateTime()> nowUtc = [] { return QDateTime::currentDateTimeUtc(); };
    std::function<void(const ServedPlace&)> placeSent = [](const ServedPlace&) {};
    std::function<void(const QDateTime&)> timeSent = [](const QDateTime&) {};
};

// Height and direction (degrees; azimuth from north through east) of a
// place of date at an instant, seen from the place.
struct HeightAndDirection {
    double altitudeDeg = 0.0;
    double azimuthDeg = 0.0;
};
HeightAndDirection HeightOf(double raDeg, double decDeg, const ServedPlace& place, const QDateTime& utc);
// The local sidereal time, hours 0..24.
double SiderealHours(const ServedPlace& place, const QDateTime& utc);

} // namespace nokra
