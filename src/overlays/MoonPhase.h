#pragma once

#include "platform/Surface.h"
#include "render/FrameContext.h"

#include <QImage>
#include <vector>

namespace nokra {

// Appends the points of an elliptical arc to points: t runs from `from` to
// `to` (degrees) in 10-degree steps, ending on `to`; fullness squeezes the
// arc towards the line through 90 and 270 degrees; tilt (radians) turns it.
// With tilt 0 the point of t = 0 lies straight below the centre.
void AppendEllipseArc(std::vector<Point>& points, Point centre, int r, double from, double to, double tilt,
                      double fullness);

// A lit disc of radius size / 2 at (x, y), or the picture copied to
// (11, 11)-(31, 31), with its dark part for the Moon's age (days) covered in
// black; angle (radians) turns the phase. A colour of 0 draws black on white.
void DrawMoonPhase(Surface& dc, int x, int y, int size, double age, double angle, Colour colour, const QImage* picture);

// The built-in 20 x 20 Moon picture.
QImage MoonPicture();

// The small phase icon in the top-left corner of the chart screens; returns
// the age it shows (days).
double DrawMoonIcon(FrameContext& ctx);

} // namespace nokra
