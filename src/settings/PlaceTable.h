#pragma once

#include "settings/ViewSettings.h"

#include <QString>
#include <array>

namespace nokra {

// One of the built-in observing places: all east of Greenwich and north of
// the equator.
struct BuiltInPlace {
    const char* name; // UTF-8
    int longDeg, longMin, latDeg, latMin;
    int hours; // time difference to Universal Time
};

inline constexpr int kBuiltInPlaceCount = 95;
const std::array<BuiltInPlace, kBuiltInPlaceCount>& BuiltInPlaces();

// The location dialog's values: unsigned degrees and minutes with their
// sides (0 north / east, 1 south / west), the time difference as hours and
// sign (0 east +, 1 west -).
struct PlaceFields {
    QString name;
    int latDegrees = 0, latMinutes = 0, longDegrees = 0, longMinutes = 0;
    int latSide = 0, longSide = 0;
    int zoneIndex = 0, zoneSign = 0;
    QString zone; // the place's IANA time zone, empty for its whole hours
};

// The view's place as the dialog shows it, and back: a negative degree or
// minute value means south or west, and both values are negated.
PlaceFields PlaceFieldsFrom(const ViewSettings& s);
void ApplyPlaceFields(const PlaceFields& fields, ViewSettings& s);

} // namespace nokra
