/*
 * Changes the instant the sky shows: to the clock, by a step, by a running animation or to a date
 * the user enters. Two flags steer nearly everything: m_animating in the view state and
 * m_autoUpdate in the settings, each paired with a timer that must be switched along with it.
 * SetNow has two meanings depending on the first flag, so code that needs the present while
 * animating has to call it twice. The interval, once chosen, is used by the single step and named
 * in the labels.
 */
#include "commands/TimeCommands.h"

#include "astro/TodayScan.h"
#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "platform/OemText.h"
#include "platform/Profile.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"
#include "timestep/TimeSteps.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace nokra {
namespace {

// There are two overloads because the handlers may change the settings, while the update rules get
// a const host and can only read them.
ViewSettings& S(CommandHost& host) { return host.View().settings; }
const ViewSettings& S(const CommandHost& host) { return host.View().settings; }

// Clears the pending step together with the running flag, so no step stays marked as due after the
// stop, and then switches the timer off.
void StopAnimation(CommandHost& host)
{
    ViewState& v = host.View();
    v.m_animating = false;
    v.m_animStepPending = false;
    host.Port().SetAnimationTimer(false);
}

// "Set Now": stops a running animation and does nothing else; otherwise
// the sky shows the clock's time.
void SetNow(CommandHost& host)
{
    if (host.View().m_animating) {
        StopAnimation(host);
        return;
    }
    // UtcNow may give no value; then the shown instant stays, and the picture is still restarted
    // and redrawn.
    if (const std::optional<astro::Instant> now = host.UtcNow())
        SetToClock(host.View(), *now);
    host.Port().RestartFrames();
    host.Port().Refresh();
}

void ToggleAutoUpdate(CommandHost& host)
{
    ViewSettings& s = S(host);
    if (s.m_autoUpdate) {
        s.m_autoUpdate = false;
        host.Port().SetAutoUpdateTimer(false);
    } else {
        // "Set Now" while animating only stops the animation: a second one sets the time.
        if (host.View().m_animating)
            SetNow(host);
        // SetNow comes before the flag and the timer, so the automatic update starts from the
        // present. While animating, the call above has only cleared m_animating, and this one sets
        // the time.
        SetNow(host);
        s.m_autoUpdate = true;
        host.Port().SetAutoUpdateTimer(true);
    }
    // This flag is written straight to its own profile key in both directions, without
    // SaveSettings.
    host.Settings().WriteProfileInt("SETTING", "MOVING", s.m_autoUpdate ? 1 : 0);
}

// Starts or stops the repeated stepping. It does not look at m_autoUpdate itself; TickIntervalUi
// disables the entry while the automatic update is on.
void ToggleAnimation(CommandHost& host)
{
    if (host.View().m_animating) {
        StopAnimation(host);
    } else {
        host.View().m_animating = true;
        host.Port().SetAnimationTimer(true);
    }
    host.Port().SaveSettings();
}

void ChooseInterval(CommandHost& host)
{
    ViewSettings& s = S(host);
    // The dialog works on this copy, so a cancel leaves the settings and the profile as they were.
    AnimationStep step{s.m_animDay, s.m_animHour, s.m_animMin, s.m_animSec};
    if (!host.AskInterval(step))
        return;
    s.m_animDay = step.day;
    s.m_animHour = step.hour;
    s.m_animMin = step.minute;
    s.m_animSec = step.second;
    // The four parts are stored under their own keys in the profile, next to the change in the
    // settings, so the two must be kept in step.
    Profile& p = host.Settings();
    p.WriteProfileInt("ANIME", "DAY", step.day);
    p.WriteProfileInt("ANIME", "HOUR", step.hour);
    p.WriteProfileInt("ANIME", "MIN", step.minute);
    p.WriteProfileInt("ANIME", "SEC", step.second);
}

// "rotate": with the automatic update it switches the turning; while the
// animation runs nothing; otherwise one step.
void Rotate(CommandHost& host)
{
    ViewSettings& s = S(host);
    if (s.m_autoUpdate) {
        s.m_rotateRight = !s.m_rotateRight;
        host.Port().SaveSettings();
    } else if (!host.View().m_animating) {
        // One step changes the shown instant, which is not a setting, so there is a redraw but no
        // save.
        AdvanceByStep(host.View());
        host.Port().Refresh();
    }
}

void ToggleOverWrite(CommandHost& host)
{
    ViewState& v = host.View();
    v.m_overWrite = !v.m_overWrite;
    host.Port().SaveSettings();
    host.Port().Refresh();
    // The note appears only when the mode has just been switched off.
    if (!v.m_overWrite)
        host.Port().ShowStatus(QCoreApplication::translate("Command", "Release screen"));
}

void EnterDateTime(CommandHost& host)
{
    // The dialog starts from the shown local time, not from the clock, and its answer is taken as
    // local time again.
    const astro::DateTime local = ShownLocalTime(host.View());
    DateTimeFields fields{local.year, local.month, local.day, local.hour, local.minute, local.second};
    if (!host.AskDateTime(fields))
        return;
    ShowLocalTime(host.View(), fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
    host.Port().Refresh();
}

// During the automatic update the entry is disabled and gives no text; otherwise the current step
// stands in front of "Tick Interval". The tick shows whether the animation runs.
CommandUi TickIntervalUi(const CommandHost& host)
{
    if (S(host).m_autoUpdate)
        return CommandUi{false, host.View().m_animating, {}};
    return CommandUi{true, host.View().m_animating,
                     StepText(S(host), StepTextStyle::TickInterval)
                         + QCoreApplication::translate("Command", "Tick Interval")};
}

// The three cases mirror the branches of Rotate: a checkable turning switch with the automatic
// update, a disabled "-----" while animating, and otherwise the step that one choice will add.
CommandUi RotateUi(const CommandHost& host)
{
    if (S(host).m_autoUpdate)
        return CommandUi{true, S(host).m_rotateRight, QCoreApplication::translate("Command", "Rotation")};
    if (host.View().m_animating)
        return CommandUi{false, {}, QCoreApplication::translate("Command", "-----")};
    return CommandUi{
        true, {}, StepText(S(host), StepTextStyle::Rotate) + QCoreApplication::translate("Command", " + ")};
}

CommandUi EnabledUnlessAutoUpdate(const CommandHost& host) { return CommandUi{!S(host).m_autoUpdate, {}, {}}; }

// The Today list of the shown date, then of each next day while "Tommorow"
// is pressed. The scan works on its own copy of the date, so the chart keeps
// its instant.
void ShowToday(CommandHost& host)
{
    const astro::TodayPlace place = TodayPlaceOf(host.View().settings);
    astro::DateTime day = ShownLocalTime(host.View());
    for (;;) {
        // The wait cursor covers the scan alone. Qt stacks override cursors, so each set needs its
        // restore, and this one comes before the dialog opens.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const astro::TodayList list = astro::RunTodayScan(day.year, day.month, day.day, place);
        QGuiApplication::restoreOverrideCursor();
        QStringList lines;
        for (const std::string& line : list.lines)
            lines << OemToWide(line.c_str());
        if (!host.ShowTodayList(OemToWide(list.header.c_str()), lines))
            return;
        // The day moves on by a time span of one day instead of by raising day.day, which would
        // run past the end of a month.
        astro::AddTimeSpan(day, astro::MakeTimeSpan(1, 0, 0, 0));
    }
}

} // namespace

void AddTimeStepCommands(CommandTable& t)
{
    t.Add({CommandId::SetNow, QT_TRANSLATE_NOOP("Command", "Set Now"), QT_TRANSLATE_NOOP("Command", "現在時刻"), SetNow,
           [](const CommandHost& host) {
               // The label follows what SetNow will do next: stop the animation while it runs, or
               // set the time.
               const bool animating = host.View().m_animating;
               return CommandUi{true,
                                {},
                                animating ? QCoreApplication::translate("Command", "Stop Ticking")
                                          : QCoreApplication::translate("Command", "Set Now")};
           }});
    t.Add({CommandId::AutoUpdate, QT_TRANSLATE_NOOP("Command", "Auto update"), QT_TRANSLATE_NOOP("Command", "自動更新"),
           ToggleAutoUpdate, [](const CommandHost& host) {
               return CommandUi{true, S(host).m_autoUpdate, {}};
           }});
    t.Add(
        {CommandId::TickInterval, QT_TRANSLATE_NOOP("Command", "Tick Interval"), "", ToggleAnimation, TickIntervalUi});
    t.Add({CommandId::SelectInterval, QT_TRANSLATE_NOOP("Command", "Select interval"), "", ChooseInterval,
           EnabledUnlessAutoUpdate});
    t.Add({CommandId::Rotate, QT_TRANSLATE_NOOP("Command", "rotate"), "", Rotate, RotateUi});
    t.Add({CommandId::OverWrite, QT_TRANSLATE_NOOP("Command", "over write"), "", ToggleOverWrite,
           [](const CommandHost& host) {
               return CommandUi{true, host.View().m_overWrite, {}};
           }});
    t.Add({CommandId::DateTime, QT_TRANSLATE_NOOP("Command", "Date,Time"), QT_TRANSLATE_NOOP("Command", "日時を設定"),
           EnterDateTime, EnabledUnlessAutoUpdate});
    t.Add({CommandId::Today,
           QT_TRANSLATE_NOOP("Command", "Today"),
           QT_TRANSLATE_NOOP("Command", "今日のデータ"),
           ShowToday,
           {}});
    t.Add({CommandId::About,
           QT_TRANSLATE_NOOP("Command", "About Nokra..."),
           "",
           [](CommandHost& host) { host.ShowAbout(); },
           {}});
    t.Add({CommandId::PhoneRemote,
           QT_TRANSLATE_NOOP("Command", "スマートフォンから操作..."),
           "",
           [](CommandHost& host) { host.ShowPhoneRemote(); },
           {}});
}

} // namespace nokra
