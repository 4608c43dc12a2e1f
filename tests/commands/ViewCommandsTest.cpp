/*
 * Runs the chart's commands by number against a fake host and checks what they change. Each test
 * gets a new host, sets its view and settings, executes rows of the shared command table or sends
 * keys, and then reads the settings, the profile entries and the host's records of saves, redraws,
 * notes, messages and dialogs. Dialog answers have to be placed in the host before the command
 * runs. The enabled state, check mark and text of a command are computed from the host when asked
 * for, so they are read again after every change.
 */
#include "astro/Angles.h"
#include "commands/BarTables.h"
#include "commands/CommandTable.h"
#include "commands/KeyboardCommands.h"
#include "render/ShownInstant.h"
#include "settings/ColourTable.h"
#include "settings/PlaceTable.h"
#include "support/FakeCommandHost.h"
#include "timestep/TimeSteps.h"

#include <cstring>
#include <gtest/gtest.h>

namespace nokra {
namespace {

const CommandTable& Table() { return CommandTable::Standard(); }

// Reports a missing row as a test failure and returns an empty state, so the caller can go on
// without a null pointer.
CommandUi Ui(const FakeCommandHost& host, int id)
{
    const CommandRow* row = Table().Find(id);
    EXPECT_NE(row, nullptr) << id;
    return row ? row->Ui(host) : CommandUi{};
}

// A command that has no check state at all counts as unchecked here. Tests that must tell the two
// apart compare the optional itself.
bool Checked(const FakeCommandHost& host, int id) { return Ui(host, id).checked.value_or(false); }

class ViewCommandsTest : public ::testing::Test {
protected:
    // The result tells whether the command was carried out; it is false for a number without a row
    // and for "full screen", which is disabled.
    bool Run(int id) { return Table().Execute(id, host_); }
    // A reference into the host's view, so writing through it changes what the next command sees.
    ViewSettings& S() { return host_.view.settings; }
    FakeCommandHost host_;
};

TEST_F(ViewCommandsTest, EveryCommandOnABarOrMenuHasARowExceptTheOneWithoutAHandler)
{
    for (int id : CommandsOnBarsAndMenus()) {
        // This number is on a bar or menu but has no handler, so the correct result is that no row
        // is found.
        if (id == 32908) {
            EXPECT_EQ(Table().Find(id), nullptr);
            continue;
        }
        const CommandRow* row = Table().Find(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->DisplayText().isEmpty()) << id;
        // Only the permanently disabled "full screen" may lack a function; for any other row an
        // empty one would be a button that does nothing.
        EXPECT_TRUE(row->run || id == 32865) << id;
    }
    EXPECT_FALSE(Run(32908));
    EXPECT_FALSE(Run(32865)); // "full screen" is always disabled
    EXPECT_FALSE(Run(12345));
}

TEST_F(ViewCommandsTest, EveryNumberHasOneRowAndAnUnknownNumberIsRefused)
{
    // Counts the rows turned away because their number was already in use, so 0 means that no two
    // standard rows share a number.
    EXPECT_EQ(Table().Refused(), 0u);
    // A table of its own, so the deliberate duplicate does not end up in the one the other tests
    // share.
    CommandTable table;
    int ran = 0;
    EXPECT_TRUE(table.Add({40000, "first", "", [&](CommandHost&) { ran = 1; }, {}}));
    // The first row keeps its place. The text "first" and ran == 1 below show that neither its
    // text nor its function was replaced.
    EXPECT_FALSE(table.Add({40000, "second", "", [&](CommandHost&) { ran = 2; }, {}}));
    EXPECT_EQ(table.Refused(), 1u);
    EXPECT_EQ(table.Find(40000)->text, QStringLiteral("first"));
    EXPECT_TRUE(table.Execute(40000, host_));
    EXPECT_EQ(ran, 1);
    // A handler calling a number that has no row does nothing.
    EXPECT_FALSE(CommandTable::Perform(host_, 12345));
    EXPECT_FALSE(CommandTable::Perform(host_, 32908));
    EXPECT_EQ(host_.refreshes, 0);
}

TEST_F(ViewCommandsTest, TodayListsTheShownDayThenEachNextDayWhileTomorrowIsPressed)
{
    // The last day of March makes the second heading cross the end of a month.
    ShowLocalTime(host_.view, 2003, 3, 31, 21, 0, 0);
    host_.todayDays = 3;
    Run(32826);
    EXPECT_EQ(host_.todays, 3);
    ASSERT_EQ(host_.todayHeaders.size(), 3);
    // The space after the day is part of the check: without it "2003/4/1" would also match a
    // heading for 12 April.
    EXPECT_TRUE(host_.todayHeaders[0].startsWith(QStringLiteral("2003/3/31 "))) << host_.todayHeaders[0].toStdString();
    EXPECT_TRUE(host_.todayHeaders[1].startsWith(QStringLiteral("2003/4/1 "))) << host_.todayHeaders[1].toStdString();
    EXPECT_TRUE(host_.todayHeaders[2].startsWith(QStringLiteral("2003/4/2 "))) << host_.todayHeaders[2].toStdString();
    EXPECT_FALSE(host_.todayLines.isEmpty());
    // The chart keeps its instant.
    EXPECT_EQ(ShownLocalTime(host_.view).day, 31);
}

// The plain toggles: which field, whether they save and redraw, the note
// when switched on and the check rule.
struct ToggleCase {
    int id;
    // A plain function pointer is enough because the lambdas capture nothing. It hides whether a
    // setting is a bool or an int, so one loop can handle both.
    bool (*isOn)(const ViewSettings&);
    bool saves;
    bool refreshes;
    // Null where no note is checked.
    const char* noteOn;
    bool checkFollowsField; // false: checked while off
};

// The last four rows save without redrawing. In 32924 and 32925 the field says that something is
// hidden, so their check mark shows while the field is off.
const ToggleCase kToggles[] = {
    {32779, [](const ViewSettings& s) { return s.m_showPolar; }, true, true, "Poler", true},
    {32780, [](const ViewSettings& s) { return s.m_sunOption; }, true, true, nullptr, true},
    {32789, [](const ViewSettings& s) { return s.m_constellationNames; }, true, true, "Show conste.", true},
    {32790, [](const ViewSettings& s) { return s.m_bright; }, true, true, "Increse size", true},
    {32808, [](const ViewSettings& s) { return s.m_groundScale; }, true, true, "地上スケール", true},
    {32811, [](const ViewSettings& s) { return s.m_equatorGrid; }, true, true, "赤道座標線", true},
    {32812, [](const ViewSettings& s) { return s.m_showMessier; }, true, true, "メシエ", true},
    {32813, [](const ViewSettings& s) { return s.m_bright1; }, true, true, "Bright", true},
    {32814, [](const ViewSettings& s) { return s.m_bright2; }, true, true, "Blue", true},
    {32856, [](const ViewSettings& s) { return s.m_tapRegEnable; }, true, true, "Tapping", true},
    {32863, [](const ViewSettings& s) { return s.m_eclipticGrid != 0; }, true, true, "Moon lane", true},
    {32918, [](const ViewSettings& s) { return s.m_brightStarNames != 0; }, true, true, "BrStar", true},
    {32921, [](const ViewSettings& s) { return s.m_messierJpeg; }, true, true, "Messier pict", true},
    {32922, [](const ViewSettings& s) { return s.m_zoomMark != 0; }, true, true, "ZOOM X", true},
    {32923, [](const ViewSettings& s) { return s.m_realMoon != 0; }, true, true, "Moon", true},
    {32924, [](const ViewSettings& s) { return s.m_noSun != 0; }, true, true, "Moon/Sun", false},
    {32925, [](const ViewSettings& s) { return s.m_noPlanet != 0; }, true, true, "Planet", false},
    {32926, [](const ViewSettings& s) { return s.m_planetNames; }, true, true, "Planet text", true},
    {32928, [](const ViewSettings& s) { return s.m_horizontalMode != 0; }, true, true, "ground", true},
    {32835, [](const ViewSettings& s) { return s.m_pictSmart; }, true, false, nullptr, true},
    {32836, [](const ViewSettings& s) { return s.m_nameSmart; }, true, false, nullptr, true},
    {32841, [](const ViewSettings& s) { return s.m_constLinesSelected; }, true, false, nullptr, true},
    {32842, [](const ViewSettings& s) { return s.m_tapNoDir; }, true, false, nullptr, true},
};

// A tool button's tip is its command's label: the three tap-menu choices
// on tool bars 150, 152 and 160 have theirs.
TEST_F(ViewCommandsTest, TheTapMenuChoicesHaveTheirLabelsForTheirTips)
{
    const std::pair<int, const char*> labels[] = {
        {32821, "選択-表示メニュー"}, {32851, "選択-登録メニュー"}, {32871, "選択-望遠鏡"}};
    for (const auto& [id, label] : labels)
        EXPECT_EQ(Table().Find(id)->label, QString::fromUtf8(label)) << id;
}

TEST_F(ViewCommandsTest, TogglesInvertSaveRedrawNoteAndCheck)
{
    for (const ToggleCase& c : kToggles) {
        // The counts start from zero for each command, so the 1 expected below belongs to this
        // press alone.
        host_.ResetCounts();
        const bool before = c.isOn(S());
        ASSERT_TRUE(Run(c.id)) << c.id;
        EXPECT_NE(c.isOn(S()), before) << c.id;
        EXPECT_EQ(host_.saves, c.saves ? 1 : 0) << c.id;
        EXPECT_EQ(host_.refreshes, c.refreshes ? 1 : 0) << c.id;
        // A setting that starts on is switched off by this press, and then its note is not looked
        // for.
        if (c.noteOn && c.isOn(S())) {
            EXPECT_TRUE(host_.notes.contains(QString::fromUtf8(c.noteOn))) << c.id;
        }
        // Comparing the two flags turns the rule round when needed. For 32924 with its field on,
        // false == true gives false, so the command must be unchecked.
        EXPECT_EQ(Checked(host_, c.id), c.checkFollowsField == c.isOn(S())) << c.id;
        // The second press has to bring the old value back, which also leaves the settings
        // unchanged for the next row.
        Run(c.id);
        EXPECT_EQ(c.isOn(S()), before) << c.id;
    }
}

TEST_F(ViewCommandsTest, SizeBrightnessAndBlueHaveANoteForOffToo)
{
    // Set on first, so the press below switches it off. The size command has a text for each way,
    // "Increse size" and "Decrese size", while the other two use one text.
    S().m_bright = true;
    Run(32790);
    Run(32813);
    Run(32814);
    EXPECT_EQ(host_.notes, (QStringList{"Decrese size", "Bright", "Blue"}));
}

TEST_F(ViewCommandsTest, AllSkyPlanetAndPolarScreensReturnToThePreviousScreenWhenPressedTwice)
{
    // The second press must find the screen that was left by the first, so each of these commands
    // has to remember it when it switches.
    for (int id : {32801, 32810, 32806}) {
        S().m_screenMode = ScreenMode::Direction;
        Run(id);
        EXPECT_NE(S().m_screenMode, ScreenMode::Direction) << id;
        EXPECT_TRUE(Checked(host_, id)) << id;
        Run(id);
        EXPECT_EQ(S().m_screenMode, ScreenMode::Direction) << id;
    }
    // The polar screen turns north and does not save.
    host_.ResetCounts();
    // A direction is a quarter, numbered 0 to 3 with 1 as north, plus an offset in degrees within
    // it. 3 with offset 40 is away from north in both parts, so the two checks below show that
    // both are reset.
    S().m_direction = 3;
    S().m_halfOffset = 40;
    Run(32806);
    EXPECT_EQ(S().m_direction, 1);
    EXPECT_EQ(S().m_halfOffset, 0);
    EXPECT_EQ(host_.saves, 0);
    EXPECT_EQ(host_.notes, QStringList{"poler adjust"});
}

TEST_F(ViewCommandsTest, ZoomViewKeepsItsOwnDirectionAndTextFollowsTheMode)
{
    S().m_screenMode = ScreenMode::AllSky;
    // The zoom view has a direction and offset of its own, which are loaded when it opens.
    S().m_zoomSavedDirection = 2;
    S().m_zoomSavedOffset = 30;
    EXPECT_EQ(Ui(host_, 32860).text, QStringLiteral("ZOOM"));
    Run(32860);
    EXPECT_EQ(S().m_screenMode, ScreenMode::Zoom);
    EXPECT_EQ(S().m_direction, 2);
    EXPECT_EQ(S().m_halfOffset, 30);
    EXPECT_EQ(S().m_viewHeight, 2);
    EXPECT_EQ(Ui(host_, 32860).text, QStringLiteral("Zooming"));
    EXPECT_TRUE(Checked(host_, 32860));
    // The third number is the zoom. On leaving, it goes into m_zoomFactor, and the current
    // direction and offset go into the saved pair, so the next visit can start from there.
    host_.view.navigator = ZoomNavigatorState{0, 45, 120};
    S().m_direction = 0;
    S().m_halfOffset = 10;
    Run(32860);
    EXPECT_EQ(S().m_screenMode, ScreenMode::AllSky);
    EXPECT_EQ(S().m_zoomSavedDirection, 0);
    EXPECT_EQ(S().m_zoomSavedOffset, 10);
    EXPECT_EQ(S().m_zoomFactor, 120);
}

TEST_F(ViewCommandsTest, DirectionsAndHeights)
{
    // Choosing a direction also drops the offset, so the view ends up exactly on the new direction
    // instead of 45 degrees past it.
    S().m_halfOffset = 45;
    Run(32796);
    EXPECT_EQ(S().m_direction, 2);
    EXPECT_EQ(S().m_halfOffset, 0);
    EXPECT_TRUE(Checked(host_, 32796));
    EXPECT_FALSE(Checked(host_, 32798));

    S().m_screenMode = ScreenMode::AllSky;
    EXPECT_FALSE(Ui(host_, 32846).enabled); // heights need a direction view
    EXPECT_TRUE(Ui(host_, 32805).enabled);
    // A height chosen from the all-sky chart also switches to the direction view, since a height
    // has no meaning in the chart.
    Run(32805);
    EXPECT_EQ(S().m_screenMode, ScreenMode::Direction);
    EXPECT_EQ(S().m_viewHeight, 0);
    // The height in use is marked and cannot be chosen again; picking another one below enables
    // it.
    EXPECT_FALSE(Ui(host_, 32805).enabled); // checked and disabled
    EXPECT_TRUE(Checked(host_, 32805));
    Run(32848);
    EXPECT_EQ(S().m_viewHeight, -1);
    EXPECT_TRUE(Checked(host_, 32848));
    EXPECT_TRUE(Ui(host_, 32805).enabled);
}

// The update rules of the screen-dependent commands in every screen mode,
// written out: enabled, and checked where the rule checks (-1: no check).
TEST_F(ViewCommandsTest, ScreenDependentRulesInEveryMode)
{
    struct Expected {
        int mode;
        int topOfSky, directionMode; // 32797, 32934: checked
        bool middleEnabled; // 32847 at height 2 (checked when enabled)
        bool tiltDownEnabled; // 32882
    };
    // For example, the top of the sky has 32797 checked, 32934 unchecked, the middle height
    // disabled and tilting down enabled. The polar and planet screens are the two in which tilting
    // down is disabled.
    const Expected table[] = {
        {ScreenMode::AllSky, 0, 0, false, true},        {ScreenMode::PolarAlignment, 0, 0, false, false},
        {ScreenMode::PlanetScreen, 0, 0, false, false}, {ScreenMode::TopOfSky, 1, 0, false, true},
        {ScreenMode::Direction, 0, 1, true, true},      {ScreenMode::Zoom, 0, 0, true, true},
    };
    for (const Expected& e : table) {
        S().m_screenMode = e.mode;
        S().m_viewHeight = 2;
        EXPECT_TRUE(Ui(host_, 32797).enabled) << e.mode;
        // Compared as an optional, so a command that gives no check state fails here instead of
        // passing as unchecked.
        EXPECT_EQ(Ui(host_, 32797).checked, std::optional<bool>(e.topOfSky == 1)) << e.mode;
        EXPECT_TRUE(Ui(host_, 32934).enabled) << e.mode;
        EXPECT_EQ(Ui(host_, 32934).checked, std::optional<bool>(e.directionMode == 1)) << e.mode;
        EXPECT_EQ(Ui(host_, 32847).enabled, e.middleEnabled) << e.mode;
        // While the command is disabled its check mark is left open, so it is compared only in the
        // direction and zoom views.
        if (e.middleEnabled) {
            EXPECT_EQ(Ui(host_, 32847).checked, std::optional<bool>(true)) << e.mode;
        }
        EXPECT_EQ(Ui(host_, 32882).enabled, e.tiltDownEnabled) << e.mode;

        // Zooming needs the navigator, whatever the screen.
        host_.view.navigator.reset();
        EXPECT_FALSE(Ui(host_, 32883).enabled) << e.mode;
        EXPECT_FALSE(Ui(host_, 32884).enabled) << e.mode;
        // A default navigator state is enough: its presence enables the two commands, not its
        // values.
        host_.view.navigator.emplace();
        EXPECT_TRUE(Ui(host_, 32883).enabled) << e.mode;
        EXPECT_TRUE(Ui(host_, 32884).enabled) << e.mode;
        host_.view.navigator.reset();

        // Messier numbers only while the Messier objects are shown.
        S().m_showMessier = false;
        // Stays on while the objects are hidden, which shows that the command is disabled because
        // of the objects and not because of its own setting.
        S().m_messierNumbers = true;
        EXPECT_FALSE(Ui(host_, 32917).enabled) << e.mode;
        S().m_showMessier = true;
        EXPECT_TRUE(Ui(host_, 32917).enabled) << e.mode;
        EXPECT_EQ(Ui(host_, 32917).checked, std::optional<bool>(true)) << e.mode;
        S().m_messierNumbers = false;
        EXPECT_EQ(Ui(host_, 32917).checked, std::optional<bool>(false)) << e.mode;
    }
}

TEST_F(ViewCommandsTest, TiltingInTheAllSkyChart)
{
    S().m_screenMode = ScreenMode::AllSky;
    EXPECT_FALSE(Ui(host_, 32881).enabled);
    EXPECT_TRUE(Ui(host_, 32882).enabled);
    host_.ResetCounts();
    // The row's function is called directly and not through Execute, so the handler itself has to
    // leave the chart alone although the command is disabled.
    Table().Find(32881)->run(host_); // tilt up does nothing, no redraw
    EXPECT_EQ(host_.refreshes, 0);
    Run(32882);
    EXPECT_EQ(S().m_screenMode, ScreenMode::Direction);
    EXPECT_EQ(S().m_viewHeight, 0);
    EXPECT_EQ(host_.refreshes, 1);
    S().m_screenMode = ScreenMode::AllSky;
    // With this option on, tilting down from the chart arrives at height 1 instead of 0.
    S().m_zoomNoNormal = true;
    Run(32882);
    EXPECT_EQ(S().m_viewHeight, 1);
}

TEST_F(ViewCommandsTest, TurningWrapsAroundTheCompass)
{
    // A turn is 10 degrees and a quarter is 90. Right from offset 85 gives 95, which is quarter 1
    // with offset 5. Left from offset 5 in quarter 0 gives -5, which wraps to quarter 3 with
    // offset 85.
    S().m_direction = 0;
    S().m_halfOffset = 85;
    Run(32880);
    EXPECT_EQ(S().m_direction, 1);
    EXPECT_EQ(S().m_halfOffset, 5);
    S().m_direction = 0;
    S().m_halfOffset = 5;
    Run(32879);
    EXPECT_EQ(S().m_direction, 3);
    EXPECT_EQ(S().m_halfOffset, 85);
}

TEST_F(ViewCommandsTest, MagnitudeStepsAreClampedAndActOnTheZoomValuesInTheZoomInContext)
{
    // The limit runs from 1 to 7, and the command that would step past an end is disabled there.
    S().m_magLimit = 1;
    EXPECT_FALSE(Ui(host_, 32919).enabled);
    S().m_magLimit = 7;
    EXPECT_FALSE(Ui(host_, 32920).enabled);
    S().m_magLimit = 4;
    Run(32920);
    EXPECT_EQ(S().m_magLimit, 5);
    EXPECT_EQ(host_.notes.last(), "5Mag");

    host_.view.navigator = ZoomNavigatorState{0, 45, 500}; // zoom 500 >= UPTO 400
    // Already at the lower end, so the step leaves it at 1. The note still comes, and its "(Zoom)"
    // tells which of the two magnitude limits was addressed.
    S().m_zoomMag = 1;
    Run(32919);
    EXPECT_EQ(S().m_zoomMag, 1);
    EXPECT_EQ(S().m_magLimit, 5);
    EXPECT_EQ(host_.notes.last(), "1Mag(Zoom)");
    Run(32912);
    EXPECT_EQ(S().m_zoomShift, -39);
    EXPECT_EQ(host_.notes.last(), "shift=-39(Zoom)");
    // Without the navigator the shift commands go back to the ordinary value: m_magnShift changes
    // now, where m_zoomShift did just before.
    host_.view.navigator.reset();
    Run(32911);
    EXPECT_EQ(S().m_magnShift, -1);
    EXPECT_EQ(host_.notes.last(), "Shift=-1");
}

TEST_F(ViewCommandsTest, FontSizeAndLightPollutionLimits)
{
    // Steps are 5 with a floor of 30: 33 - 5 = 28 is raised to 30, a second press stays at 30, and
    // stepping up then gives 35.
    S().m_fontSize = 33;
    Run(32914);
    EXPECT_EQ(S().m_fontSize, 30);
    Run(32914);
    EXPECT_EQ(S().m_fontSize, 30);
    EXPECT_EQ(host_.notes.last(), "font=30");
    Run(32913);
    EXPECT_EQ(S().m_fontSize, 35);

    // The range is 0 to 20. At each end the command leading out of it is disabled.
    S().m_reduce = 20;
    EXPECT_FALSE(Ui(host_, 32941).enabled);
    S().m_reduce = 0;
    EXPECT_FALSE(Ui(host_, 32942).enabled);
    Run(32941);
    EXPECT_EQ(S().m_reduce, 1);
    EXPECT_EQ(host_.notes.last(), "Light 1");
}

TEST_F(ViewCommandsTest, ColourModesExcludeEachOtherAndColourClearsThemAll)
{
    Run(32807); // white on black
    EXPECT_TRUE(S().m_blackBack);
    EXPECT_EQ(Ui(host_, 32807).text, QStringLiteral("WB viewing"));
    EXPECT_EQ(host_.saves, 0); // not saved
    Run(32857); // red view turns it off
    EXPECT_TRUE(S().m_allRed);
    EXPECT_FALSE(S().m_blackBack);
    EXPECT_EQ(Ui(host_, 32857).text, QStringLiteral("Red viewing"));
    Run(32858);
    EXPECT_TRUE(S().m_whiteBack);
    EXPECT_FALSE(S().m_allRed);
    Run(32858); // off again touches nothing else
    EXPECT_FALSE(S().m_whiteBack);
    Run(32807);
    // Switching colour off is not one of the exclusive modes, so white on black stays on beside
    // it.
    Run(32791); // no colour
    EXPECT_TRUE(S().m_noColor);
    EXPECT_TRUE(S().m_blackBack);
    // The check mark stands for colour being on, the opposite of the field, so it is clear while
    // m_noColor is set.
    EXPECT_FALSE(Checked(host_, 32791));
    EXPECT_EQ(Ui(host_, 32791).text, QStringLiteral("Color"));
    Run(32791); // colour back on clears all three
    EXPECT_FALSE(S().m_noColor || S().m_blackBack || S().m_whiteBack || S().m_allRed);
    EXPECT_EQ(Ui(host_, 32791).text, QStringLiteral("Color..."));
}

TEST_F(ViewCommandsTest, TapMenuChoicesAreRadioButtonsThatCanAllBeOff)
{
    EXPECT_FALSE(Ui(host_, 32871).enabled); // the telescope menu needs telescope control
    // The telescope choice stays disabled until telescope control is on, so this has to come
    // before it is pressed.
    S().m_telescopeControl = 1;
    Run(32821);
    EXPECT_TRUE(S().m_popup);
    Run(32851);
    EXPECT_FALSE(S().m_popup);
    EXPECT_TRUE(S().m_popup2);
    Run(32871);
    EXPECT_TRUE(S().m_popupTs);
    EXPECT_FALSE(S().m_popup2);
    // Pressing the choice that is already on turns it off and selects no other, which leaves no
    // tap menu at all.
    Run(32871);
    EXPECT_FALSE(S().m_popup || S().m_popup2 || S().m_popupTs);
    EXPECT_EQ(host_.refreshes, 0);
    // One save for each of the four presses, and no redraw, because the choice changes nothing on
    // the chart.
    EXPECT_EQ(host_.saves, 4);
}

TEST_F(ViewCommandsTest, ConstellationFileOptionsNeedTheirFiles)
{
    // The host lists no existing files yet, so the option has to stay off and the user is told
    // which file is missing.
    Run(32840);
    EXPECT_FALSE(S().m_constLines);
    EXPECT_EQ(host_.messages, QStringList{"stop Can't find nokraline.dat (constellation line data)"});
    Run(32822);
    EXPECT_FALSE(S().m_showFigures);
    EXPECT_EQ(host_.messages.last(), "stop Can't find NokraConste.dat");

    host_.ResetCounts();
    // The host now reports both files as present, and the same two commands succeed without a
    // message.
    host_.existing = {"/data/nokraline.dat", "/data/nokraconste.dat"};
    Run(32840);
    EXPECT_TRUE(S().m_constLines);
    EXPECT_EQ(host_.notes, QStringList{"Conste.line"});
    EXPECT_EQ(host_.saves, 1);
    Run(32822);
    EXPECT_TRUE(S().m_showFigures);
    EXPECT_EQ(host_.saves, 1); // figures are not saved
    EXPECT_TRUE(host_.messages.isEmpty());
}

TEST_F(ViewCommandsTest, ActionKeyFunctionCyclesAndNamesTheNextFunction)
{
    // The text names what the next press will select, not the function in use: at 0 it offers
    // Up/Down, at 1 Right/Left.
    EXPECT_EQ(Ui(host_, 32867).text, QStringLiteral("Action key => Up/Down"));
    Run(32867);
    EXPECT_EQ(S().m_actionFunc, 1);
    EXPECT_EQ(Ui(host_, 32867).text, QStringLiteral("Action key => Right/Left"));
    Run(32867); // without the navigator 1 -> 0
    EXPECT_EQ(S().m_actionFunc, 0);
    // With a navigator there is a third function, for zooming, so two presses from 0 end at 2.
    host_.view.navigator = ZoomNavigatorState{};
    Run(32867);
    Run(32867);
    EXPECT_EQ(S().m_actionFunc, 2);
    EXPECT_EQ(Ui(host_, 32867).text, QStringLiteral("Action Zoom => Right/Left"));
    // While the cursor keys steer, the first press only returns to action key mode. The function
    // chosen earlier is kept and nothing is saved.
    S().m_cursorKey = true;
    EXPECT_EQ(Ui(host_, 32867).text, QStringLiteral("Make Action key mode"));
    host_.ResetCounts();
    Run(32867);
    EXPECT_FALSE(S().m_cursorKey);
    EXPECT_EQ(S().m_actionFunc, 2);
    EXPECT_EQ(host_.saves, 0);
}

TEST_F(ViewCommandsTest, TimeCommands)
{
    // 23:55 plus 10 minutes is 00:05 on the next day, which is also the next month. In the
    // expected DateTime the day is the fourth number, after a zero.
    ShowLocalTime(host_.view, 2003, 3, 31, 23, 55, 0);
    Run(32931);
    EXPECT_EQ(ShownLocalTime(host_.view), (astro::DateTime{2003, 4, 0, 1, 0, 5, 0, 0}));
    // The two commands together go back 1 hour and 10 minutes: from 00:05 on 1 April to 22:55 on
    // 31 March.
    Run(32930);
    Run(32932);
    EXPECT_EQ(ShownLocalTime(host_.view).day, 31);
    EXPECT_EQ(ShownLocalTime(host_.view).hour, 22);
    EXPECT_EQ(ShownLocalTime(host_.view).minute, 55);

    // The host's clock is fixed on a day 21 in 2003 at half past, so taking the clock's time gives
    // a result that can be checked.
    Run(32777);
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2003);
    EXPECT_EQ(ShownLocalTime(host_.view).day, 21);
    EXPECT_EQ(ShownLocalTime(host_.view).minute, 30);
    EXPECT_EQ(host_.restarts, 1);
    // While animating, Set Now only stops the animation.
    host_.view.m_animating = true;
    EXPECT_EQ(Ui(host_, 32777).text, QStringLiteral("Stop Ticking"));
    host_.ResetCounts();
    Run(32777);
    EXPECT_FALSE(host_.view.m_animating);
    EXPECT_EQ(host_.refreshes, 0);

