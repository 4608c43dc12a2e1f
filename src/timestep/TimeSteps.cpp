#include "timestep/TimeSteps.h"

#include "astro/DateTime.h"
#include "pipeline/ViewGeometry.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"

namespace nokra {

const std::array<IntervalRow, kIntervalCount>& IntervalTable()
{
    static constexpr std::array<IntervalRow, kIntervalCount> kRows = {{
        {"30sec", 0, 0, 0, 30},    {"1min", 0, 0, 1, 0},     {"3min  ", 0, 0, 3, 0},    {"5min  ", 0, 0, 5, 0},
        {"10min   ", 0, 0, 10, 0}, {"20min  ", 0, 0, 20, 0}, {"30min   ", 0, 0, 30, 0}, {"1hour  ", 0, 1, 0, 0},
        {"2hour  ", 0, 2, 0, 0},   {"3hour  ", 0, 3, 0, 0},  {"4hour  ", 0, 4, 0, 0},   {"6hour  ", 0, 6, 0, 0},
        {"12hour ", 0, 12, 0, 0},  {"1day  ", 1, 0, 0, 0},   {"3day  ", 3, 0, 0, 0},    {"5day  ", 5, 0, 0, 0},
        {"7day  ", 7, 0, 0, 0},    {"15day", 15, 0, 0, 0},   {"30day", 30, 0, 0, 0},
    }};
    return kRows;
}

int FindIntervalRow(int day, int hour, int minute, int second)
{
    // The components are compared as they stand, not as a total: 0 days and 24 hours does not
    // match the row of 1 day and gives -1.
    const auto& rows = IntervalTable();
    for (int i = 0; i < kIntervalCount; ++i) {
        const IntervalRow& r = rows[static_cast<std::size_t>(i)];
        if (r.day == day && r.hour == hour && r.minute == minute && r.second == second)
            return i;
    }
    return -1;
}

QString StepText(const ViewSettings& s, StepTextStyle style)
{
    const bool tick = style == StepTextStyle::TickInterval;
    QString text;
    // Each pattern replaces the text before it: the last non-zero one names
    // the step.
    if (s.m_animDay != 0)
        text = QString::asprintf("%d Day", s.m_animDay);
    // With 1 day and 2 hours set, "1 Day" is replaced here and the result is "2 Hour".
    if (s.m_animHour != 0)
        text = QString::asprintf("%d Hour", s.m_animHour);
    if (s.m_animMin != 0)
        text = QString::asprintf(tick ? "%d Min." : "%d min", s.m_animMin);
    if (s.m_animSec != 0)
        text = QString::asprintf(tick ? "%d Sec." : "%d sec", s.m_animSec);
    return text;
}

void AdvanceByStep(ViewState& view)
{
    const ViewSettings& s = view.settings;
    const astro::DateTime step = astro::MakeTimeSpan(s.m_animDay, s.m_animHour, s.m_animMin, s.m_animSec);
    // The step is taken in universal time, what the view holds, so in a
    // zone with summer time the sky moves on evenly while the local clock
    // jumps at a change: the local time a change repeats is shown twice,
    // once with each offset.
    astro::DateTime utc = ShownUniversalTime(view);
    astro::AddTimeSpan(utc, step);
    ShowUniversalTime(view, utc);
}

void SetToClock(ViewState& view, astro::Instant now) { ShowInstant(view, now); }

bool AutoUpdateStep(ViewState& view, astro::Instant now, bool foreground)
{
    SetToClock(view, now);
    if (!foreground)
        return false;
    ViewSettings& s = view.settings;
    if (s.m_screenMode >= ScreenMode::Direction && s.m_rotateRight)
        TurnRightBy(view, 10);
    return true;
}

} // namespace nokra
