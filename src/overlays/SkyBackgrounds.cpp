/*
 * Paints the backgrounds of the sky views and the dial of the polar chart. The round skies are
 * stacks of ellipses centred on the zenith, drawn from the horizon up so that each smaller one
 * leaves a ring of the one before. The striped sky instead fills pixel rows between the projected
 * rows of the same band altitudes. These skies take their colours from four stored gradation
 * slots, Gradation4 at the horizon and Gradation1 at the top, after the view's colour modes have
 * been applied.
 */
#include "overlays/SkyBackgrounds.h"

#include "astro/Angles.h"
#include "render/ChartScale.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <array>
#include <cmath>
#include <vector>

namespace nokra {
namespace {

using astro::kPi;

int Component(Colour c, int i) { return i == 0 ? RedOf(c) : (i == 1 ? GreenOf(c) : BlueOf(c)); }

// Three quarter turns on from SideAzimuth, which is the same as one quarter turn back: the two
// directions are at right angles.
double CentreAzimuth(const ViewState& v) { return (v.settings.m_direction + 3) * kPi / 2 + v.m_halfOffsetRad; }
double SideAzimuth(const ViewState& v) { return v.settings.m_direction * kPi / 2 + v.m_halfOffsetRad; }

// The band altitudes turn into radians as altitude / 180 * pi: a band's edge
// can sit on a pixel boundary, where the last bit of the angle moves it.
ScreenPoint At(const ViewState& v, double azimuth, double altitudeDeg)
{
    return ProjectHorizontal(v, azimuth, altitudeDeg / 180 * kPi, false);
}

// The common geometry of the band ellipses.
struct BandGeometry {
    int zenithY;
    // Half-width of a band ellipse over its half-height.
    double q;
};

BandGeometry Geometry(const ViewState& v)
{
    const double c = CentreAzimuth(v);
    const int zenithY = At(v, c, 90).y;
    const int horizonY = At(v, c, 0).y;
    const int sideX = At(v, SideAzimuth(v), 0).x;
    // Takes the mean of 1 and the side-to-horizon ratio: a side point 240 pixels from the chart's
    // left edge and a horizon at row 200 give 1.2, hence q = 1.1.
    const double q = (static_cast<double>(sideX - v.m_chartLeft) / horizonY - 1) / 2 + 1;
    return {zenithY, q};
}

// The box of the band ellipse of an altitude: left, top, right, bottom.
std::array<int, 4> BandBox(const ViewState& v, const BandGeometry& g, int altitude)
{
    // The altitude's row on the centre line is the bottom of the ellipse, and the top mirrors it
    // about the zenith. With zenithY = 20, y = 120 and q = 1.1 the box runs from row -80 to 120
    // and 110 pixels to either side.
    const int y = At(v, CentreAzimuth(v), altitude).y;
    const int halfWidth = static_cast<int>((y - g.zenithY) * g.q);
    return {v.m_chartLeft + v.m_chartRadius - halfWidth, g.zenithY - (y - g.zenithY),
            v.m_chartLeft + v.m_chartRadius + halfWidth, y};
}

void Band(FrameContext& ctx, const BandGeometry& g, int altitude, Colour colour)
{
    const auto [left, top, right, bottom] = BandBox(ctx.view, g, altitude);
    ctx.dc.SetPen(PenStyle::Solid, colour);
    // Pen and brush share the colour, so the outline does not show as a line between bands.
    ctx.dc.SetBrush(BrushStyle::Solid, colour);
    ctx.dc.Ellipse(left, top, right, bottom);
}

// The ellipse in the box covers the whole surface: every corner pixel of
// the surface lies well inside it.
bool CoversSurface(const std::array<int, 4>& box, const Surface& dc)
{
    const double cx = (double(box[0]) + box[2]) / 2, cy = (double(box[1]) + box[3]) / 2;
    // The axes are shortened by a pixel to leave a margin for how the edge is rasterised. An
    // ellipse is convex, so four corners inside mean that the whole surface is inside.
    const double rx = (double(box[2]) - box[0]) / 2 - 1, ry = (double(box[3]) - box[1]) / 2 - 1;
    if (rx <= 0 || ry <= 0)
        return false;
    for (const double x : {0.5, dc.Width() - 0.5})
        for (const double y : {0.5, dc.Height() - 0.5}) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy >= 1)
                return false;
        }
    return true;
}

} // namespace

// The order of the tests decides when several modes are on: a black background keeps the stored
// colour even in the all-red view, and a white one wins over red. The exemption by m_noRedBack
// does not hold for detailed charts, which go on to the later tests.
Colour GradationColour(const ViewState& view, int slot)
{
    const ViewSettings& s = view.settings;
    const Colour stored = s.m_userColors[static_cast<std::size_t>(slot)];
    if (s.m_allRed && s.m_noRedBack != 0 && !IsDetailedChart(view))
        return stored;
    if (s.m_blackBack)
        return stored;
    if (s.m_whiteBack)
        return Rgb(255, 255, 255);
    if (s.m_allRed)
        return AllRed(stored);
    return stored;
}