    // While the view follows the clock, the commands that would move the time by hand are
    // disabled.
    S().m_autoUpdate = true;
    for (int id : {32776, 32929, 32930, 32931, 32932})
        EXPECT_FALSE(Ui(host_, id).enabled) << id;
}

TEST_F(ViewCommandsTest, PopupCommandsOnMagnitudeAndSelection)
{
    Run(32819);
    EXPECT_EQ(S().m_magLimit, 7);
    // The popup's magnitude is read from this profile entry when the command runs, so it is
    // written before the press.
    host_.profile.WriteProfileInt("POPUPMENU", "MAG", 5);
    Run(32824);
    EXPECT_EQ(S().m_magLimit, 5);
    // Limiting the chart to the selected constellations needs a new mask, so the rebuild is
    // counted here.
    Run(32820);
    EXPECT_TRUE(S().m_selectedConstOnly);
    EXPECT_EQ(host_.maskRebuilds, 1);
    Run(32818);
    EXPECT_FALSE(S().m_selectedConstOnly);
    Run(32961);
    // The value goes straight into the profile. The default of -1 makes a missing entry fail
    // instead of passing as off.
    EXPECT_EQ(host_.profile.GetProfileInt("SHOW", "MILKEY", -1), 1);
    EXPECT_TRUE(Checked(host_, 32961));
}

TEST_F(ViewCommandsTest, GroundScaleFlashOnlyWhenTheScaleIsOff)
{
    S().m_screenMode = ScreenMode::PlanetScreen;
    EXPECT_FALSE(Ui(host_, 32936).enabled);
    S().m_screenMode = ScreenMode::Direction;
    // A flash is a brief look at the scale, so the command is disabled once the scale is shown
    // permanently, and in the planet screen.
    Run(32936);
    EXPECT_EQ(host_.flashes, 1);
    S().m_groundScale = true;
    EXPECT_FALSE(Ui(host_, 32936).enabled);
}

TEST_F(ViewCommandsTest, FrameCommandsDriveTheBars)
{
    Run(32830);
    EXPECT_TRUE(host_.bars.CommandBarInMenuMode());
    Run(32878); // MENU 1: the "▲" menu
    EXPECT_EQ(host_.barMenus, 1);
    // The bars behave as a radio group: bar 144 becomes the command bar and its command is
    // checked, while that of another bar is not.
    Run(32899);
    EXPECT_EQ(host_.bars.CommandBarResource(), 144);
    EXPECT_TRUE(Checked(host_, 32899));
    EXPECT_FALSE(Checked(host_, 32896));
    Run(32909);
    EXPECT_TRUE(Checked(host_, 32909));
    EXPECT_EQ(host_.barChanges.last(), true); // the band was rebuilt
    Run(32916);
    EXPECT_EQ(host_.bars.AddedBarResource(), 170);
    // The first press of this command clears its check mark.
    Run(32907);
    EXPECT_FALSE(Checked(host_, 32907));
    Run(57665);
    EXPECT_EQ(host_.exits, 1);
}

// Keys: table of (settings, key) -> expected direction change and redraw.
TEST_F(ViewCommandsTest, CursorKeysFollowTheKeyOptions)
{
    struct Case {
        bool cursorKey;
        bool reverse;
        int actionFunc;
        int key;
        int direction; // after, from south (3) with offset 0
        int height; // after, from 1 in a direction view
    } cases[] = {
        {false, false, 0, Qt::Key_Up, 3, 1}, // turn right: offset 10
        {false, false, 0, Qt::Key_Down, 2, 1}, // turn left: into the east quarter
        {false, false, 1, Qt::Key_Up, 3, 101}, // tilt up: to the top of the sky
        {false, false, 1, Qt::Key_Down, 3, 2}, {true, false, 0, Qt::Key_Left, 3, 1}, // left turns right
        {true, true, 0, Qt::Key_Left, 2, 1}, // reversed
        {true, false, 0, Qt::Key_Down, 3, 2},
    };
    // Every setting a key can change is put back before each row, because a turn or tilt in one
    // row would shift the start of the next.
    for (const Case& c : cases) {
        host_.ResetCounts();
        S().m_screenMode = ScreenMode::Direction;
        S().m_direction = 3;
        S().m_halfOffset = 0;
        S().m_viewHeight = 1;
        S().m_cursorKey = c.cursorKey;
        S().m_cursorReverse = c.reverse;
        S().m_actionFunc = c.actionFunc;
        EXPECT_TRUE(HandleViewKey(host_, c.key)) << c.key;
        // From quarter 3 with offset 0, a right turn gives offset 10 in the same quarter. A left
        // turn gives 270 - 10 = 260 degrees, which lies in quarter 2.
        EXPECT_EQ(S().m_direction, c.direction) << c.key << " " << c.cursorKey << c.reverse << c.actionFunc;
        // The 101 in the table marks a tilt that leaves the direction view for the top of the sky,
        // so the screen mode is checked there and not the height.
        if (c.height == 101) {
            EXPECT_EQ(S().m_screenMode, ScreenMode::TopOfSky);
        } else {
            EXPECT_EQ(S().m_viewHeight, c.height);
        }
        EXPECT_EQ(host_.refreshes, 1);
    }
    // The planet screen has no direction to turn, so the key is reported as not handled.
    S().m_screenMode = ScreenMode::PlanetScreen;
    EXPECT_FALSE(HandleViewKey(host_, Qt::Key_Up));
    S().m_screenMode = ScreenMode::Direction;
    EXPECT_FALSE(HandleViewKey(host_, Qt::Key_A)); // letters only steer the navigator

    host_.view.navigator = ZoomNavigatorState{0, 45, 50};
    // At zoom 50 one step is 5: E goes in to 55 and X comes back out to 50.
    EXPECT_TRUE(HandleViewKey(host_, Qt::Key_E));
    EXPECT_EQ(host_.view.navigator->zoom, 55);
    EXPECT_TRUE(HandleViewKey(host_, Qt::Key_X));
    EXPECT_EQ(host_.view.navigator->zoom, 50);
}

TEST_F(ViewCommandsTest, EnterAndEscapeOpenTheActionKeyMenuOnlyWhenItIsOn)
{
    EXPECT_FALSE(HandleViewCharacter(host_, Qt::Key_Return));
    // The action key menu is an option. While it is off, Enter is reported as not handled; once it
    // is on, Enter and Escape open the menu and other keys such as Space are still left alone.
    S().m_actionMenu = true;
    EXPECT_TRUE(HandleViewCharacter(host_, Qt::Key_Return));
    EXPECT_TRUE(HandleViewCharacter(host_, Qt::Key_Escape));
    EXPECT_FALSE(HandleViewCharacter(host_, Qt::Key_Space));
    EXPECT_EQ(host_.actionMenus, 2);
}

TEST_F(ViewCommandsTest, NavigatorKeysTurnAndTiltByTheZoomsStep)
{
    // Here 82 is the height and 400 the zoom. The step shrinks as the zoom grows: 1 degree at zoom
    // 400 and 10 at zoom 60.
    host_.view.navigator = ZoomNavigatorState{90, 82, 400};
    S().m_direction = 0;
    S().m_halfOffset = 0;
    EXPECT_TRUE(HandleViewKey(host_, Qt::Key_S)); // turn right by 1 at zoom 400
    EXPECT_EQ(S().m_halfOffset, 1);
    // The navigator has to follow the view: quarter 0 with offset 1 is an angle of 1.
    EXPECT_EQ(host_.view.navigator->GetAngle(), 1);
    host_.view.navigator->zoom = 60;
    // 82 + 10 would be 92, so the height stops at its limit of 84.
    EXPECT_TRUE(HandleViewKey(host_, Qt::Key_W)); // tilt up by 10, at most 84
    EXPECT_EQ(host_.view.navigator->height, 84);
    EXPECT_TRUE(HandleViewKey(host_, Qt::Key_N));
    EXPECT_EQ(host_.navigatorShows, 1);
}

TEST_F(ViewCommandsTest, MarksAndZoomInActAtThePressedPoint)
{
    S().m_screenMode = ScreenMode::AllSky;
    // A square of 240 with a chart radius of 120 puts the centre, and with it the zenith, at (120,
    // 120), where the popup point is set below.
    host_.view.m_clientRect = {0, 0, 240, 240};
    host_.view.m_chartDiameter = 240;
    host_.view.m_chartRadius = 120;
    // 35.5 degrees in radians, about 0.62.
    host_.view.m_latitude = 35.5 * astro::kPi / 180;
    host_.view.m_siderealTime = 1.0;
    host_.view.m_popupPointX = 120; // the zenith
    host_.view.m_popupPointY = 120;
    Run(32938);
    EXPECT_EQ(host_.marks[1].m_type, SkyType::MarkSet);
    // The declination of the zenith equals the latitude. The tolerance of 0.02 radians is a little
    // over 1 degree.
    EXPECT_NEAR(host_.marks[1].m_dec, host_.view.m_latitude, 0.02);
    Run(32940);
    EXPECT_EQ(host_.marks[1].m_type, SkyType::MarkCleared);

    Run(32943);
    EXPECT_EQ(S().m_screenMode, ScreenMode::Zoom);
    // The screen that was left is stored, so that the zoom view knows where to return.
    EXPECT_EQ(host_.view.m_prevScreenMode, ScreenMode::AllSky);
    // The zenith is at a height of 90 degrees; the limit of 88 leaves a little room around it.
    EXPECT_GE(S().m_zoomHeight, 88);
    EXPECT_EQ(S().m_zoomFactor, S().m_zoomThisPoint);
    EXPECT_GE(host_.refreshes, 3);
    Run(32944);
    EXPECT_EQ(host_.searches, 1);
}

TEST_F(ViewCommandsTest, AnimationStartsStopsAndSetNowStopsItFirst)
{
    // The button names the stored interval, which starts at 3 minutes.
    EXPECT_EQ(Ui(host_, 32875).text, QStringLiteral("3 Min.Tick Interval"));
    Run(32875);
    EXPECT_TRUE(host_.view.m_animating);
    EXPECT_TRUE(host_.animationTimer);
    EXPECT_TRUE(Checked(host_, 32875));
    EXPECT_EQ(Ui(host_, 32777).text, QStringLiteral("Stop Ticking"));
    // A single step makes no sense while the animation runs, so the command loses its text and is
    // disabled.
    EXPECT_EQ(Ui(host_, 32839).text, QStringLiteral("-----"));
    EXPECT_FALSE(Ui(host_, 32839).enabled);

    // "Set Now" while animating only stops: the instant stays.
    ShowLocalTime(host_.view, 2010, 1, 2, 3, 4, 5);
    // Stopping has to clear a step that is already waiting as well as the flag and the timer.
    host_.view.m_animStepPending = true;
    host_.ResetCounts();
    Run(32777);
    EXPECT_FALSE(host_.view.m_animating);
    EXPECT_FALSE(host_.view.m_animStepPending);
    EXPECT_FALSE(host_.animationTimer);
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2010);
    EXPECT_EQ(host_.refreshes, 0);
    // The second press finds nothing to stop and takes the clock's time.
    Run(32777); // now the clock's time
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2003);
    EXPECT_EQ(ShownLocalTime(host_.view).minute, 30);
    EXPECT_EQ(host_.restarts, 1);
}

