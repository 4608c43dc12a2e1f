/*
 * Turns the boundary features into a flat list of rings once, at construction, so that a lookup
 * walks the list and tests the place against one ring after another.
 */
#include "mkdata/ConstellationRegions.h"

#include "mkdata/JsonSources.h"

namespace nokra::mkdata {

ConstellationRegions::ConstellationRegions(const nlohmann::json& boundFeatures)
{
    for (const auto& feature : boundFeatures) {
        const std::string id = StringMember(feature, "id");
        const auto& geometry = feature["geometry"];
        const std::string kind = StringMember(geometry, "type");
        const auto& coordinates = geometry["coordinates"];
        // Rings of one feature become separate regions with the same id, so a constellation in two
        // parts is found through either. Points without two numbers are left out.
        const auto addRing = [&](const nlohmann::json& ring) {
            Region region{id, {}};
            for (const auto& p : ring)
                if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
                    region.ring.push_back(FromLonLat(p[0].get<double>(), p[1].get<double>()));
            regions_.push_back(std::move(region));
        };
        if (kind == "Polygon")
            for (const auto& ring : coordinates)
                addRing(ring);
        else if (kind == "MultiPolygon")
            for (const auto& polygon : coordinates)
                for (const auto& ring : polygon)
                    addRing(ring);
    }
}

std::string ConstellationRegions::Find(const SkyPoint& place) const
{
    // The first ring holding the place decides, in source order.
    for (const Region& region : regions_)
        if (InsideRing(place, region.ring))
            return region.abbreviation;
    return {};
}

} // namespace nokra::mkdata
