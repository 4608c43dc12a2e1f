#pragma once

#include "render/FrameContext.h"

#include <array>
#include <cstdint>
#include <vector>

namespace nokra {

class CSkyObject;

// Deep-sky objects on a chart larger than the handheld's, drawn as they
// look: galaxies soft filled ellipses at their axes and position angle,
// brighter to the core, outlined once the field is a few times their size;
// bright and emission nebulae soft glows of their extent; planetary nebulae
// small discs; open clusters dotted circles; globular clusters a soft disc
// with a cross; dark nebulae (when chosen) a faint dashed outline. Never a
// rectangle. The glows are washed in before the stars, so none hides a star.

struct DeepSkyShape {
    int kind = 0; // SkyType's Messier kinds (Galaxy, OpenCluster, ...); 0 other
    bool dark = false; // a dark nebula
    bool faint = false; // a faint nebula of the Lynds or reflection catalogues: a faint glow
    double ra = 0, dec = 0; // radians, as the chart places it
    double majorArcmin = 0, minorArcmin = 0; // 0: unknown
    double angleDeg = -1; // of the major axis, from north through east; below 0: unknown
    double mag = 99; // 99: none
};

// The shape of a record of the main catalogue (Messier kinds, or the deep
// catalogue's types -1..-11) or of the deep catalogue.
DeepSkyShape ShapeOf(const CSkyObject& record);

// The large glows of a frame, added up on one coarse light grid per colour
// and washed in once: a field of many wide nebulae costs one pass over its
// pixels, not one for each.
struct GlowCanvas {
    explicit GlowCanvas(const ViewState& view);
    void Wash(FrameContext& ctx) const;
    int step = 8, columns = 0, rows = 0;
    std::array<std::vector<std::uint16_t>, 4> layers; // galaxies, nebulae, clusters, planetaries
};

// The soft part: a galaxy's or nebula's glow, a globular's or planetary's
// disc. Nothing for the other kinds or on the handheld's chart. A large
// glow goes to the canvas when there is one.
void DrawDeepSkyGlow(FrameContext& ctx, const DeepSkyShape& shape, int x, int y, GlowCanvas* canvas = nullptr);

// The outline and marks over the glow; the radius it covers, for its label.
int DrawDeepSkyOutline(FrameContext& ctx, const DeepSkyShape& shape, int x, int y, Colour colour);

// The direction of the sky's north at a place, as a unit pixel vector, and
// of its east: for position angles on the chart.
struct SkyDirections {
    double northX, northY, eastX, eastY;
};
SkyDirections SkyDirectionsAt(const FrameContext& ctx, double ra, double dec);

// Whether the deep-sky filter (DEEPSKY/...) draws a shape's kind; the
// handheld's chart draws every kind as it always did.
bool DeepSkyKindChosen(const ViewState& view, const DeepSkyShape& shape);

// "M 42" for a Messier record ("   M42"), its designation's text otherwise.
QString MessierLabel(const CSkyObject& record);

} // namespace nokra