TEST_F(ViewCommandsTest, TheAutomaticUpdateStopsTheAnimationAndDisablesTheTimeCommands)
{
    // The animation is started first to show that the automatic update stops it: the two would
    // both move the shown time.
    Run(32875);
    ShowLocalTime(host_.view, 2010, 1, 2, 3, 4, 5);
    Run(32778);
    EXPECT_FALSE(host_.view.m_animating);
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2003); // the clock's time
    EXPECT_TRUE(S().m_autoUpdate);
    EXPECT_TRUE(host_.autoUpdateTimer);
    // The default passed in is the opposite of the expected value, here and in the check after
    // switching off, so an entry that was not written cannot pass.
    EXPECT_EQ(host_.profile.GetProfileInt("SETTING", "MOVING", 0), 1);
    for (int id : {32875, 32876, 32776, 32929, 32930, 32931, 32932})
        EXPECT_FALSE(Ui(host_, id).enabled) << id;
    EXPECT_EQ(Ui(host_, 32839).text, QStringLiteral("Rotation"));
    // With the automatic update on, this command switches the rotation option instead of stepping
    // the time.
    Run(32839);
    EXPECT_TRUE(S().m_rotateRight);
    EXPECT_TRUE(Checked(host_, 32839));
    Run(32778);
    EXPECT_FALSE(host_.autoUpdateTimer);
    EXPECT_EQ(host_.profile.GetProfileInt("SETTING", "MOVING", 1), 0);
    EXPECT_TRUE(Ui(host_, 32776).enabled);
}

