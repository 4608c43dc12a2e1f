#pragma once

#include "render/FrameContext.h"

namespace nokra {

// The heliocentric planet screen: rings for Mercury, Venus, the Earth, Mars,
// Jupiter and Saturn with each body's character at its heliocentric
// longitude (longitude 0 below the centre, growing clockwise), the Sun's
// character in the middle, and the date and time at the bottom right.
void DrawPlanetScreen(FrameContext& ctx);

} // namespace nokra
