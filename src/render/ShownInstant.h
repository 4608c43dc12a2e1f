#pragma once

#include "render/ViewState.h"

namespace nokra {

// The displayed instant of a view in universal time. The view shows a local
// time; in the hour a clock change repeats, the local time alone does not say
// which pass it is, so the offset taken with it when it was reached from
// universal time decides. Otherwise the place's rules do (the first pass of
// a repeated local time).
astro::DateTime ShownUniversalTime(const ViewState& view);
// The offset (local minus universal, minutes) in force at the shown instant.
int ShownUtcOffsetMinutes(const ViewState& view);
// Shows a universal instant: its local time, with the offset in force then.
void ShowUniversalTime(ViewState& view, const astro::DateTime& utc);
// Keeps the offset of the local time just shown (set from the clock, whose
// universal time says which pass of a repeated hour it is).
void HoldShownOffset(ViewState& view, int offsetMinutes);

} // namespace nokra
