#pragma once

#include "render/ViewState.h"

namespace nokra {

// The displayed instant of a view. The view holds it in universal time
// (ViewState::m_shownInstant); its local time and offset come from the
// place's zone rule (settings/PlaceTime) whenever they are shown, so a
// local time that a clock change repeats reads as the pass it is.

// The shown instant's universal-time record (whole seconds).
astro::DateTime ShownUniversalTime(const ViewState& view);
// Its local time at the view's place (the day of week left 0).
astro::DateTime ShownLocalTime(const ViewState& view);
// The offset (local minus universal, minutes) in force at the shown instant.
int ShownUtcOffsetMinutes(const ViewState& view);
// Shows a universal instant, to the whole second.
void ShowInstant(ViewState& view, astro::Instant instant);
void ShowUniversalTime(ViewState& view, const astro::DateTime& utc);
// Shows a local time of the view's place: in the hour a clock change
// repeats its first pass, in one a change skips the instant the offset
// before the change gives.
void ShowLocalTime(ViewState& view, const astro::DateTime& local);
// The same for the six values of a local date and time (normalised as the
// date-time record's SetDateTime does).
void ShowLocalTime(ViewState& view, int year, int month, int day, int hour, int minute, int second);

} // namespace nokra
