#pragma once

#include "catalogue/CatalogueFile.h"
#include "render/ViewState.h"

#include <QString>

namespace nokra {

// The view operations that several commands and keys share. Each changes
// the view state only; saving, notes and the redraw are the caller's.

// The zoom-in context: the zoom navigator exists and its zoom is at least
// ZOOMINVIEW/UPTO, where magnitude and shift steps act on the zoom-in values.
bool InZoomInContext(const ViewState& view);

// Screen-mode commands. Each returns the status note to show (empty for none).
QString ToggleAllSky(ViewState& view); // CommandId::AllSky
QString TogglePlanetScreen(ViewState& view); // CommandId::PlanetScreen
QString TogglePolarScreen(ViewState& view); // CommandId::PolarScreen
QString ToggleZoomView(ViewState& view); // CommandId::Zoom
void SetDirection(ViewState& view, int direction); // CommandId::FaceEast..CommandId::FaceNorth

// The colour modes: switching red, white-on-black or black-on-white on
// switches the other two off; switching colour back on clears all three.
// Each returns the note to show.
QString ToggleAllRed(ViewState& view); // CommandId::RedView
QString ToggleBlackBack(ViewState& view); // CommandId::BlackBackground
QString ToggleWhiteBack(ViewState& view); // CommandId::WhiteBackground
QString ToggleNoColour(ViewState& view); // CommandId::Colour

// Magnitude and shift steps (delta -1 or +1); the note to show.
QString StepMagnitude(ViewState& view, int delta);
QString StepShift(ViewState& view, int delta);

// "Action Up/Down": which function the action keys have next. Returns
// whether the settings must be saved.
bool AdvanceActionFunction(ViewState& view);
QString ActionFunctionText(const ViewState& view);

// The three tap-menu choices act as radio buttons that can all be off.
enum class TapMenu { View, User, Telescope };
void ChooseTapMenu(ViewState& view, TapMenu menu);

// The zoom navigator's zoom steps: in by a tenth up to 900, out by an
// eleventh down to 30.
void NavigatorZoomIn(ViewState& view);
void NavigatorZoomOut(ViewState& view);

// The displayed instant moved by whole hours and minutes (negative: back).
void MoveDisplayedTime(ViewState& view, int hours, int minutes);

// The selection mask: 1 for every catalogue record whose constellation is
// on the selection list, 0 for all others.
void RebuildSelectionMask(ViewState& view, const SkyObjectList& catalogue);

} // namespace nokra
