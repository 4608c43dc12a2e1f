#include "render/DeepSkyShapes.h"

#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"
#include "render/ChartScale.h"
#include "render/KindSymbols.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace nokra {
namespace {

using astro::kPi;

// The nodes of a glow's light grid along its longer side: enough for a smooth
// ellipse, few enough that a glow larger than the chart costs no more.
constexpr int kGlowNodes = 48;
constexpr int kOutlinePoints = 72;
// A galaxy is outlined once the field's height is at most this many times
// its major axis.
constexpr double kOutlinedWithin = 4.0;

// The glow's colour by kind: galaxies a pale grey-blue, emission nebulae a
// faint rose, clusters a pale yellow; under the colour options as texts are.
Colour GlowColour(const FrameContext& ctx, int kind)
{
    const ViewSettings& s = ctx.view.settings;
    Colour colour = Rgb(200, 205, 225);
    if (kind == SkyType::DiffuseNebula || kind == SkyType::NebulaWithGlobular || kind == SkyType::SupernovaRemnant)
        colour = Rgb(225, 175, 185);
    else if (kind == SkyType::GlobularCluster || kind == SkyType::OpenCluster)
        colour = Rgb(230, 225, 190);
    else if (kind == SkyType::PlanetaryNebula)
        colour = Rgb(175, 225, 215);
    if (s.m_blackBack)
        return Rgb(255, 255, 255);
    if (s.m_whiteBack)
        return Rgb(0, 0, 0);
    return s.m_allRed ? AllRed(colour) : colour;
}

// Half axes in pixels and the major axis's direction on the chart.
struct Ellipse2 {
    double a, b; // pixels
    double ux, uy; // unit vector of the major axis
    double vx, vy; // unit vector of the minor axis
};

Ellipse2 EllipseOf(const FrameContext& ctx, const DeepSkyShape& shape)
{
    const double pixelsPerArcmin = PixelsPerDegree(ctx.view) / 60.0;
    const double a = shape.majorArcmin / 2 * pixelsPerArcmin;
    const double b = (shape.minorArcmin > 0 ? shape.minorArcmin : shape.majorArcmin) / 2 * pixelsPerArcmin;
    const SkyDirections sky = SkyDirectionsAt(ctx, shape.ra, shape.dec);
    // Without a known angle the major axis runs north-south on the sky.
    const double theta = astro::Rad(shape.angleDeg >= 0 ? shape.angleDeg : 0.0);
    const double ux = std::cos(theta) * sky.northX + std::sin(theta) * sky.eastX;
    const double uy = std::cos(theta) * sky.northY + std::sin(theta) * sky.eastY;
    const double vx = -std::sin(theta) * sky.northX + std::cos(theta) * sky.eastX;
    const double vy = -std::sin(theta) * sky.northY + std::cos(theta) * sky.eastY;
    return {a, b, ux, uy, vx, vy};
}

// Where a point of the ellipse's own frame (u along the major axis) lies.
Point EllipsePoint(const Ellipse2& e, int x, int y, double u, double v)
{
    return {x + static_cast<int>(std::lround(u * e.ux + v * e.vx)),
            y + static_cast<int>(std::lround(u * e.uy + v * e.vy))};
}

void EllipseOutline(Surface& dc, const Ellipse2& e, int x, int y, double a, double b)
{
    std::vector<Point> points;
    points.reserve(kOutlinePoints + 1);
    for (int i = 0; i <= kOutlinePoints; ++i) {
        const double t = 2 * kPi * i / kOutlinePoints;
        points.push_back(EllipsePoint(e, x, y, a * std::cos(t), b * std::sin(t)));
    }
    dc.MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        dc.LineTo(points[i].x, points[i].y);
}

constexpr int kNebulaSteps = 1024;

// The light of a glow at an elliptical radius rho (1 at the edge), 0..1.
double GlowProfile(int kind, double rho2)
{
    if (!(rho2 < 1)) // outside, or no number
        return 0;
    if (kind == SkyType::Galaxy) // a bright core in a faint disc
        return 0.35 * (1 - rho2) + 0.65 * std::exp(-7 * rho2);
    if (kind == SkyType::GlobularCluster)
        return 0.4 * (1 - rho2) + 0.6 * std::exp(-5 * rho2);
    // Nebulae: nearly even, fading to the edge, (1 - rho2)^0.8 from a
    // table, as it is asked at every node of every glow.
    static const auto kNebula = [] {
        std::array<double, kNebulaSteps + 2> table{};
        for (int i = 0; i <= kNebulaSteps; ++i)
            table[static_cast<std::size_t>(i)] = std::pow(1.0 - static_cast<double>(i) / kNebulaSteps, 0.8);
        return table;
    }();
    const double at = rho2 * kNebulaSteps;
    const auto i = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(i);
    return kNebula[i] + (kNebula[i + 1] - kNebula[i]) * f;
}

// The peak share of the glow's colour: brighter objects glow brighter.
double GlowPeak(const DeepSkyShape& shape)
{
    if (shape.faint)
        return 0.07;
    const double mag = shape.mag < 90 ? shape.mag : 10.0;
    return std::clamp(0.5 - (mag - 4) * 0.04, 0.15, 0.5);
}

// Which of the shared light grids a kind's glow goes to: one per colour.
int GlowLayerOf(int kind)
{
    if (kind == SkyType::DiffuseNebula || kind == SkyType::NebulaWithGlobular || kind == SkyType::SupernovaRemnant)
        return 1;
    if (kind == SkyType::GlobularCluster || kind == SkyType::OpenCluster)
        return 2;
    return kind == SkyType::PlanetaryNebula ? 3 : 0;
}

// A glow larger than this many pixels across goes to the shared grid.
constexpr int kSharedGlowPixels = 96;

void WashEllipse(FrameContext& ctx, const DeepSkyShape& shape, const Ellipse2& e, int x, int y, GlowCanvas* canvas)
{
    const ViewState& v = ctx.view;
    // The ellipse's box, cut to the chart.
    const double halfX = std::sqrt(e.a * e.a * e.ux * e.ux + e.b * e.b * e.vx * e.vx);
    const double halfY = std::sqrt(e.a * e.a * e.uy * e.uy + e.b * e.b * e.vy * e.vy);
    const int left = std::max(0, static_cast<int>(std::floor(x - halfX)));
    const int right = std::min(v.m_clientRect.Width() - 1, static_cast<int>(std::ceil(x + halfX)));
    const int top = std::max(0, static_cast<int>(std::floor(y - halfY)));
    const int bottom =
        std::min(std::min(v.m_clientRect.Height(), v.m_chartDiameter) - 1, static_cast<int>(std::ceil(y + halfY)));
    if (left >= right || top >= bottom)
        return;
    const double det = e.ux * e.vy - e.vx * e.uy;
    if (std::abs(det) < 1e-9)
        return;
    const double peak = GlowPeak(shape) * 255;
    const auto weightAt = [&](double dx, double dy) {
        // The basis of the ellipse may be skewed by the projection: points
        // are brought back to it through the inverse of its two axes.
        const double u = (dx * e.vy - dy * e.vx) / det, w = (e.ux * dy - e.uy * dx) / det;
        const double rho2 = (u / e.a) * (u / e.a) + (w / e.b) * (w / e.b);
        return static_cast<int>(std::lround(peak * GlowProfile(shape.kind, rho2)));
    };
    // A large glow is added to the frame's shared grid, washed once for all.
    if (canvas != nullptr && std::max(right - left, bottom - top) > kSharedGlowPixels) {
        std::vector<std::uint16_t>& weights = canvas->layers[static_cast<std::size_t>(GlowLayerOf(shape.kind))];
        weights.resize(static_cast<std::size_t>(canvas->columns) * static_cast<std::size_t>(canvas->rows));
        const int step = canvas->step;
        for (int j = top / step; j <= std::min(canvas->rows - 1, bottom / step + 1); ++j)
            for (int i = left / step; i <= std::min(canvas->columns - 1, right / step + 1); ++i) {
                auto& node = weights[static_cast<std::size_t>(j * canvas->columns + i)];
                node = static_cast<std::uint16_t>(std::min(255, node + weightAt(i * step - x, j * step - y)));
            }
        return;
    }
    LightGrid grid;
    grid.step = std::max(1, std::max(right - left, bottom - top) / kGlowNodes);
    grid.left = left;
    grid.top = top;
    grid.columns = (right - left) / grid.step + 2;
    grid.rows = (bottom - top) / grid.step + 2;
    grid.weights.resize(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows));
    bool lit = false;
    for (int j = 0; j < grid.rows; ++j)
        for (int i = 0; i < grid.columns; ++i) {
            const auto weight = static_cast<std::uint8_t>(weightAt(left + i * grid.step - x, top + j * grid.step - y));
            grid.weights[static_cast<std::size_t>(j * grid.columns + i)] = weight;
            lit = lit || weight != 0;
        }
    if (lit)
        ctx.dc.Wash(grid, GlowColour(ctx, shape.kind));
}

