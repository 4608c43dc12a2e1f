#pragma once

#include "render/FrameContext.h"

namespace nokra {

class CSkyObject;

// Labels of stars, Messier and NGC/IC objects appear only in the top of the
// sky, the direction and the zoom views.
bool LabelsAllowed(const ViewState& view);
// Names of bright stars and Messier numbers appear there too, and in the
// all-sky chart of a chart larger than the handheld's, where the placement
// pass finds them room.
bool NamesAllowed(const ViewState& view);

// Multiplies a star's colour components by the tint of its spectral class
// (nothing for stars fainter than magnitude 3.0), then scales them back so
// that none exceeds 255. Classes O and B (only with SETTING/BRIGHT2) and F
// set greyCentre.
void SpectralTint(const ViewState& view, char letter, double mag, double& r, double& g, double& b, bool& greyCentre);

// Draws one object at its projected point: a user-tap symbol, an NGC/IC or
// Messier symbol with its label, a constellation label, or a star with its
// brightness, size and tint. sinAlt is the sine of the object's altitude
// (1.0 when not known). Stars, Messier objects, solar-system bodies and user
// taps are entered into the drawn-object list.
void DrawObject(FrameContext& ctx, const CSkyObject& record, int x, int y, bool tapSymbol, double sinAlt);

// The star layer: every star and deep-sky object of the catalogue.
void DrawCatalogue(FrameContext& ctx);

// The user-tap layer: every registered tap with its symbol.
void DrawUserTaps(FrameContext& ctx);

} // namespace nokra
