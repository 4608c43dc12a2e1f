#include "render/ShownInstant.h"

#include "settings/PlaceTime.h"

#include <QDateTime>
#include <QTimeZone>

namespace nokra {
namespace {

bool SameInstant(const astro::DateTime& a, const astro::DateTime& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute
           && a.second == b.second && a.milliseconds == b.milliseconds;
}

// The held offset, while it still belongs to the shown local time and place.
const ViewState::HeldOffset* HeldFor(const ViewState& view)
{
    const auto& held = view.m_heldOffset;
    if (!held || !SameInstant(held->local, view.m_dateTime) || held->zone != view.settings.m_zone
        || held->timeZone != view.settings.m_timeZone)
        return nullptr;
    return &*held;
}

} // namespace

astro::DateTime ShownUniversalTime(const ViewState& view)
{
    const ViewState::HeldOffset* held = HeldFor(view);
    if (held == nullptr)
        return UniversalTimeOf(view.settings, view.m_dateTime);
    const astro::DateTime& local = view.m_dateTime;
    const QDateTime instant = QDateTime(QDate(local.year, local.month, local.day),
                                        QTime(local.hour, local.minute, local.second), QTimeZone::utc())
                                  .addSecs(-static_cast<qint64>(held->minutes) * 60);
    astro::DateTime utc;
    astro::SetDateTime(utc, instant.date().year(), instant.date().month(), instant.date().day(), instant.time().hour(),
                       instant.time().minute(), instant.time().second());
    utc.dayOfWeek = static_cast<std::uint16_t>(instant.date().dayOfWeek() % 7);
    return utc;
}

int ShownUtcOffsetMinutes(const ViewState& view)
{
    const ViewState::HeldOffset* held = HeldFor(view);
    return held != nullptr ? held->minutes : LocalUtcOffsetMinutes(view.settings, view.m_dateTime);
}

void HoldShownOffset(ViewState& view, int offsetMinutes)
{
    view.m_heldOffset =
        ViewState::HeldOffset{view.m_dateTime, view.settings.m_zone, view.settings.m_timeZone, offsetMinutes};
}

void ShowUniversalTime(ViewState& view, const astro::DateTime& utc)
{
    view.m_dateTime = LocalTimeOf(view.settings, utc);
    view.m_heldOffset = ViewState::HeldOffset{view.m_dateTime, view.settings.m_zone, view.settings.m_timeZone,
                                              UtcOffsetMinutesAtUt(view.settings, utc)};
}

} // namespace nokra
