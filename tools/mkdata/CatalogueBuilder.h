#pragma once

#include "catalogue/CatalogueFile.h"
#include "mkdata/BrightStarFile.h"
#include "mkdata/OpenNgcSource.h"
#include "mkdata/SkyGeometry.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace nokra::mkdata {

// Everything the data files are made from, read and checked up front so
// that a bad source stops the builder before anything is written.
struct Sources {
    std::vector<BrightStar> brightStars; // Bright Star Catalogue, 5th Revised Edition
    nlohmann::json starNames; // d3-celestial starnames.json (by Hipparcos number)
    nlohmann::json starColours; // stars.8.json: places, magnitudes and B-V
    nlohmann::json messier; // messier.json
    nlohmann::json deepSky; // dsos.14.json: NGC, IC and more
    nlohmann::json hipparcos; // stars.14.json: the Hipparcos stars, magnitude and B-V
    nlohmann::json deepSkyNames; // dsonames.json
    nlohmann::json constellations; // constellations.json: label places and names
    nlohmann::json lines; // constellations.lines.json
    nlohmann::json bounds; // constellations.bounds.json (IAU boundaries)
    nlohmann::json milkyWay; // mw.json
    OpenNgc openNgc; // OpenNGC, when given: the NGC and IC objects' places, axes and angles
};

bool LoadSources(const QString& brightStarPath, const QString& d3DataFolder, Sources& sources, QString& error);

enum class Language { Japanese, English };

// A name of the data's names object in the language asked for (English
// when there is no Japanese one).
std::string LocalName(const nlohmann::json& names, Language language);
// NGC/IC kinds to the negative codes whose symbols suit them.
std::int16_t DeepSkyType(const std::string& kind);
// The place of a GeoJSON point feature; false when it has none.
bool Point(const nlohmann::json& feature, SkyPoint& place);

// NGC and IC objects down to this magnitude go into the catalogue (not those
// that are Messier objects). It keeps the file near 9,400 records.
inline constexpr double kNgcIcMagnitudeLimit = 7.5;

struct CatalogueCounts {
    int stars = 0;
    int namedStars = 0;
    int coloured = 0;
    int messier = 0;
    int ngcic = 0;
    int labels = 0;
    int fromOpenNgc = 0; // Messier, NGC and IC records placed and sized by OpenNGC
};

// The catalogue records: every Bright Star Catalogue star in HR order, the
// 110 Messier objects, the NGC/IC objects to the magnitude limit, and one
// label per constellation. Texts are Shift-JIS, at most 255 bytes.
bool BuildCatalogue(const Sources& sources, Language language, SkyObjectList& records, CatalogueCounts& counts,
                    QString& error);

} // namespace nokra::mkdata
