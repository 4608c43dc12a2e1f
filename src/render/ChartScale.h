#pragma once

#include "platform/LabelFont.h"
#include "render/ViewState.h"

namespace nokra {

// Every frame of the handheld's chart size (kHandheldChart) keeps the
// handheld's pixel patterns. A larger chart is drawn as a picture: stars as
// soft discs, symbols and lines grown with the chart, texts at a reading
// size and labels placed so that none collides.

// True above the handheld's chart size.
bool IsDetailedChart(const ViewState& view);

// The chart's growth over the handheld's: 1 on the handheld.
double SymbolScale(const ViewState& view);

// A handheld symbol's radius on this chart: symbols grow as the brightest
// stars do, with the square root of the chart's growth.
int SymbolRadius(const ViewState& view, int handheldPixels);

// The width of lines that are one pixel on the handheld.
int LineWidth(const ViewState& view);

// Pixels per degree of sky at the chart's middle, in the current mode.
double PixelsPerDegree(const ViewState& view);

// Half an object's axis (arcminutes) in pixels, never more than the chart.
int HalfAxisPixels(const ViewState& view, double arcmin);

// The colour round the chart: the wall colour, which the all-red view on a
// large chart turns to a red so dark that the window is red on black.
Colour SurroundColour(const ViewState& view);

// The faintest magnitude the frame draws: the star layer's limit, or the
// deep catalogue's in a zoom view that reaches it.
double FaintestDrawnMagnitude(const ViewState& view);

// A star's disc on a detailed chart: its diameter in pixels and the share of
// its colour it is drawn with (0..1), both growing with brightness over the
// range [faintest drawn, magnitude -1]. The "size" option (larger symbols)
// widens the discs and the "brightness" option lifts the dim ones.
struct StarDisc {
    double diameter;
    double intensity;
};
StarDisc StarDiscFor(const ViewState& view, double magnitude);

} // namespace nokra
