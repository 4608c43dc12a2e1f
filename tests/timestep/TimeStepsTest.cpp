/*
 * Steps the shown time and checks what comes out: calendar roll-over, the interval table, the step
 * texts, the automatic update and summer-time changes. A test puts settings into a ViewState,
 * shows a local time in it, writes the step into the m_anim fields and calls AdvanceByStep or
 * AutoUpdateStep. The result is read from the same ViewState, as local time, universal time or
 * offset from it. The settings go in before the time is shown, because the zone in them ties local
 * to universal time.
 */
#include "timestep/TimeSteps.h"
#include "astro/DateTime.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"
#include "settings/ViewSettings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace nokra {
namespace {

ViewState At(int y, int mo, int d, int h, int mi, int s)
{
    ViewState v;
    v.settings = DefaultViewSettings();
    ShowLocalTime(v, y, mo, d, h, mi, s);
    return v;
}

// All six fields go into one text, so a single comparison covers them and a failure prints both
// times whole. The day of week is left out.
std::string Shown(const ViewState& v)
{
    const astro::DateTime& d = ShownLocalTime(v);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return text;
}

TEST(TimeStepsTest, EveryIntervalStepsAcrossDayMonthAndYearEnds)
{
    // The interval must be spelled as in the table down to its trailing spaces, because the row is
    // found by comparing whole texts.
    struct Case {
        const char* interval;
        int from[6];
        const char* after;
    };
    // 2004 and 2000 are leap years, 2003 is not. Thirty days from 1 February therefore end on 2
    // March in 2004 (29 days in February) and on 3 March in 2003 (28 days).
    const Case cases[] = {
        {"30sec", {2003, 12, 31, 23, 59, 45}, "2004-01-01 00:00:15"},
        {"1day  ", {2003, 12, 30, 22, 0, 0}, "2003-12-31 22:00:00"},
        {"1day  ", {2003, 12, 31, 22, 0, 0}, "2004-01-01 22:00:00"},
        {"1hour  ", {2003, 2, 28, 23, 30, 0}, "2003-03-01 00:30:00"},
        {"1hour  ", {2004, 2, 28, 23, 30, 0}, "2004-02-29 00:30:00"},
        {"12hour ", {2004, 2, 29, 18, 0, 0}, "2004-03-01 06:00:00"},
        {"30day", {2004, 2, 1, 21, 0, 0}, "2004-03-02 21:00:00"},
        {"30day", {2003, 2, 1, 21, 0, 0}, "2003-03-03 21:00:00"},
        {"15day", {2003, 12, 20, 0, 0, 0}, "2004-01-04 00:00:00"},
        {"3min  ", {2003, 3, 1, 23, 58, 0}, "2003-03-02 00:01:00"},
        {"20min  ", {2000, 2, 29, 23, 50, 0}, "2000-03-01 00:10:00"},
    };
    for (const Case& c : cases) {
        ViewState v = At(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4], c.from[5]);
        const IntervalRow& row = IntervalTable()[static_cast<std::size_t>([&] {
            for (int i = 0; i < kIntervalCount; ++i)
                if (std::string(IntervalTable()[static_cast<std::size_t>(i)].text) == c.interval)
                    return i;
            return -1;
        }())];
        // All four parts are overwritten, so nothing of the default step stays in.
        v.settings.m_animDay = row.day;
        v.settings.m_animHour = row.hour;
        v.settings.m_animMin = row.minute;
        v.settings.m_animSec = row.second;
        AdvanceByStep(v);
        EXPECT_EQ(Shown(v), c.after) << c.interval << " from " << c.from[0] << "-" << c.from[1] << "-" << c.from[2];
    }
}

TEST(TimeStepsTest, TheIntervalTableAndItsTexts)
{
    EXPECT_STREQ(IntervalTable()[2].text, "3min  ");
    EXPECT_STREQ(IntervalTable()[12].text, "12hour ");
    // The arguments are day, hour, minute and second. Three minutes give row 2, the "3min  "
    // checked above, and a step that has no row gives -1.
    EXPECT_EQ(FindIntervalRow(0, 0, 3, 0), 2);
    EXPECT_EQ(FindIntervalRow(15, 0, 0, 0), 17);
    EXPECT_EQ(FindIntervalRow(0, 0, 7, 0), -1);
    for (const IntervalRow& row : IntervalTable())
        EXPECT_EQ((row.day != 0) + (row.hour != 0) + (row.minute != 0) + (row.second != 0), 1) << row.text;
}

