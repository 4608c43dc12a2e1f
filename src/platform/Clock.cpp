/*
 * Reads and shifts instants through QDateTime in UTC, so neither the system's time zone nor
 * daylight saving affects the result.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QTimeZone>

namespace nokra {
namespace {

ClockTime FromDateTime(const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    ClockTime result;
    result.year = static_cast<std::uint16_t>(date.year());
    result.month = static_cast<std::uint16_t>(date.month());
    // Qt counts Monday as 1 to Sunday as 7; the remainder makes Sunday 0.
    result.dayOfWeek = static_cast<std::uint16_t>(date.dayOfWeek() % 7);
    result.day = static_cast<std::uint16_t>(date.day());
    result.hour = static_cast<std::uint16_t>(time.hour());
    result.minute = static_cast<std::uint16_t>(time.minute());
    result.second = static_cast<std::uint16_t>(time.second());
    result.milliseconds = static_cast<std::uint16_t>(time.msec());
    return result;
}

} // namespace

ClockTime SystemClock::UtcNow() const { return FromDateTime(QDateTime::currentDateTimeUtc()); }

ClockTime ShiftedClockTime(const ClockTime& time, int minutes)
{
    const QDateTime utc(QDate(time.year, time.month, time.day),
                        QTime(time.hour, time.minute, time.second, time.milliseconds), QTimeZone::utc());
    // Widened before multiplying, so large shifts don't overflow int. 23:30 on 31 December plus 60
    // minutes gives 00:30 on 1 January.
    return FromDateTime(utc.addSecs(static_cast<qint64>(minutes) * 60));
}

} // namespace nokra