// Height of one colour band in degrees of altitude; the gradation spans three of them. It is 15 up
// to m_reduce 10 and then grows: 12 gives 53 / 3 = 17, and 21 gives 30, which takes the third band
// up to the zenith.
int BandHeight(const ViewSettings& s)
{
    if (s.m_reduce <= 10)
        return 15;
    return static_cast<int>(45 + 45 * (s.m_reduce - 10) / 11.0) / 3;
}

ColourSteps ColourStep(int steps, Colour from, Colour to)
{
    ColourSteps result{};
    for (int i = 0; i < 3; ++i) {
        result.start[i] = Component(from, i);
        // Increments are in 1/256 of a colour level, so that slow changes survive integer
        // division: from 100 to 40 in 15 steps is -1024, or -4 a step. Zero steps give no change
        // instead of a division by zero.
        result.increment[i] = steps == 0 ? 0 : ((Component(to, i) - Component(from, i)) * 256) / steps;
    }
    return result;
}

// One colour per pixel row, from top towards bottom; a height of zero or less gives an empty
// strip, so nothing is painted. With gradation off, every row has the bottom colour.
std::vector<Colour> MakeGradientStrip(const ViewSettings& s, Colour top, Colour bottom, int height)
{
    std::vector<Colour> column;
    if (height <= 0)
        return column;
    column.reserve(static_cast<std::size_t>(height));
    for (int i = 0; i < height; ++i) {
        if (s.m_gradation == 0) {
            column.push_back(bottom);
            continue;
        }
        int c[3];
        for (int k = 0; k < 3; ++k) {
            const int t = Component(top, k);
            // Works in 1/10000 of a level, and the 3000 lifts fractions of 0.7 or more to the next
            // level on a rising ramp: from 0 to 11 over 4 rows, row 1 is 2.75 and becomes 3. The
            // bottom colour itself is not reached, as it starts the next strip.
            c[k] = (t + ((Component(bottom, k) - t) * 10000 / height * i + 3000) / 10000) & 0xFF;
        }
        column.push_back(Rgb(c[0], c[1], c[2]));
    }
    return column;
}

void DrawBandedSky(FrameContext& ctx)
{
    const ViewSettings& s = ctx.view.settings;
    const int a = BandHeight(s);
    const BandGeometry g = Geometry(ctx.view);
    // Each ellipse covers everything above its altitude, so the lowest must come first; the
    // reverse order would leave only the horizon's colour.
    Band(ctx, g, 0, GradationColour(ctx.view, Slot::Gradation4));
    Band(ctx, g, a, GradationColour(ctx.view, Slot::Gradation3));
    Band(ctx, g, 2 * a, GradationColour(ctx.view, Slot::Gradation2));
    Band(ctx, g, 3 * a, GradationColour(ctx.view, Slot::Gradation1));
}

void DrawGradedSky(FrameContext& ctx)
{
    const ViewSettings& s = ctx.view.settings;
    const int a = BandHeight(s);
    const BandGeometry g = Geometry(ctx.view);
    const Colour stops[4] = {GradationColour(ctx.view, Slot::Gradation4), GradationColour(ctx.view, Slot::Gradation3),
                             GradationColour(ctx.view, Slot::Gradation2), GradationColour(ctx.view, Slot::Gradation1)};
    // The bands are drawn from the horizon up, each over the last: a band
    // that a later one covers completely on the surface is never seen, so
    // drawing starts at the last band that covers the whole surface.
    int first = 0;
    for (int h = 3 * a - 1; h > 0; --h)
        if (CoversSurface(BandBox(ctx.view, g, h), ctx.dc)) {
            first = h;
            break;
        }
    std::vector<EllipseBand> bands;
    // One ellipse per degree. With a = 15, altitude 20 is in segment 1 with k = 5, a third of the
    // way from Gradation3 to Gradation2. The last one, at 3a - 1, also colours the sky above it.
    for (int h = first; h < 3 * a; ++h) {
        const int segment = h / a;
        const ColourSteps steps = ColourStep(a, stops[segment], stops[segment + 1]);
        const int k = h % a;
        int c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = (steps.start[i] + (steps.increment[i] * k) / 256) & 0xFF;
        const auto [left, top, right, bottom] = BandBox(ctx.view, g, h);
        bands.push_back({left, top, right, bottom, Rgb(c[0], c[1], c[2])});
    }
    // One pixel wide edges (a large chart's lines are wider), so that the
    // surface may write each pixel once.
    const bool detailed = IsDetailedChart(ctx.view);
    if (detailed)
        ctx.dc.SetPenWidth(1);
    ctx.dc.FillEllipseStack(bands);
    // The surface keeps its pen width, so the chart's own is put back for what is drawn next.
    if (detailed)
        ctx.dc.SetPenWidth(LineWidth(ctx.view));
}

