#pragma once

#include "render/FrameContext.h"
#include "render/LabelLayout.h"

#include <QString>

namespace nokra {

class CSkyObject;

// The kind of a deep-sky record of the deep catalogue (types -1..-11) as the
// Messier kinds name it (SkyType::Galaxy for -1); 0 for the kinds without
// one (stars, asterisms, unknown).
int DeepSkyKindOf(int deepType);

// The label of a deep-sky record: its catalogue and number ("NGC 7000").
QString DeepSkyLabel(const CSkyObject& record);

// The rank of a deep-sky label by its catalogue ("NGC…", "IC…" or another).
LabelRank DeepSkyRank(const QString& label);

// The symbol of a deep-sky kind on a large chart, centred on (x, y): a
// galaxy an ellipse, a globular cluster a crossed circle, an open cluster a
// ring of dots, a planetary nebula a circle with rays, a diffuse nebula a
// square, a supernova remnant a dashed circle, a nebula with a cluster a
// square round a circle, anything else a small circle. halfWidth and
// halfHeight are the object's size in pixels (0 when unknown); the symbol
// is never smaller than the handheld's, grown with the chart. Returns the
// radius it covers, for its label.
int DrawKindSymbol(FrameContext& ctx, int kind, int x, int y, int halfWidth, int halfHeight, Colour colour);

} // namespace nokra
