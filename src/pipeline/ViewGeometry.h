#pragma once

#include "render/ViewState.h"

namespace nokra {

// The chart geometry from the client size (unless the geometry is fixed to
// full screen): diameter = min(width, height), radius = half of it, left
// edge of the chart square = width / 2 - radius.
void UpdateGeometry(ViewState& view, int width, int height);

// What every Refresh() recomputes before the draw request: whether the
// direction views use the horizontal projection, the azimuth window around
// the viewing direction, and the zoom navigator's presence (created in the
// zoom view, with height step 2 when it was 0; gone in every other mode);
// back in the mode an aim at an object left, that mode's direction, turn and
// height.
void PrepareRefresh(ViewState& view);

// Navigation steps of the cursor keys and the up, down, left and right
// commands. HeightUp and HeightDown return false when nothing changed and no
// redraw is due.
bool HeightUp(ViewState& view);
bool HeightDown(ViewState& view);
void TurnLeft(ViewState& view);
void TurnRight(ViewState& view);
// Hands the view angle to the zoom navigator when it exists.
void SyncNavigator(ViewState& view);

// One height step of the direction view: up (from the highest to the top of
// the sky) and down (to the "90" view only without ZOOM/NONORMAL).
void RaiseViewHeight(ViewSettings& s);
void LowerViewHeight(ViewSettings& s);
// Turning by a given number of degrees, the navigator following.
void TurnLeftBy(ViewState& view, int degrees);
void TurnRightBy(ViewState& view, int degrees);

// (hour + time difference) wrapped into 0..23.
int LocalHour(const ViewState& view, int hour);

} // namespace nokra
