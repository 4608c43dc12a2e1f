/*
 * Draws a deep-sky symbol sized from the object's pixel extent, and derives the kind, label text
 * and label rank that go with it. DrawKindSymbol first settles a readable colour and the radii,
 * sets one pen and an empty brush on the surface, and then lets each kind draw with them through
 * Outline and Line. The frame's sky colour must be set before it is called.
 */
#include "render/KindSymbols.h"

#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"
#include "render/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// An outline as wide as the chart's lines: rings inset one pixel apiece.
void Outline(FrameContext& ctx, bool square, int x, int y, int rx, int ry)
{
    // The ring count stops at the smaller radius, so a thick line on a small symbol can't turn the
    // box inside out. With x 100 and rx 5 the first ring runs from 95 to 106 and the second from
    // 96 to 105.
    const int width = LineWidth(ctx.view);
    for (int i = 0; i < width && i < std::min(rx, ry); ++i) {
        if (square)
            ctx.dc.Rectangle(x - rx + i, y - ry + i, x + rx + 1 - i, y + ry + 1 - i);
        else
            ctx.dc.Ellipse(x - rx + i, y - ry + i, x + rx + 1 - i, y + ry + 1 - i);
    }
}

void Line(Surface& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

int DeepSkyKindOf(int deepType)
{
    // Several catalogue types share a kind, such as -2 and -7. No case yields SupernovaRemnant, so
    // that symbol needs a caller that passes the kind directly.
    switch (deepType) {
    case -1: return SkyType::Galaxy;
    case -2:
    case -7: return SkyType::OpenCluster;
    case -3: return SkyType::GlobularCluster;
    case -4:
    case -11: return SkyType::DiffuseNebula;
    case -5: return SkyType::PlanetaryNebula;
    case -6: return SkyType::NebulaWithGlobular;
    default: return 0;
    }
}

QString DeepSkyLabel(const CSkyObject& record)
{
    // The first three characters are dropped, and a designation of three or fewer gives no prefix.
    // No space is added before the number, so any gap must come from the designation.
    const std::string designation = record.Designation();
    const QString prefix = designation.size() > 3 ? OemToWide(designation.c_str() + 3) : QString();
    return prefix + (record.m_number > 0 ? QString::number(record.m_number) : QString());
}

LabelRank DeepSkyRank(const QString& label)
{
    // The test is case-sensitive and looks at the start only, so it relies on the catalogue name
    // leading the label.
    if (label.startsWith(QLatin1String("NGC")) || label.startsWith(QLatin1String("IC")))
        return LabelRank::NgcIc;
    return LabelRank::Other;
}

int DrawKindSymbol(FrameContext& ctx, int kind, int x, int y, int halfWidth, int halfHeight, Colour colour)
{
    Surface& dc = ctx.dc;
    const int least = SymbolRadius(ctx.view, 3);
    colour = ReadableOn(colour, ctx.skyColour, ctx.view.settings.m_allRed);
    const int rx = std::max(least, halfWidth);
    // A known size may be flatter than the least radius, down to half of it: with least 6,
    // half-sizes 40 and 2 give rx 40 and ry 3. An unknown width gives least for both.
    const int ry = halfWidth > 0 ? std::max(std::max(1, least / 2), halfHeight) : least;
    const int r = std::max(rx, ry);
    dc.SetPen(PenStyle::Solid, colour);
    dc.SetBrush(BrushStyle::Null, 0);
    switch (kind) {
    case SkyType::Galaxy: Outline(ctx, false, x, y, rx, halfWidth > 0 ? ry : std::max(1, least / 2)); break;
    case SkyType::GlobularCluster:
        Outline(ctx, false, x, y, r, r);
        Line(dc, x - r, y, x + r + 1, y);
        Line(dc, x, y - r, x, y + r + 1);
        break;
    // A radius of 20 has a circumference of about 125.7, which gives 31 dots; the clamp keeps at
    // least 8 on a tiny ring.
    case SkyType::OpenCluster: {
        // Dots round the circle, one every few pixels of its length.
        const int dots = std::clamp(static_cast<int>(2 * astro::kPi * r / 4), 8, 720);
        const int dot = LineWidth(ctx.view);
        for (int i = 0; i < dots; ++i) {
            const double a = 2 * astro::kPi * i / dots;
            const int px = x + static_cast<int>(std::lround(r * std::cos(a)));
            const int py = y + static_cast<int>(std::lround(r * std::sin(a)));
            dc.FillRect(px, py, px + dot, py + dot, colour);
        }
        break;
    }
    case SkyType::PlanetaryNebula: {
        // With r 9 the circle has radius 6, and the left ray runs from x - 10 to x - 6.
        const int inner = std::max(2, r * 2 / 3);
        Outline(ctx, false, x, y, inner, inner);
        Line(dc, x - r - 1, y, x - inner, y);
        Line(dc, x + inner + 1, y, x + r + 2, y);
        Line(dc, x, y - r - 1, x, y - inner);
        Line(dc, x, y + inner + 1, x, y + r + 2);
        break;
    }
    case SkyType::DiffuseNebula: Outline(ctx, true, x, y, rx, ry); break;
    case SkyType::SupernovaRemnant:
        // Outline uses whatever pen is set, so the dashed one goes in first and the solid one is
        // put back afterwards.
        dc.SetPen(PenStyle::Dash, colour);
        Outline(ctx, false, x, y, r, r);
        dc.SetPen(PenStyle::Solid, colour);
        break;
    case SkyType::NebulaWithGlobular:
        Outline(ctx, true, x, y, rx, ry);
        Outline(ctx, false, x, y, std::max(2, r / 2), std::max(2, r / 2));
        break;
    default: Outline(ctx, false, x, y, std::max(2, least / 2), std::max(2, least / 2)); break;
    }
    return r;
}

} // namespace nokra
