/*
 * Checks how ApplyPenZones turns a tap at a screen position into a change of the view's settings
 * and an answer that asks for a redraw, the date dialog or nothing. Each test builds a state with
 * Screen, taps fixed points and reads the settings back from that state, so later taps start from
 * what earlier ones left. A direction is a quarter number from 0 to 3 plus an offset in degrees:
 * the all-sky chart's sides step the quarter, the direction view's sides step the offset with
 * carry.
 */
#include "interaction/PenZones.h"
#include "settings/ViewSettings.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

// A 240 x 320 screen: the chart is 240 wide at the left edge.
ViewState Screen(int mode)
{
    ViewState v;
    v.settings = DefaultViewSettings();
    v.settings.m_screenMode = mode;
    v.m_clientRect = {0, 0, 240, 320};
    v.m_chartDiameter = 240;
    v.m_chartRadius = 120;
    v.m_chartLeft = 0;
    return v;
}

TEST(PenZonesTest, TheChartsRightZoneTurnsAQuarterRoundTheCompass)
{
    ViewState v = Screen(ScreenMode::AllSky);
    // Starting at 3 makes the first tap wrap to 0, so the loop covers the wrap and one full round.
    v.settings.m_direction = 3;
    const int expected[] = {0, 1, 2, 3};
    for (int d : expected) {
        EXPECT_EQ(ApplyPenZones(v, 230, 120), PenZoneResult::Redraw);
        EXPECT_EQ(v.settings.m_direction, d);
    }
    ApplyPenZones(v, 10, 120); // the left zone turns back
    EXPECT_EQ(v.settings.m_direction, 2);
}

TEST(PenZonesTest, ChartTopFlipsAndBottomOpensTheDirectionView)
{
    ViewState v = Screen(ScreenMode::AllSky);
    v.settings.m_direction = 1;
    EXPECT_EQ(ApplyPenZones(v, 120, 10), PenZoneResult::Redraw);
    // The flip is half a round: quarter 1 becomes 1 + 2 = 3.
    EXPECT_EQ(v.settings.m_direction, 3);
    // Between the zones nothing happens.
    EXPECT_EQ(ApplyPenZones(v, 120, 120), PenZoneResult::Nothing);
    EXPECT_EQ(ApplyPenZones(v, 120, 250), PenZoneResult::Redraw);
    EXPECT_EQ(v.settings.m_screenMode, ScreenMode::Direction);
    EXPECT_EQ(v.settings.m_viewHeight, 0);

    ViewState top = Screen(ScreenMode::TopOfSky);
    // With this at 1 the direction view opens at height 1, where the tap above, with the default,
    // gave 0.
    top.settings.m_zoomNoNormal = 1;
    ApplyPenZones(top, 120, 250);
    EXPECT_EQ(top.settings.m_viewHeight, 1);
}

TEST(PenZonesTest, TheChartsSideZonesMatchOnAWideChart)
{
    // On a 480-pixel chart the middle of the chart turns nothing; the right
    // zone is as narrow as the left one.
    ViewState v = Screen(ScreenMode::AllSky);
    v.m_clientRect = {0, 0, 480, 640};
    v.m_chartDiameter = 480;
    v.settings.m_direction = 1;
    EXPECT_EQ(ApplyPenZones(v, 300, 240), PenZoneResult::Nothing);
    // 470 lies 10 pixels from the right edge, as 230 does on the 240-pixel chart.
    EXPECT_EQ(ApplyPenZones(v, 470, 240), PenZoneResult::Redraw);
    EXPECT_EQ(v.settings.m_direction, 2);
}

TEST(PenZonesTest, TheBottomRightCornerOpensTheDateDialogAndNeverTurns)
{
    ViewState v = Screen(ScreenMode::Direction);
    v.settings.m_direction = 2;
    v.settings.m_halfOffset = 30;
    EXPECT_EQ(ApplyPenZones(v, 230, 315), PenZoneResult::DateTimeDialog);
    EXPECT_EQ(ApplyPenZones(v, 10, 315), PenZoneResult::Nothing);
    EXPECT_EQ(v.settings.m_direction, 2);
    EXPECT_EQ(v.settings.m_halfOffset, 30);
    // Compared with a fresh state, so the test does not depend on what the default height is.
    EXPECT_EQ(v.settings.m_viewHeight, Screen(ScreenMode::Direction).settings.m_viewHeight);
}

