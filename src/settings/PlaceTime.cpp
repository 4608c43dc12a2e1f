#include "settings/PlaceTime.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>

namespace nokra {
namespace {

// The names of the system's zones: the zone library's list, and the zones
// and links of tzdata's own list (which the library leaves out, "US/Eastern"
// or "Etc/GMT+5"). Read once.
const QSet<QString>& SystemZoneNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> found;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
            found.insert(QString::fromUtf8(id));
        QFile list(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
        constexpr qint64 kLargestList = 4 * 1024 * 1024;
        // The size is tested before opening and the read is bounded as well. A missing list has
        // size 0 and fails to open, which leaves just the library's own names.
        if (list.size() <= kLargestList && list.open(QIODevice::ReadOnly)) {
            // "Z NAME ..." names a zone, "L TARGET NAME" a link.
            for (const QByteArray& line : list.read(kLargestList).split('\n')) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() >= 2 && fields[0] == "Z")
                    found.insert(QString::fromUtf8(fields[1]));
                else if (fields.size() >= 3 && fields[0] == "L")
                    found.insert(QString::fromUtf8(fields[2]));
            }
        }
        return found;
    }();
    return names;
}

// The zone of an id, built once. The zone library reads an id as a path
// under its folder: only a name from the system's list may reach it.
std::optional<QTimeZone> ZoneNamed(const QString& id)
{
    if (id.isEmpty() || !SystemZoneNames().contains(id))
        return std::nullopt;
    QTimeZone zone(id.toUtf8());
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}

std::optional<QTimeZone> ZoneOf(const ViewSettings& settings) { return ZoneNamed(settings.m_zone); }

QDateTime AsDateTime(const astro::DateTime& t, const QTimeZone& zone)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), zone);
}

// The universal instant of a local time in a zone, by one rule for every
// reader: an ordinary local time is its one instant; one that a change
// repeats is its first pass; one that a change skips is the instant the
// offset in force just before the change gives (02:30 in Berlin on
// 2025-03-30 is 01:30 UT, shown as 03:30). So a local day runs from its first
// existing instant. The zone library's own reading of a local time is not
// used: it takes a skipped time for UTC and, near some changes (Kathmandu's
// at the start of 1986), times that exist too.
QDateTime UniversalInstantOf(const astro::DateTime& local, const QTimeZone& zone)
{
    const qint64 asIfUtc = AsDateTime(local, QTimeZone::utc()).toSecsSinceEpoch();
    const auto offsetAt = [&](qint64 utcSeconds) {
        return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, QTimeZone::utc()));
    };
    constexpr qint64 kDay = 24 * 3600;
    // The offsets around the local time: a change within a day of it is
    // between the first and the last.
    const int before = offsetAt(asIfUtc - kDay);
    const int candidates[] = {before, offsetAt(asIfUtc), offsetAt(asIfUtc + kDay)};
    std::optional<qint64> first;
    for (const int offset : candidates) {
        const qint64 instant = asIfUtc - offset;
        if (offsetAt(instant) == offset && (!first || instant < *first))
            first = instant;
    }
    return QDateTime::fromSecsSinceEpoch(first.value_or(asIfUtc - before), QTimeZone::utc());
}

astro::DateTime FromDateTime(const QDateTime& when)
{
    astro::DateTime t;
    astro::SetDateTime(t, when.date().year(), when.date().month(), when.date().day(), when.time().hour(),
                       when.time().minute(), when.time().second());
    // Qt counts Monday as 1 up to Sunday as 7; the remainder turns Sunday into 0 and keeps the
    // other days.
    t.dayOfWeek = static_cast<std::uint16_t>(when.date().dayOfWeek() % 7);
    return t;
}

} // namespace

bool IsKnownZone(const QString& id) { return ZoneNamed(id).has_value(); }

int UtcOffsetMinutesAtUt(const ViewSettings& settings, const astro::DateTime& utc)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    if (!zone)
        return settings.m_timeZone * 60;
    // Qt gives seconds; dividing by 60 drops any odd seconds, as in some historical offsets.
    return zone->offsetFromUtc(AsDateTime(utc, QTimeZone::utc())) / 60;
}

int UtcOffsetMinutes(const ViewSettings& settings, astro::Instant utc)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    if (!zone)
        return settings.m_timeZone * 60;
    return zone->offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utc.UnixMilliseconds(), QTimeZone::utc())) / 60;
}

int LocalUtcOffsetMinutes(const ViewSettings& settings, const astro::DateTime& local)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    if (!zone)
        return settings.m_timeZone * 60;
    return zone->offsetFromUtc(UniversalInstantOf(local, *zone)) / 60;
}

astro::DateTime UniversalTimeOf(const ViewSettings& settings, const astro::DateTime& local)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    if (!zone) {
        astro::DateTime utc = local;
        astro::ToUniversalTime(utc, settings.m_timeZone);
        return utc;
    }
    return FromDateTime(UniversalInstantOf(local, *zone));
}

astro::DateTime LocalTimeOf(const ViewSettings& settings, const astro::DateTime& utc)
{
    const std::optional<QTimeZone> zone = ZoneOf(settings);
    const QDateTime instant = AsDateTime(utc, QTimeZone::utc());
    // The shifted value stays labelled as UTC, so only its date and clock fields are meaningful as
    // local time.
    if (!zone)
        return FromDateTime(instant.addSecs(settings.m_timeZone * 3600).toTimeZone(QTimeZone::utc()));
    return FromDateTime(instant.toTimeZone(*zone));
}

astro::DateTime PlaceNow(const Clock& clock, const ViewSettings& settings)
{
    return PlaceClockAt(settings, clock.UtcNow()).local;
}

PlaceClock PlaceClockAt(const ViewSettings& settings, astro::Instant utc)
{
    const int offset = UtcOffsetMinutes(settings, utc);
    return {utc.PlusSeconds(std::int64_t{offset} * 60).Universal(), offset};
}

astro::TodayPlace TodayPlaceOf(const ViewSettings& settings)
{
    astro::TodayPlace place{
        settings.m_timeZone, settings.m_longDeg, settings.m_longMin, settings.m_latDeg, settings.m_latMin, {}, {}};
    // Without a usable zone both functions stay empty and the place has only its whole hours.
    if (IsKnownZone(settings.m_zone)) {
        // The settings are captured by copy, so the functions outlive the caller's object but do
        // not follow later changes to it.
        place.toUniversal = [settings](const astro::DateTime& local) { return UniversalTimeOf(settings, local); };
        place.toLocal = [settings](const astro::DateTime& utc) { return LocalTimeOf(settings, utc); };
    }
    return place;
}

int WholeHourDifference(int offsetMinutes)
{
    // Halves round away from zero: 330 minutes is 5.5 and gives 6, -210 gives -4. An offset of 840
    // minutes is 14 hours and is held to 12.
    return std::clamp(static_cast<int>(std::lround(offsetMinutes / 60.0)), -12, 12);
}

int WholeHoursOfZone(const QString& zone, astro::Instant utc)
{
    ViewSettings zoned;
    zoned.m_zone = zone;
    return WholeHourDifference(UtcOffsetMinutes(zoned, utc));
}

QString PlaceNameOf(const ViewSettings& settings)
{
    if (!settings.m_locationName.isEmpty())
        return settings.m_locationName;
    const double lat = settings.m_latDeg + settings.m_latMin / 60.0;
    const double lon = settings.m_longDeg + settings.m_longMin / 60.0;
    return QStringLiteral("%1, %2").arg(lat, 0, 'f', 2).arg(lon, 0, 'f', 2);
}

} // namespace nokra
