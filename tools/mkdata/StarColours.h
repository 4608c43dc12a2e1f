#pragma once

#include "catalogue/SkyObject.h"
#include "mkdata/SkyGeometry.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace nokra::mkdata {

// Colour indices of the reference star list (Hipparcos numbers, places and
// magnitudes), looked up by Hipparcos number or by place and magnitude.
class ColourIndex {
public:
    struct Star {
        int hip;
        SkyPoint place;
        double mag;
        double bv;
    };

    void Add(const Star& star);
    // By Hipparcos number; false when the star has no colour.
    bool ByHip(int hip, double& bv) const;
    // The nearest star within maxDeg whose magnitude differs by at most
    // maxMagDiff; false when there is none.
    bool ByPlace(const SkyPoint& place, double mag, double maxDeg, double maxMagDiff, double& bv) const;
    // The same star itself, or null.
    const Star* Nearest(const SkyPoint& place, double mag, double maxDeg, double maxMagDiff) const;

private:
    static long Cell(int raCell, int decCell) { return static_cast<long>(decCell + 100) * 1000 + raCell; }

    std::vector<Star> stars_;
    std::unordered_map<int, std::size_t> byHip_;
    std::unordered_map<long, std::vector<std::size_t>> cells_;
};

} // namespace nokra::mkdata
