#pragma once

#include "render/FrameContext.h"

#include <QString>

namespace nokra {

// The zoom view's close look at the planets: Io, Europa, Ganymede and
// Callisto at their places beside Jupiter, each with its name (a moon behind
// the disc has its name in brackets and no dot), and Saturn's ring as an
// ellipse at its present tilt. Drawn after the planets, whose places it
// takes from their entries.
void DrawPlanetDetail(FrameContext& ctx);

} // namespace nokra
