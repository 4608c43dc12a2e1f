#include "overlays/MinorBodyField.h"

#include "astro/EarthPosition.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// The Earth's orbital speed, astronomical units a day, with a margin.
constexpr double kEarthSpeed = 0.0175;
// The Earth's radius in astronomical units: the largest parallax's sine
// at one unit.
constexpr double kEarthRadiusAu = 6378.14 / 149597870.7;

} // namespace

void MinorBodyField::Recompute(const MinorBodyList& bodies, double jd)
{
    const astro::Vector3 earth = astro::EarthHeliocentric(jd);
    kept_.clear();
    kept_.reserve(bodies.size());
    for (const MinorBody& body : bodies) {
        const astro::MinorBodySighting s = astro::SightingAt(body.orbit, jd, earth);
        const double length = std::max(s.earthDistance, 1e-9);
        // Across the sky it moves at most the sum of the speeds over its
        // distance; its distances change by no more than that either, which
        // bounds the change in magnitude (5 log10 delta, 2.5 k log10 r).
        const double rate = (s.speed + kEarthSpeed) / length; // radians a day
        const double travel = rate * kKeptDays;
        const double fraction = std::min(0.9, travel);
        const double sunFraction = std::min(0.9, s.speed * kKeptDays / std::max(s.sunDistance, 1e-9));
        const double slope = body.kind == MinorKind::Comet ? std::abs(body.slope) : 1.0;
        const double brightening =
            -5 * std::log10(1 - fraction) - 2.5 * slope * std::log10(1 - sunFraction) + 0.1; // phase change
        const double brightest = MagnitudeOf(body, s) - brightening;
        // One without a place is never a candidate.
        kept_.push_back({s.geocentric.x / length, s.geocentric.y / length, s.geocentric.z / length,
                         std::min(astro::kPi, travel + 1.5 * kEarthRadiusAu / length),
                         std::isfinite(brightest) && std::isfinite(length) ? brightest : HUGE_VAL});
    }
    jd_ = jd;
}

int MinorBodyField::IndexOf(const MinorBodies& bodies, const QString& fullName)
{
    if (!bodies)
        return -1;
    if (bodies != named_) {
        named_ = bodies;
        byName_.clear();
        for (std::size_t i = 0; i < bodies->size(); ++i)
            byName_.insert(FullName((*bodies)[i]), static_cast<int>(i));
    }
    return byName_.value(fullName, -1);
}

const std::vector<int>& MinorBodyField::Candidates(const MinorBodies& bodies, double jd, astro::Equatorial centre,
                                                   double radiusDeg, double faintest)
{
    candidates_.clear();
    if (!bodies || bodies->empty())
        return candidates_;
    if (bodies != bodies_ || std::abs(jd - jd_) > kKeptDays || kept_.size() != bodies->size()) {
        bodies_ = bodies;
        Recompute(*bodies, jd);
    }
    const double cx = std::cos(centre.dec) * std::cos(centre.ra);
    const double cy = std::cos(centre.dec) * std::sin(centre.ra);
    const double cz = std::sin(centre.dec);
    const double radius = astro::Rad(std::min(180.0, radiusDeg));
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        const Kept& k = kept_[i];
        if (k.brightest > faintest)
            continue;
        const double reach = radius + k.reachRad;
        if (reach < astro::kPi && k.x * cx + k.y * cy + k.z * cz < std::cos(reach))
            continue;
        candidates_.push_back(static_cast<int>(i));
    }
    return candidates_;
}

} // namespace nokra
