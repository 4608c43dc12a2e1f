/*
 * Holds stars in one vector, indexed by number and by one-degree sky cell. Add fills both indexes;
 * a place search scans the cells around the point for the closest star of similar magnitude.
 * Nearest returns a pointer into the vector, which a later Add can invalidate.
 */
#include "mkdata/StarColours.h"

#include <cmath>

namespace nokra::mkdata {

void ColourIndex::Add(const Star& star)
{
    const std::size_t index = stars_.size();
    stars_.push_back(star);
    // A repeated number points to the star added last.
    if (star.hip > 0)
        byHip_[star.hip] = index;
    // Floor puts declinations -0.5 and 0.5 in rows -1 and 0; a plain cast would merge them.
    cells_[Cell(static_cast<int>(star.place.ra), static_cast<int>(std::floor(star.place.dec)))].push_back(index);
}

bool ColourIndex::ByHip(int hip, double& bv) const
{
    const auto it = byHip_.find(hip);
    if (it == byHip_.end())
        return false;
    bv = stars_[it->second].bv;
    return true;
}

const ColourIndex::Star* ColourIndex::Nearest(const SkyPoint& place, double mag, double maxDeg, double maxMagDiff) const
{
    const int raCell = static_cast<int>(place.ra);
    const int decCell = static_cast<int>(std::floor(place.dec));
    // Near the poles one degree of declination spans many cells of right
    // ascension: look at every cell of the rows there.
    const int raReach = std::abs(place.dec) > 80 ? 180 : 2;
    double best = maxDeg;
    const Star* nearest = nullptr;
    for (int d = decCell - 1; d <= decCell + 1; ++d)
        for (int r = raCell - raReach; r <= raCell + raReach; ++r) {
            // Right ascension wraps: from cell 359, r = 361 reads cell 1.
            const auto it = cells_.find(Cell((r + 360) % 360, d));
            if (it == cells_.end())
                continue;
            for (std::size_t index : it->second) {
                const Star& star = stars_[index];
                if (std::abs(star.mag - mag) > maxMagDiff)
                    continue;
                const double distance = Separation(place, star.place);
                // Equality admits a star exactly maxDeg away; on a tie the one visited later wins.
                if (distance <= best) {
                    best = distance;
                    nearest = &star;
                }
            }
        }
    return nearest;
}

bool ColourIndex::ByPlace(const SkyPoint& place, double mag, double maxDeg, double maxMagDiff, double& bv) const
{
    const Star* star = Nearest(place, mag, maxDeg, maxMagDiff);
    // Without a match bv keeps the caller's value.
    if (star != nullptr)
        bv = star->bv;
    return star != nullptr;
}

} // namespace nokra::mkdata
