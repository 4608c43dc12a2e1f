#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "astro/RiseSet.h"
#include "catalogue/NameIndex.h"

namespace nokra {

// Where a found object stands at an instant (universal time): its place
// for J2000 and for the equinox of date, radians. Catalogue records and
// taps are J2000 and are precessed; the Sun, the Moon (geocentric) and the
// planets are computed of date and precessed back.
struct TargetPlace {
    astro::Equatorial j2000;
    astro::Equatorial ofDate;
};
TargetPlace PlaceOfTarget(const NameTarget& target, const astro::DateTime& utc);

// The same as a function of the instant, for rise and set searches.
astro::PlaceOfDate PlaceOfDateOf(const NameTarget& target);

} // namespace nokra
