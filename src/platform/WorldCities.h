#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace nokra {

// A city of the world as libgeonames knows it (about 24,000 cities of 15,000
// inhabitants or more): degrees north and east, and its IANA time zone.
struct WorldCity {
    QString name;
    QString state;
    QString country;
    double latitude = 0.0;
    double longitude = 0.0;
    QString zone;
    unsigned population = 0;
};

// The cities whose names match query, in libgeonames' order (best matches
// first), at most limit of them.
std::vector<WorldCity> FindWorldCities(const QString& query, int limit = 50);

// The most populous city of a time zone, if libgeonames has one.
std::optional<WorldCity> LargestCityOfZone(const QString& zone);

// The place tzdata's table (zone1970.tab in zoneinfo) gives for a zone,
// named by the zone's last part ("Kolkata"), if the table has the zone.
std::optional<WorldCity> ZoneTablePlace(const QString& zone,
                                        const QString& table = QStringLiteral("/usr/share/zoneinfo/zone1970.tab"));

} // namespace nokra
