#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "astro/RiseSet.h"
#include "catalogue/NameIndex.h"

namespace nokra {

// Where a found object stands at an instant (universal time): its place
// for J2000 and for the equinox of date, radians (a comet or asteroid seen
// from the Earth's centre, its light time applied). Catalogue records and
// taps are J2000 and are precessed; the Sun, the Moon (geocentric), the
// planets and Jupiter's moons are computed of date and precessed back.
struct TargetPlace {
    astro::Equatorial j2000;
    astro::Equatorial ofDate;
};
TargetPlace PlaceOfTarget(const NameTarget& target, const astro::DateTime& utc);

// The place of date as the observer sees it: the Moon from the place on the
// Earth (up to a degree from the Earth's centre's), everything else as above.
astro::Equatorial SeenPlaceOfDate(const NameTarget& target, const astro::Observer& observer,
                                  const astro::DateTime& utc);
// Where the chart draws it: a catalogue record, tap or deep-sky object at
// the J2000 place it holds, the Sun, the Moon, the planets and Jupiter's
// moons at their seen place of date, a comet or asteroid at its place from the observer
// referred to J2000, as the chart draws it among the catalogue's stars.
astro::Equatorial ChartPlaceOf(const NameTarget& target, const astro::Observer& observer, const astro::DateTime& utc);
// That place in the sky of date where the chart draws it, the J2000 ones
// turned with precession, nutation and aberration: what turns a view on it.
astro::Equatorial ChartPlaceOfDate(const NameTarget& target, const astro::Observer& observer,
                                   const astro::DateTime& utc);
astro::PlaceOfDate SeenPlaceOfDateOf(const NameTarget& target, const astro::Observer& observer);
// The target's magnitude at the instant: a planet's from its phase and
// distances, a comet's or asteroid's from its orbit, otherwise the one it
// holds (99 when unknown).
double MagnitudeOfTarget(const NameTarget& target, const astro::DateTime& utc);

// The altitude at which the target rises and sets by the almanac convention
// (the Sun's and the Moon's upper limb, stars and planets at -34'), radians.
double AlmanacHorizonOf(const NameTarget& target, const astro::DateTime& utc);

} // namespace nokra
