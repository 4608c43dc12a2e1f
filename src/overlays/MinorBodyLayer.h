#pragma once

#include "catalogue/MinorBody.h"
#include "catalogue/SkyObject.h"
#include "render/FrameContext.h"

#include <memory>

namespace nokra {

// A comet or asteroid as drawn in a frame, for the tap: its full name
// (also its record's name), magnitude and distances at the frame's instant.
struct MinorBodyRecord : CSkyObject {
    MinorKind kind = MinorKind::Comet;
    double sunDistance = 0; // astronomical units
    double earthDistance = 0;
};
// The record as a comet or asteroid, or null when it is something else.
const MinorBodyRecord* AsMinorBody(const CSkyObject& record);
// The record of a body seen at place (J2000 as the chart draws it).
std::shared_ptr<MinorBodyRecord> MakeMinorBodyRecord(const MinorBody& body, const astro::MinorBodySighting& sighting,
                                                     astro::Equatorial place);

// The user's comets and asteroids brighter than the view's limit (and
// never fainter than kFaintestMinorBody), at their places seen from the
// observer among the catalogue's stars: a comet as a dot with its tail
// away from the Sun, an asteroid as a small diamond, with its name when the
// planets' names are shown. Each is in the drawn-object list for the tap.
// The one found by name last (ViewState::m_foundOrbit) is drawn however
// faint.
// Drawn after the planets; nothing without orbits, or with the planets
// hidden.
void DrawMinorBodies(FrameContext& ctx);
// How many objects the last frame drawn on this thread computed anew (the
// rest were served by their kept places).
int MinorBodiesRecomputedLastFrame();

} // namespace nokra