bool HasGlow(int kind)
{
    return kind == SkyType::Galaxy || kind == SkyType::DiffuseNebula || kind == SkyType::NebulaWithGlobular
           || kind == SkyType::SupernovaRemnant || kind == SkyType::GlobularCluster;
}

void Line(Surface& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

SkyDirections SkyDirectionsAt(const FrameContext& ctx, double ra, double dec)
{
    // Steps of some hundred pixels either side: the whole pixels of the
    // projection then give the direction to a fraction of a degree.
    const double step = astro::Rad(100.0 / std::max(PixelsPerDegree(ctx.view), 1e-6));
    const double across = step / std::max(std::cos(dec), 1e-6);
    const auto at = [&](double r, double d) { return ProjectPlace(ctx.view, r, d, ctx.sinLat, ctx.cosLat); };
    const ScreenPoint north = at(ra, dec + step), south = at(ra, dec - step);
    const ScreenPoint east = at(ra + across, dec), west = at(ra - across, dec);
    double nx = north.x - south.x, ny = north.y - south.y, ex = east.x - west.x, ey = east.y - west.y;
    const double n = std::hypot(nx, ny), e = std::hypot(ex, ey);
    if (n < 1e-9 || e < 1e-9)
        return {0, -1, -1, 0}; // north up, east left, as the sky seen from below
    nx /= n, ny /= n, ex /= e, ey /= e;
    return {nx, ny, ex, ey};
}

bool DeepSkyKindChosen(const ViewState& view, const DeepSkyShape& shape)
{
    if (!IsDetailedChart(view))
        return true;
    const ViewSettings& s = view.settings;
    if (shape.dark)
        return s.m_deepDark;
    switch (shape.kind) {
    case SkyType::Galaxy: return s.m_deepGalaxies;
    case SkyType::DiffuseNebula:
    case SkyType::NebulaWithGlobular:
    case SkyType::SupernovaRemnant: return s.m_deepNebulae;
    case SkyType::PlanetaryNebula: return s.m_deepPlanetaries;
    case SkyType::OpenCluster:
    case SkyType::GlobularCluster: return s.m_deepClusters;
    default: return s.m_deepOthers;
    }
}

QString MessierLabel(const CSkyObject& record)
{
    const std::string designation = record.Designation();
    QString text = designation.size() > 3 ? OemToWide(designation.c_str() + 3).trimmed() : QString();
    if (text.size() > 1 && text[0] == QLatin1Char('M') && text[1].isDigit())
        return QStringLiteral("M ") + text.mid(1);
    return text;
}

DeepSkyShape ShapeOf(const CSkyObject& record)
{
    DeepSkyShape shape;
    shape.kind = record.m_type < 0 ? DeepSkyKindOf(record.m_type) : (record.m_type & 0xF);
    shape.ra = record.m_ra;
    shape.dec = record.m_dec;
    shape.majorArcmin = record.m_majorArcmin;
    shape.minorArcmin = record.m_minorArcmin;
    shape.angleDeg = record.m_angleDeg;
    shape.mag = record.m_mag;
    const std::string designation = record.Designation();
    shape.dark = record.m_type == -10 || designation.rfind("   LDN", 0) == 0 || designation.rfind("   B", 0) == 0;
    return shape;
}

GlowCanvas::GlowCanvas(const ViewState& view)
{
    // Nodes some eight pixels apart on a 1080-pixel chart.
    step = std::max(2, view.m_chartDiameter / 135);
    columns = view.m_clientRect.Width() / step + 2;
    rows = std::min(view.m_clientRect.Height(), view.m_chartDiameter) / step + 2;
}

void GlowCanvas::Wash(FrameContext& ctx) const
{
    static constexpr int kKinds[] = {SkyType::Galaxy, SkyType::DiffuseNebula, SkyType::GlobularCluster,
                                     SkyType::PlanetaryNebula};
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (layers[layer].empty())
            continue;
        LightGrid grid;
        grid.step = step;
        grid.columns = columns;
        grid.rows = rows;
        grid.weights.assign(layers[layer].begin(), layers[layer].end());
        ctx.dc.Wash(grid, GlowColour(ctx, kKinds[layer]));
    }
}

