/*
 * Fills the command table with the view's commands, each row joining a number, a text, a label, an
 * action and an update rule. An action receives the CommandHost, changes the view state or its
 * settings, and then typically shows a note, saves or redraws. A rule reads that same state
 * through a const host and returns the text, tick and enabled state to show. Small factory
 * functions build the common actions and rules as closures, which hold their parameters by value
 * and get the host only when called. AddViewCommands runs the groups in turn.
 */
#include "frame/ViewCommands.h"

#include "dialogs/PlaceTable.h"
#include "frame/CommandHost.h"
#include "frame/CommandTable.h"
#include "frame/OptionsCommand.h"
#include "frame/TapMenuCommands.h"
#include "frame/TelescopeCommands.h"
#include "frame/TimeCommands.h"
#include "frame/UserDataCommands.h"
#include "frame/ViewOperations.h"
#include "pipeline/ViewGeometry.h"
#include "platform/Profile.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace nokra {
namespace {

using Run = std::function<void(CommandHost&)>;
using Update = std::function<CommandUi(const CommandHost&)>;

// Sets only the tick and leaves the other fields at their defaults, so a rule that must also
// disable its item has to set enabled itself, as the "90" row does.
CommandUi Check(bool checked)
{
    CommandUi ui;
    ui.checked = checked;
    return ui;
}

// Leaves the tick unset, which is different from setting it to false.
CommandUi Enable(bool enabled)
{
    CommandUi ui;
    ui.enabled = enabled;
    return ui;
}

// Without the second argument the tick stays unset. The zoom row uses both forms: "ZOOM" carries
// no tick state, while "Zoom" is explicitly unticked.
CommandUi Text(const QString& text, std::optional<bool> checked = {})
{
    CommandUi ui;
    ui.text = text;
    ui.checked = checked;
    return ui;
}

// The two overloads of S follow the constness of the host: update rules get read-only settings and
// actions get writable ones, so a rule cannot change a setting by accident.
const ViewSettings& S(const CommandHost& host) { return host.View().settings; }
ViewSettings& S(CommandHost& host) { return host.View().settings; }
int Mode(const CommandHost& host) { return S(host).m_screenMode; }

// Operations return an empty string when they have nothing to say, and then no note is shown.
void Note(CommandHost& host, const QString& note)
{
    if (!note.isEmpty())
        host.ShowNote(note);
}

// Works for bool and integer fields alike. Any nonzero value becomes 0 and 0 becomes 1, so a field
// holding 2 goes to 0 and then to 1, never back to 2. Returns the new state.
template <typename Field>
bool Invert(ViewSettings& s, Field ViewSettings::*field)
{
    s.*field = (s.*field) ? Field{} : Field{1};
    return (s.*field) != Field{};
}

// Compares with the field type's zero, so an integer flag with any nonzero value counts as on.
template <typename Field>
bool IsSet(const CommandHost& host, Field ViewSettings::*field)
{
    return S(host).*field != Field{};
}

// Inverts a flag, shows the note for the new state, saves and, unless told
// otherwise, redraws.
template <typename Field>
Run Toggle(Field ViewSettings::*field, const char* noteOn, const char* noteOff = nullptr, bool refresh = true)
{
    // The closure keeps the note pointers, not copies of the text, so callers must pass string
    // literals or other text that outlives the table. A null pointer means no note for that state.
    return [=](CommandHost& host) {
        const bool on = Invert(S(host), field);
        if (on && noteOn)
            host.ShowNote(QString::fromUtf8(noteOn));
        if (!on && noteOff)
            host.ShowNote(QString::fromUtf8(noteOff));
        host.SaveSettings();
        if (refresh)
            host.Refresh();
    };
}

// Takes the same member pointer as Toggle, so a row's action and its tick should name the same
// field.
template <typename Field>
Update CheckedWhile(Field ViewSettings::*field)
{
    return [=](const CommandHost& host) { return Check(IsSet(host, field)); };
}

// For fields that store the opposite of what the menu says: m_noSun at 0 ticks "Sun and Moon", and
// 1 removes the tick.
template <typename Field>
Update CheckedUnless(Field ViewSettings::*field)
{
    return [=](const CommandHost& host) { return Check(!IsSet(host, field)); };
}

Update ModeIs(int mode)
{
    return [=](const CommandHost& host) { return Check(Mode(host) == mode); };
}

// Moving the time by hand makes no sense while it follows the clock, so such commands are disabled
// for as long as auto update is on.
Update EnabledUnlessAutoUpdate()
{
    return [](const CommandHost& host) { return Enable(!S(host).m_autoUpdate); };
}

// The navigator is optional in the view state, and its zoom commands have nothing to act on
// without it.
Update EnabledWithNavigator()
{
    return [](const CommandHost& host) { return Enable(host.View().navigator.has_value()); };
}

// Applies the change first, so that the note, the redraw and the save all see the new state. Pass
// false for save when the command should not write the settings itself, as the polar, top of sky
// and direction mode rows do.
Run SaveRefresh(std::function<QString(ViewState&)> change, bool save = true)
{
    return [=](CommandHost& host) {
        Note(host, change(host.View()));
        host.Refresh();
        if (save)
            host.SaveSettings();
    };
}

// The direction is a code, not an angle: 0 is west, 1 north, 2 east and 3 south, so adding one
// turns clockwise.
Run Direction(int direction)
{
    return [=](CommandHost& host) {
        SetDirection(host.View(), direction);
        host.Refresh();
        host.SaveSettings();
    };
}

// Also switches to the direction screen, so choosing a height from another mode changes the screen
// too. The argument is a code: 0 stands for the "90" command, 1 for "60", 2 for "45" and -1 for
// "30".
Run Height(int height)
{
    return [=](CommandHost& host) {
        S(host).m_viewHeight = height;
        S(host).m_screenMode = ScreenMode::Direction;
        host.SaveSettings();
        host.Refresh();
    };
}

// In modes up to 19 the item is disabled and its tick is left unset; above that it is ticked when
// its own code is the current one.
Update HeightRule(int height)
{
    return [=](const CommandHost& host) {
        if (Mode(host) > 19)
            return Check(S(host).m_viewHeight == height);
        return Enable(false);
    };
}

// Changes only the displayed time and saves nothing. The signs give the way to move: (0, -10) goes
// ten minutes back.
Run MoveTime(int hours, int minutes)
{
    return [=](CommandHost& host) {
        MoveDisplayedTime(host.View(), hours, minutes);
        host.Refresh();
    };
}


// Turns on a constellation file option only when its file is there.
Run ConstellationFileOption(bool ViewSettings::*field, bool lines)
{
    // Turning the option off needs no file. Turning it on sets the flag, looks for the file and
    // clears the flag again with an error if it is absent, so the flag never stays on after a
    // failed look-up.
    return [=](CommandHost& host) {
        ViewSettings& s = S(host);
        if (s.*field) {
            s.*field = false;
        } else {
            s.*field = true;
            const QString path = lines ? host.ConstellationLinePath() : host.ConstellationFigurePath();
            if (host.FileExists(path)) {
                host.ShowNote(lines ? QStringLiteral("Conste.line") : QStringLiteral("Conste. pict"));
            } else {
                s.*field = false;
                host.Error(lines ? QStringLiteral("Can't find nokraline.dat (constellation line data)")
                                 : QStringLiteral("Can't find NokraConste.dat"));
            }
        }
        // Only the line option writes the settings here. It does so after a failed look-up too,
        // when the flag is already back to false.
        if (lines)
            host.SaveSettings();
        // Reached on every path, so the picture matches the flag whether it was turned on, turned
        // off or put back.
        host.Refresh();
    };
}

// Commands that choose the screen, the direction and the height. The numbers are the commands'
// identities, used for dispatch and by remote callers, so a changed text must keep its number.
void AddScreenCommands(CommandTable& t)
{
    t.Add({32801, "all sky mode", "早見", SaveRefresh(ToggleAllSky), ModeIs(ScreenMode::AllSky)});
    t.Add({32810, "Planet screen", "日芯座標", SaveRefresh(TogglePlanetScreen), ModeIs(ScreenMode::PlanetScreen)});
    t.Add({32806, "poler screen", "極軸調整", SaveRefresh(TogglePolarScreen, false),
           ModeIs(ScreenMode::PolarAlignment)});
    t.Add({32797, "top of the sky", "",
           SaveRefresh([](ViewState& v) { v.settings.m_screenMode = ScreenMode::TopOfSky; return QStringLiteral("Top of the sky"); },
                       false),
           ModeIs(ScreenMode::TopOfSky)});
    t.Add({32934, "direction mode", "",
           SaveRefresh([](ViewState& v) { v.settings.m_screenMode = ScreenMode::Direction; return QStringLiteral("Direction"); },
                       false),
           ModeIs(ScreenMode::Direction)});
    // The rule has three answers: a plain "ZOOM" without a tick state for modes up to
    // PlanetScreen, a ticked "Zooming" on the zoom screen and an unticked "Zoom" for the rest. The
    // first test has to exclude the low modes before the others are reached.
    t.Add({32860, "zoom", "拡大表示画面",
           [](CommandHost& host) {
               ToggleZoomView(host.View());
               host.SaveSettings();
               host.Refresh();
           },
           [](const CommandHost& host) {
               if (Mode(host) <= ScreenMode::PlanetScreen)
                   return Text(QStringLiteral("ZOOM"));
               if (Mode(host) == ScreenMode::Zoom)
                   return Text(QStringLiteral("Zooming"), true);
               return Text(QStringLiteral("Zoom"), false);
           }});

    // The tick follows m_direction alone, whatever the screen mode, so one direction can stay
    // ticked on screens other than the direction screen.
    t.Add({32796, "East", "東の空", Direction(2), [](const CommandHost& h) { return Check(S(h).m_direction == 2); }});
    t.Add({32798, "South", "南の空", Direction(3), [](const CommandHost& h) { return Check(S(h).m_direction == 3); }});
    t.Add({32799, "West", "西の空", Direction(0), [](const CommandHost& h) { return Check(S(h).m_direction == 0); }});
    t.Add({32800, "North", "北の空", Direction(1), [](const CommandHost& h) { return Check(S(h).m_direction == 1); }});

    // Unlike the other heights, this one stays enabled outside the direction screen. It is
    // disabled only when that screen already shows height 0, where choosing it would change
    // nothing.
    t.Add({32805, "90", "", Height(0), [](const CommandHost& host) {
               CommandUi ui = Check(S(host).m_viewHeight == 0);
               if (Mode(host) == ScreenMode::Direction && S(host).m_viewHeight == 0)
                   ui.enabled = false;
               return ui;
           }});
    t.Add({32846, "60", "高い空", Height(1), HeightRule(1)});
    t.Add({32847, "45", "中段の空", Height(2), HeightRule(2)});
    t.Add({32848, "30", "低い空", Height(-1), HeightRule(-1)});
}

void AddNavigationCommands(CommandTable& t)
{
    // Turning redraws but does not save. The empty braces mean that the row has no update rule.
    t.Add({32879, "左", "", [](CommandHost& host) { TurnLeft(host.View()); host.Refresh(); }, {}});
    t.Add({32880, "右", "", [](CommandHost& host) { TurnRight(host.View()); host.Refresh(); }, {}});
    t.Add({32881, "上", "",
           [](CommandHost& host) {
               // HeightUp tells whether a redraw is needed, so a step that reports no change costs
               // none.
               if (HeightUp(host.View()))
                   host.Refresh();
           },
           [](const CommandHost& host) { return Enable(Mode(host) > ScreenMode::PlanetScreen); }});
    t.Add({32882, "下", "",
           [](CommandHost& host) {
               if (HeightDown(host.View()))
                   host.Refresh();
           },
           [](const CommandHost& host) {
               // The condition differs from the one for going up: here just the polar alignment
               // and planet screens are ruled out.
               return Enable(Mode(host) != ScreenMode::PolarAlignment && Mode(host) != ScreenMode::PlanetScreen);
           }});
    // Wraps a step function as an action. It tests for the navigator itself, so a command that
    // runs after the navigator has gone does nothing, whatever its rule said earlier.
    const auto zoom = [](void (*step)(ViewState&)) {
        return [step](CommandHost& host) {
            if (host.View().navigator) {
                step(host.View());
                host.Refresh();
            }
        };
    };
    t.Add({32883, "拡大", "", zoom(NavigatorZoomIn), EnabledWithNavigator()});
    t.Add({32884, "縮小", "", zoom(NavigatorZoomOut), EnabledWithNavigator()});
    // Moves on to the next action function and saves only if that reports a change. There is no
    // redraw; the new choice shows in the item's text, which the rule makes afresh from the state.
    t.Add({32867, "Action Up/Down", "",
           [](CommandHost& host) {
               if (AdvanceActionFunction(host.View()))
                   host.SaveSettings();
           },
           [](const CommandHost& host) { return Text(ActionFunctionText(host.View())); }});
}

// For most rows here one flag drives both action and tick. The first text after the field is the
// note for turning it on and the second, if given, for turning it off, so "Bright" and "Dark"
// belong to the two states of m_bright1.
void AddDisplayToggles(CommandTable& t)
{
    t.Add({32779, "poler", "", Toggle(&ViewSettings::m_showPolar, "Poler"), CheckedWhile(&ViewSettings::m_showPolar)});
    t.Add({32780, "enable day light", "昼光", Toggle(&ViewSettings::m_sunOption, nullptr),
           CheckedWhile(&ViewSettings::m_sunOption)});
    t.Add({32789, "conste. name", "星座名", Toggle(&ViewSettings::m_constellationNames, "Show conste."),
           CheckedWhile(&ViewSettings::m_constellationNames)});
    t.Add({32790, "increse size", "サイズ", Toggle(&ViewSettings::m_bright, "Increse size", "Decrese size"),
           CheckedWhile(&ViewSettings::m_bright)});
    t.Add({32808, "gorund scale", "地平", Toggle(&ViewSettings::m_groundScale, "地上スケール"),
           CheckedWhile(&ViewSettings::m_groundScale)});
    t.Add({32811, "赤道座標表示", "赤道座標", Toggle(&ViewSettings::m_equatorGrid, "赤道座標線"),
           CheckedWhile(&ViewSettings::m_equatorGrid)});
    t.Add({32812, "Messier", "メシエ表示", Toggle(&ViewSettings::m_showMessier, "メシエ"),
           CheckedWhile(&ViewSettings::m_showMessier)});
    t.Add({32813, "increase brightness", "明るく", Toggle(&ViewSettings::m_bright1, "Bright", "Dark"),
           CheckedWhile(&ViewSettings::m_bright1)});
    t.Add({32814, "validate blue", "青", Toggle(&ViewSettings::m_bright2, "Blue", "No blue"),
           CheckedWhile(&ViewSettings::m_bright2)});
    t.Add({32856, "User's tap", "登録表示", Toggle(&ViewSettings::m_tapRegEnable, "Tapping"),
           CheckedWhile(&ViewSettings::m_tapRegEnable)});
    t.Add({32863, "黄道座標表示", "", Toggle(&ViewSettings::m_eclipticGrid, "Moon lane"),
           CheckedWhile(&ViewSettings::m_eclipticGrid)});
    // The numbers depend on the Messier objects being shown. While those are off the item is
    // disabled, but m_messierNumbers keeps its value and the tick returns with them.
    t.Add({32917, "Messier numbers", "", Toggle(&ViewSettings::m_messierNumbers, "Messier"),
           [](const CommandHost& host) {
               if (!S(host).m_showMessier)
                   return Enable(false);
               return Check(S(host).m_messierNumbers != 0);
           }});
    t.Add({32918, "bright star names", "", Toggle(&ViewSettings::m_brightStarNames, "BrStar"),
           CheckedWhile(&ViewSettings::m_brightStarNames)});
    t.Add({32921, "Show messier", "", Toggle(&ViewSettings::m_messierJpeg, "Messier pict"),
           CheckedWhile(&ViewSettings::m_messierJpeg)});
    t.Add({32922, "zoom mark", "", Toggle(&ViewSettings::m_zoomMark, "ZOOM X"), CheckedWhile(&ViewSettings::m_zoomMark)});
    t.Add({32923, "real Moon", "", Toggle(&ViewSettings::m_realMoon, "Moon"), CheckedWhile(&ViewSettings::m_realMoon)});
    // The field means "hide", so this row and the planets row need CheckedUnless; CheckedWhile
    // would show the tick the wrong way round.
    t.Add({32924, "Sun and Moon", "", Toggle(&ViewSettings::m_noSun, "Moon/Sun"), CheckedUnless(&ViewSettings::m_noSun)});
    t.Add({32925, "planets", "", Toggle(&ViewSettings::m_noPlanet, "Planet"), CheckedUnless(&ViewSettings::m_noPlanet)});
    t.Add({32926, "planet names", "", Toggle(&ViewSettings::m_planetNames, "Planet text"),
           CheckedWhile(&ViewSettings::m_planetNames)});
    t.Add({32928, "ground projection", "", Toggle(&ViewSettings::m_horizontalMode, "ground"),
           CheckedWhile(&ViewSettings::m_horizontalMode)});

    // Tap behaviour: saved, no redraw.
    t.Add({32835, "tap-conste.pict.", "選択-星座絵", Toggle(&ViewSettings::m_pictSmart, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_pictSmart)});
    t.Add({32836, "tap-const.name", "選択-星座名", Toggle(&ViewSettings::m_nameSmart, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_nameSmart)});
    t.Add({32841, "tap-conste.line", "選択-星座線",
           Toggle(&ViewSettings::m_constLinesSelected, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_constLinesSelected)});
    t.Add({32842, "no tap direction", "タップで方向無し", Toggle(&ViewSettings::m_tapNoDir, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_tapNoDir)});

    // Builds the action for one tap menu. The choice goes through ChooseTapMenu, while the ticks
    // read separate flags, so a new menu needs both a TapMenu value and a flag for its rule.
    const auto tapMenu = [](TapMenu menu) {
        return [menu](CommandHost& host) {
            ChooseTapMenu(host.View(), menu);
            host.SaveSettings();
        };
    };
    t.Add({32821, "tap-menu:view", "選択-表示メニュー", tapMenu(TapMenu::View), CheckedWhile(&ViewSettings::m_popup)});
    t.Add({32851, "tap-menu:User's", "選択-登録メニュー", tapMenu(TapMenu::User), CheckedWhile(&ViewSettings::m_popup2)});
    // The telescope tap menu is offered only with telescope control.
    t.Add({32871, "tap-menu:telescope", "選択-望遠鏡", tapMenu(TapMenu::Telescope), [](const CommandHost& host) {
               return S(host).m_telescopeControl ? Check(S(host).m_popupTs) : Enable(false);
           }});

    t.Add({32822, "conste. pict", "星座絵", ConstellationFileOption(&ViewSettings::m_showFigures, false),
           CheckedWhile(&ViewSettings::m_showFigures)});
    t.Add({32840, "conste. line", "星座線", ConstellationFileOption(&ViewSettings::m_constLines, true),
           CheckedWhile(&ViewSettings::m_constLines)});

    // Written straight to its own profile entry instead of through SaveSettings. The key's
    // spelling is part of the stored profile, so changing it would no longer match entries already
    // written.
    t.Add({32961, "milkey way", "天の川",
           [](CommandHost& host) {
               Invert(S(host), &ViewSettings::m_milkyWay);
               host.Settings().WriteProfileInt("SHOW", "MILKEY", S(host).m_milkyWay);
               host.Refresh();
           },
           CheckedWhile(&ViewSettings::m_milkyWay)});
}

void AddColourCommands(CommandTable& t)
{
    // The text changes with the state as well as the tick: "Red viewing" while it is on and "Red
    // view" while it is off.
    t.Add({32857, "red view", "赤",
           [](CommandHost& host) {
               Note(host, ToggleAllRed(host.View()));
               host.SaveSettings();
               host.Refresh();
           },
           [](const CommandHost& host) {
               return Text(S(host).m_allRed ? QStringLiteral("Red viewing") : QStringLiteral("Red view"), S(host).m_allRed);
           }});
    // This row and the next pass false for save, so unlike the red view they do not write the
    // settings when switched.
    t.Add({32807, "WB view", "黒", SaveRefresh(ToggleBlackBack, false), [](const CommandHost& host) {
               return Text(S(host).m_blackBack ? QStringLiteral("WB viewing") : QStringLiteral("WB view"),
                           S(host).m_blackBack);
           }});
    t.Add({32858, "BW view", "白", SaveRefresh(ToggleWhiteBack, false), [](const CommandHost& host) {
               return Text(S(host).m_whiteBack ? QStringLiteral("BW viewing") : QStringLiteral("BW view"),
                           S(host).m_whiteBack);
           }});
    // The field is negative, so the tick is inverted: m_noColor set means no tick.
    t.Add({32791, "color", "",
           [](CommandHost& host) {
               Note(host, ToggleNoColour(host.View()));
               host.SaveSettings();
               host.Refresh();
           },
           [](const CommandHost& host) {
               return Text(S(host).m_noColor ? QStringLiteral("Color") : QStringLiteral("Color..."), !S(host).m_noColor);
           }});

    // The operation changes the state and returns the note that describes the result, so it must
    // run first. Unlike Note, this shows the text without testing for empty.
    const auto step = [](QString (*op)(ViewState&, int), int delta) {
        return [=](CommandHost& host) {
            const QString note = op(host.View(), delta);
            host.SaveSettings();
            host.ShowNote(note);
            host.Refresh();
        };
    };
    t.Add({32911, "shift -1", "", step(StepShift, -1), {}});
    t.Add({32912, "shift +1", "", step(StepShift, +1), {}});
    // The two magnitude commands are disabled exactly at their ends, 1 for the lower and 7 for the
    // upper.
    t.Add({32919, "magnitude -1", "", step(StepMagnitude, -1),
           [](const CommandHost& host) { return Enable(S(host).m_magLimit != 1); }});
    t.Add({32920, "magnitude +1", "", step(StepMagnitude, +1),
           [](const CommandHost& host) { return Enable(S(host).m_magLimit != 7); }});

    // The size stays within 30 to 400: 398 plus 5 gives 400, and 32 minus 5 gives 30. There is no
    // rule, so at a limit the command still runs and shows the unchanged size.
    const auto font = [](int delta) {
        return [=](CommandHost& host) {
            ViewSettings& s = S(host);
            s.m_fontSize = std::clamp(s.m_fontSize + delta, 30, 400);
            host.SaveSettings();
            host.ShowNote(QString::asprintf("font=%d", s.m_fontSize));
            host.Refresh();
        };
    };
    t.Add({32913, "font +5", "", font(+5), {}});
    t.Add({32914, "font -5", "", font(-5), {}});

    // The clamp keeps the level within 0 to 20 even if the action runs while its rule would
    // disable it: 20 plus 1 stays 20.
    const auto light = [](int delta) {
        return [=](CommandHost& host) {
            ViewSettings& s = S(host);
            s.m_reduce = std::clamp(s.m_reduce + delta, 0, 20);
            host.Refresh();
            host.SaveSettings();
            host.ShowNote(QString::asprintf("Light %d", s.m_reduce));
        };
    };
    t.Add({32941, "light pollution +1", "", light(+1), [](const CommandHost& h) { return Enable(S(h).m_reduce < 20); }});
    t.Add({32942, "light pollution -1", "", light(-1), [](const CommandHost& h) { return Enable(S(h).m_reduce > 0); }});

    // A flash is pointless while the ground scale is permanently on, so both the rule and the
    // action test for that. No setting is changed, so nothing is saved.
    t.Add({32936, "flash ground scale", "", [](CommandHost& host) {
               if (!S(host).m_groundScale)
                   host.FlashGroundScale();
           },
           [](const CommandHost& host) {
               return Enable(!S(host).m_groundScale && Mode(host) != ScreenMode::PlanetScreen);
           }});
}

// The steps are relative to the displayed time, not to the clock, so they add up when repeated.
void AddTimeCommands(CommandTable& t)
{
    t.Add({32929, "+1 hour", "", MoveTime(1, 0), EnabledUnlessAutoUpdate()});
    t.Add({32930, "-1 hour", "", MoveTime(-1, 0), EnabledUnlessAutoUpdate()});
    t.Add({32931, "+10 minutes", "", MoveTime(0, 10), EnabledUnlessAutoUpdate()});
    t.Add({32932, "-10 minutes", "", MoveTime(0, -10), EnabledUnlessAutoUpdate()});

}

// Commands that adjust the display without saving; each one changes the settings in memory and
// redraws.
void AddPopupCommands(CommandTable& t)
{
    t.Add({32818, "all conste.", "",
           [](CommandHost& host) {
               S(host).m_selectedConstOnly = false;
               host.Refresh();
           },
           {}});
    t.Add({32819, "show all star", "",
           [](CommandHost& host) {
               // 7 is the same upper end at which the "magnitude +1" command is disabled.
               S(host).m_magLimit = 7;
               host.Refresh();
           },
           {}});
    t.Add({32820, "ｘｘｘ座のみ表示", "",
           [](CommandHost& host) {
               // The mask has to be rebuilt after the flag is set and before the redraw, or the
               // redraw would use the old selection.
               S(host).m_selectedConstOnly = true;
               host.RebuildSelectionMask();
               host.Refresh();
           },
           {}});
    t.Add({32824, "4等星まで表示", "",
           [](CommandHost& host) {
               // The limit comes from the profile and 4 is only the default, so the number in the
               // item's text need not be the one applied.
               S(host).m_magLimit = host.Settings().GetProfileInt("POPUPMENU", "MAG", 4);
               host.Refresh();
           },
           {}});
    // Has an action that does nothing, whereas "full screen" below has an empty action and a rule
    // that always disables it.
    t.Add({32825, "close", "", [](CommandHost&) {}, {}});
    t.Add({32865, "full screen", "", {}, [](const CommandHost&) { return Enable(false); }});
}

void AddSettingDialogs(CommandTable& t)
{
    t.Add({32774, "Area", "観測場所を選択",
           [](CommandHost& host) {
               // The dialog works on a copy of the place fields, so cancelling returns with the
               // settings untouched.
               PlaceFields place = PlaceFieldsFrom(S(host));
               if (!host.AskLocation(place))
                   return;
               ApplyPlaceFields(place, S(host));
               // The new place must be in the settings before "Set Now" runs, so that the command
               // works with it; the redraw then shows both changes.
               host.SaveSettings();
               CommandTable::Perform(host, 32777); // "Set Now"
               host.Refresh();
           },
           {}});
    t.Add({32823, "coloer selection", "色指定",
           [](CommandHost& host) {
               // The dialog edits the view's table in place; cancel takes the
               // stored colours back.
               switch (host.EditColours(S(host).m_userColors)) {
               // Result 1 keeps the edited table and stores it, 7 resets the colours, and any
               // other result reloads them. Because the table was edited in place, closing without
               // a reload would leave unconfirmed colours in the view.
               case 1: host.SaveSettings(); break;
               case 7: ResetColours(host.Settings(), S(host)); break;
               default: ReloadColours(host.Settings(), S(host)); break;
               }
               host.Refresh();
           },
           {}});
    t.Add({32838, "conte. selection", "星座選択",
           [](CommandHost& host) {
               // Flag and selection are copied out for the dialog and written back together only
               // when it is accepted, so a cancelled choice leaves no half-made selection.
               ViewState& v = host.View();
               bool selectOnly = v.settings.m_selectedConstOnly;
               auto selected = v.m_selectedConsts;
               if (!host.AskConstellations(selectOnly, selected))
                   return;
               v.settings.m_selectedConstOnly = selectOnly;
               v.m_selectedConsts = selected;
               // The mask is rebuilt from the selection just stored, so this must follow both
               // assignments. It is skipped when all constellations are to be shown.
               if (selectOnly)
                   host.RebuildSelectionMask();
               host.SaveSettings();
               host.ShowNote(QStringLiteral("Sel. Conste."));
               host.Refresh();
           },
           {}});

}

} // namespace

// Adds to the caller's table and keeps nothing itself. The closures do not refer to the table or
// to a host, so the rows can be used for as long as the table lives.
void AddViewCommands(CommandTable& table)
{
    AddScreenCommands(table);
    AddNavigationCommands(table);
    AddDisplayToggles(table);
    AddColourCommands(table);
    AddTimeCommands(table);
    AddPopupCommands(table);
    AddSettingDialogs(table);
    AddTapMenuCommands(table);
    AddTimeStepCommands(table);
    AddOptionsCommand(table);
    AddTelescopeCommands(table);
    AddUserDataCommands(table);
}

} // namespace nokra
