#include "render/ShownInstant.h"

#include "settings/PlaceTime.h"

namespace nokra {

astro::DateTime ShownUniversalTime(const ViewState& view) { return view.m_shownInstant.Universal(); }

astro::DateTime ShownLocalTime(const ViewState& view)
{
    astro::DateTime local = PlaceClockAt(view.settings, view.m_shownInstant).local;
    local.dayOfWeek = 0; // the device clock's field, which the view's record never had
    return local;
}

int ShownUtcOffsetMinutes(const ViewState& view) { return UtcOffsetMinutes(view.settings, view.m_shownInstant); }

void ShowInstant(ViewState& view, astro::Instant instant)
{
    // Whole seconds: the date-time record the engine and the dialogs read
    // carries no fraction.
    const std::int64_t milliseconds = instant.UnixMilliseconds();
    const std::int64_t fraction = ((milliseconds % 1000) + 1000) % 1000;
    view.m_shownInstant = astro::Instant::FromUnixMilliseconds(milliseconds - fraction);
}

void ShowUniversalTime(ViewState& view, const astro::DateTime& utc)
{
    ShowInstant(view, astro::Instant::FromUniversal(utc));
}

void ShowLocalTime(ViewState& view, const astro::DateTime& local)
{
    ShowUniversalTime(view, UniversalTimeOf(view.settings, local));
}

void ShowLocalTime(ViewState& view, int year, int month, int day, int hour, int minute, int second)
{
    astro::DateTime local;
    astro::SetDateTime(local, year, month, day, hour, minute, second);
    ShowLocalTime(view, local);
}

} // namespace nokra