TEST(PenZonesTest, TheDirectionViewTurnsByTenDegrees)
{
    ViewState v = Screen(ScreenMode::Direction);
    v.settings.m_direction = 1;
    // Quarter 1 and 80 degrees make 170; ten more make 180, which is quarter 2 with offset 0.
    v.settings.m_halfOffset = 80;
    ApplyPenZones(v, 220, 120);
    EXPECT_EQ(v.settings.m_direction, 2);
    EXPECT_EQ(v.settings.m_halfOffset, 0);
    v.settings.m_direction = 0;
    // Here 5 - 10 falls below zero and wraps to 355 degrees, which is 3 * 90 + 85.
    v.settings.m_halfOffset = 5;
    ApplyPenZones(v, 20, 120);
    EXPECT_EQ(v.settings.m_direction, 3);
    EXPECT_EQ(v.settings.m_halfOffset, 85);
}

TEST(PenZonesTest, TopAndBottomStripsTiltTheDirectionView)
{
    struct Case {
        int height;
        bool raise;
        int zoomNoNormal;
        int expectedHeight;
        int expectedMode;
    };
    // Raising goes from -1 to 2 to 1 and then leaves for the top-of-sky screen; lowering goes from
    // 1 to 2 to -1 and then to 0. From 0 one tap leads to 1 or to -1. So the numbers are not in
    // order of altitude. With zoomNoNormal at 1 the two steps that would end at 0 keep their
    // height instead.
    const Case cases[] = {
        {-1, true, 0, 2, ScreenMode::Direction},  {0, true, 0, 1, ScreenMode::Direction},
        {2, true, 0, 1, ScreenMode::Direction},   {1, true, 0, 0, ScreenMode::TopOfSky},
        {1, true, 1, 1, ScreenMode::TopOfSky},    {1, false, 0, 2, ScreenMode::Direction},
        {2, false, 0, -1, ScreenMode::Direction}, {0, false, 0, -1, ScreenMode::Direction},
        {-1, false, 0, 0, ScreenMode::Direction}, {-1, false, 1, -1, ScreenMode::Direction},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, because a tap can change the screen mode as well as the
        // height.
        ViewState v = Screen(ScreenMode::Direction);
        v.settings.m_viewHeight = c.height;
        v.settings.m_zoomNoNormal = c.zoomNoNormal;
        EXPECT_EQ(ApplyPenZones(v, 120, c.raise ? 20 : 230), PenZoneResult::Redraw);
        EXPECT_EQ(v.settings.m_viewHeight, c.expectedHeight) << c.height << (c.raise ? " up" : " down");
        EXPECT_EQ(v.settings.m_screenMode, c.expectedMode);
    }
}

TEST(PenZonesTest, TheZoomViewOnlyTurnsAndNoDirectionStopsEverything)
{
    ViewState zoom = Screen(ScreenMode::Zoom);
    zoom.settings.m_viewHeight = 2;
    EXPECT_EQ(ApplyPenZones(zoom, 120, 20), PenZoneResult::Nothing);
    EXPECT_EQ(zoom.settings.m_viewHeight, 2);
    zoom.navigator = ZoomNavigatorState{0, 45, 50};
    zoom.settings.m_direction = 1;
    zoom.settings.m_halfOffset = 0;
    EXPECT_EQ(ApplyPenZones(zoom, 230, 20), PenZoneResult::Redraw);
    // Quarter 1 with offset 0 is 90 degrees, and the tap adds ten.
    EXPECT_EQ(zoom.navigator->GetAngle(), 100); // the navigator follows

    ViewState fixed = Screen(ScreenMode::AllSky);
    fixed.settings.m_tapNoDir = true;
    fixed.settings.m_direction = 1;
    EXPECT_EQ(ApplyPenZones(fixed, 230, 120), PenZoneResult::Nothing);
    EXPECT_EQ(fixed.settings.m_direction, 1);
    // The option stops the turning but leaves the date corner working.
    EXPECT_EQ(ApplyPenZones(fixed, 230, 315), PenZoneResult::DateTimeDialog);
}

} // namespace
} // namespace nokra