TEST(TimeStepsTest, StepTextsNameTheStepInEachItemsWords)
{
    struct Case {
        AnimationStep step;
        const char* tick;
        const char* rotate;
    };
    // The two styles differ for minutes and seconds and agree for days and hours. In the last case
    // both day and hour are set: the hour is named and the 2 days are not.
    for (const Case& c : {Case{{0, 0, 3, 0}, "3 Min.", "3 min"}, Case{{0, 0, 0, 30}, "30 Sec.", "30 sec"},
                          Case{{1, 0, 0, 0}, "1 Day", "1 Day"}, Case{{0, 12, 0, 0}, "12 Hour", "12 Hour"},
                          Case{{2, 5, 0, 0}, "5 Hour", "5 Hour"}}) {
        ViewSettings s = DefaultViewSettings();
        s.m_animDay = c.step.day;
        s.m_animHour = c.step.hour;
        s.m_animMin = c.step.minute;
        s.m_animSec = c.step.second;
        EXPECT_EQ(StepText(s, StepTextStyle::TickInterval), c.tick);
        EXPECT_EQ(StepText(s, StepTextStyle::Rotate), c.rotate);
    }
}

TEST(TimeStepsTest, TheAutomaticUpdateFollowsTheClockAndTurnsRightInFront)
{
    // 21:48:30 at the default place's +9 hours.
    const astro::Instant now = astro::Instant::FromUniversal({2026, 12, 0, 13, 12, 48, 30, 0});
    struct Case {
        int mode;
        int direction, offset;
        bool foreground;
        int expectedDirection, expectedOffset;
        bool redraw;
    };
    // One update turns the view by 10: 80 + 10 reaches 90, which is the next direction at offset
    // 0, and 85 + 10 = 95 leaves 5 over. From 10 the offset only grows to 20. Of the modes tried,
    // 21 and 22 turn.
    const Case cases[] = {
        {21, 2, 80, true, 3, 0, true}, // east, 80 -> south, 0
        {21, 2, 85, true, 3, 5, true}, // east, 85 -> south, 5
        {22, 0, 10, true, 0, 20, true}, // the zoom view turns as well
        {0, 2, 80, true, 2, 80, true}, // the chart does not turn
        {11, 2, 80, true, 2, 80, true},   {1, 2, 80, true, 2, 80, true},
        {21, 2, 80, false, 2, 80, false}, // behind another window: no redraw
    };
    for (const Case& c : cases) {
        // The start lies years before the clock's time, so the date expected below can only come
        // from the clock, not from a step.
        ViewState v = At(2003, 3, 21, 21, 0, 0);
        v.settings.m_rotateRight = true;
        v.settings.m_screenMode = c.mode;
        v.settings.m_direction = c.direction;
        v.settings.m_halfOffset = c.offset;
        EXPECT_EQ(AutoUpdateStep(v, now, c.foreground), c.redraw);
        // This holds in the background case too: the time follows the clock there, while the view
        // neither turns nor asks for a redraw.
        EXPECT_EQ(Shown(v), "2026-12-13 21:48:30");
        EXPECT_EQ(v.settings.m_direction, c.expectedDirection) << c.mode << " " << c.offset;
        EXPECT_EQ(v.settings.m_halfOffset, c.expectedOffset) << c.mode << " " << c.offset;
    }
    // Mode and foreground would allow a turn here; with m_rotateRight off the offset stays at 30.
    ViewState still = At(2003, 3, 21, 21, 0, 0);
    still.settings.m_screenMode = 21;
    still.settings.m_rotateRight = false;
    still.settings.m_halfOffset = 30;
    AutoUpdateStep(still, now, true);
    EXPECT_EQ(still.settings.m_halfOffset, 30);
}