TEST_F(ViewCommandsTest, RotateStepsOnceWhenIdle)
{
    // 23:58 plus the 3 minute step is 00:01 on 1 January 2004, so one press crosses minute, hour,
    // day, month and year.
    ShowLocalTime(host_.view, 2003, 12, 31, 23, 58, 0);
    EXPECT_EQ(Ui(host_, 32839).text, QStringLiteral("3 min + "));
    Run(32839);
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2004);
    EXPECT_EQ(ShownLocalTime(host_.view).minute, 1);
    S().m_animMin = 0;
    S().m_animSec = 30;
    EXPECT_EQ(Ui(host_, 32839).text, QStringLiteral("30 sec + "));
}

TEST_F(ViewCommandsTest, OverWriteAndTheDateAndIntervalDialogs)
{
    Run(32874);
    EXPECT_TRUE(host_.view.m_overWrite);
    // The command gives no note when overwriting starts, only when the screen is released again.
    EXPECT_TRUE(host_.notes.isEmpty());
    Run(32874);
    EXPECT_FALSE(host_.view.m_overWrite);
    EXPECT_EQ(host_.notes, QStringList({"Release screen"}));

    // The dialog gets the shown instant; 31 April comes back as 1 May.
    ShowLocalTime(host_.view, 2003, 3, 21, 21, 0, 0);
    host_.typedDateTime = DateTimeFields{2004, 4, 31, 22, 15, 0};
    host_.ResetCounts();
    Run(32776);
    // The dialog was opened with the instant shown at that moment, and not with the clock's time.
    EXPECT_EQ(host_.askedDateTime->day, 21);
    EXPECT_EQ(ShownLocalTime(host_.view).month, 5);
    EXPECT_EQ(ShownLocalTime(host_.view).day, 1);
    EXPECT_EQ(ShownLocalTime(host_.view).hour, 22);
    EXPECT_EQ(host_.refreshes, 1);
    host_.typedDateTime.reset(); // cancel: nothing changes
    Run(32776);
    EXPECT_EQ(ShownLocalTime(host_.view).day, 1);

    // The first number is the days and the third the minutes, so this is 15 days, and the earlier
    // interval of 3 minutes has to be offered as the start.
    host_.chosenStep = AnimationStep{15, 0, 0, 0};
    Run(32876);
    EXPECT_EQ(*host_.askedStep, (AnimationStep{0, 0, 3, 0}));
    EXPECT_EQ(S().m_animDay, 15);
    EXPECT_EQ(S().m_animMin, 0);
    EXPECT_EQ(host_.profile.GetProfileInt("ANIME", "DAY", 0), 15);
    // The unit no longer used has to be written as 0. The default of 3 makes the check fail if the
    // entry was left out.
    EXPECT_EQ(host_.profile.GetProfileInt("ANIME", "MIN", 3), 0);
    EXPECT_EQ(Ui(host_, 32875).text, QStringLiteral("15 DayTick Interval"));

    Run(32826);
    Run(57664);
    EXPECT_EQ(host_.todays, 1);
    EXPECT_EQ(host_.abouts, 1);
}

