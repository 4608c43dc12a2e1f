#pragma once

#include "catalogue/MilkyWayBand.h"
#include "mkdata/CatalogueBuilder.h"

#include <optional>

namespace nokra::mkdata {

// The band's levels from the five outline levels of mw.json ("ol1" faintest
// to "ol5" brightest): a cell takes the brightest level whose outlines hold
// its centre. Cells are half a degree.
std::optional<MilkyWayBand> BuildMilkyWayBand(const Sources& sources, QString& error);

} // namespace nokra::mkdata
