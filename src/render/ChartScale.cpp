/*
 * Turns the chart's diameter and the view settings into the sizes, colours and brightness that
 * drawing code uses. SymbolScale is the common base for symbol radii and line widths, while
 * StarDiscFor places a star between the faintest drawn magnitude and -1. PixelsPerDegree links
 * angles on the sky to pixels, and HalfAxisPixels builds on it. Nothing is stored between calls.
 */
#include "render/ChartScale.h"

#include "render/DeepSkyPlotter.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// At a 1080-pixel chart a magnitude -1 star is about 9.5 pixels across and
// the faintest drawn 1.5; the brightest disc grows with the chart's size.
constexpr double kFaintestDiameter = 1.5;
constexpr double kBrightestAt1080 = 9.5;
constexpr double kBrightestMagnitude = -1.0;
constexpr double kDimmestIntensity = 0.45;

} // namespace

bool IsDetailedChart(const ViewState& view) { return view.m_chartDiameter > kHandheldChart; }

double SymbolScale(const ViewState& view)
{
    return std::max(1.0, static_cast<double>(view.m_chartDiameter) / kHandheldChart);
}

int SymbolRadius(const ViewState& view, int handheldPixels)
{
    // With a chart four times the handheld's, a radius of 3 becomes 6.
    return static_cast<int>(std::lround(handheldPixels * std::sqrt(SymbolScale(view))));
}

// Half the growth, rounded, and at least 1: a scale of 3 gives 1.5 and so 2 pixels.
int LineWidth(const ViewState& view) { return std::max(1, static_cast<int>(std::lround(SymbolScale(view) / 2))); }

Colour SurroundColour(const ViewState& view)
{
    const ViewSettings& s = view.settings;
    const Colour wall = s.m_userColors[Slot::BasicWall];
    if (!s.m_allRed || !IsDetailedChart(view) || s.m_blackBack || s.m_whiteBack)
        return wall;
    return Rgb(RedOf(AllRed(wall)) / 4, 0, 0);
}

double FaintestDrawnMagnitude(const ViewState& view) { return std::max(StarMagnitudeLimit(view), DeepStarLimit(view)); }

StarDisc StarDiscFor(const ViewState& view, double magnitude)
{
    const double faintest = FaintestDrawnMagnitude(view);
    // The floor of 1 keeps the division below away from zero when the limit is near or above
    // magnitude -1 in brightness.
    const double span = std::max(1.0, faintest - kBrightestMagnitude);
    // 0 for the faintest drawn, 1 at magnitude -1 and brighter.
    const double t = std::clamp((faintest - magnitude) / span, 0.0, 1.0);
    const double brightest =
        std::max(3.0, kBrightestAt1080 * std::sqrt(static_cast<double>(view.m_chartDiameter) / 1080.0));
    // Squaring t keeps middling stars small. On a 1080-pixel chart with a limit of 5, magnitude 2
    // has t = 0.5 and a diameter of 1.5 + 8 * 0.25 = 3.5.
    double diameter = kFaintestDiameter + (brightest - kFaintestDiameter) * t * t;
    if (view.settings.m_bright)
        diameter *= 1.3;
    double intensity = kDimmestIntensity + (1 - kDimmestIntensity) * t;
    if (view.settings.m_bright1)
        intensity = std::min(1.0, intensity + 0.25);
    return {diameter, intensity};
}

double PixelsPerDegree(const ViewState& view)
{
    switch (view.settings.m_screenMode) {
    case ScreenMode::AllSky: return view.m_chartDiameter / 180.0;
    case ScreenMode::TopOfSky: return view.m_chartDiameter / 90.0;
    default: return view.m_chartDiameter * GetViewParameters(view).scale / 180.0;
    }
}

int HalfAxisPixels(const ViewState& view, double arcmin)
{
    // The whole axis is capped at two chart diameters before halving, so the result is at most one
    // diameter; fractions are dropped.
    return static_cast<int>(std::min(2.0 * view.m_chartDiameter, arcmin / 60 * PixelsPerDegree(view)) / 2);
}

} // namespace nokra
