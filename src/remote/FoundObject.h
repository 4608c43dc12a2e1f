#pragma once

#include "astro/DateTime.h"
#include "catalogue/NameIndex.h"
#include "settings/ViewSettings.h"

#include <QJsonObject>
#include <optional>

namespace nokra {

// What `nokra-cli find` and the phone remote say of a found object: its
// name, kind, constellation, magnitude and J2000 and of-date places at the
// instant utc (a comet's or asteroid's magnitude and distances then); with
// the local instant its altitude and azimuth from the place and the rise,
// transit and set of that local day.
QJsonObject FoundObjectJson(const NameMatch& found, const ViewSettings& place, const astro::DateTime& utc,
                            const std::optional<astro::DateTime>& local);

// The system clock's instant in universal time, to the second.
astro::DateTime UniversalTimeNow();

// Whether the object's place can be computed at utc (a damaged orbit's
// cannot): an object without one is never told nor sent to a telescope.
bool PlaceIsKnown(const NameMatch& found, const astro::DateTime& utc);

} // namespace nokra
