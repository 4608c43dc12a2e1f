#pragma once

#include "userdata/UserTap.h"

#include "render/DrawnObjectList.h"

namespace nokra {

class CSkyObject;

// The object drawn nearest under the pen: among the drawn objects whose
// point lies in the 8 x 8 box x-4 <= px < x+4, y-4 <= py < y+4 and that can
// be tapped (a user tap while user taps are enabled, a solar-system entry,
// or a record with a Bayer code or deep-sky label), the brightest; the one
// drawn first among equals. On a hit x and y become the object's drawn
// point.
const CSkyObject* FindObjectAt(const DrawnObjectList& drawn, bool userTapsEnabled, int& x, int& y);

// Record kinds as the tap handling tells them apart (IsUserTap: see
// userdata/UserTap.h).
bool IsSolarSystemEntry(const CSkyObject& record);

} // namespace nokra
