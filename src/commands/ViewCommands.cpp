/*
 * Fills the command table with the commands of the sky view: screens, directions, display options,
 * colours, time shifts, popup entries and setting dialogs. Small factories turn a settings field
 * or a function into a handler, which changes the state and then saves, redraws or shows a note as
 * that command needs, and into an update rule, which reads the state for the enabled flag, tick
 * and label. Handlers and rules get the host at each call and keep no view state of their own.
 * AddViewCommands also calls the registration functions of the neighbouring command files.
 */
#include "commands/ViewCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/EquipmentCommands.h"
#include "commands/OptionsCommand.h"
#include "commands/TapMenuCommands.h"
#include "commands/TelescopeCommands.h"
#include "commands/TimeCommands.h"
#include "commands/UserDataCommands.h"
#include "commands/ViewOperations.h"
#include "document/DocumentPrompts.h"
#include "pipeline/ViewGeometry.h"
#include "platform/Profile.h"
#include "settings/PlaceTable.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <algorithm>

namespace nokra {
namespace {

using Run = std::function<void(CommandHost&)>;
using Update = std::function<CommandUi(const CommandHost&)>;

// Check, Enable and Text fill just the part of CommandUi they are given and leave the other
// members at their defaults. A rule that needs two parts has to set the second one itself, as
// Height90 does.
CommandUi Check(bool checked)
{
    CommandUi ui;
    ui.checked = checked;
    return ui;
}

CommandUi Enable(bool enabled)
{
    CommandUi ui;
    ui.enabled = enabled;
    return ui;
}

// Without the second argument the tick stays unset, which is a different state from an explicit
// false.
CommandUi Text(const QString& text, std::optional<bool> checked = {})
{
    CommandUi ui;
    ui.text = text;
    ui.checked = checked;
    return ui;
}

// The const overload serves the update rules, which must not change settings; the other one gives
// handlers write access to the live settings.
const ViewSettings& S(const CommandHost& host) { return host.View().settings; }
ViewSettings& S(CommandHost& host) { return host.View().settings; }
int Mode(const CommandHost& host) { return S(host).m_screenMode; }

// An empty string means that there is nothing to tell, so the status line keeps its text.
void Note(CommandHost& host, const QString& note)
{
    if (!note.isEmpty())
        host.Port().ShowStatus(note);
}

// Works for bool and for number fields alike. A nonzero value becomes zero and zero becomes 1, so
// a field holding 3 goes to 0 and then to 1, not back to 3. The result is the new state.
template <typename Field>
bool Invert(ViewSettings& s, Field ViewSettings::*field)
{
    s.*field = (s.*field) ? Field{} : Field{1};
    return (s.*field) != Field{};
}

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
    // The lambda copies the member pointer and the note pointers, so the notes must be string
    // literals or live as long as the table. They are translated at each run. A null pointer means
    // that the change in that direction is not announced.
    return [=](CommandHost& host) {
        const bool on = Invert(S(host), field);
        if (on && noteOn)
            host.Port().ShowStatus(QCoreApplication::translate("Command", noteOn));
        if (!on && noteOff)
            host.Port().ShowStatus(QCoreApplication::translate("Command", noteOff));
        host.Port().SaveSettings();
        if (refresh)
            host.Port().Refresh();
    };
}

template <typename Field>
Update CheckedWhile(Field ViewSettings::*field)
{
    return [=](const CommandHost& host) { return Check(IsSet(host, field)); };
}

// For fields that switch something off: the entry is ticked while the field is zero. With
// m_noPlanet at 0 "planets" is ticked, and one choice sets it to 1 and takes the tick away.
template <typename Field>
Update CheckedUnless(Field ViewSettings::*field)
{
    return [=](const CommandHost& host) { return Check(!IsSet(host, field)); };
}

Update ModeIs(int mode)
{
    return [=](const CommandHost& host) { return Check(Mode(host) == mode); };
}

// This rule is the only guard for the time shifts: MoveTime itself does not test the automatic
// update.
Update EnabledUnlessAutoUpdate()
{
    return [](const CommandHost& host) { return Enable(!S(host).m_autoUpdate); };
}

Update EnabledWithNavigator()
{
    return [](const CommandHost& host) { return Enable(host.View().navigator.has_value()); };
}

// The change runs first and returns its note, then the view is redrawn and, if asked, saved. With
// save false the new state is in force at once but this command does not write it out.
Run SaveRefresh(const std::function<QString(ViewState&)>& change, bool save = true)
{
    return [=](CommandHost& host) {
        Note(host, change(host.View()));
        host.Port().Refresh();
        if (save)
            host.Port().SaveSettings();
    };
}

// The number counts quarter turns from west: 0 west, 1 north, 2 east, 3 south. It is the same
// count that "Zoom In" gets by dividing its view angle by 90.
Run Direction(int direction)
{
    return [=](CommandHost& host) {
        SetDirection(host.View(), direction);
        host.Port().Refresh();
        host.Port().SaveSettings();
    };
}

// Choosing a height also leaves the current screen for the direction mode, even from the zoom
// view.
Run Height(ViewHeight::Value height)
{
    return [=](CommandHost& host) {
        S(host).m_viewHeight = height;
        S(host).m_screenMode = ScreenMode::Direction;
        host.Port().SaveSettings();
        host.Port().Refresh();
    };
}

Update HeightRule(ViewHeight::Value height)
{
    return [=](const CommandHost& host) {
        // The comparison relies on the order of the ScreenMode values: modes from Direction
        // upwards show a tick for the current height, and those before it disable the entry. A new
        // mode has to be placed with this in mind.
        if (Mode(host) >= ScreenMode::Direction)
            return Check(S(host).m_viewHeight == height);
        return Enable(false);
    };
}

// Hours and minutes are signed, so the same factory moves forwards and backwards. The shown
// instant is redrawn but not saved.
Run MoveTime(int hours, int minutes)
{
    return [=](CommandHost& host) {
        MoveDisplayedTime(host.View(), hours, minutes);
        host.Port().Refresh();
    };
}

// Turns on a constellation file option only when its file is there.
Run ConstellationFileOption(bool ViewSettings::*field, bool lines)
{
    // Switching off needs no file. Switching on sets the flag, looks for the file and takes the
    // flag back if it is missing: the user then gets a message, and the option ends as it began.
    // The path is asked for at each run, so a file added later is found at the next choice.
    return [=](CommandHost& host) {
        ViewSettings& s = S(host);
        if (s.*field) {
            s.*field = false;
        } else {
            s.*field = true;
            const QString path = lines ? host.Port().ConstellationLinePath() : host.Port().ConstellationFigurePath();
            if (host.FileExists(path)) {
                host.Port().ShowStatus(lines ? QCoreApplication::translate("Command", "Conste.line")
                                             : QCoreApplication::translate("Command", "Conste. pict"));
            } else {
                s.*field = false;
                host.Prompts().Stop(
                    lines ? QCoreApplication::translate("Command", "Can't find nokraline.dat (constellation line data)")
                          : QCoreApplication::translate("Command", "Can't find NokraConste.dat"));
            }
        }
        // Only the line option is saved here; the picture option is changed for the view without
        // being written out.
        if (lines)
            host.Port().SaveSettings();
        host.Port().Refresh();
    };
}

void AddScreenCommands(CommandTable& t)
{
    t.Add({CommandId::AllSky, QT_TRANSLATE_NOOP("Command", "all sky mode"), QT_TRANSLATE_NOOP("Command", "早見"),
           SaveRefresh(ToggleAllSky), ModeIs(ScreenMode::AllSky)});
    t.Add({CommandId::PlanetScreen, QT_TRANSLATE_NOOP("Command", "Planet screen"),
           QT_TRANSLATE_NOOP("Command", "日芯座標"), SaveRefresh(TogglePlanetScreen),
           ModeIs(ScreenMode::PlanetScreen)});
    t.Add({CommandId::PolarScreen, QT_TRANSLATE_NOOP("Command", "poler screen"),
           QT_TRANSLATE_NOOP("Command", "極軸調整"), SaveRefresh(TogglePolarScreen, false),
           ModeIs(ScreenMode::PolarAlignment)});
    // This entry and "direction mode" set their screen outright, so choosing one again keeps it.
    // All sky, planet and polar screens go through toggle functions instead.
    t.Add({CommandId::TopOfSky, QT_TRANSLATE_NOOP("Command", "top of the sky"), "",
           SaveRefresh(
               [](ViewState& v) {
                   v.settings.m_screenMode = ScreenMode::TopOfSky;
                   return QCoreApplication::translate("Command", "Top of the sky");
               },
               false),
           ModeIs(ScreenMode::TopOfSky)});
    t.Add({CommandId::DirectionMode, QT_TRANSLATE_NOOP("Command", "direction mode"), "",
           SaveRefresh(
               [](ViewState& v) {
                   v.settings.m_screenMode = ScreenMode::Direction;
                   return QCoreApplication::translate("Command", "Direction");
               },
               false),
           ModeIs(ScreenMode::Direction)});
    t.Add({CommandId::Zoom, QT_TRANSLATE_NOOP("Command", "zoom"), QT_TRANSLATE_NOOP("Command", "拡大表示画面"),
           [](CommandHost& host) {
               ToggleZoomView(host.View());
               host.Port().SaveSettings();
               host.Port().Refresh();
           },
           [](const CommandHost& host) {
               // This also leans on the order of the modes: up to PlanetScreen the label is "ZOOM"
               // without a tick state, in the zoom view it is "Zooming" with a tick, and on the
               // remaining screens "Zoom" without one.
               if (Mode(host) <= ScreenMode::PlanetScreen)
                   return Text(QCoreApplication::translate("Command", "ZOOM"));
               if (Mode(host) == ScreenMode::Zoom)
                   return Text(QCoreApplication::translate("Command", "Zooming"), true);
               return Text(QCoreApplication::translate("Command", "Zoom"), false);
           }});

    // The numbers in the handler and in the rule must agree for each of the four directions, or
    // the tick would appear at the wrong one.
    t.Add({CommandId::FaceEast, QT_TRANSLATE_NOOP("Command", "East"), QT_TRANSLATE_NOOP("Command", "東の空"),
           Direction(2), [](const CommandHost& h) { return Check(S(h).m_direction == 2); }});
    t.Add({CommandId::FaceSouth, QT_TRANSLATE_NOOP("Command", "South"), QT_TRANSLATE_NOOP("Command", "南の空"),
           Direction(3), [](const CommandHost& h) { return Check(S(h).m_direction == 3); }});
    t.Add({CommandId::FaceWest, QT_TRANSLATE_NOOP("Command", "West"), QT_TRANSLATE_NOOP("Command", "西の空"),
           Direction(0), [](const CommandHost& h) { return Check(S(h).m_direction == 0); }});
    t.Add({CommandId::FaceNorth, QT_TRANSLATE_NOOP("Command", "North"), QT_TRANSLATE_NOOP("Command", "北の空"),
           Direction(1), [](const CommandHost& h) { return Check(S(h).m_direction == 1); }});

    // Unlike the other heights, 90 stays available on every screen, so it can lead into the
    // direction mode from anywhere. It is disabled only where it would change nothing: in
    // direction mode with the full height already chosen.
    t.Add({CommandId::Height90, QT_TRANSLATE_NOOP("Command", "90"), "", Height(ViewHeight::Full),
           [](const CommandHost& host) {
               CommandUi ui = Check(S(host).m_viewHeight == ViewHeight::Full);
               if (Mode(host) == ScreenMode::Direction && S(host).m_viewHeight == ViewHeight::Full)
                   ui.enabled = false;
               return ui;
           }});
    t.Add({CommandId::Height60, QT_TRANSLATE_NOOP("Command", "60"), QT_TRANSLATE_NOOP("Command", "高い空"),
           Height(ViewHeight::High), HeightRule(ViewHeight::High)});
    t.Add({CommandId::Height45, QT_TRANSLATE_NOOP("Command", "45"), QT_TRANSLATE_NOOP("Command", "中段の空"),
           Height(ViewHeight::Middle), HeightRule(ViewHeight::Middle)});
    t.Add({CommandId::Height30, QT_TRANSLATE_NOOP("Command", "30"), QT_TRANSLATE_NOOP("Command", "低い空"),
           Height(ViewHeight::Low), HeightRule(ViewHeight::Low)});
}

void AddNavigationCommands(CommandTable& t)
{
    // Turning redraws every time and saves nothing, so the direction reached this way is not
    // written out by the command.
    t.Add({CommandId::TurnLeft,
           QT_TRANSLATE_NOOP("Command", "左"),
           "",
           [](CommandHost& host) {
               TurnLeft(host.View());
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::TurnRight,
           QT_TRANSLATE_NOOP("Command", "右"),
           "",
           [](CommandHost& host) {
               TurnRight(host.View());
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::TiltUp, QT_TRANSLATE_NOOP("Command", "上"), "",
           [](CommandHost& host) {
               // HeightUp and HeightDown return whether a redraw is needed, so a step that has no
               // effect costs no new picture.
               if (HeightUp(host.View()))
                   host.Port().Refresh();
           },
           [](const CommandHost& host) { return Enable(Mode(host) > ScreenMode::PlanetScreen); }});
    t.Add({CommandId::TiltDown, QT_TRANSLATE_NOOP("Command", "下"), "",
           [](CommandHost& host) {
               if (HeightDown(host.View()))
                   host.Port().Refresh();
           },
           [](const CommandHost& host) {
               // The two tilt rules are not mirror images. Up goes by the order of the modes,
               // while down names the two screens it excludes, so another screen that sorts before
               // PlanetScreen could be tilted down but not up.
               return Enable(Mode(host) != ScreenMode::PolarAlignment && Mode(host) != ScreenMode::PlanetScreen);
           }});
    // Makes a handler from a plain function that changes the view state. The step runs only while
    // the navigator exists, whatever the update rule said when the menu was drawn.
    const auto zoom = [](void (*step)(ViewState&)) {
        return [step](CommandHost& host) {
            if (host.View().navigator) {
                step(host.View());
                host.Port().Refresh();
            }
        };
    };
    t.Add({CommandId::NavigatorZoomIn, QT_TRANSLATE_NOOP("Command", "拡大"), "", zoom(NavigatorZoomIn),
           EnabledWithNavigator()});
    t.Add({CommandId::NavigatorZoomOut, QT_TRANSLATE_NOOP("Command", "縮小"), "", zoom(NavigatorZoomOut),
           EnabledWithNavigator()});
    // Saves only when the function really advanced. The label is worked out from the view state
    // and so names the function now in force.
    t.Add({CommandId::ActionUpDown, QT_TRANSLATE_NOOP("Command", "Action Up/Down"), "",
           [](CommandHost& host) {
               if (AdvanceActionFunction(host.View()))
                   host.Port().SaveSettings();
           },
           [](const CommandHost& host) { return Text(ActionFunctionText(host.View())); }});
}

void AddDisplayToggles(CommandTable& t)
{
    t.Add({CommandId::ShowPole, QT_TRANSLATE_NOOP("Command", "poler"), "",
           Toggle(&ViewSettings::m_showPolar, QT_TRANSLATE_NOOP("Command", "Poler")),
           CheckedWhile(&ViewSettings::m_showPolar)});
    // The null note makes this switch silent; it still saves and redraws.
    t.Add({CommandId::DayLight, QT_TRANSLATE_NOOP("Command", "enable day light"), QT_TRANSLATE_NOOP("Command", "昼光"),
           Toggle(&ViewSettings::m_sunOption, nullptr), CheckedWhile(&ViewSettings::m_sunOption)});
    t.Add({CommandId::ConstellationNames, QT_TRANSLATE_NOOP("Command", "conste. name"),
           QT_TRANSLATE_NOOP("Command", "星座名"),
           Toggle(&ViewSettings::m_constellationNames, QT_TRANSLATE_NOOP("Command", "Show conste.")),
           CheckedWhile(&ViewSettings::m_constellationNames)});
    t.Add({CommandId::IncreaseSize, QT_TRANSLATE_NOOP("Command", "increse size"),
           QT_TRANSLATE_NOOP("Command", "サイズ"),
           Toggle(&ViewSettings::m_bright, QT_TRANSLATE_NOOP("Command", "Increse size"),
                  QT_TRANSLATE_NOOP("Command", "Decrese size")),
           CheckedWhile(&ViewSettings::m_bright)});
    t.Add({CommandId::GroundScale, QT_TRANSLATE_NOOP("Command", "gorund scale"), QT_TRANSLATE_NOOP("Command", "地平"),
           Toggle(&ViewSettings::m_groundScale, QT_TRANSLATE_NOOP("Command", "地上スケール")),
           CheckedWhile(&ViewSettings::m_groundScale)});
    t.Add({CommandId::EquatorGrid, QT_TRANSLATE_NOOP("Command", "赤道座標表示"),
           QT_TRANSLATE_NOOP("Command", "赤道座標"),
           Toggle(&ViewSettings::m_equatorGrid, QT_TRANSLATE_NOOP("Command", "赤道座標線")),
           CheckedWhile(&ViewSettings::m_equatorGrid)});
    t.Add({CommandId::Messier, QT_TRANSLATE_NOOP("Command", "Messier"), QT_TRANSLATE_NOOP("Command", "メシエ表示"),
           Toggle(&ViewSettings::m_showMessier, QT_TRANSLATE_NOOP("Command", "メシエ")),
           CheckedWhile(&ViewSettings::m_showMessier)});
    t.Add(
        {CommandId::IncreaseBrightness, QT_TRANSLATE_NOOP("Command", "increase brightness"),
         QT_TRANSLATE_NOOP("Command", "明るく"),
         Toggle(&ViewSettings::m_bright1, QT_TRANSLATE_NOOP("Command", "Bright"), QT_TRANSLATE_NOOP("Command", "Dark")),
         CheckedWhile(&ViewSettings::m_bright1)});
    t.Add({CommandId::ValidateBlue, QT_TRANSLATE_NOOP("Command", "validate blue"), QT_TRANSLATE_NOOP("Command", "青"),
           Toggle(&ViewSettings::m_bright2, QT_TRANSLATE_NOOP("Command", "Blue"),
                  QT_TRANSLATE_NOOP("Command", "No blue")),
           CheckedWhile(&ViewSettings::m_bright2)});
    t.Add({CommandId::UserTaps, QT_TRANSLATE_NOOP("Command", "User's tap"), QT_TRANSLATE_NOOP("Command", "登録表示"),
           Toggle(&ViewSettings::m_tapRegEnable, QT_TRANSLATE_NOOP("Command", "Tapping")),
           CheckedWhile(&ViewSettings::m_tapRegEnable)});
    t.Add({CommandId::EclipticGrid, QT_TRANSLATE_NOOP("Command", "黄道座標表示"), "",
           Toggle(&ViewSettings::m_eclipticGrid, QT_TRANSLATE_NOOP("Command", "Moon lane")),
           CheckedWhile(&ViewSettings::m_eclipticGrid)});
    // The numbers depend on the Messier objects being shown. While those are off the entry is
    // disabled, but its own flag is kept and applies again when they come back.
    t.Add({CommandId::MessierNumbers, QT_TRANSLATE_NOOP("Command", "Messier numbers"), "",
           Toggle(&ViewSettings::m_messierNumbers, QT_TRANSLATE_NOOP("Command", "Messier")),
           [](const CommandHost& host) {
               if (!S(host).m_showMessier)
                   return Enable(false);
               return Check(S(host).m_messierNumbers != 0);
           }});
    t.Add({CommandId::BrightStarNames, QT_TRANSLATE_NOOP("Command", "bright star names"), "",
           Toggle(&ViewSettings::m_brightStarNames, QT_TRANSLATE_NOOP("Command", "BrStar")),
           CheckedWhile(&ViewSettings::m_brightStarNames)});
    t.Add({CommandId::ShowMessier, QT_TRANSLATE_NOOP("Command", "Show messier"), "",
           Toggle(&ViewSettings::m_messierJpeg, QT_TRANSLATE_NOOP("Command", "Messier pict")),
           CheckedWhile(&ViewSettings::m_messierJpeg)});
    t.Add({CommandId::ZoomMark, QT_TRANSLATE_NOOP("Command", "zoom mark"), "",
           Toggle(&ViewSettings::m_zoomMark, QT_TRANSLATE_NOOP("Command", "ZOOM X")),
           CheckedWhile(&ViewSettings::m_zoomMark)});
    t.Add({CommandId::RealMoon, QT_TRANSLATE_NOOP("Command", "real Moon"), "",
           Toggle(&ViewSettings::m_realMoon, QT_TRANSLATE_NOOP("Command", "Moon")),
           CheckedWhile(&ViewSettings::m_realMoon)});
    // The field is stored in the negative sense, so this entry and "planets" take CheckedUnless:
    // zero, the ticked state, becomes 1 at the first choice.
    t.Add({CommandId::SunAndMoon, QT_TRANSLATE_NOOP("Command", "Sun and Moon"), "",
           Toggle(&ViewSettings::m_noSun, QT_TRANSLATE_NOOP("Command", "Moon/Sun")),
           CheckedUnless(&ViewSettings::m_noSun)});
    t.Add({CommandId::Planets, QT_TRANSLATE_NOOP("Command", "planets"), "",
           Toggle(&ViewSettings::m_noPlanet, QT_TRANSLATE_NOOP("Command", "Planet")),
           CheckedUnless(&ViewSettings::m_noPlanet)});
    t.Add({CommandId::PlanetNames, QT_TRANSLATE_NOOP("Command", "planet names"), "",
           Toggle(&ViewSettings::m_planetNames, QT_TRANSLATE_NOOP("Command", "Planet text")),
           CheckedWhile(&ViewSettings::m_planetNames)});
    t.Add({CommandId::GroundProjection, QT_TRANSLATE_NOOP("Command", "ground projection"), "",
           Toggle(&ViewSettings::m_horizontalMode, QT_TRANSLATE_NOOP("Command", "ground")),
           CheckedWhile(&ViewSettings::m_horizontalMode)});

    // Tap behaviour: saved, no redraw.
    t.Add({CommandId::TapConstellationPicture, QT_TRANSLATE_NOOP("Command", "tap-conste.pict."),
           QT_TRANSLATE_NOOP("Command", "選択-星座絵"), Toggle(&ViewSettings::m_pictSmart, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_pictSmart)});
    t.Add({CommandId::TapConstellationName, QT_TRANSLATE_NOOP("Command", "tap-const.name"),
           QT_TRANSLATE_NOOP("Command", "選択-星座名"), Toggle(&ViewSettings::m_nameSmart, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_nameSmart)});
    t.Add({CommandId::TapConstellationLine, QT_TRANSLATE_NOOP("Command", "tap-conste.line"),
           QT_TRANSLATE_NOOP("Command", "選択-星座線"),
           Toggle(&ViewSettings::m_constLinesSelected, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_constLinesSelected)});
    t.Add({CommandId::NoTapDirection, QT_TRANSLATE_NOOP("Command", "no tap direction"),
           QT_TRANSLATE_NOOP("Command", "タップで方向無し"), Toggle(&ViewSettings::m_tapNoDir, nullptr, nullptr, false),
           CheckedWhile(&ViewSettings::m_tapNoDir)});

    // Choosing a tap menu affects the next long press and not the picture, so it is saved without
    // a redraw. The ticks of the three entries read separate flags, m_popup, m_popup2 and
    // m_popupTs, which ChooseTapMenu has to keep consistent.
    const auto tapMenu = [](TapMenu menu) {
        return [menu](CommandHost& host) {
            ChooseTapMenu(host.View(), menu);
            host.Port().SaveSettings();
        };
    };
    t.Add({CommandId::TapMenuView, QT_TRANSLATE_NOOP("Command", "tap-menu:view"),
           QT_TRANSLATE_NOOP("Command", "選択-表示メニュー"), tapMenu(TapMenu::View),
           CheckedWhile(&ViewSettings::m_popup)});
    t.Add({CommandId::TapMenuUserTaps, QT_TRANSLATE_NOOP("Command", "tap-menu:User's"),
           QT_TRANSLATE_NOOP("Command", "選択-登録メニュー"), tapMenu(TapMenu::User),
           CheckedWhile(&ViewSettings::m_popup2)});
    // The telescope tap menu is offered only with telescope control.
    t.Add({CommandId::TapMenuTelescope, QT_TRANSLATE_NOOP("Command", "tap-menu:telescope"),
           QT_TRANSLATE_NOOP("Command", "選択-望遠鏡"), tapMenu(TapMenu::Telescope), [](const CommandHost& host) {
               return S(host).m_telescopeControl ? Check(S(host).m_popupTs) : Enable(false);
           }});

    t.Add({CommandId::ConstellationPictures, QT_TRANSLATE_NOOP("Command", "conste. pict"),
           QT_TRANSLATE_NOOP("Command", "星座絵"), ConstellationFileOption(&ViewSettings::m_showFigures, false),
           CheckedWhile(&ViewSettings::m_showFigures)});
    t.Add({CommandId::ConstellationLines, QT_TRANSLATE_NOOP("Command", "conste. line"),
           QT_TRANSLATE_NOOP("Command", "星座線"), ConstellationFileOption(&ViewSettings::m_constLines, true),
           CheckedWhile(&ViewSettings::m_constLines)});

    // Does not use Toggle, because this flag is written to its own profile key instead of through
    // SaveSettings. The key "MILKEY" must keep its spelling, or values already stored under it
    // would no longer be found.
    t.Add({CommandId::MilkyWay, QT_TRANSLATE_NOOP("Command", "milkey way"), QT_TRANSLATE_NOOP("Command", "天の川"),
           [](CommandHost& host) {
               Invert(S(host), &ViewSettings::m_milkyWay);
               host.Settings().WriteProfileInt("SHOW", "MILKEY", S(host).m_milkyWay);
               host.Port().Refresh();
           },
           CheckedWhile(&ViewSettings::m_milkyWay)});
}

void AddColourCommands(CommandTable& t)
{
    t.Add({CommandId::RedView, QT_TRANSLATE_NOOP("Command", "red view"), QT_TRANSLATE_NOOP("Command", "赤"),
           [](CommandHost& host) {
               // The note goes out before the save and the redraw. The black and white background
               // commands below use SaveRefresh with save false, so the red view is written out at
               // once and they are not.
               Note(host, ToggleAllRed(host.View()));
               host.Port().SaveSettings();
               host.Port().Refresh();
           },
           [](const CommandHost& host) {
               return Text(S(host).m_allRed ? QCoreApplication::translate("Command", "Red viewing")
                                            : QCoreApplication::translate("Command", "Red view"),
                           S(host).m_allRed);
           }});
    // The label and the tick both come from the same flag: "WB viewing" with a tick while it is
    // set, "WB view" without one otherwise.
    t.Add({CommandId::BlackBackground, QT_TRANSLATE_NOOP("Command", "WB view"), QT_TRANSLATE_NOOP("Command", "黒"),
           SaveRefresh(ToggleBlackBack, false), [](const CommandHost& host) {
               return Text(S(host).m_blackBack ? QCoreApplication::translate("Command", "WB viewing")
                                               : QCoreApplication::translate("Command", "WB view"),
                           S(host).m_blackBack);
           }});
    t.Add({CommandId::WhiteBackground, QT_TRANSLATE_NOOP("Command", "BW view"), QT_TRANSLATE_NOOP("Command", "白"),
           SaveRefresh(ToggleWhiteBack, false), [](const CommandHost& host) {
               return Text(S(host).m_whiteBack ? QCoreApplication::translate("Command", "BW viewing")
                                               : QCoreApplication::translate("Command", "BW view"),
                           S(host).m_whiteBack);
           }});
    t.Add({CommandId::Colour, QT_TRANSLATE_NOOP("Command", "color"), "",
           [](CommandHost& host) {
               Note(host, ToggleNoColour(host.View()));
               host.Port().SaveSettings();
               host.Port().Refresh();
           },
           [](const CommandHost& host) {
               // The flag means no colour, so both parts are inverted: with m_noColor set the
               // label is "Color" without a tick, and otherwise "Color..." with one.
               return Text(S(host).m_noColor ? QCoreApplication::translate("Command", "Color")
                                             : QCoreApplication::translate("Command", "Color..."),
                           !S(host).m_noColor);
           }});

    // Serves operations that take a signed step and return a note describing the result. The note
    // is shown without the test for an empty text that Note makes.
    const auto step = [](QString (*op)(ViewState&, int), int delta) {
        return [=](CommandHost& host) {
            const QString note = op(host.View(), delta);
            host.Port().SaveSettings();
            host.Port().ShowStatus(note);
            host.Port().Refresh();
        };
    };
    t.Add({CommandId::ShiftMinusOne, QT_TRANSLATE_NOOP("Command", "shift -1"), "", step(StepShift, -1), {}});
    t.Add({CommandId::ShiftPlusOne, QT_TRANSLATE_NOOP("Command", "shift +1"), "", step(StepShift, +1), {}});
    // The rules compare for equality with the ends 1 and 7, so the steps stop there: at 7 "+1" is
    // disabled and "-1" leads to 6. The 7 is also what "show all star" sets, so the two must be
    // changed together.
    t.Add({CommandId::MagnitudeMinusOne, QT_TRANSLATE_NOOP("Command", "magnitude -1"), "", step(StepMagnitude, -1),
           [](const CommandHost& host) { return Enable(S(host).m_magLimit != 1); }});
    t.Add({CommandId::MagnitudePlusOne, QT_TRANSLATE_NOOP("Command", "magnitude +1"), "", step(StepMagnitude, +1),
           [](const CommandHost& host) { return Enable(S(host).m_magLimit != 7); }});

    const auto font = [](int delta) {
        return [=](CommandHost& host) {
            ViewSettings& s = S(host);
            // The size is held between 30 and 400, and a step cut off at the end is not undone by
            // the opposite one: 398 + 5 is cut to 400, and the next -5 gives 395. Both entries
            // stay enabled at the ends, where a step changes nothing.
            s.m_fontSize = std::clamp(s.m_fontSize + delta, 30, 400);
            host.Port().SaveSettings();
            host.Port().ShowStatus(QString::asprintf("font=%d", s.m_fontSize));
            host.Port().Refresh();
        };
    };
    t.Add({CommandId::FontPlusFive, QT_TRANSLATE_NOOP("Command", "font +5"), "", font(+5), {}});
    t.Add({CommandId::FontMinusFive, QT_TRANSLATE_NOOP("Command", "font -5"), "", font(-5), {}});

    const auto light = [](int delta) {
        return [=](CommandHost& host) {
            ViewSettings& s = S(host);
            // The clamp keeps 0 to 20 even if the handler runs while its entry is disabled; the
            // two rules below use the same limits, so a change of range has to be made in all
            // three places.
            s.m_reduce = std::clamp(s.m_reduce + delta, 0, 20);
            host.Port().Refresh();
            host.Port().SaveSettings();
            host.Port().ShowStatus(QString::asprintf("Light %d", s.m_reduce));
        };
    };
    t.Add({CommandId::LightPollutionPlusOne, QT_TRANSLATE_NOOP("Command", "light pollution +1"), "", light(+1),
           [](const CommandHost& h) { return Enable(S(h).m_reduce < 20); }});
    t.Add({CommandId::LightPollutionMinusOne, QT_TRANSLATE_NOOP("Command", "light pollution -1"), "", light(-1),
           [](const CommandHost& h) { return Enable(S(h).m_reduce > 0); }});

    t.Add({CommandId::FlashGroundScale, QT_TRANSLATE_NOOP("Command", "flash ground scale"), "",
           [](CommandHost& host) {
               // With the ground scale switched on there is nothing to flash. The rule disables
               // the entry in that case, and on the planet screen too.
               if (!S(host).m_groundScale)
                   host.Port().FlashGroundScale();
           },
           [](const CommandHost& host) {
               return Enable(!S(host).m_groundScale && Mode(host) != ScreenMode::PlanetScreen);
           }});
}

void AddTimeCommands(CommandTable& t)
{
    // The four shifts differ only in the signed arguments to MoveTime. They are disabled during
    // the automatic update, which would move the sky back to the present.
    t.Add({CommandId::PlusOneHour, QT_TRANSLATE_NOOP("Command", "+1 hour"), "", MoveTime(1, 0),
           EnabledUnlessAutoUpdate()});
    t.Add({CommandId::MinusOneHour, QT_TRANSLATE_NOOP("Command", "-1 hour"), "", MoveTime(-1, 0),
           EnabledUnlessAutoUpdate()});
    t.Add({CommandId::PlusTenMinutes, QT_TRANSLATE_NOOP("Command", "+10 minutes"), "", MoveTime(0, 10),
           EnabledUnlessAutoUpdate()});
    t.Add({CommandId::MinusTenMinutes, QT_TRANSLATE_NOOP("Command", "-10 minutes"), "", MoveTime(0, -10),
           EnabledUnlessAutoUpdate()});
}

void AddPopupCommands(CommandTable& t)
{
    t.Add({CommandId::AllConstellations,
           QT_TRANSLATE_NOOP("Command", "all conste."),
           "",
           [](CommandHost& host) {
               // Lifts the restriction but keeps the selected constellations, so the choice can be
               // used again. Like the other star and constellation entries of this menu, it
               // redraws without saving.
               S(host).m_selectedConstOnly = false;
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::AllStars,
           QT_TRANSLATE_NOOP("Command", "show all star"),
           "",
           [](CommandHost& host) {
               S(host).m_magLimit = 7;
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::OnlyConstellation,
           QT_TRANSLATE_NOOP("Command", "ｘｘｘ座のみ表示"),
           "",
           [](CommandHost& host) {
               S(host).m_selectedConstOnly = true;
               // The mask is rebuilt after the flag is set and before the redraw, so the picture
               // is drawn with the present selection and not with an older mask.
               host.Port().RebuildSelectionMask();
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::StarsToMagnitude,
           QT_TRANSLATE_NOOP("Command", "4等星まで表示"),
           "",
           [](CommandHost& host) {
               // The limit is read from the profile at each choice, with 4 when the key is absent,
               // so a changed value counts without a restart.
               S(host).m_magLimit = host.Settings().GetProfileInt("POPUPMENU", "MAG", 4);
               host.Port().Refresh();
           },
           {}});
    // The handler is empty on purpose: choosing any entry ends the menu, and this one has nothing
    // more to do.
    t.Add({CommandId::CloseMenu, QT_TRANSLATE_NOOP("Command", "close"), "", [](CommandHost&) {}, {}});
    // This entry has no handler, and its rule keeps it disabled at all times. Enabling it means
    // giving it a handler first.
    t.Add({CommandId::FullScreen, QT_TRANSLATE_NOOP("Command", "full screen"), "", {}, [](const CommandHost&) {
               return Enable(false);
           }});
}

void AddSettingDialogs(CommandTable& t)
{
    t.Add({CommandId::Area,
           QT_TRANSLATE_NOOP("Command", "Area"),
           QT_TRANSLATE_NOOP("Command", "観測場所を選択"),
           [](CommandHost& host) {
               // The dialog edits a copy of the place fields, so a cancel leaves the settings
               // alone.
               PlaceFields place = PlaceFieldsFrom(S(host));
               if (!host.AskLocation(place))
                   return;
               ApplyPlaceFields(place, S(host));
               host.Port().SaveSettings();
               // The new place is saved before the time is set. While an animation runs, "Set Now"
               // only stops it and returns without drawing, so the redraw after it is needed to
               // show the new place.
               CommandTable::Perform(host, CommandId::SetNow);
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::ColourSelection,
           QT_TRANSLATE_NOOP("Command", "coloer selection"),
           QT_TRANSLATE_NOOP("Command", "色指定"),
           [](CommandHost& host) {
               // The dialog edits the view's table in place; cancel takes the
               // stored colours back.
               switch (host.EditColours(S(host).m_userColors)) {
               // The dialog's result decides what happens to the edited table: 1 keeps and saves
               // it, 7 resets the colours, and every other value, cancel included, reloads the
               // stored ones. The redraw follows in each case, since the table may have changed
               // while the dialog was open.
               case 1: host.Port().SaveSettings(); break;
               case 7: ResetColours(host.Settings(), S(host)); break;
               default: ReloadColours(host.Settings(), S(host)); break;
               }
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::ConstellationSelection,
           QT_TRANSLATE_NOOP("Command", "conte. selection"),
           QT_TRANSLATE_NOOP("Command", "星座選択"),
           [](CommandHost& host) {
               ViewState& v = host.View();
               bool selectOnly = v.settings.m_selectedConstOnly;
               // Both the flag and the selection are copied, so a cancelled dialog leaves the view
               // untouched; they are written back together once it is accepted.
               auto selected = v.m_selectedConsts;
               if (!host.AskConstellations(selectOnly, selected))
                   return;
               v.settings.m_selectedConstOnly = selectOnly;
               v.m_selectedConsts = selected;
               // The mask is rebuilt only when the restriction is on. If it is off,
               // "OnlyConstellation" rebuilds the mask later, when it switches the restriction on.
               if (selectOnly)
                   host.Port().RebuildSelectionMask();
               host.Port().SaveSettings();
               host.Port().ShowStatus(QCoreApplication::translate("Command", "Sel. Conste."));
               host.Port().Refresh();
           },
           {}});
}

} // namespace

// The one call that registers everything here and in the neighbouring files. Some handlers perform
// other commands by id, such as SetNow from the place dialog and AutoUpdate from the telescope
// switch, so the whole table must be filled before the first command runs.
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
    AddEquipmentCommands(table);
}

} // namespace nokra
