/*
 * Checks how the chart geometry, the viewing window and the view mode follow from the client size,
 * the settings and the turn and height commands. Tests start from the default settings and change
 * the fields at stake. The azimuth window, the projection flag and the navigator are derived
 * values, so PrepareRefresh has to run before they are read, while the turn and height commands
 * change the settings directly.
 */
#include "pipeline/ViewGeometry.h"
#include "astro/Angles.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

using astro::kPi;

ViewState Fresh()
{
    ViewState v;
    v.settings = DefaultViewSettings();
    return v;
}

TEST(ViewGeometryTest, ChartGeometryFromTheClientSize)
{
    ViewState v = Fresh();
    UpdateGeometry(v, 320, 240);
    EXPECT_EQ(v.m_chartDiameter, 240);
    EXPECT_EQ(v.m_chartRadius, 120);
    EXPECT_EQ(v.m_chartLeft, 40);
    UpdateGeometry(v, 480, 641);
    EXPECT_EQ(v.m_chartDiameter, 480);
    EXPECT_EQ(v.m_chartLeft, 0);
    v.settings.m_fullScreen = 1; // fixed geometry
    UpdateGeometry(v, 100, 100);
    EXPECT_EQ(v.m_chartDiameter, 480);
    EXPECT_EQ(v.m_clientRect.Width(), 100);
}

TEST(ViewGeometryTest, AzimuthWindowAroundTheViewingDirection)
{
    ViewState v = Fresh();
    v.settings.m_direction = 0; // west
    v.settings.m_halfOffset = 0;
    PrepareRefresh(v);
    // The window reaches 1.6022 radians, about 91.8 degrees, to each side. West is at 270 degrees,
    // so it runs from 178.2 through 360 to 1.8: the start is larger than the end, and code that
    // uses the window has to allow for that.
    EXPECT_DOUBLE_EQ(v.m_azimuthFrom, 2 * kPi - kPi / 2 - 1.6022122533307945);
    EXPECT_DOUBLE_EQ(v.m_azimuthTo, 1.6022122533307945 - kPi / 2);
    v.settings.m_direction = 3; // south
    PrepareRefresh(v);
    EXPECT_DOUBLE_EQ(v.m_azimuthFrom, kPi - 1.6022122533307945);
    EXPECT_DOUBLE_EQ(v.m_azimuthTo, kPi + 1.6022122533307945);
}

TEST(ViewGeometryTest, HorizontalProjectionOnlyInLowDirectionViews)
{
    ViewState v = Fresh();
    v.settings.m_horizontalMode = 1;
    struct Case {
        int mode, height;
        bool expected;
    } cases[] = {{0, 0, false}, {21, 0, true}, {21, -1, true}, {21, 1, false}, {11, 0, true}, {22, 0, false}};
    for (const Case& c : cases) {
        v.settings.m_screenMode = c.mode;
        v.settings.m_viewHeight = c.height;
        // One view serves all the rows, so the flag has to be worked out afresh on each call: the
        // fourth row must clear what the third one set.
        PrepareRefresh(v);
        EXPECT_EQ(v.m_horizontalProjection, c.expected) << c.mode << " " << c.height;
    }
}

TEST(ViewGeometryTest, EnteringTheZoomViewCreatesTheNavigator)
{
    ViewState v = Fresh();
    v.settings.m_screenMode = 22;
    v.settings.m_viewHeight = 0;
    v.settings.m_direction = 2; // east
    v.settings.m_halfOffset = 10;
    PrepareRefresh(v);
    EXPECT_EQ(v.settings.m_viewHeight, 2);
    ASSERT_TRUE(v.navigator.has_value());
    // This is 280: east counts as 270 degrees from south, and the offset of 10 is added.
    EXPECT_EQ(v.navigator->azimuthFromSouth, (10 + 180 + 90) % 360);
    EXPECT_EQ(v.navigator->height, 45);
    EXPECT_EQ(v.navigator->zoom, 50);
    v.settings.m_screenMode = 21;
    PrepareRefresh(v);
    EXPECT_FALSE(v.navigator.has_value());
}

TEST(ViewGeometryTest, TurningCrossesDirections)
{
    ViewState v = Fresh();
    v.settings.m_direction = 3;
    v.settings.m_halfOffset = 85;
    TurnRight(v);
    // A turn is 10 degrees and an offset stays below 90, so 85 + 10 = 95 becomes 5 in the next
    // direction, and direction 3 is followed by 0.
    EXPECT_EQ(v.settings.m_direction, 0);
    EXPECT_EQ(v.settings.m_halfOffset, 5);
    v.settings.m_direction = 1;
    v.settings.m_halfOffset = 5;
    TurnLeft(v);
    EXPECT_EQ(v.settings.m_direction, 0);
    EXPECT_EQ(v.settings.m_halfOffset, 85);
    v.settings.m_direction = 0;
    v.settings.m_halfOffset = 5;
    TurnLeft(v);
    EXPECT_EQ(v.settings.m_direction, 3);
    EXPECT_EQ(v.settings.m_halfOffset, 85);
}

TEST(ViewGeometryTest, HeightSteps)
{
    // A row holds the starting mode and height, the setting that leaves out height 0, the command,
    // and then the expected mode, height and return value. The height numbers are no ranking:
    // going up from -1 passes 2, then 1, then mode 11.
    struct Case {
        int mode, height;
        bool noNormal;
        bool up;
        int mode2, height2;
        bool refresh;
    } cases[] = {
        {0, 0, false, false, 21, 0, true},   {11, 0, true, false, 21, 1, true},   {21, 0, false, false, 21, -1, true},
        {21, 1, false, false, 21, 2, true},  {21, 2, false, false, 21, -1, true}, {21, -1, false, false, 21, 0, true},
        {21, -1, true, false, 21, -1, true}, {0, 0, false, true, 0, 0, false},    {21, -1, false, true, 21, 2, true},
        {21, 0, false, true, 21, 1, true},   {21, 2, false, true, 21, 1, true},   {21, 1, false, true, 11, 0, true},
        {21, 1, true, true, 11, 1, true},
    };
    for (const Case& c : cases) {
        ViewState v = Fresh();
        v.settings.m_screenMode = c.mode;
        v.settings.m_viewHeight = c.height;
        v.settings.m_zoomNoNormal = c.noNormal;
        EXPECT_EQ(c.up ? HeightUp(v) : HeightDown(v), c.refresh);
        EXPECT_EQ(v.settings.m_screenMode, c.mode2) << c.mode << " " << c.height << " " << c.up;
        EXPECT_EQ(v.settings.m_viewHeight, c.height2) << c.mode << " " << c.height << " " << c.up;
    }
}

TEST(ViewGeometryTest, LocalHourWraps)
{
    ViewState v = Fresh();
    // 20 + 9 = 29 wraps to 5 in the default zone; below, 2 - 5 = -3 wraps to 21.
    EXPECT_EQ(LocalHour(v, 20), 5);
    v.settings.m_timeZone = -5;
    EXPECT_EQ(LocalHour(v, 2), 21);
}

} // namespace
} // namespace nokra
