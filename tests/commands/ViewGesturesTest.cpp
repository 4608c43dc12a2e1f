// The mouse's gestures as pure functions of the view state, on frames drawn
// headless: the sky under the pointer stays under it.
#include "commands/ViewGestures.h"
#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "commands/ViewOperations.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "render/DrawnObjectList.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/ViewSettings.h"
#include "support/FakeSkyDocument.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// This size is used both for the view's geometry and for the image it is drawn on, so a test's
// pixel positions mean the same in both. The centre is (240, 320).
constexpr int kWidth = 480;
constexpr int kHeight = 640;

// The default place on the evening of 2003-03-21, in the zoom view or
// another screen.
ViewState ViewIn(int mode)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    ShowLocalTime(view, 2003, 3, 21, 21, 0, 0);
    // The zoom view is entered through its toggle, while other screens only need the mode set.
    // Either way the geometry is worked out afterwards, with the mode already chosen.
    if (mode == ScreenMode::Zoom)
        ToggleZoomView(view);
    else
        view.settings.m_screenMode = mode;
    UpdateGeometry(view, kWidth, kHeight);
    return view;
}

// The view as a frame draws it: the state the window's projection is in.
ViewState Drawn(ViewState view)
{
    PrepareRefresh(view);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    ImageSurface surface(image);
    FakeSkyDocument document;
    DrawnObjectList drawn;
    DrawFrame(surface, view, document, drawn);
    return view;
}

// Azimuth and altitude (degrees) under a point of a drawn view.
std::pair<double, double> SkyAt(const ViewState& drawn, QPoint at)
{
    const EquatorialPlace place = ScreenToEquatorial(drawn, at.x(), at.y());
    const astro::Horizontal h =
        astro::EquatorialToHorizontal(place.ra, place.dec, drawn.m_latitude, drawn.m_siderealTime);
    return {astro::Deg(h.azimuth), astro::Deg(h.altitude)};
}

// The remainder brings the difference into -180 to 180, so directions either side of north compare
// as close: 359 and 1 give 2, not 358.
double AzimuthApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// The navigator's zoom takes precedence when there is one; the settings' factor counts only
// without it.
int ZoomOf(const ViewState& view) { return view.navigator ? view.navigator->zoom : view.settings.m_zoomFactor; }

TEST(ViewGesturesTest, ZoomingAtAPointKeepsTheSkyUnderItAndStepsAsTheNavigator)
{
    ViewState view = ViewIn(ScreenMode::Zoom);
    const ViewState drawn = Drawn(view);
    // The point (360, 213) is well off the centre, so a zoom that merely held the centre still
    // would not do.
    const QPoint pointer(kWidth * 3 / 4, kHeight / 3);
    const auto under = SkyAt(drawn, pointer);
    const int before = ZoomOf(view);

    ZoomAtPoint(view, drawn, pointer.x(), pointer.y(), 1);
    EXPECT_EQ(ZoomOf(view), before + before / 10);
    const auto after = SkyAt(Drawn(view), pointer);
    EXPECT_LT(AzimuthApart(after.first, under.first), 1.5);
    EXPECT_NEAR(after.second, under.second, 1.5);

    // Out again: one navigator step back.
    const int zoomed = ZoomOf(view);
    // The view is drawn afresh because the first zoom changed it. With whole-number division this
    // step undoes the last one exactly: 105 grows by 10 to 115, and 115 / 11 takes 10 off again.
    ZoomAtPoint(view, Drawn(view), pointer.x(), pointer.y(), -1);
    EXPECT_EQ(ZoomOf(view), zoomed - zoomed / 11);
}

TEST(ViewGesturesTest, ADragInTheZoomViewBringsTheGrabbedSkyToThePointer)
{
    ViewState view = ViewIn(ScreenMode::Zoom);
    const ViewState atPress = Drawn(view);
    const QPoint from(kWidth / 2, kHeight / 2);
    const QPoint to(kWidth / 2 + 60, kHeight / 2 + 40);
    const auto grabbed = SkyAt(atPress, from);
    const int zoom = ZoomOf(view);

    // The sky grabbed at (240, 320) should end up under (300, 360), with the zoom unchanged.
    DragView(view, atPress, from.x(), from.y(), to.x(), to.y());
    const auto now = SkyAt(Drawn(view), to);
    EXPECT_LT(AzimuthApart(now.first, grabbed.first), 1.5);
    EXPECT_NEAR(now.second, grabbed.second, 1.5);
    EXPECT_EQ(ZoomOf(view), zoom);
}

TEST(ViewGesturesTest, ADragTurnsTheDirectionViewOnlyAndLeavesOtherScreensAlone)
{
    ViewState direction = ViewIn(ScreenMode::Direction);
    const ViewState atPress = Drawn(direction);
    const int height = direction.settings.m_viewHeight;
    const QPoint from(kWidth / 2, kHeight / 2);
    const QPoint to(kWidth / 2 + 80, kHeight / 2 + 50);
    const auto grabbed = SkyAt(atPress, from);
    DragView(direction, atPress, from.x(), from.y(), to.x(), to.y());
    EXPECT_EQ(direction.settings.m_viewHeight, height);
    // Only azimuth is compared, at the new column but the old row, because the 50 pixels of
    // downward drag must not change the view height.
    EXPECT_LT(AzimuthApart(SkyAt(Drawn(direction), QPoint(to.x(), from.y())).first, grabbed.first), 1.5);

    for (int mode : {ScreenMode::AllSky, ScreenMode::TopOfSky, ScreenMode::PlanetScreen}) {
        ViewState other = ViewIn(mode);
        const ViewSettings before = other.settings;
        const ViewState drawn = Drawn(other);
        DragView(other, drawn, from.x(), from.y(), to.x(), to.y());
        // One drawn state serves both gestures, since neither may change these settings. The
        // streamed mode tells which screen failed.
        ZoomAtPoint(other, drawn, to.x(), to.y(), 2);
        EXPECT_EQ(other.settings.m_direction, before.m_direction) << mode;
        EXPECT_EQ(other.settings.m_halfOffset, before.m_halfOffset) << mode;
        EXPECT_EQ(other.settings.m_zoomFactor, before.m_zoomFactor) << mode;
        EXPECT_EQ(other.settings.m_zoomHeight, before.m_zoomHeight) << mode;
    }
}

} // namespace
} // namespace nokra