TEST_F(ViewCommandsTest, TheLocationDialogsPlaceIsTakenSavedAndShownAtTheClocksTime)
{
    // The dialog keeps the sign and the size of the time zone apart: -5 is offered as sign 1 and
    // index 5. The place chosen below leaves the sign at its default with index 9, and the zone
    // becomes 9.
    S().m_timeZone = -5;
    ShowLocalTime(host_.view, 2010, 1, 2, 3, 4, 5);
    Run(32774); // cancelled: nothing changes
    EXPECT_EQ(host_.askedPlace->zoneSign, 1);
    EXPECT_EQ(host_.askedPlace->zoneIndex, 5);
    // No place has been chosen in the host yet, which counts as cancelling, so neither the
    // settings nor the time may move.
    EXPECT_EQ(host_.saves, 0);
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2010);

    PlaceFields hachijo;
    hachijo.name = QStringLiteral("東京都八丈町");
    hachijo.longDegrees = 139;
    hachijo.longMinutes = 47;
    hachijo.latDegrees = 33;
    hachijo.latMinutes = 6;
    hachijo.zoneIndex = 9;
    host_.chosenPlace = hachijo;
    Run(32774);
    EXPECT_EQ(S().m_locationName, QStringLiteral("東京都八丈町"));
    EXPECT_EQ(S().m_longMin, 47);
    EXPECT_EQ(S().m_timeZone, 9);
    EXPECT_EQ(host_.saves, 1);
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2003); // "Set Now"
    EXPECT_GE(host_.refreshes, 1);
}

