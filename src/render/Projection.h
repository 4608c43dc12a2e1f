#pragma once

#include "render/ViewState.h"

#include <cstdint>
#include <vector>

namespace nokra {

class CSkyObject;
class Surface;

// A point rejected by the azimuth window of the direction views.
inline constexpr int kRejectedCoordinate = -99999999;
// Half-width of the azimuth window of the direction views, radians.
inline constexpr double kAzimuthWindowHalfWidth = 1.6022122533307945;

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool visible = false;
};

// The point was rejected by the azimuth window.
inline bool IsRejected(const ScreenPoint& p) { return p.x == kRejectedCoordinate && p.y == kRejectedCoordinate; }

struct HorizontalPlace {
    double azimuth;
    double altitude;
};

struct EquatorialPlace {
    double ra;
    double dec;
};

// Tilt T (degrees), scale S and horizontal stretch X of the direction and
// zoom views.
struct ViewParameters {
    double tilt;
    double scale;
    double stretch;
};

ViewParameters GetViewParameters(const ViewState& view);

// The fine aim of a large chart's zoom view that still points where it was
// set; none otherwise (the handheld's zoom view turns by whole degrees).
std::optional<FineAim> ActiveFineAim(const ViewState& view);

// The zoom navigator exists and its zoom is at least ZOOMINVIEW/UPTO.
bool IsDeepZoom(const ViewState& view);

// In the zoom view with a telescope's field chosen: the faintest star its
// aperture shows, which the view draws down to.
std::optional<double> ApertureLimit(const ViewState& view);

// The faintest magnitude of the catalogue's stars that the frame draws.
double StarMagnitudeLimit(const ViewState& view);

// A horizontal place (radians, azimuth from north through east) to a pixel
// of the current screen mode. useWindow applies the azimuth window of the
// direction views.
ScreenPoint ProjectHorizontal(const ViewState& view, double azimuth, double altitude, bool useWindow);

// Takes the sky of date for the state's sidereal time and latitude (set
// those first): what every J2000 place is drawn through.
void SetSkyOfDate(ViewState& view, const astro::SkyOfDate& sky);

// The record's place is of date (the Sun, Moon and planets, Jupiter's
// moons), not J2000 as the catalogue's.
bool HoldsPlaceOfDate(const CSkyObject& record);

// A catalogue record to a pixel, after the magnitude and selection filters;
// index is its catalogue index (or the scratch index). Objects below the
// horizon are not visible. The sine of the altitude goes to sinAlt when
// given, whether or not the object is visible.
ScreenPoint ProjectObject(const ViewState& view, int index, const CSkyObject& record, double sinLat, double cosLat,
                          double* sinAlt = nullptr);

// A J2000 place (radians) to a pixel, turned into the sky of date, with no
// magnitude or selection filter: below the horizon it is not visible.
ScreenPoint ProjectPlace(const ViewState& view, double ra, double dec, double sinLat, double cosLat,
                         double* sinAlt = nullptr);
// The same for a place already of date (a body of the solar system, the
// pole of date).
ScreenPoint ProjectPlaceOfDate(const ViewState& view, double ra, double dec, double sinLat, double cosLat,
                               double* sinAlt = nullptr);
// Where a J2000 place stands in the sky of the state's instant.
astro::Horizontal HorizontalOfJ2000(const ViewState& view, double ra, double dec);

// An object outside the catalogue (a body, a mark, a tap, the pole) through
// the scratch slot, whose selection flag is set first so that the
// constellation selection never hides it.
ScreenPoint ProjectScratchObject(ViewState& view, const CSkyObject& record, double sinLat, double cosLat,
                                 double* sinAlt = nullptr);

// Inverse for the current mode (the direction-view inverse in the
// polar-alignment and planet screens): the J2000 place drawn at the pixel,
// and the place of date there.
EquatorialPlace ScreenToEquatorial(const ViewState& view, int x, int y);
EquatorialPlace ScreenToEquatorialOfDate(const ViewState& view, int x, int y);

// Decides whether and how a screen segment is drawn: in the all-sky chart
// (clip false) by the chart disc, otherwise clipped to rect (left and top
// inclusive, right and bottom exclusive) in single precision, refusing
// segments that cross the whole rectangle and span more than maxDx.
bool ClipSegment(const ViewState& view, ScreenPoint& p1, ScreenPoint& p2, const ClientRect& rect, bool clip, int maxDx);

// Draws a polyline of equatorial points (radians) with the surface's current
// pen; pen code 2 ends a stroke after its point. Returns the last projected
// point.
ScreenPoint DrawSkyPolyline(Surface& dc, const ViewState& view, int count, const std::int32_t* codes, const double* ra,
                            const double* dec, int maxDx);

} // namespace nokra
