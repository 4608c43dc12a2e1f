#pragma once

namespace nokra {

struct FrameContext;
struct ViewState;

// The deep catalogue on the chart: in the zoom view, and in a direction
// view whose scale reaches it, the Hipparcos stars down to a limit that
// grows with the zoom, drawn as the main catalogue's stars are (magnitude
// sizes, spectral tints), and the deep-sky objects with their kinds'
// symbols (galaxies as ellipses at their size when larger than the
// symbol), each in the drawn-object list for the tap.

// The faintest deep star a view draws: 5.5 + 5 log10(scale / 5), that is
// 1.5 magnitudes for each doubling of the zoom (zoom 50: none beyond the
// main catalogue, 100: 7.0, 200: 8.5, 400: 10.0, 900: 11.4), at most 12;
// at the zoom-in zoom and above, the zoom view's magnitude option moves it
// by its difference from 6 (4 lowers it by two). 5.5 and below: none.
double DeepStarLimit(const ViewState& view);

void DrawDeepSky(FrameContext& ctx);

// On a chart larger than the handheld's, the glows of the galaxies, nebulae
// and globular clusters in view (the main catalogue's and the deep
// catalogue's), washed in before any star is drawn.
void DrawDeepSkyGlows(FrameContext& ctx);

} // namespace nokra
