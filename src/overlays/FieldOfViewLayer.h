#pragma once

#include "render/FrameContext.h"
#include "settings/Equipment.h"

namespace nokra {

// Where a field of view is drawn: the middle of the projection of the
// direction and zoom views; none in the other screens.
std::optional<Point> FieldCentre(const ViewState& view);

// The half-axes in pixels of a circle of that diameter (degrees) at the
// view's middle: the zoom view's projection keeps distances from its middle
// true, so the circle is round; the direction view stretches it sideways.
struct FieldRadii {
    int x;
    int y;
};
FieldRadii FieldCircleRadii(const ViewState& view, double diameterDeg);

// The zoom value at which the field fills the chart's height (and a
// camera's frame its width), within the navigator's range.
int ZoomFittingField(const ViewState& view, const FieldOfView& field);

// The chosen field of view at the view's middle, with its label.
void DrawFieldOfView(FrameContext& ctx);

} // namespace nokra
