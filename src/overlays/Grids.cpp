/*
 * Draws three line grids over the chart: equatorial, ecliptic, and one of altitude and azimuth.
 * Each draw function returns at once when its setting is off; otherwise it picks the colour,
 * builds a GridPen and gives it a projection from degrees to a screen point. GridPen samples that
 * projection along a line, joins neighbouring points with clipped segments and calls back at the
 * points, which is where labels are written. UseSlot has to run before any drawing, since GridPen
 * uses whatever pen and text colour the surface holds.
 */
#include "overlays/Grids.h"

#include "astro/Angles.h"
#include "astro/SunMoon.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>

namespace nokra {
namespace {

using astro::Rad;

// Shared by Segment and Inside, so that lines and the label test are clipped under the same limit.
constexpr int kGridMaxDx = 400;

// Joins consecutive points of a line of the grid: each segment is clipped,
// and a point outside the view breaks the line. label() is called for every
// point (and whether its segment was drawn).
struct GridPen {
    FrameContext& ctx;
    ClientRect rect;
    bool clip;

    // The ends are taken by value, so clipping here cannot disturb the point that Line keeps as
    // the start of its next segment.
    bool Segment(ScreenPoint a, ScreenPoint b)
    {
        if (!ClipSegment(ctx.view, a, b, rect, clip, kGridMaxDx))
            return false;
        ctx.dc.MoveTo(a.x, a.y);
        ctx.dc.LineTo(b.x, b.y);
        return true;
    }

    // The visitor is not called for a rejected point, and it gets false for the first point of a
    // line and for the first one after a break, since no segment leads to either.
    void Line(int count, const std::function<ScreenPoint(int)>& point,
              const std::function<void(int, const ScreenPoint&, bool)>& visit = {})
    {
        bool havePrevious = false;
        ScreenPoint previous;
        for (int i = 0; i < count; ++i) {
            const ScreenPoint p = point(i);
            if (IsRejected(p)) {
                havePrevious = false;
                continue;
            }
            bool drawn = false;
            if (havePrevious)
                drawn = Segment(previous, p);
            if (visit)
                visit(i, p, drawn);
            previous = p;
            havePrevious = true;
        }
    }

    // A point tested alone: the one-pixel segment from (x + 1, y + 1) to it.
    bool Inside(const ScreenPoint& p)
    {
        ScreenPoint a{p.x + 1, p.y + 1, true}, b = p;
        return ClipSegment(ctx.view, a, b, rect, clip, kGridMaxDx);
    }