void DrawStripedSky(FrameContext& ctx, const ClientRect& skyRect)
{
    const ViewState& v = ctx.view;
    const ViewSettings& s = v.settings;
    const int a = BandHeight(s);
    // Lowest and highest altitude of the view. A stripe is drawn only if its upper edge lies
    // strictly between them: with a = 15 the high view (30 to 90) gets only the one from 45 down
    // to 30.
    int lo = 0, hi = 90;
    switch (s.m_viewHeight) {
    case ViewHeight::Low: lo = 0, hi = 60; break;
    case ViewHeight::High: lo = 30, hi = 90; break;
    case ViewHeight::Middle: lo = 15, hi = 75; break;
    default: break;
    }
    const int bottomEdge = v.m_chartDiameter;
    // Gradation1 goes down first; it remains above the highest stripe and on rows that no stripe
    // reaches.
    ctx.dc.FillRect(skyRect.left, skyRect.top, skyRect.right, bottomEdge, GradationColour(ctx.view, Slot::Gradation1));

    const double c = CentreAzimuth(v);
    const auto stripe = [&](int top, int bottom, Colour from, Colour to) {
        const std::vector<Colour> column = MakeGradientStrip(s, from, to, bottom - top);
        for (std::size_t i = 0; i < column.size(); ++i) {
            const int y = top + static_cast<int>(i);
            ctx.dc.FillRect(skyRect.left, y, skyRect.right, y + 1, column[i]);
        }
    };
    // The colour and row where the next stripe starts. These first values serve the lowest stripe
    // when both upper ones are skipped.
    Colour previous = GradationColour(ctx.view, Slot::Gradation1);
    int previousBottom = At(v, c, a).y;
    if (lo < 3 * a && 3 * a < hi) {
        const int top = At(v, c, 3 * a).y, bottom = At(v, c, 2 * a).y;
        stripe(top, bottom, previous, GradationColour(ctx.view, Slot::Gradation2));
        previous = GradationColour(ctx.view, Slot::Gradation2);
        previousBottom = bottom;
    }
    if (lo < 2 * a && 2 * a < hi) {
        const int top = At(v, c, 2 * a).y, bottom = At(v, c, a).y;
        stripe(top, bottom, previous, GradationColour(ctx.view, Slot::Gradation3));
        previous = GradationColour(ctx.view, Slot::Gradation3);
        previousBottom = bottom;
    }
    if (lo < a && a < hi)
        stripe(previousBottom, bottomEdge, previous, GradationColour(ctx.view, Slot::Gradation4));
}

void DrawPolarChart(FrameContext& ctx, const ClientRect& chartRect)
{
    const ViewState& v = ctx.view;
    Surface& dc = ctx.dc;
    const int r = v.m_chartRadius;
    const int left = v.m_chartLeft;
    const int d = v.m_chartDiameter;
    // Sizes are given for a chart 240 pixels across and scaled from there. At that size c = 30 and
    // e = 20 put the circles at radii 90 and 70 when chartRect is the chart's square.
    const double s = d / 240.0;
    const int c = static_cast<int>((v.settings.m_polar2 ? 90 : 30) * s);
    const int e = static_cast<int>((v.settings.m_polar2 ? 10 : 20) * s);
    dc.Ellipse(chartRect.left + c, chartRect.top + c, chartRect.right - c, chartRect.bottom - c);
    dc.Ellipse(chartRect.left + c + e, chartRect.top + c + e, chartRect.right - c - e, chartRect.bottom - c - e);
    dc.MoveTo(left + r, 0);
    dc.LineTo(left + r, d);
    dc.MoveTo(left, r);
    dc.LineTo(left + d, r);
    for (int g = 0; g < 360; g += 5) {
        // The cross lines already mark the quarter turns.
        if (g % 90 == 0)
            continue;
        int r1 = r - c - e;
        int r2 = r - c;
        if (g % 15 != 0) {
            // Every 15 degrees a mark spans the gap between the circles; the others are half as
            // long and straddle the outer one. With e = 20 and radii 70 and 90 they run from 85 to
            // 95.
            r1 += 3 * (e / 4);
            r2 += e / 4;
        }
        // Angle 0 points right and grows anticlockwise, so g = 90 is at the top.
        const double t = kPi / 2 - astro::Rad(g);
        const auto point = [&](int radius) {
            return Point{left + static_cast<int>(r + radius * std::sin(t)), static_cast<int>(r - radius * std::cos(t))};
        };
        // The second pair is a mark inwards from the chart's rim, 10 pixels long at any chart
        // size.
        const Point a1 = point(r1), a2 = point(r2), b1 = point(r), b2 = point(r - 10);
        dc.MoveTo(a1.x, a1.y);
        dc.LineTo(a2.x, a2.y);
        dc.MoveTo(b1.x, b1.y);
        dc.LineTo(b2.x, b2.y);
    }
}

} // namespace nokra
