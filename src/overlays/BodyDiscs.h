#pragma once

#include "overlays/BodyAppearance.h"
#include "render/FrameContext.h"
#include "render/Projection.h"

namespace nokra {

// The Sun, the Moon and the planets as the eyepiece shows them, on a chart
// larger than the handheld's once a disc is larger than the body's star
// symbol: at its true angular size, its lit part by its phase towards the
// Sun (the Moon, Mercury, Venus, Mars), Jupiter and Saturn flattened along
// their poles and Jupiter with its two dark belts along its equator.

// The sky's north and east at a place as pixel directions (the zoom view's
// orientation included), per radian of the sky; none when the place is not
// on the chart.
struct SkyAxes {
    double northX, northY, eastX, eastY;
};
std::optional<SkyAxes> SkyAxesAt(const FrameContext& ctx, double ra, double dec, ScreenPoint centre, double step);

// The pixel radius of the body's disc on this frame (0 on the handheld's
// chart), and whether it is drawn as a disc rather than as its symbol.
double DiscRadiusPixels(const FrameContext& ctx, const BodyAppearance& look, double ra, double dec, ScreenPoint p);
bool DrawsAsDisc(const FrameContext& ctx, double radiusPixels, double magnitude);

// The colour of an entry's disc under the view's colour options (white on
// black, black on white, the red view's red), darkened to a share 0..1.
Colour BodyDiscColour(const ViewSettings& settings, int entry, double share = 1.0);

// Whether the entry at p is drawn as a disc on this frame.
bool BodyDrawnAsDisc(const FrameContext& ctx, int entry, double ra, double dec, double magnitude, ScreenPoint p);

// Draws the disc of a solar-system entry (0..4 the planets, 7 the Moon, 8 the
// Sun) at p; false, and nothing drawn, when it is not drawn as a disc.
bool DrawBodyDisc(FrameContext& ctx, int entry, double ra, double dec, double magnitude, ScreenPoint p);

} // namespace nokra
