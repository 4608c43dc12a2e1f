/*
 * Turns the system's time zone into a stored observing place, or stores nothing when the zone
 * yields none. The zone's largest city is tried first, then its own table place. All checks finish
 * before the first profile write, so an early return leaves the profile as it was.
 */
#include "settings/FirstPlace.h"

#include "platform/WorldCities.h"
#include "settings/PlaceTime.h"

#include <cmath>

namespace nokra {
namespace {

// Whole degrees and minutes with the sign on both (west and south negative).
std::pair<int, int> DegMin(double degrees)
{
    // Rounding the total before splitting it carries a full degree: 35.999 becomes 2160 minutes,
    // hence 36 and 0, not 35 and 60.
    const int minutes = static_cast<int>(std::lround(std::fabs(degrees) * 60.0));
    const int sign = degrees < 0 ? -1 : 1;
    // The sign goes on both parts because zero degrees cannot hold it: -0.5 gives 0 and -30.
    return {sign * (minutes / 60), sign * (minutes % 60)};
}

} // namespace

std::optional<QString> StoreFirstPlace(Profile& profile, const QString& systemZone)
{
    if (!IsKnownZone(systemZone) || systemZone == "UTC" || systemZone.startsWith("Etc/") || systemZone == "Asia/Tokyo")
        return std::nullopt;
    std::optional<WorldCity> city = LargestCityOfZone(systemZone);
    if (!city)
        city = ZoneTablePlace(systemZone);
    if (!city)
        return std::nullopt;
    const auto [longDeg, longMin] = DegMin(city->longitude);
    const auto [latDeg, latMin] = DegMin(city->latitude);
    profile.WriteProfileString("LOCATION", "NAME", city->name);
    profile.WriteProfileInt("LOCATION", "TOUKEI", longDeg);
    profile.WriteProfileInt("LOCATION", "TOUKEIF", longMin);
    profile.WriteProfileInt("LOCATION", "HOKUI", latDeg);
    profile.WriteProfileInt("LOCATION", "HOKUIF", latMin);
    profile.WriteProfileString("SETTING", "ZONE", systemZone);
    profile.WriteProfileInt("SETTING", "JISA", WholeHoursOfZone(systemZone, SystemClock().UtcNow()));
    return city->name;
}

} // namespace nokra
