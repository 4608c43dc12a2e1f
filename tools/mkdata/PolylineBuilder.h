#pragma once

#include "catalogue/PolylineFile.h"
#include "mkdata/CatalogueBuilder.h"

namespace nokra::mkdata {

// One entry per constellation of the built-in table, "And" first: the stick
// figures of constellations.lines.json, each line string a stroke.
bool BuildLineEntries(const Sources& sources, std::vector<PolylineEntry>& entries, QString& error);

// The IAU boundaries as the outline figure of each constellation: every ring
// closed and one stroke, simplified where needed to fit 400 points.
bool BuildFigureEntries(const Sources& sources, std::vector<PolylineEntry>& entries, QString& error);

// The Milky Way's outer outline from mw.json, its rings simplified together
// to at most 1000 points, each ring a closed stroke.
bool BuildMilkyWay(const Sources& sources, Polyline& line, QString& error);

} // namespace nokra::mkdata
