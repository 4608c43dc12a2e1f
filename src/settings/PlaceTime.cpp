#include "settings/PlaceTime.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>

namespace nokra {
namespace {

std::optional<QTimeZone> ZoneOf(const ViewSettings& settings)
{
    if (settings.m_zone.isEmpty())
        return std::nullopt;
    QTimeZone zone(settings.m_zone.toUtf8());
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}

QDateTime AsDateTime(const astro::DateTime& t, const QTimeZone& zone)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), zone);
}

astro::DateTime FromDateTime(const QDateTime& when)
{
    astro::DateTime t;
    astro::SetDateTime(t, when.date().year(), when.date().month(), when.date().day(), when.time().hour(),
                       when.time().minute(), when.time().second());
    t.dayOfWeek = static_cast<std::uint16_t>(when.date().dayOfWeek() % 7);
    return t;
}

} // namespace

bool IsKnownZone(const QString& id) { return !id.isEmpty() && QTimeZone(id.toUtf8()).isValid(); }

int UtcOffsetMinutesAtUt(const ViewSettings& settings, const astro::DateTime& utc)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    if (!zone)
        return settings.m_timeZone * 60;
    return zone->offsetFromUtc(AsDateTime(utc, QTimeZone::utc())) / 60;
}

int UtcOffsetMinutes(const ViewSettings& settings, const ClockTime& utc)
{
    astro::DateTime t;
    astro::SetDateTime(t, utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second);
    return UtcOffsetMinutesAtUt(settings, t);
}

int LocalUtcOffsetMinutes(const ViewSettings& settings, const astro::DateTime& local)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    if (!zone)
        return settings.m_timeZone * 60;
    return AsDateTime(local, *zone).offsetFromUtc() / 60;
}

astro::DateTime UniversalTimeOf(const ViewSettings& settings, const astro::DateTime& local)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    if (!zone) {
        astro::DateTime utc = local;
        astro::ToUniversalTime(utc, settings.m_timeZone);
        return utc;
    }
    return FromDateTime(AsDateTime(local, *zone).toUTC());
}

astro::DateTime LocalTimeOf(const ViewSettings& settings, const astro::DateTime& utc)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    const QDateTime instant = AsDateTime(utc, QTimeZone::utc());
    if (!zone)
        return FromDateTime(instant.addSecs(settings.m_timeZone * 3600).toTimeZone(QTimeZone::utc()));
    return FromDateTime(instant.toTimeZone(*zone));
}

ClockTime PlaceNow(const Clock& clock, const ViewSettings& settings)
{
    const ClockTime utc = clock.UtcNow();
    return ShiftedClockTime(utc, UtcOffsetMinutes(settings, utc));
}

astro::TodayPlace TodayPlaceOf(const ViewSettings& settings)
{
    astro::TodayPlace place{
        settings.m_timeZone, settings.m_longDeg, settings.m_longMin, settings.m_latDeg, settings.m_latMin, {}, {}};
    if (IsKnownZone(settings.m_zone)) {
        place.toUniversal = [settings](const astro::DateTime& local) { return UniversalTimeOf(settings, local); };
        place.toLocal = [settings](const astro::DateTime& utc) { return LocalTimeOf(settings, utc); };
    }
    return place;
}

int WholeHourDifference(int offsetMinutes)
{
    return std::clamp(static_cast<int>(std::lround(offsetMinutes / 60.0)), -12, 12);
}

int WholeHoursOfZone(const QString& zone, const ClockTime& utc)
{
    ViewSettings zoned;
    zoned.m_zone = zone;
    return WholeHourDifference(UtcOffsetMinutes(zoned, utc));
}

} // namespace nokra
