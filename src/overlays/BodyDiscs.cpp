#include "overlays/BodyDiscs.h"

#include "astro/PlanetPoles.h"
#include "astro/Planets.h"
#include "astro/TimeArguments.h"
#include "render/ChartScale.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

constexpr int kMoonEntry = 7;
constexpr int kSunEntry = 8;
constexpr int kOutlinePoints = 96;
// A disc never costs more than the chart: its radius stops at four charts.
constexpr double kLargestRadiusInCharts = 4.0;

// The disc colours as the eye sees them through a telescope.
Colour BodyColour(int entry)
{
    switch (entry) {
    case astro::Mercury: return Rgb(190, 180, 170);
    case astro::Venus: return Rgb(255, 250, 225);
    case astro::Mars: return Rgb(235, 130, 80);
    case astro::Jupiter: return Rgb(235, 220, 190);
    case astro::Saturn: return Rgb(230, 210, 160);
    case kSunEntry: return Rgb(255, 250, 235);
    default: return Rgb(225, 225, 215); // the Moon
    }
}

// A colour under the view's colour options: white on black, black on
// white, the red view's red.
Colour Shown(const ViewSettings& s, Colour colour)
{
    if (s.m_blackBack)
        return Rgb(255, 255, 255);
    if (s.m_whiteBack)
        return Rgb(0, 0, 0);
    return s.m_allRed ? AllRed(colour) : colour;
}

Colour Scaled(Colour colour, double share)
{
    const auto part = [&](int shift) {
        return static_cast<int>(std::lround(((colour >> shift) & 0xFF) * std::clamp(share, 0.0, 1.0)));
    };
    return Rgb(part(0), part(8), part(16));
}

// The disc's frame on the screen: a unit direction on the sky at a position
// angle (from north through east) as a pixel vector.
struct DiscFrame {
    SkyAxes axes;
    double pixelsPerRadian;
    ScreenPoint centre;

    std::pair<double, double> Direction(double angle) const
    {
        const double x = std::cos(angle) * axes.northX + std::sin(angle) * axes.eastX;
        const double y = std::cos(angle) * axes.northY + std::sin(angle) * axes.eastY;
        return {x / pixelsPerRadian, y / pixelsPerRadian};
    }
    Point At(double u, double v, std::pair<double, double> du, std::pair<double, double> dv) const
    {
        return {centre.x + static_cast<int>(std::lround(u * du.first + v * dv.first)),
                centre.y + static_cast<int>(std::lround(u * du.second + v * dv.second))};
    }
};

void FillPolygon(Surface& dc, const std::vector<Point>& points, Colour colour)
{
    dc.SetPen(PenStyle::Solid, colour);
    dc.SetBrush(BrushStyle::Solid, colour);
    dc.Polygon(points);
}

// A full disc flattened along the pole (position angle `pole`), with Jupiter's
// belts: two dark bands either side of its equator.
void FlattenedDisc(Surface& dc, const DiscFrame& frame, double radius, double flattening, double pole, Colour colour,
                   bool belts)
{
    const auto across = frame.Direction(pole + astro::kPi / 2);
    const auto along = frame.Direction(pole);
    const double polar = radius * (1 - flattening);
    std::vector<Point> outline;
    outline.reserve(kOutlinePoints);
    for (int i = 0; i < kOutlinePoints; ++i) {
        const double t = astro::kTwoPi * i / kOutlinePoints;
        outline.push_back(frame.At(radius * std::cos(t), polar * std::sin(t), across, along));
    }
    FillPolygon(dc, outline, colour);
    if (!belts)
        return;
    // The north and south equatorial belts, a tenth of the disc wide, at a
    // fifth of the polar radius from the equator.
    for (double middle : {0.2, -0.22}) {
        const double lo = (middle - 0.06) * polar;
        const double hi = (middle + 0.06) * polar;
        const auto half = [&](double v) { return radius * std::sqrt(std::max(0.0, 1 - (v / polar) * (v / polar))); };
        std::vector<Point> band{frame.At(-half(lo), lo, across, along), frame.At(half(lo), lo, across, along),
                                frame.At(half(hi), hi, across, along), frame.At(-half(hi), hi, across, along)};
        FillPolygon(dc, band, Scaled(colour, 0.72));
    }
}

