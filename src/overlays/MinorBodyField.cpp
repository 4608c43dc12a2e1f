#include "overlays/MinorBodyField.h"

#include "astro/EarthPosition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nokra {
namespace {

// The Earth's orbital speed, astronomical units a day, with a margin.
constexpr double kEarthSpeed = 0.0175;
// The Earth's radius in astronomical units: the largest parallax's sine
// at one unit.
constexpr double kEarthRadiusAu = 6378.14 / 149597870.7;
// Within its span an object's distances change by at most this fraction,
// and it moves at most this many radians across the sky.
constexpr double kMostChange = 0.1;
// Within its span its speed grows by at most half: the speed taken for the
// margins is half as much again.
constexpr double kSpeedMargin = 1.5;
// What the margins leave out: the phase function's own rounding, the
// light time.
constexpr double kMagnitudeMargin = 0.1;

} // namespace

MinorBodyField::Kept MinorBodyField::Compute(const MinorBody& body, double jd, const astro::Vector3& earth)
{
    const astro::MinorBodySighting s = astro::SightingAt(body.orbit, jd, earth);
    Kept k;
    k.jd = jd;
    const double delta = std::max(s.earthDistance, 1e-9);
    const double r = std::max(s.sunDistance, 1e-9);
    k.magnitude = MagnitudeOf(body, s);
    if (!std::isfinite(k.magnitude) || !std::isfinite(delta) || !std::isfinite(r) || !std::isfinite(s.speed)
        || !std::isfinite(s.geocentric.x + s.geocentric.y + s.geocentric.z)) {
        // No place: never a candidate, and not computed again for it.
        k.span = kLongestKeptDays;
        k.magnitude = HUGE_VAL;
        return k;
    }
    k.x = s.geocentric.x / delta;
    k.y = s.geocentric.y / delta;
    k.z = s.geocentric.z / delta;
    const double speed = kSpeedMargin * s.speed;
    // Across the sky it moves at most the sum of the speeds over its
    // distance, and its distance from the Earth changes by no more.
    k.rate = (speed + kEarthSpeed) / delta;
    k.earthRate = k.rate;
    k.sunRate = speed / r;
    k.parallax = std::min(std::numbers::pi, 1.5 * kEarthRadiusAu / delta);
    k.slope = body.kind == MinorKind::Comet ? 2.5 * std::abs(body.slope) : 5.0;
    if (body.kind == MinorKind::Asteroid) {
        // The most a change of phase can brighten it: to full phase.
        k.phaseMargin = std::max(
            0.0, k.magnitude
                     - astro::AsteroidMagnitude(body.absoluteMagnitude, body.slope, s.sunDistance, s.earthDistance, 0));
    }
    // The span: its distances and place change by at most kMostChange, and
    // the Sun's pull (at nine tenths of the distance, the nearest it can
    // come meanwhile) adds at most half to its speed.
    const double fastest = std::max({k.rate, k.earthRate, k.sunRate, 1e-12});
    const double pull = astro::kSunMu / (0.81 * r * r);
    k.span = std::min({kLongestKeptDays, kMostChange / fastest, 0.5 * s.speed / pull});
    return k;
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
    recomputed_ = 0;
    if (!bodies || bodies->empty())
        return candidates_;
    if (bodies != bodies_ || kept_.size() != bodies->size()) {
        bodies_ = bodies;
        kept_.assign(bodies->size(), Kept{});
        brightestEver_.clear();
        brightestEver_.reserve(bodies->size());
        for (const MinorBody& body : *bodies)
            brightestEver_.push_back(BrightestPossibleMagnitude(body));
    }
    const double cx = std::cos(centre.dec) * std::cos(centre.ra);
    const double cy = std::cos(centre.dec) * std::sin(centre.ra);
    const double cz = std::sin(centre.dec);
    const double radius = astro::Rad(std::min(180.0, radiusDeg));
    // The Earth's place once, and only when some object needs it.
    bool earthKnown = false;
    astro::Vector3 earth;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        if (brightestEver_[i] > faintest)
            continue;
        Kept& k = kept_[i];
        double dt = std::abs(jd - k.jd);
        if (k.span < 0 || !(dt <= k.span)) {
            if (!earthKnown) {
                earth = astro::EarthHeliocentric(jd);
                earthKnown = true;
            }
            k = Compute((*bodies)[i], jd, earth);
            ++recomputed_;
            dt = 0;
        }
        // -log10(1 - f) <= f / ((1 - f) ln 10): the most it can have
        // brightened by coming nearer the Earth and the Sun.
        const double nearer = k.earthRate * dt;
        const double sunNearer = k.sunRate * dt;
        const double brightening =
            (5 * nearer / (1 - nearer) + k.slope * sunNearer / (1 - sunNearer)) / std::numbers::ln10 + k.phaseMargin
            + kMagnitudeMargin;
        if (!(k.magnitude - brightening <= faintest))
            continue;
        // Its distance from the Earth is at least 1 - nearer of what it was.
        const double reach = radius + k.rate * dt / (1 - nearer) + k.parallax;
        if (reach < std::numbers::pi && k.x * cx + k.y * cy + k.z * cz < std::cos(reach))
            continue;
        candidates_.push_back(static_cast<int>(i));
    }
    return candidates_;
}

} // namespace nokra
