#include "commands/ViewGestures.h"

#include "astro/Angles.h"
#include "render/Projection.h"
#include "render/ZoomDepth.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// The place under a screen point of a drawn view: azimuth from north
// through east and altitude, degrees.
struct Sky {
    double azimuth;
    double altitude;
};

Sky SkyAt(const ViewState& view, int x, int y)
{
    const EquatorialPlace place = ScreenToEquatorialOfDate(view, x, y);
    const astro::Horizontal h =
        astro::EquatorialToHorizontal(place.ra, place.dec, view.m_latitude, view.m_siderealTime);
    return {astro::Deg(h.azimuth), astro::Deg(h.altitude)};
}

// The zoom view's centre and zoom: the navigator's while it exists, the
// stored ones otherwise. The view angle is the azimuth plus 90 degrees.
struct ZoomCentre {
    int angle;
    int height;
    int zoom;
};

ZoomCentre CentreOf(const ViewState& view)
{
    const ViewSettings& s = view.settings;
    if (view.navigator)
        return {view.navigator->GetAngle(), view.navigator->height, ShownZoom(view)};
    return {s.m_direction * 90 + s.m_halfOffset, s.m_zoomHeight, ShownZoom(view)};
}

int OneTurn(double degrees) { return (static_cast<int>(std::lround(degrees)) % 360 + 360) % 360; }

void SetAngle(ViewState& view, int angle)
{
    ViewSettings& s = view.settings;
    s.m_direction = angle / 90;
    s.m_halfOffset = angle % 90;
    if (view.navigator)
        view.navigator->SetAngle(angle);
}

void SetCentre(ViewState& view, const ZoomCentre& centre)
{
    SetAngle(view, OneTurn(centre.angle));
    const int height = std::clamp(centre.height, ZoomNavigatorState::kMinAltitude, ZoomNavigatorState::kMaxAltitude);
    if (view.navigator)
        view.navigator->height = height;
    else
        view.settings.m_zoomHeight = height;
    SetShownZoom(view, centre.zoom);
}

double Wrapped(double degrees) { return std::remainder(degrees, 360.0); }

} // namespace

void ZoomAtPoint(ViewState& view, const ViewState& drawn, int x, int y, int notches)
{
    if (view.settings.m_screenMode != ScreenMode::Zoom || notches == 0)
        return;
    ZoomCentre centre = CentreOf(view);
    int zoom = centre.zoom;
    for (int i = 0; i < std::abs(notches); ++i)
        zoom = SteppedZoom(view, zoom, notches > 0);
    if (zoom == centre.zoom)
        return;
    // The centre moves toward the pointer as the field shrinks (away as it
    // grows), so the point under the pointer stays under it.
    const Sky pointer = SkyAt(drawn, x, y);
    const double keep = static_cast<double>(centre.zoom) / zoom;
    const double centreAzimuth = centre.angle - 90.0;
    const double azimuth = pointer.azimuth + Wrapped(centreAzimuth - pointer.azimuth) * keep;
    const double altitude = pointer.altitude + (centre.height - pointer.altitude) * keep;
    SetCentre(view, {OneTurn(azimuth + 90.0), static_cast<int>(std::lround(altitude)), zoom});
}

void DragView(ViewState& view, const ViewState& atPress, int fromX, int fromY, int toX, int toY)
{
    const int mode = atPress.settings.m_screenMode;
    if (mode != ScreenMode::Zoom && mode != ScreenMode::Direction)
        return;
    const Sky from = SkyAt(atPress, fromX, fromY);
    const Sky to = SkyAt(atPress, toX, toY);
    const ZoomCentre start = CentreOf(atPress);
    const double turn = Wrapped(from.azimuth - to.azimuth);
    if (mode == ScreenMode::Direction) {
        SetAngle(view, OneTurn(start.angle + turn));
        return;
    }
    const int tilt = static_cast<int>(std::lround(from.altitude - to.altitude));
    SetCentre(view, {OneTurn(start.angle + turn), start.height + tilt, CentreOf(view).zoom});
}

} // namespace nokra