void DrawDeepSkyGlow(FrameContext& ctx, const DeepSkyShape& shape, int x, int y, GlowCanvas* canvas)
{
    if (!IsDetailedChart(ctx.view) || shape.dark || shape.majorArcmin <= 0)
        return;
    const Ellipse2 e = EllipseOf(ctx, shape);
    if (shape.kind == SkyType::PlanetaryNebula) {
        const double diameter = std::max(2 * e.a, 3.0);
        if (diameter <= 4 * ctx.view.m_chartDiameter)
            ctx.dc.SoftDisc(x, y, diameter, GlowColour(ctx, shape.kind));
        return;
    }
    // Smaller than a few pixels a glow is no more than its symbol.
    if (!HasGlow(shape.kind) || e.a < 3)
        return;
    WashEllipse(ctx, shape, e, x, y, canvas);
}

int DrawDeepSkyOutline(FrameContext& ctx, const DeepSkyShape& shape, int x, int y, Colour colour)
{
    const ViewState& v = ctx.view;
    Surface& dc = ctx.dc;
    const int least = SymbolRadius(v, 3);
    colour = ReadableOn(colour, ctx.skyColour, v.settings.m_allRed);
    const Ellipse2 e = shape.majorArcmin > 0 ? EllipseOf(ctx, shape) : Ellipse2{0, 0, 0, -1, 1, 0};
    // Never wider than the rasteriser should be asked for.
    const double limit = 4.0 * std::max(v.m_clientRect.Width(), v.m_chartDiameter);
    const double a = std::min(e.a, limit), b = std::min(e.b, limit);
    const int r = static_cast<int>(std::lround(std::max<double>(least, a)));
    dc.SetPen(PenStyle::Solid, colour);
    dc.SetBrush(BrushStyle::Null, 0);
    if (shape.dark) {
        if (a < least)
            return r;
        dc.SetPen(PenStyle::Dash, Rgb(RedOf(colour) / 2, ((colour >> 8) & 0xFF) / 2, ((colour >> 16) & 0xFF) / 2));
        EllipseOutline(dc, e, x, y, a, b);
        dc.SetPen(PenStyle::Solid, colour);
        return r;
    }
    switch (shape.kind) {
    case SkyType::Galaxy:
        if (a < least) {
            // Small: a little ellipse at its angle marks it.
            EllipseOutline(dc, e, x, y, least, std::max(1.0, least * (b > 0 && a > 0 ? b / a : 0.5)));
        } else if (kOutlinedWithin * 2 * a >= v.m_chartDiameter) {
            EllipseOutline(dc, e, x, y, a, b);
        }
        break;
    case SkyType::GlobularCluster: {
        const int c = std::max(least, static_cast<int>(std::lround(a / 2)));
        Line(dc, x - c, y, x + c + 1, y);
        Line(dc, x, y - c, x, y + c + 1);
        if (a < least)
            dc.Ellipse(x - least, y - least, x + least + 1, y + least + 1);
        break;
    }
    case SkyType::OpenCluster: {
        // Dots round the circle, one every few pixels of its length.
        const int dots = std::clamp(static_cast<int>(2 * kPi * r / 4), 8, 720);
        const int dot = LineWidth(v);
        for (int i = 0; i < dots; ++i) {
            const double t = 2 * kPi * i / dots;
            const int px = x + static_cast<int>(std::lround(r * std::cos(t)));
            const int py = y + static_cast<int>(std::lround(r * std::sin(t)));
            dc.FillRect(px, py, px + dot, py + dot, colour);
        }
        break;
    }
    case SkyType::PlanetaryNebula:
        if (a < least)
            dc.Ellipse(x - least / 2, y - least / 2, x + least / 2 + 1, y + least / 2 + 1);
        break;
    case SkyType::DiffuseNebula:
    case SkyType::NebulaWithGlobular:
    case SkyType::SupernovaRemnant:
        // A glow needs no outline; a small one is marked by a circle.
        if (a < least) {
            if (shape.kind == SkyType::SupernovaRemnant)
                dc.SetPen(PenStyle::Dash, colour);
            dc.Ellipse(x - least, y - least, x + least + 1, y + least + 1);
            dc.SetPen(PenStyle::Solid, colour);
        }
        break;
    default: {
        const int s = std::max(2, least / 2);
        dc.Ellipse(x - s, y - s, x + s + 1, y + s + 1);
        break;
    }
    }
    return r;
}

} // namespace nokra