TEST_F(ViewCommandsTest, TheOptionPagesComeOneAfterAnotherAndConfirmedOnesAreSaved)
{
    // The keys are page numbers. Pages 1 and 3 have no answer and so are not confirmed, yet the
    // pages after them still have to come.
    host_.pageAnswers[0] = [](ViewSettings& s) { s.m_magLimit = 6; };
    host_.pageAnswers[2] = [](ViewSettings& s) { s.m_zoomMark = 0; };
    host_.pageAnswers[4] = [](ViewSettings& s) { s.m_deepDark = true; };
    Run(32775);
    EXPECT_EQ(host_.pagesShown, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(S().m_magLimit, 6);
    EXPECT_EQ(S().m_zoomMark, 0);
    EXPECT_TRUE(S().m_deepDark);
    // The confirmed magnitude limit also becomes the one that the popup menu offers.
    EXPECT_EQ(host_.profile.GetProfileInt("POPUPMENU", "MAG", 0), 6);
    // One save for each of the three confirmed pages, but a single redraw after the last.
    EXPECT_EQ(host_.saves, 3);
    EXPECT_EQ(host_.refreshes, 1);
    EXPECT_TRUE(host_.messages.isEmpty());

    // Nothing confirmed: nothing saved or redrawn. With telescope control the
    // time becomes now and the automatic update is switched on.
    host_.ResetCounts();
    host_.pageAnswers.clear();
    S().m_telescopeControl = 1;
    ShowLocalTime(host_.view, 2010, 1, 2, 3, 4, 5);
    Run(32775);
    EXPECT_EQ(host_.saves, 0);
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2003);
    EXPECT_TRUE(S().m_autoUpdate);
    EXPECT_EQ(host_.messages, QStringList({"tell Set Auto update mode"})); // no icon
    // With telescope control on, the telescope's own settings are asked for as well, although no
    // page was confirmed.
    EXPECT_EQ(host_.telescope.calls, QStringList({"settings"}));
}

