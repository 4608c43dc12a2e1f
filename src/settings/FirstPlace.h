#pragma once

#include "platform/Profile.h"

#include <QString>
#include <optional>

namespace nokra {

// The place a first start takes from the system's time zone: the most
// populous city of that zone, or the zone's own place in tzdata's table,
// with that zone. None for a zone with no place (UTC, Etc/..., unknown) and
// for the built-in place's own zone (Asia/Tokyo), which keep the built-in
// place. Stores the place, its zone and its whole-hour difference now in
// the profile and returns its name.
std::optional<QString> StoreFirstPlace(Profile& profile, const QString& systemZone);

} // namespace nokra
