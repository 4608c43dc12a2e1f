#pragma once

#include "astro/Instant.h"
#include "render/ViewState.h"

#include <QString>
#include <array>

namespace nokra {

// The six typed values of the date and time dialog.
struct DateTimeFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The animation step (ANIME/DAY, HOUR, MIN, SEC).
struct AnimationStep {
    int day = 0, hour = 0, minute = 0, second = 0;
    friend bool operator==(const AnimationStep&, const AnimationStep&) = default;
};

// One row of the interval table: its text in the interval dialog (trailing
// blanks included) and its step; exactly one component is non-zero.
struct IntervalRow {
    const char* text;
    int day;
    int hour;
    int minute;
    int second;
};

inline constexpr int kIntervalCount = 19;
const std::array<IntervalRow, kIntervalCount>& IntervalTable();
// The first row equal to the step, or -1.
int FindIntervalRow(int day, int hour, int minute, int second);

// The animation step as the menus name it: the last non-zero component of
// days, hours, minutes, seconds in its pattern ("%d Min." for the "Tick
// Interval" item, "%d min" for "rotate"); empty when the step is zero.
enum class StepTextStyle { TickInterval, Rotate };
QString StepText(const ViewSettings& s, StepTextStyle style);

// The displayed instant moves one animation step ahead.
void AdvanceByStep(ViewState& view);
// The displayed instant becomes the clock's instant.
void SetToClock(ViewState& view, astro::Instant now);

// One minute of the automatic update: the instant follows the clock, and
// in the foreground the direction and zoom views turn 10 degrees right when
// ROTATE/RIGHT is on. True when the window should be redrawn.
bool AutoUpdateStep(ViewState& view, astro::Instant now, bool foreground);

} // namespace nokra
