#include "telescope/ControllerClock.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

namespace nokra {

ControllerClock ControllerClockOf(const ClockTime& local, int utcOffsetMinutes)
{
    ControllerClock clock;
    clock.hoursToUniversal = static_cast<int>(std::lround(-utcOffsetMinutes / 6.0));
    const int sentOffsetMinutes = -clock.hoursToUniversal * 6;
    clock.local = local;
    if (sentOffsetMinutes == utcOffsetMinutes)
        return clock;
    const QDateTime shifted = QDateTime(QDate(local.year, local.month, local.day),
                                        QTime(local.hour, local.minute, local.second), QTimeZone::utc())
                                  .addSecs(static_cast<qint64>(sentOffsetMinutes - utcOffsetMinutes) * 60);
    clock.local.year = static_cast<std::uint16_t>(shifted.date().year());
    clock.local.month = static_cast<std::uint16_t>(shifted.date().month());
    clock.local.day = static_cast<std::uint16_t>(shifted.date().day());
    clock.local.dayOfWeek = static_cast<std::uint16_t>(shifted.date().dayOfWeek() % 7);
    clock.local.hour = static_cast<std::uint16_t>(shifted.time().hour());
    clock.local.minute = static_cast<std::uint16_t>(shifted.time().minute());
    clock.local.second = static_cast<std::uint16_t>(shifted.time().second());
    return clock;
}

} // namespace nokra
