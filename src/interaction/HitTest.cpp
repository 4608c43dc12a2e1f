/*
 * Finds which drawn object a pen position means, by scanning the list of drawn objects once and
 * keeping the brightest tappable one near the point.
 */
#include "interaction/HitTest.h"

#include "catalogue/SkyKind.h"
#include "catalogue/SkyObject.h"

#include <cstring>

namespace nokra {
namespace {

// Magnitudes at or above this are never hit.
constexpr double kFaintestHit = 99.99;

bool Tappable(const CSkyObject& record, bool userTapsEnabled)
{
    if (userTapsEnabled && record.m_spectral[0] == '!')
        return true;
    if (IsSolarSystemKind(KindOf(record)))
        return true;
    // The fourth designation character decides: a blank or zero there means an unlabelled record,
    // which cannot be tapped.
    const char bayer = record.m_designation[3];
    return bayer != ' ' && bayer != '\0';
}

} // namespace

bool IsSolarSystemEntry(const CSkyObject& record) { return IsSolarSystemKind(KindOf(record)); }

const CSkyObject* FindObjectAt(const DrawnObjectList& drawn, bool userTapsEnabled, int& x, int& y)
{
    const CSkyObject* best = nullptr;
    double bestMag = kFaintestHit;
    int bestX = 0;
    int bestY = 0;
    for (int i = 0; i < drawn.Count(); ++i) {
        const DrawnObjectList::Entry& e = drawn[i];
        // An entry without a record ends the scan.
        if (e.record == nullptr)
            break;
        if (e.x < x - 4 || e.x >= x + 4 || e.y < y - 4 || e.y >= y + 4)
            continue;
        // Only a strictly smaller magnitude replaces the best, so the earlier of two equals stays;
        // NaN never wins.
        if (!Tappable(*e.record, userTapsEnabled) || !(e.record->m_mag < bestMag))
            continue;
        best = e.record;
        bestMag = e.record->m_mag;
        bestX = e.x;
        bestY = e.y;
    }
    if (best) {
        // Written only after the loop, because x and y centre the search box throughout it.
        x = bestX;
        y = bestY;
    }
    return best;
}

} // namespace nokra
