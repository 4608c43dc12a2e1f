/*
 * Names comets and asteroids for display and search, computes their magnitudes, and trims a list
 * to its brightest members. The trimming ranks each body by a bound worked out from its orbit
 * alone, without a date, so the choice does not depend on when it is made.
 */
#include "catalogue/MinorBody.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// The nearest the Earth is taken to come, four times the Moon's distance:
// it bounds a near-Earth object's brightness without keeping every boulder.
constexpr double kNearestApproachAu = 0.01;
// The Earth's nearest and farthest from the Sun.
constexpr double kEarthPerihelion = 0.983;
constexpr double kEarthAphelion = 1.017;

// For an asteroid the phase term is left out, as at full phase, so slope plays no part: H 10 at r
// 2 and delta 1 gives 10 + 5·log10(2), about 11.5.
double MagnitudeBound(const MinorBody& body, double r, double delta)
{
    if (body.kind == MinorKind::Comet)
        return astro::CometMagnitude(body.absoluteMagnitude, body.slope, r, delta);
    return body.absoluteMagnitude + 5 * std::log10(r * delta);
}

// Tells "1P" from "C/2023 A3" by the slash alone; the first is joined to its name with a slash,
// the second takes the name in brackets.
bool IsNumberedPeriodic(const MinorBody& body)
{
    return body.kind == MinorKind::Comet && !body.designation.contains('/');
}

} // namespace

QString FullName(const MinorBody& body)
{
    if (body.name.isEmpty())
        return body.designation;
    if (body.kind == MinorKind::Asteroid)
        return QStringLiteral("(%1) %2").arg(body.designation, body.name);
    if (IsNumberedPeriodic(body))
        return body.designation + '/' + body.name;
    return QStringLiteral("%1 (%2)").arg(body.designation, body.name);
}

QString ChartName(const MinorBody& body) { return body.name.isEmpty() ? body.designation : body.name; }

QStringList SearchNames(const MinorBody& body)
{
    QStringList names{FullName(body)};
    if (body.kind == MinorKind::Asteroid && !body.name.isEmpty())
        names << body.designation + ' ' + body.name;
    else if (body.kind == MinorKind::Comet)
        names << body.designation;
    // A comet without a name has its designation as full name too, so the list can hold the same
    // text twice until duplicates are removed.
    if (!body.name.isEmpty())
        names << body.name;
    names.removeDuplicates();
    return names;
}

double MagnitudeOf(const MinorBody& body, const astro::MinorBodySighting& s)
{
    if (body.kind == MinorKind::Comet)
        return astro::CometMagnitude(body.absoluteMagnitude, body.slope, s.sunDistance, s.earthDistance);
    return astro::AsteroidMagnitude(body.absoluteMagnitude, body.slope, s.sunDistance, s.earthDistance, s.phaseAngle);
}

double BrightestPossibleMagnitude(const MinorBody& body)
{
    const double q = body.orbit.perihelionDistance;
    // A perihelion of 0.5 AU gives a gap of 0.483, one of 2 AU gives 0.983, and one within the
    // Earth's own range gives 0, which is raised to kNearestApproachAu so that the logarithm stays
    // finite.
    const double e = body.orbit.eccentricity;
    // At perihelion, with the Earth as near as its own orbit allows.
    const double gap = q < kEarthPerihelion ? kEarthPerihelion - q : (q > kEarthAphelion ? q - kEarthAphelion : 0);
    double brightest = MagnitudeBound(body, q, std::max(gap, kNearestApproachAu));
    // An orbit that crosses the Earth's may bring it close at about 1 AU.
    const double aphelion = e < 1 ? q * (1 + e) / (1 - e) : HUGE_VAL;
    // With q 0.5 and e 0.6 the aphelion is 0.5 × 1.6 / 0.4 = 2 AU, so the orbit spans the Earth's
    // distance and the close pass is tried as well. A parabola or hyperbola has no aphelion and
    // counts as infinite.
    if (q <= kEarthAphelion && aphelion >= kEarthPerihelion)
        brightest = std::min(brightest, MagnitudeBound(body, 1.0, kNearestApproachAu));
    return brightest;
}

std::size_t KeepBrightest(MinorBodyList& bodies, std::size_t most)
{
    if (bodies.size() <= most)
        return 0;
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i)
        order.emplace_back(BrightestPossibleMagnitude(bodies[i]), i);
    // Only splits off the smallest magnitudes, without sorting them. Pairs compare by magnitude
    // and then index, which settles ties in favour of the earlier body.
    std::nth_element(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(most), order.end());
    std::vector<bool> kept(bodies.size(), false);
    for (std::size_t i = 0; i < most; ++i)
        kept[order[i].second] = true;
    // Moves the kept bodies forward in their old order; next never passes i, so no body is
    // overwritten before it has been looked at.
    std::size_t next = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (kept[i])
            bodies[next++] = std::move(bodies[i]);
    const std::size_t left = bodies.size() - next;
    bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(next), bodies.end());
    return left;
}

} // namespace nokra