// A view in Berlin's zone at a local time, stepping by half an hour.
ViewState HalfHourStepsInBerlin(int year, int month, int day, int hour, int minute)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_zone = QStringLiteral("Europe/Berlin");
    // The other parts are cleared so that the step is 30 minutes and nothing more.
    view.settings.m_animDay = view.settings.m_animHour = view.settings.m_animSec = 0;
    view.settings.m_animMin = 30;
    ShowLocalTime(view, year, month, day, hour, minute, 0);
    return view;
}

// Animated in half hours through the change, universal time runs on evenly.
TEST(AnimationStepTest, ThroughASummerTimeChangeUniversalTimeRunsEvenly)
{
    ViewState view = HalfHourStepsInBerlin(2025, 3, 30, 0, 30); // 23:30 UT the day before
    // Calendar and clock fields only: the day of week is the clock's own.
    const auto text = [](const astro::DateTime& t) {
        return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    };
    // Reading universal time back from the local time is enough in spring: the change skips an
    // hour, so no local time on the way occurs twice. The autumn test needs ShownUniversalTime
    // instead.
    astro::DateTime previous = UniversalTimeOf(view.settings, ShownLocalTime(view));
    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        AdvanceByStep(view);
        const astro::DateTime utc = UniversalTimeOf(view.settings, ShownLocalTime(view));
        // Each step is measured from the one before, so a failure names the step that was not 30
        // minutes long.
        astro::DateTime expected = previous;
        astro::AddTimeSpan(expected, astro::MakeTimeSpan(0, 0, 30, 0));
        EXPECT_EQ(text(utc), text(expected)) << i;
        previous = utc;
        shown << QString::asprintf("%02d:%02d", ShownLocalTime(view).hour, ShownLocalTime(view).minute);
    }
    // 01:30 is 00:30 UT. Half an hour later it is 01:00 UT, which summer time shows as 03:00, so
    // 02:00 and 02:30 never appear.
    EXPECT_EQ(shown, QStringList({"01:00", "01:30", "03:00", "03:30", "04:00", "04:30"}));
}

// Back from summer time, the repeated hour is shown twice, once with each
// offset, and universal time runs on evenly through it: the instant is held
// in universal time, not read back from the local time alone.
TEST(AnimationStepTest, TheHourAChangeRepeatsIsShownTwiceWithItsTwoOffsets)
{
    ViewState view = HalfHourStepsInBerlin(2025, 10, 26, 1, 30); // CEST: 23:30 UT the day before
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        AdvanceByStep(view);
        const astro::DateTime utc = ShownUniversalTime(view);
        // The offset comes in minutes: 120 is written as +2 and 60 as +1.
        shown << QString::asprintf("%02d:%02d %+d = %02d:%02d UT", ShownLocalTime(view).hour,
                                   ShownLocalTime(view).minute, ShownUtcOffsetMinutes(view) / 60, utc.hour, utc.minute);
    }
    EXPECT_EQ(shown, QStringList({"02:00 +2 = 00:00 UT", "02:30 +2 = 00:30 UT", "02:00 +1 = 01:00 UT",
                                  "02:30 +1 = 01:30 UT", "03:00 +1 = 02:00 UT"}));

    // A local time set by hand is no longer the one the offset was held
    // for: it reads by the zone's rule again.
    ShowLocalTime(view, 2025, 10, 26, 2, 30, 0);
    // 02:30 on this day is either 00:30 or 01:30 UT. The test does not fix which one the zone's
    // rule picks, only that both functions agree.
    EXPECT_EQ(ShownUniversalTime(view).hour, UniversalTimeOf(view.settings, ShownLocalTime(view)).hour);
    // Nor does it count for another place.
    ShowUniversalTime(view, ShownUniversalTime(view));
    // Only the zone changes, with no new time shown after it, so an offset still held for Berlin
    // would come out here as 60 or 120 instead of 540.
    view.settings.m_zone = QStringLiteral("Asia/Tokyo");
    EXPECT_EQ(ShownUtcOffsetMinutes(view), 9 * 60);
}

} // namespace
} // namespace nokra
