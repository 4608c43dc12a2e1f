/*
 * Draws the small Moon by laying down a lit disc or a picture and then covering its unlit part
 * with one filled polygon. That polygon joins two arcs: the limb on the dark side and the
 * terminator, a half ellipse whose width follows the age. The icon turns the Moon's elongation
 * into an age for this drawing, and hands its caller a separately computed one.
 */
#include "overlays/MoonPhase.h"

#include "astro/SunMoon.h"
#include "platform/RedPicture.h"
#include "settings/ColourTable.h"

#include <cmath>

// Q_INIT_RESOURCE must be expanded outside any namespace, since it declares the resource's global
// init function; inside nokra the name would not link.
static void InitMoonResource() { Q_INIT_RESOURCE(moon); }

namespace nokra {
namespace {

// The phase shapes use these rounded values of pi and pi/2.
constexpr double kPhasePi = 3.141592;
constexpr double kPhaseHalfPi = 1.570796;
// Half of 14.75 days: at this distance from full the fullness is 0 and the terminator is a
// straight line.
constexpr double kCycleHalf = 7.375;

double PhaseRadians(double degrees) { return degrees * kPhasePi / 180; }

} // namespace

void AppendEllipseArc(std::vector<Point>& points, Point centre, int r, double from, double to, double tilt,
                      double fullness)
{
    // Fullness 1 keeps the circle and 0 flattens it to a line; a slightly negative value, as just
    // before first quarter, bows the arc to the other side.
    const double s = std::sin(fullness * kPhaseHalfPi);
    const auto append = [&](double t) {
        const double u = std::sin(PhaseRadians(t)) * r;
        const double v = std::cos(PhaseRadians(t)) * r * s;
        const double w = std::atan2(u, v);
        const double rho = std::sqrt(u * u + v * v);
        points.push_back({centre.x + static_cast<int>(rho * std::sin(w + tilt) + 0.5),
                          centre.y + static_cast<int>(rho * std::cos(w + tilt) + 0.5)});
    };
    if (from < to) {
        for (double t = from; t < to; t += 10)
            append(t);
    } else {
        for (double t = from; t > to; t -= 10)
            append(t);
    }
    append(to);
}

void DrawMoonPhase(Surface& dc, int x, int y, int size, double age, double angle, Colour colour, const QImage* picture)
{
    const int r = size / 2;
    Colour lit = colour;
    Colour dark = Rgb(0, 0, 0);
    if (colour == 0) {
        lit = Rgb(0, 0, 0);
        dark = Rgb(255, 255, 255);
    }
    std::vector<Point> points;
    points.reserve(40);
    if (picture) {
        dc.DrawImage(11, 11, *picture);
    } else {
        dc.SetPen(PenStyle::Solid, lit);
        dc.SetBrush(BrushStyle::Solid, lit);
        AppendEllipseArc(points, {x, y}, r, 0, 360, angle, 1.0);
        dc.Polygon(points);
        points.clear();
    }

    // Days from full Moon, negative while waxing. Age 3.75 gives d = -11 and a fullness of 3.625 /
    // 7.375 = 0.49, so the dark part reaches about 0.7 r beyond the centre line. At exactly 0.25
    // no branch is taken and the disc stays whole.
    const double d = age - 14.75;
    if (d < -7.5) { // waxing crescent
        AppendEllipseArc(points, {x, y}, r, 90, 270, angle, 1.0);
        AppendEllipseArc(points, {x, y}, r, 270, 450, angle, (-d - kCycleHalf) / kCycleHalf);
    } else if (d < 0.25) { // waxing gibbous
        AppendEllipseArc(points, {x, y}, r, 90, 270, angle, 1.0);
        // Running back from 270 to 90 keeps this arc on the limb's own side, so only the sliver
        // between the two is dark; at d = 0 they coincide.
        AppendEllipseArc(points, {x, y}, r, 270, 90, angle, 1 + d / kCycleHalf);
    } else if (d > 0.25 && d < 7.5) { // waning gibbous
        AppendEllipseArc(points, {x, y}, r, 270, 450, angle, 1.0);
        AppendEllipseArc(points, {x, y}, r, 450, 270, angle, 1 - d / kCycleHalf);
    } else if (d >= 7.5) { // waning crescent
        AppendEllipseArc(points, {x, y}, r, 270, 450, angle, 1.0);
        AppendEllipseArc(points, {x, y}, r, 90, 270, angle, (d - kCycleHalf) / kCycleHalf);
    }
    if (!points.empty()) {
        dc.SetPen(PenStyle::Solid, dark);
        dc.SetBrush(BrushStyle::Solid, dark);
        dc.Polygon(points);
    }
}

QImage MoonPicture()
{
    // Loaded once, on the first call. If loading fails the image is null, and DrawMoonIcon then
    // falls back to the plain disc.
    static const QImage picture = [] {
        InitMoonResource();
        return QImage(QStringLiteral(":/nokra/moon20.png")).convertToFormat(QImage::Format_RGB32);
    }();
    return picture;
}

double DrawMoonIcon(FrameContext& ctx)
{
    const ViewState& v = ctx.view;
    // The phase drawn from the Moon's elongation from the Sun at the shown
    // instant; the age given is the days since the last new Moon.
    const double age = astro::MoonAgeDays(ctx.utc);
    // A quarter turn of elongation gives about 7.38 days, which DrawMoonPhase shows as half lit.
    const double phaseAge = astro::MoonElongation(ctx.utc) / (2 * astro::kPi) * astro::kSynodicMonthDays;
    QImage picture = v.settings.m_quickMoonColor == 0 ? MoonPicture() : QImage();
    Colour colour = v.settings.m_userColors[Slot::Moon];
    if (v.settings.m_allRed) {
        // The all-red view leaves no other colour, the Moon's icon included.
        colour = AllRed(colour);
        if (!picture.isNull())
            picture = RedOnly(picture);
    }
    DrawMoonPhase(ctx.dc, 20, 20, 20, phaseAge, astro::Rad(90.0), colour, picture.isNull() ? nullptr : &picture);
    return age;
}

} // namespace nokra
