#pragma once

#include "render/ViewState.h"

namespace nokra {

// What the mouse and the touchpad do to the direction and zoom views. Each
// changes the view state only; the redraw is the caller's.

// The wheel in the zoom view: notches in (positive) or out, each one step
// of the zoom navigator, keeping the sky under the pointer where it is;
// drawn is the view as the window shows it, whose projection the pointer
// is in.
void ZoomAtPoint(ViewState& view, const ViewState& drawn, int x, int y, int notches);

// A drag from one point to another in the direction or zoom view: the sky
// under the starting point follows the pointer (the zoom view turns and
// tilts, the direction view turns). atPress is the view as it was drawn
// when the drag began, so the result does not depend on the frames drawn
// meanwhile.
void DragView(ViewState& view, const ViewState& atPress, int fromX, int fromY, int toX, int toY);

} // namespace nokra