    void Label(const ScreenPoint& p, const QString& text) { ctx.dc.TextOut(p.x, p.y, text); }
};

QString GridLabel(int hours, int degrees)
{
    return QCoreApplication::translate("Grids", "%1h %2ﾟ").arg(hours).arg(degrees);
}

// The slot indexes the user's colours directly, so it must be a valid index there.
void UseSlot(FrameContext& ctx, int slot)
{
    const Colour colour = ctx.view.settings.m_userColors[static_cast<std::size_t>(slot)];
    ctx.dc.SetPen(PenStyle::Solid, colour);
    ctx.dc.SetTextColour(colour);
}

} // namespace

void DrawEquatorGrid(FrameContext& ctx)
{
    const ViewState& v = ctx.view;
    if (!v.settings.m_equatorGrid)
        return;
    UseSlot(ctx, Slot::EquatorGrid);
    GridPen pen{ctx, v.m_clientRect, v.settings.m_screenMode != ScreenMode::AllSky};
    const auto project = [&](double raDeg, double decDeg) {
        const astro::Horizontal h =
            astro::EquatorialToHorizontal(Rad(raDeg), Rad(decDeg), v.m_latitude, v.m_siderealTime);
        return ProjectHorizontal(v, h.azimuth, h.altitude, true);
    };
    // 37 points 10 degrees apart run from 0 to 360, so the last meets the first and closes the
    // circle.
    for (int dec = -80; dec <= 80; dec += 10)
        pen.Line(37, [&](int i) { return project(10.0 * i, dec); });
    const bool chart = v.settings.m_screenMode == ScreenMode::AllSky;
    for (int ra = 0; ra <= 360; ra += 15)
        pen.Line(
            17, [&](int i) { return project(ra, -80.0 + 10 * i); },
            [&](int i, const ScreenPoint& p, bool) {
                const int dec = -80 + 10 * i;
                // The line at 360 retraces the one at 0, so labelling it would write the same
                // places twice. The all-sky chart keeps only multiples of 30 degrees both ways: 45
                // degrees of right ascension gets "3h" labels on the other screens and none there.
                if (ra == 360 || !pen.Inside(p) || (chart && (ra % 30 != 0 || dec % 30 != 0)))
                    return;
                pen.Label(p, GridLabel(ra / 15, dec));
            });
}

void DrawEclipticGrid(FrameContext& ctx)
{
    const ViewState& v = ctx.view;
    if (v.settings.m_eclipticGrid == 0)
        return;
    UseSlot(ctx, Slot::Ecliptic);
    ClientRect rect = v.m_clientRect;
    // Cuts the copy of the window's rectangle at the chart's lower edge, so this grid and its
    // labels stay out of any strip below the chart.
    rect.bottom = std::min(rect.bottom, v.m_chartDiameter);
    GridPen pen{ctx, rect, v.settings.m_screenMode != ScreenMode::AllSky};
    const double eps = astro::Obliquity(ctx.local.year, ctx.local.month, ctx.local.day);
    const auto project = [&](double lambdaDeg, double betaDeg) {
        const astro::Equatorial e = astro::EclipticToEquatorial(eps, Rad(lambdaDeg), Rad(betaDeg));
        const astro::Horizontal h = astro::EquatorialToHorizontal(e.ra, e.dec, v.m_latitude, v.m_siderealTime);
        return ProjectHorizontal(v, h.azimuth, h.altitude, false);
    };
    for (int beta = -30; beta <= 30; beta += 10)
        pen.Line(37, [&](int i) { return project(10.0 * i, beta); });
    const bool chart = v.settings.m_screenMode == ScreenMode::AllSky;
    for (int lambda = 0; lambda <= 360; lambda += 15)
        pen.Line(
            7, [&](int i) { return project(lambda, -30.0 + 10 * i); },
            [&](int i, const ScreenPoint& p, bool) {
                // Only the longitude is thinned on the all-sky chart; along a line that is kept,
                // all seven latitudes can be labelled. Longitude is written in hours, so 90
                // degrees reads 6h.
                if (lambda == 360 || !pen.Inside(p) || (chart && lambda % 30 != 0))
                    return;
                pen.Label(p, GridLabel(lambda / 15, -30 + 10 * i));
            });
}

void DrawGroundScale(FrameContext& ctx)
{
    const ViewState& v = ctx.view;
    if (!v.settings.m_groundScale)
        return;
    UseSlot(ctx, Slot::GroundScale);
    GridPen pen{ctx, v.m_clientRect, v.settings.m_screenMode != ScreenMode::AllSky};
    // The scale counts from the south: scale value 0 is azimuth 180 deg.
    const auto project = [&](double scale, double altitude) {
        return ProjectHorizontal(v, Rad(scale + 180), Rad(altitude), true);
    };
    for (int altitude = 0; altitude <= 80; altitude += 10)
        pen.Line(37, [&](int i) { return project(10.0 * i, altitude); });
    for (int scale = 0; scale <= 360; scale += 10)
        pen.Line(
            5, [&](int i) { return project(scale, 20.0 * i); },
            [&](int i, const ScreenPoint& p, bool drawn) {
                // Labels depend on the segment drawn up to the point, not on Inside. The first
                // point, at altitude 0, has no such segment and so never gets one; the labels
                // stand at 20, 40, 60 and 80 degrees, on every third line.
                if (drawn && scale % 30 == 0 && scale != 360)
                    pen.Label(p, QCoreApplication::translate("Grids", "%1ﾟ %2ﾟ").arg(scale).arg(20 * i));
            });
}

} // namespace nokra
