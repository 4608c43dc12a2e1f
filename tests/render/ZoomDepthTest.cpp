// The zoom past the navigator's 900 on charts larger than the handheld's,
// and the handheld's chart, which keeps the navigator's 30-900.
#include "render/ZoomDepth.h"
#include "render/Projection.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

ViewState ZoomViewOf(int width, int height)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::Zoom;
    view.m_clientRect = {0, 0, width, height};
    view.m_chartDiameter = std::min(width, height);
    view.m_chartRadius = view.m_chartDiameter / 2;
    view.navigator = ZoomNavigatorState{};
    return view;
}

TEST(ZoomDepthTest, ALargeChartGoesPastTheNavigatorsZoomWhichShowsItAs900)
{
    ViewState view = ZoomViewOf(1920, 1080);
    SetShownZoom(view, 20000);
    EXPECT_EQ(view.navigator->zoom, 900);
    EXPECT_EQ(view.navigator->deep, 20000);
    EXPECT_EQ(ShownZoom(view), 20000);
    EXPECT_DOUBLE_EQ(GetViewParameters(view).scale, 2000.0);
    // The deepest view is about a tenth of a degree wide.
    SetShownZoom(view, 1000000);
    EXPECT_EQ(ShownZoom(view), ZoomNavigatorState::kMaxDeepZoom);
    EXPECT_NEAR(ViewWidthAtZoom(view, ShownZoom(view)), 0.1, 0.02);
    // Steps go on past 900 and come back through it.
    SetShownZoom(view, 900);
    EXPECT_EQ(SteppedZoom(view, 900, true), 990);
    EXPECT_EQ(SteppedZoom(view, 990, false), 900);
    // Any zoom of the navigator's range leaves the depth behind.
    SetShownZoom(view, 20000);
    SetShownZoom(view, 500);
    EXPECT_EQ(view.navigator->deep, 900);
    EXPECT_EQ(ShownZoom(view), 500);
}

TEST(ZoomDepthTest, TheHandheldsChartKeepsTheNavigatorsRange)
{
    ViewState view = ZoomViewOf(240, 320);
    SetShownZoom(view, 20000);
    EXPECT_EQ(ShownZoom(view), 900);
    EXPECT_EQ(SteppedZoom(view, 900, true), 900);
    // A depth stored from a larger chart does not count on it.
    view.navigator->deep = 20000;
    EXPECT_EQ(ShownZoom(view), 900);
    EXPECT_DOUBLE_EQ(GetViewParameters(view).scale, 90.0);
}

TEST(ZoomDepthTest, TheStoredZoomCarriesTheDepthWithoutANavigator)
{
    ViewState view = ZoomViewOf(800, 480);
    view.navigator.reset();
    SetShownZoom(view, 5000);
    EXPECT_EQ(view.settings.m_zoomFactor, 900);
    EXPECT_EQ(view.settings.m_zoomDeep, 5000);
    EXPECT_EQ(ShownZoom(view), 5000);
    // The width and the zoom are each other's inverse.
    EXPECT_NEAR(ViewWidthAtZoom(view, ZoomForViewWidth(view, 0.7)), 0.7, 1e-12);
    EXPECT_NEAR(ViewWidthAtZoom(view, 30), 1800.0 * 800 / 480 / 30, 1e-9);
}

} // namespace
} // namespace nokra
