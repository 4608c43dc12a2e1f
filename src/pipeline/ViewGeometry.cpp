/*
 * Keeps a view's facing, height step and chart square in the form a frame needs. The facing is
 * split into a quarter, m_direction, and degrees within it, m_halfOffset; turns change that pair
 * and copy the resulting azimuth to the zoom navigator if one exists. Height steps go to the
 * navigator while it exists, otherwise to the settings, where they may switch the screen mode.
 * PrepareRefresh derives the projection choice and azimuth window from those settings.
 */
#include "pipeline/ViewGeometry.h"

#include "astro/Angles.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"

namespace nokra {
namespace {

constexpr int kTurnStep = 10;

// An edge of the azimuth window, at most one turn outside it, back into it
// (2*pi itself stays as it is).
double AzimuthWindowEdge(double angle)
{
    if (angle < 0)
        angle += astro::kTwoPi;
    else if (angle > astro::kTwoPi)
        angle -= astro::kTwoPi;
    return angle;
}

// The inner remainder can be negative, so 360 is added before the second one. Direction 3 with
// halfOffset 30 gives 390, wrapped to 30.
int NavigatorAzimuth(const ViewSettings& s) { return ((s.m_halfOffset + 90 * s.m_direction + 90) % 360 + 360) % 360; }

} // namespace

void UpdateGeometry(ViewState& view, int width, int height)
{
    view.m_clientRect = {0, 0, width, height};
    // Full screen keeps the chart square it already has; only the client rectangle follows the new
    // size.
    if (view.settings.m_fullScreen != 0)
        return;
    view.m_chartDiameter = std::min(width, height);
    view.m_chartRadius = view.m_chartDiameter / 2;
    view.m_chartLeft = width / 2 - view.m_chartRadius;
}

// The order matters: the restored facing feeds both the navigator and the window, and the
// projection choice tests whether a navigator exists.
void PrepareRefresh(ViewState& view)
{
    ViewSettings& s = view.settings;
    const bool zoomMode = s.m_screenMode == ScreenMode::Zoom;
    // Out of a zoom view that an aim turned to: the mode it left comes back
    // facing as it did; another mode keeps its own.
    if (const auto& back = view.m_aimReturn; back && !zoomMode) {
        if (s.m_screenMode == back->mode) {
            s.m_direction = back->direction;
            s.m_halfOffset = back->halfOffset;
            s.m_viewHeight = back->viewHeight;
        }
        // Dropped even when the mode differs, so an old facing cannot come back on a later
        // refresh.
        view.m_aimReturn.reset();
    }
    // An existing navigator is kept, so a refresh within zoom does not undo its altitude steps.
    if (zoomMode && !view.navigator) {
        if (s.m_viewHeight == ViewHeight::Full)
            s.m_viewHeight = ViewHeight::Middle;
        view.navigator = ZoomNavigatorState{NavigatorAzimuth(s), s.m_zoomHeight, s.m_zoomFactor, s.m_zoomDeep};
    } else if (!zoomMode) {
        view.navigator.reset();
    }
    view.m_horizontalProjection = s.m_screenMode != ScreenMode::AllSky && !view.navigator
                                  && (s.m_viewHeight == ViewHeight::Low || s.m_viewHeight == ViewHeight::Full)
                                  && s.m_horizontalMode != 0;
    const double centre = astro::Rad(s.m_halfOffset) + (s.m_direction - 1) * astro::kPi / 2;
    // Direction 1 with halfOffset 0 centres on 0, so the lower edge is negative and gains 2*pi
    // while the upper one stays.
    view.m_azimuthFrom = AzimuthWindowEdge(centre - kAzimuthWindowHalfWidth);
    view.m_azimuthTo = AzimuthWindowEdge(centre + kAzimuthWindowHalfWidth);
}

void SyncNavigator(ViewState& view)
{
    if (view.navigator)
        view.navigator->azimuthFromSouth = NavigatorAzimuth(view.settings);
}

bool HeightDown(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (view.navigator) {
        view.navigator->AltitudeDown();
        return true;
    }
    if (s.m_screenMode == ScreenMode::AllSky || s.m_screenMode == ScreenMode::TopOfSky) {
        s.m_screenMode = ScreenMode::Direction;
        s.m_viewHeight = s.m_zoomNoNormal ? ViewHeight::High : ViewHeight::Full;
        SyncNavigator(view);
        return true;
    }
    LowerViewHeight(s);
    return true;
}

// Without m_zoomNoNormal the bottom steps alternate: Low goes down to Full, and Full back to Low.
// With it, Low is the end.
void LowerViewHeight(ViewSettings& s)
{
    switch (s.m_viewHeight) {
    case ViewHeight::Full: s.m_viewHeight = ViewHeight::Low; break;
    case ViewHeight::High: s.m_viewHeight = ViewHeight::Middle; break;
    case ViewHeight::Middle: s.m_viewHeight = ViewHeight::Low; break;
    case ViewHeight::Low:
        if (!s.m_zoomNoNormal)
            s.m_viewHeight = ViewHeight::Full;
        break;
    default: break;
    }
}

bool HeightUp(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (view.navigator) {
        view.navigator->AltitudeUp();
        return true;
    }
    if (s.m_screenMode == ScreenMode::AllSky || s.m_screenMode == ScreenMode::TopOfSky)
        return false;
    RaiseViewHeight(s);
    return true;
}

void RaiseViewHeight(ViewSettings& s)
{
    switch (s.m_viewHeight) {
    case ViewHeight::Low: s.m_viewHeight = ViewHeight::Middle; break;
    case ViewHeight::Full:
    case ViewHeight::Middle: s.m_viewHeight = ViewHeight::High; break;
    case ViewHeight::High:
        s.m_screenMode = ScreenMode::TopOfSky;
        s.m_viewHeight = s.m_zoomNoNormal ? ViewHeight::High : ViewHeight::Full;
        break;
    default: break;
    }
}

void TurnLeft(ViewState& view) { TurnLeftBy(view, view.navigator ? view.navigator->Step() : kTurnStep); }

void TurnRight(ViewState& view) { TurnRightBy(view, view.navigator ? view.navigator->Step() : kTurnStep); }

void TurnLeftBy(ViewState& view, int degrees)
{
    ViewSettings& s = view.settings;
    s.m_halfOffset -= degrees;
    // One quarter is borrowed, enough for turns up to 90 degrees: direction 0 and halfOffset 5,
    // turned left by 10, become direction 3 and halfOffset 85.
    if (s.m_halfOffset < 0) {
        s.m_direction = s.m_direction == 0 ? 3 : s.m_direction - 1;
        s.m_halfOffset += 90;
    }
    SyncNavigator(view);
}

void TurnRightBy(ViewState& view, int degrees)
{
    ViewSettings& s = view.settings;
    s.m_halfOffset += degrees;
    if (s.m_halfOffset >= 90) {
        s.m_direction = (s.m_direction + 1) % 4;
        s.m_halfOffset %= 90;
    }
    SyncNavigator(view);
}

int LocalHour(const ViewState& view, int hour)
{
    const int offsetHours = ShownUtcOffsetMinutes(view) / 60;
    // Adding 24 lifts a negative remainder into range: hour 3 at offset -9 gives -6, then 18.
    return ((hour + offsetHours) % 24 + 24) % 24;
}

} // namespace nokra
