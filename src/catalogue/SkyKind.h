#pragma once

#include "catalogue/MinorBody.h"
#include "catalogue/SkyObject.h"

namespace nokra {

// What a record drawn or tapped is. The catalogue's own kinds come from its
// type code; the bodies a frame or a search makes records of (the Sun, the
// Moon and the planets, Jupiter's moons, the user's comets and asteroids)
// carry the solar-system mark, and this is the one place that reads it.
enum class SkyKind {
    Star,
    DeepSky, // a Messier, NGC or IC object
    Label, // a constellation's name on the chart
    Mark, // a user's mark
    Planet, // the Sun, the Moon or a planet (the document's solar-system entries)
    JupiterMoon,
    Comet,
    Asteroid,
    Other,
};

SkyKind KindOf(const CSkyObject& record);

// The bodies of the solar system: records a frame or a search makes, never
// the catalogue file's.
inline bool IsSolarSystemKind(SkyKind kind)
{
    return kind == SkyKind::Planet || kind == SkyKind::JupiterMoon || kind == SkyKind::Comet
           || kind == SkyKind::Asteroid;
}

// Makes a record the document's solar-system entry k (0..9), with the
// catalogue index it stands at.
void MakeSolarSystemEntry(CSkyObject& record, int k, int catalogueIndex);
// Makes a record Jupiter's moon (0..3: Io, Europa, Ganymede, Callisto).
void MakeJupiterMoon(CSkyObject& record, int moon);
// Makes a record a comet or an asteroid of the user's orbits.
void MakeMinorBody(CSkyObject& record, MinorKind kind);

} // namespace nokra
