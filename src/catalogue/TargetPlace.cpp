/*
 * Works out where a found object stands and how bright it is at an instant. A target is sorted by
 * which of its fields are set, the comet or asteroid first, and each kind is computed in its
 * natural frame, then precessed to the other. PlaceOfTarget gives the place without an observer,
 * SeenPlaceOfDate adds the observer where it matters, and the chart functions build on these.
 * Nothing is cached, so each call computes afresh from the target and the instant.
 */
#include "catalogue/TargetPlace.h"

#include "astro/GalileanMoons.h"
#include "astro/MinorBodyPlace.h"
#include "astro/PlanetMagnitude.h"
#include "astro/Planets.h"
#include "astro/Precession.h"
#include "astro/SkyOfDate.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyObject.h"

#include <cmath>

namespace nokra {
namespace {

// The result's right ascension is not wrapped here; PlaceOfTarget does that. A negative body must
// not arrive, since it would become a huge index below.
astro::Equatorial BodyOfDate(int body, const astro::DateTime& utc)
{
    if (body == kSunBody)
        return astro::SunEquatorial(utc);
    if (body == kMoonBody) {
        const astro::MoonPlace moon = astro::MoonEcliptic(utc);
        // The Moon comes in ecliptic coordinates, so the obliquity of the same date turns it to
        // the equator.
        return astro::EclipticToEquatorial(astro::Obliquity(utc.year, utc.month, utc.day), moon.lambda, moon.beta);
    }
    // One call computes the whole set of planets, from which a single entry is taken.
    const astro::PlanetsEquatorialResult planets = astro::PlanetsEquatorial(utc);
    const auto k = static_cast<std::size_t>(body);
    return {planets.ra[k], planets.dec[k]};
}

// A moon of Jupiter of date: Jupiter's place with the moon's offset on the
// sky, as the zoom view draws it.
astro::Equatorial SatelliteOfDate(int satellite, const astro::DateTime& utc)
{
    const astro::PlanetsEquatorialResult planets = astro::PlanetsEquatorial(utc);
    const astro::Equatorial jupiter{planets.ra[3], planets.dec[3]};
    const astro::GalileanMoonsPlace place = astro::GalileanMoonsAt(utc, jupiter);
    const double radius = astro::JupiterAngularRadius(place.earthDistance);
    const astro::MoonOffset& moon = place.moons[static_cast<std::size_t>(satellite)];
    // The moon's offsets are in Jupiter radii, so the angular radius scales them to radians. A
    // step in right ascension shrinks on the sky by cos(dec), hence the division: at a declination
    // of 60 degrees an eastward offset takes twice its size in right ascension.
    return {jupiter.ra + moon.east * radius / std::cos(jupiter.dec), jupiter.dec + moon.north * radius};
}

// Wraps the right ascension only; a declination has no turn to wrap.
astro::Equatorial InOneTurn(astro::Equatorial place)
{
    place.ra = astro::NormalizeRadians(place.ra);
    return place;
}

// The orbit is evaluated in Terrestrial Time, so the universal instant is converted here and
// callers keep passing UTC.
astro::MinorBodySighting SightingOf(const MinorBody& body, const astro::DateTime& utc)
{
    return astro::SightingAt(body.orbit, astro::JulianDayTT(utc));
}

// A comet or asteroid from the place on the Earth, J2000.
astro::Equatorial MinorBodyTopocentric(const MinorBody& body, const astro::Observer& observer,
                                       const astro::DateTime& utc)
{
    const astro::SiderealState sky =
        astro::SiderealStateAt(utc, observer.longDeg, observer.longMin, observer.latDeg, observer.latMin, 0);
    return astro::TopocentricJ2000(SightingOf(body, utc), astro::CenturiesSinceJ2000(utc), sky.siderealTime,
                                   sky.latitude);
}

} // namespace

// The order of the tests decides the kind: minor body, then satellite, then record or tap, and
// last a body. Only a target with no record and a body of 0 or more reaches BodyOfDate.
TargetPlace PlaceOfTarget(const NameTarget& target, const astro::DateTime& utc)
{
    const double centuries = astro::CenturiesSinceJ2000(utc);
    if (target.minorBody) {
        const astro::Equatorial j2000 = SightingOf(*target.minorBody, utc).astrometric;
        return {j2000, astro::PrecessFromJ2000(j2000, centuries)};
    }
    if (target.satellite >= 0) {
        const astro::Equatorial ofDate = InOneTurn(SatelliteOfDate(target.satellite, utc));
        return {astro::PrecessToJ2000(ofDate, centuries), ofDate};
    }
    // A tap has neither record nor body and holds its place in degrees, while a record holds
    // radians.
    if (target.record != nullptr || target.body < 0) {
        const astro::Equatorial j2000 =
            target.record != nullptr ? astro::Equatorial{target.record->m_ra, target.record->m_dec}
                                     : astro::Equatorial{target.raDeg * astro::kDeg, target.decDeg * astro::kDeg};
        return {InOneTurn(j2000), astro::PrecessFromJ2000(j2000, centuries)};
    }
    const astro::Equatorial ofDate = InOneTurn(BodyOfDate(target.body, utc));
    return {astro::PrecessToJ2000(ofDate, centuries), ofDate};
}

astro::Equatorial SeenPlaceOfDate(const NameTarget& target, const astro::Observer& observer, const astro::DateTime& utc)
{
    if (target.minorBody) {
        return astro::PrecessFromJ2000(MinorBodyTopocentric(*target.minorBody, observer, utc),
                                       astro::CenturiesSinceJ2000(utc));
    }
    // Only the Moon is near enough here to need the observer; a target with a record never counts
    // as the Moon, whatever its body says.
    if (target.record != nullptr || target.body != kMoonBody)
        return PlaceOfTarget(target, utc).ofDate;
    const astro::SiderealState sky =
        astro::SiderealStateAt(utc, observer.longDeg, observer.longMin, observer.latDeg, observer.latMin, 0);
    return InOneTurn(astro::MoonTopocentric(utc, sky.siderealTime, sky.latitude));
}

// The frame of the result depends on the kind: J2000 for minor bodies, records and taps, of date
// for satellites and bodies. ChartPlaceOfDate repeats this split and must change with it.
astro::Equatorial ChartPlaceOf(const NameTarget& target, const astro::Observer& observer, const astro::DateTime& utc)
{
    if (target.minorBody)
        return MinorBodyTopocentric(*target.minorBody, observer, utc);
    if (target.record != nullptr)
        return {target.record->m_ra, target.record->m_dec};
    if (target.satellite >= 0)
        return SeenPlaceOfDate(target, observer, utc);
    if (target.body < 0)
        return {astro::Rad(target.raDeg), astro::Rad(target.decDeg)};
    return SeenPlaceOfDate(target, observer, utc);
}

astro::Equatorial ChartPlaceOfDate(const NameTarget& target, const astro::Observer& observer,
                                   const astro::DateTime& utc)
{
    const astro::Equatorial place = ChartPlaceOf(target, observer, utc);
    // True for just the kinds that ChartPlaceOf gives of date. Turning those again would apply
    // precession twice; a tap, with satellite and body both below 0, gives false and is turned.
    const bool ofDate = !target.minorBody && target.record == nullptr && (target.satellite >= 0 || target.body >= 0);
    return ofDate ? place : astro::ApparentOfDate(astro::SkyOfDateAt(utc), place);
}

astro::PlaceOfDate SeenPlaceOfDateOf(const NameTarget& target, const astro::Observer& observer)
{
    // Target and observer are captured by value, so the function may outlive the caller's
    // variables. The copy carries the record pointer, not the record itself.
    return [target, observer](const astro::DateTime& utc) { return SeenPlaceOfDate(target, observer, utc); };
}

double MagnitudeOfTarget(const NameTarget& target, const astro::DateTime& utc)
{
    if (target.minorBody)
        return MagnitudeOf(*target.minorBody, SightingOf(*target.minorBody, utc));
    // The range test keeps bodies outside the planet table, and targets of another kind, on the
    // magnitude they hold.
    if (target.kind == NameKind::Planet && target.record == nullptr && target.body >= 0
        && target.body < astro::kPlanetCount)
        return astro::PlanetMagnitude(target.body, utc);
    return target.mag;
}

// The Moon's horizon is computed for the instant, the other two are constants. Jupiter's moons,
// comets and asteroids take the stars' value.
double AlmanacHorizonOf(const NameTarget& target, const astro::DateTime& utc)
{
    if (target.record == nullptr && target.body == kSunBody)
        return astro::kSunHorizon;
    if (target.record == nullptr && target.body == kMoonBody)
        return astro::MoonHorizon(utc);
    return astro::kStarHorizon;
}

} // namespace nokra
