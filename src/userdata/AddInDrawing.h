#pragma once

#include <QString>

namespace nokra {

struct FrameContext;

// Draws one add-in file over the frame: a polyline with its caption at the
// last point drawn, a text block at the top left, a list of objects drawn
// like catalogue entries, or (only with allowMilkyWay) the Milky Way as
// three wide strokes merged into the sky. Missing or damaged files, and
// files larger than 1 MiB, draw nothing.
void DrawAddIn(FrameContext& ctx, const QString& path, bool allowMilkyWay);

// The add-in list (the view's addInFiles), except in the polar and planet
// screens.
void DrawAddInList(FrameContext& ctx);

// The Milky Way while its switch is on: its band on a large chart, its
// outline file on the handheld's.
void DrawMilkyWay(FrameContext& ctx);

// A text in rows of 20 characters from (x, y), in the add-in text colour on
// the add-in text background.
void DrawTextBlock(FrameContext& ctx, int x, int y, const QString& text);

} // namespace nokra
