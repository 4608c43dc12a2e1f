#pragma once

#include "astro/DateTime.h"
#include "astro/Precession.h"

namespace nokra {

// The catalogue's places are J2000; the hand controller works in the
// equinox of date unless it is set to J2000 ("TS"/"EPOCH" 1). These turn a
// place between the two for a universal-time instant.
inline constexpr int kEpochOfDate = 0;
inline constexpr int kEpochJ2000 = 1;

astro::Equatorial ToScopeEquinox(astro::Equatorial j2000, const astro::DateTime& utc, int epoch);
astro::Equatorial FromScopeEquinox(astro::Equatorial scope, const astro::DateTime& utc, int epoch);

} // namespace nokra
