#pragma once

#include "mkdata/SkyGeometry.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nokra::mkdata {

// The IAU constellation boundaries (d3-celestial constellations.bounds.json):
// which constellation a place belongs to.
class ConstellationRegions {
public:
    explicit ConstellationRegions(const nlohmann::json& boundFeatures);

    // The abbreviation, or empty when no boundary holds the place.
    std::string Find(const SkyPoint& place) const;

private:
    struct Region {
        std::string abbreviation;
        std::vector<SkyPoint> ring;
    };
    std::vector<Region> regions_;
};

} // namespace nokra::mkdata