TEST_F(ViewCommandsTest, SrewNeedsADirectionScreenTelescopeControlAndAutoUpdate)
{
    // Control and automatic update are both on during the loop, so the screen mode is the only
    // thing that can stop the command.
    S().m_telescopeControl = 1;
    S().m_autoUpdate = true;
    for (int mode : {ScreenMode::AllSky, ScreenMode::PolarAlignment, ScreenMode::PlanetScreen, ScreenMode::TopOfSky}) {
        host_.ResetCounts();
        S().m_screenMode = mode;
        Run(32870);
        EXPECT_EQ(host_.messages, QStringList({"stop Can't calculation in this screen"})) << mode;
        EXPECT_TRUE(host_.telescope.calls.isEmpty()) << mode;
    }
    // The conditions are tried one at a time from here: a screen that allows it but no telescope
    // control, then control without the automatic update, then everything in place.
    S().m_screenMode = ScreenMode::Zoom;
    host_.ResetCounts();
    S().m_telescopeControl = 0;
    Run(32870);
    EXPECT_EQ(host_.messages, QStringList({"stop Please check 'Use TCS'"}));

    // Without auto update it is switched on, and nothing slews.
    host_.ResetCounts();
    S().m_telescopeControl = 1;
    S().m_autoUpdate = false;
    Run(32870);
    EXPECT_EQ(host_.messages, QStringList({"stop Set AutoUpdate mode"}));
    EXPECT_TRUE(S().m_autoUpdate);
    EXPECT_TRUE(host_.autoUpdateTimer);
    EXPECT_TRUE(host_.telescope.calls.isEmpty());

    // The press before only switched the automatic update on. The same command has to be given
    // again before the telescope is sent anywhere.
    Run(32870);
    EXPECT_EQ(host_.telescope.calls, QStringList({"goto"}));
}

