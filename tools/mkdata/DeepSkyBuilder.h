#pragma once

#include "mkdata/CatalogueBuilder.h"

#include <QByteArray>

namespace nokra::mkdata {

// A Hipparcos star this close to a main-catalogue star, and this near in
// magnitude, is that star: the deep catalogue leaves it out.
inline constexpr double kSameStarDegrees = 1.0 / 60.0;
inline constexpr double kSameStarMagnitude = 0.3;

struct DeepCounts {
    int stars = 0;
    int starsInMain = 0; // Hipparcos stars the main catalogue draws already
    int objects = 0;
    int objectsInMain = 0;
};

// The deep catalogue (nokradeep.dat) from the Hipparcos stars and the
// deep-sky objects of the sources: every star the main catalogue's loaded
// stars (to magnitude 5.5) do not already stand for, and every object it
// does not hold (the Messier objects, their NGC numbers, and the NGC and IC
// objects to kNgcIcMagnitudeLimit), with the common names in the language
// asked for.
bool BuildDeepSky(const Sources& sources, Language language, const SkyObjectList& catalogue, QByteArray& file,
                  DeepCounts& counts, QString& error);

} // namespace nokra::mkdata
