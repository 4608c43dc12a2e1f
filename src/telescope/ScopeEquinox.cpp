/*
 * Converts places between J2000 and the controller's equinox by precession to or from the given
 * instant; with the J2000 setting they pass through unchanged and the time is ignored.
 */
#include "telescope/ScopeEquinox.h"

#include "astro/TimeArguments.h"

namespace nokra {

astro::Equatorial ToScopeEquinox(astro::Equatorial j2000, const astro::DateTime& utc, int epoch)
{
    if (epoch == kEpochJ2000)
        return j2000;
    return astro::PrecessFromJ2000(j2000, astro::CenturiesSinceJ2000(utc));
}

astro::Equatorial FromScopeEquinox(astro::Equatorial scope, const astro::DateTime& utc, int epoch)
{
    if (epoch == kEpochJ2000)
        return scope;
    return astro::PrecessToJ2000(scope, astro::CenturiesSinceJ2000(utc));
}

} // namespace nokra