// The lit part of a round disc: the limb's half towards the Sun and the
// terminator, an ellipse whose half-width is (2k - 1) of the radius.
void PhasedDisc(Surface& dc, const DiscFrame& frame, double radius, const BodyAppearance& look, Colour colour,
                Colour dark)
{
    const auto towardsSun = frame.Direction(look.brightLimbAngle);
    const auto side = frame.Direction(look.brightLimbAngle + astro::kPi / 2);
    if (dark != 0) {
        std::vector<Point> whole;
        for (int i = 0; i < kOutlinePoints; ++i) {
            const double t = astro::kTwoPi * i / kOutlinePoints;
            whole.push_back(frame.At(radius * std::cos(t), radius * std::sin(t), towardsSun, side));
        }
        FillPolygon(dc, whole, dark);
    }
    const double terminator = -(2 * look.illuminated - 1);
    std::vector<Point> lit;
    const int half = kOutlinePoints / 2;
    for (int i = 0; i <= half; ++i) {
        const double t = -astro::kPi / 2 + astro::kPi * i / half;
        lit.push_back(frame.At(radius * std::cos(t), radius * std::sin(t), towardsSun, side));
    }
    for (int i = half - 1; i > 0; --i) {
        const double t = -astro::kPi / 2 + astro::kPi * i / half;
        lit.push_back(frame.At(terminator * radius * std::cos(t), radius * std::sin(t), towardsSun, side));
    }
    FillPolygon(dc, lit, colour);
}

} // namespace

Colour BodyDiscColour(const ViewSettings& settings, int entry, double share)
{
    return Shown(settings, Scaled(BodyColour(entry), share));
}

bool BodyDrawnAsDisc(const FrameContext& ctx, int entry, double ra, double dec, double magnitude, ScreenPoint p)
{
    BodyAppearance look;
    return AppearanceOf(entry, ctx.utc, {ra, dec}, ctx.sun, look)
           && DrawsAsDisc(ctx, DiscRadiusPixels(ctx, look, ra, dec, p), magnitude);
}

std::optional<SkyAxes> SkyAxesAt(const FrameContext& ctx, double ra, double dec, ScreenPoint centre, double step)
{
    const ScreenPoint north = ProjectPlaceOfDate(ctx.view, ra, dec + step, ctx.sinLat, ctx.cosLat);
    const ScreenPoint east = ProjectPlaceOfDate(ctx.view, ra + step / std::cos(dec), dec, ctx.sinLat, ctx.cosLat);
    if (north.x == 0 && north.y == 0 && east.x == 0 && east.y == 0)
        return std::nullopt;
    return SkyAxes{(north.x - centre.x) / step, (north.y - centre.y) / step, (east.x - centre.x) / step,
                   (east.y - centre.y) / step};
}

double DiscRadiusPixels(const FrameContext& ctx, const BodyAppearance& look, double ra, double dec, ScreenPoint p)
{
    if (!IsDetailedChart(ctx.view) || look.diameter <= 0)
        return 0;
    // Pixels per radian at the body: over a step of a tenth of a degree, or
    // of the disc's own size where that is wider, so whole pixels give it.
    const double step = std::max(astro::Rad(0.1), look.diameter);
    const auto axes = SkyAxesAt(ctx, ra, dec, p, step);
    if (!axes)
        return 0;
    return look.diameter / 2 * std::hypot(axes->northX, axes->northY);
}

bool DrawsAsDisc(const FrameContext& ctx, double radiusPixels, double magnitude)
{
    return radiusPixels > 0 && 2 * radiusPixels > StarDiscFor(ctx.view, magnitude).diameter;
}

bool DrawBodyDisc(FrameContext& ctx, int entry, double ra, double dec, double magnitude, ScreenPoint p)
{
    BodyAppearance look;
    if (!AppearanceOf(entry, ctx.utc, {ra, dec}, ctx.sun, look))
        return false;
    double radius = DiscRadiusPixels(ctx, look, ra, dec, p);
    if (!DrawsAsDisc(ctx, radius, magnitude))
        return false;
    const ViewState& view = ctx.view;
    radius = std::min(radius, kLargestRadiusInCharts * std::max(view.m_clientRect.Width(), view.m_chartDiameter));
    const auto axes = SkyAxesAt(ctx, ra, dec, p, std::max(astro::Rad(0.1), look.diameter));
    if (!axes)
        return false;
    const DiscFrame frame{*axes, std::hypot(axes->northX, axes->northY), p};
    const Colour colour = Shown(view.settings, BodyColour(entry));
    Surface& dc = ctx.dc;
    if (entry == astro::Jupiter || entry == astro::Saturn) {
        const astro::PoleAspect aspect =
            astro::PoleAspectOf(entry == astro::Jupiter ? astro::Pole::Jupiter : astro::Pole::Saturn, {ra, dec},
                                astro::CenturiesSinceJ2000(ctx.utc));
        FlattenedDisc(dc, frame, radius, look.flattening, aspect.positionAngle, colour, entry == astro::Jupiter);
    } else if (entry == kSunEntry) {
        FlattenedDisc(dc, frame, radius, 0, 0, colour, false);
    } else {
        // The Moon's night side shows faintly against the sky; a planet's does not.
        const Colour dark = entry == kMoonEntry ? Shown(view.settings, Rgb(40, 40, 44)) : 0;
        PhasedDisc(dc, frame, radius, look, colour, dark);
    }
    return true;
}

} // namespace nokra
