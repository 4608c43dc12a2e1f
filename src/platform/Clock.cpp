#include "platform/Clock.h"

#include <QDateTime>

namespace nokra {

ClockTime SystemClock::LocalNow() const
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    ClockTime result;
    result.year = static_cast<std::uint16_t>(date.year());
    result.month = static_cast<std::uint16_t>(date.month());
    result.dayOfWeek = static_cast<std::uint16_t>(date.dayOfWeek() % 7);
    result.day = static_cast<std::uint16_t>(date.day());
    result.hour = static_cast<std::uint16_t>(time.hour());
    result.minute = static_cast<std::uint16_t>(time.minute());
    result.second = static_cast<std::uint16_t>(time.second());
    result.milliseconds = static_cast<std::uint16_t>(time.msec());
    return result;
}

} // namespace nokra