TEST_F(ViewCommandsTest, UseTelescopeAsksForItsSettingsAndFollowsTheClock)
{
    ShowLocalTime(host_.view, 2010, 1, 2, 3, 4, 5);
    // Switching on asks for the telescope's settings first and, once they are accepted, moves the
    // view to the clock's time and keeps it there.
    Run(32873);
    EXPECT_EQ(S().m_telescopeControl, 1);
    EXPECT_EQ(host_.telescope.calls, QStringList({"settings"}));
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2003); // the time became now
    EXPECT_TRUE(S().m_autoUpdate);
    EXPECT_EQ(host_.messages, QStringList({"tell Auto update."})); // no icon
    EXPECT_EQ(Ui(host_, 32873).text, QStringLiteral("Stop TSC"));
    EXPECT_TRUE(Checked(host_, 32873));

    // Off again: no dialog, and the automatic update stays.
    host_.ResetCounts();
    Run(32873);
    EXPECT_EQ(S().m_telescopeControl, 0);
    EXPECT_TRUE(host_.telescope.calls.isEmpty());
    EXPECT_TRUE(S().m_autoUpdate);
    EXPECT_EQ(Ui(host_, 32873).text, QStringLiteral("Use TSC"));
    // The telescope's buttons depend on the control being on, so all of them go out with it.
    for (int id : {32868, 32872, 32887, 32888, 32889, 32890, 32891, 32892})
        EXPECT_FALSE(Ui(host_, id).enabled) << id;
}

TEST_F(ViewCommandsTest, CancelInUseTelescopeKeepsThePlannedDateAndLeavesControlOff)
{
    ShowLocalTime(host_.view, 2010, 1, 2, 3, 4, 5);
    S().m_autoUpdate = 0;
    // The host now cancels the settings dialog.
    host_.telescope.acceptSettings = false;
    Run(32873);
    EXPECT_EQ(host_.telescope.calls, QStringList({"settings"}));
    EXPECT_EQ(S().m_telescopeControl, 0);
    // The planned instant may be replaced only after the dialog has been accepted. Setting the
    // time first would lose the date the user was looking at.
    EXPECT_EQ(ShownLocalTime(host_.view).year, 2010);
    EXPECT_EQ(ShownLocalTime(host_.view).second, 5);
    EXPECT_FALSE(S().m_autoUpdate);
    EXPECT_FALSE(host_.autoUpdateTimer);
    EXPECT_TRUE(host_.messages.isEmpty());
    EXPECT_EQ(Ui(host_, 32873).text, QStringLiteral("Use TSC"));
}

TEST_F(ViewCommandsTest, UserTapCommandsStopTheClockAndHoldTheDirectionUntilTheDialogEnds)
{
    host_.view.m_animating = true;
    host_.view.m_animStepPending = true;
    S().m_autoUpdate = true;
    // The opposite of the value the command sets, so the change below can be seen.
    S().m_tapNoDir = false;
    Run(32852);
    EXPECT_FALSE(host_.view.m_animating);
    EXPECT_FALSE(host_.view.m_animStepPending);
    EXPECT_FALSE(S().m_autoUpdate);
    EXPECT_FALSE(host_.autoUpdateTimer);
    EXPECT_TRUE(S().m_tapNoDir);
    // The user's own value is put aside while the direction is held, so that it can come back when
    // the dialog ends.
    EXPECT_FALSE(host_.view.m_savedTapNoDir);
    for (int id : {32854, 32850, 32877, 32933, 32960})
        Run(id);
    // The first call comes from 32852 above and the other five from the loop, in the order
    // pressed.
    EXPECT_EQ(host_.userData.calls, QStringList({"register tap", "change tap", "add-ins", "capture", "show description",
                                                 "edit description"}));
}

TEST_F(ViewCommandsTest, TelescopeButtonsMoveOrSetTheRateWithTheirNotes)
{
    // The buttons are disabled without telescope control, so it is switched on before any of them
    // is pressed.
    S().m_telescopeControl = 1;
    for (int id : {32887, 32888, 32889, 32890, 32891, 32892, 32868, 32872})
        Run(id);
    // Each entry has the kind of call, its direction or rate, and the note shown. The spaces that
    // pad a note are part of the text and are compared too.
    EXPECT_EQ(host_.telescope.calls,
              QStringList({"move e Left--->    　　　", "rate 4 HighSpeed　　　", "rate 2 LowSpeed    　　",
                           "move w right       　　　", "move n High        　　　", "move s Low        　　　",
                           "controller", "trace"}));
}

TEST_F(ViewCommandsTest, TheColourDialogsEndingDecidesWhatTheTableKeeps)
{
    const Colour stored = S().m_userColors[5];
    // The host's dialog changes colour 5 each time it is opened. Only the way it ends differs: 2
    // cancels, 1 confirms and 7 goes back to the built-in colours.
    host_.colourEdit = [](std::array<Colour, 48>& c) { c[5] = Rgb(1, 2, 3); };
    host_.colourResult = 2; // cancel: the stored colours come back
    Run(32823);
    EXPECT_EQ(S().m_userColors[5], stored);
    host_.colourResult = 1; // OK: kept and saved
    Run(32823);
    EXPECT_EQ(S().m_userColors[5], Rgb(1, 2, 3));
    EXPECT_EQ(host_.saves, 1);
    host_.colourResult = 7; // "Initialize"
    Run(32823);
    // The edit was made again in this dialog, but the built-in colour has to win over it.
    EXPECT_EQ(S().m_userColors[5], BuiltInColour(5));
    // The number in the entry's name has two digits, so colour 5 is stored as CLR05.
    EXPECT_EQ(host_.profile.GetProfileInt("USR_CLR", "CLR05", -1), static_cast<int>(BuiltInColour(5)));
    // One redraw for each of the three dialogs, the cancelled one included.
    EXPECT_EQ(host_.refreshes, 3);
}

TEST_F(ViewCommandsTest, TheConstellationSelectionIsTakenAndTheMaskRebuilt)
{
    // A slot holds a three-letter code and its terminator. Clearing the array first gives the zero
    // after "Ori" and leaves the other slots empty, which copying 3 bytes alone would not do.
    host_.constellationAnswer = [](bool& only, std::array<std::array<char, 4>, 100>& selected) {
        only = true;
        selected = {};
        std::memcpy(selected[0].data(), "Ori", 3);
    };
    Run(32838);
    EXPECT_TRUE(S().m_selectedConstOnly);
    EXPECT_STREQ(host_.view.m_selectedConsts[0].data(), "Ori");
    // The mask depends on the selection, so taking a new one has to rebuild it.
    EXPECT_EQ(host_.maskRebuilds, 1);
    EXPECT_EQ(host_.notes, QStringList({"Sel. Conste."}));
    EXPECT_EQ(host_.saves, 1);
}

} // namespace
} // namespace nokra
