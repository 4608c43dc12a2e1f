// GLib first: its headers use "signals" as a name, which Qt defines as a
// keyword.
#include <geonames.h>

#include "platform/WorldCities.h"

#include <QFile>
#include <QRegularExpression>

namespace nokra {
namespace {

WorldCity CityAt(gint index)
{
    GeonamesCity* city = geonames_get_city(index);
    WorldCity result;
    // A null city gives a WorldCity with empty texts and zero numbers; callers get no other sign
    // of it.
    if (city == nullptr)
        return result;
    result.name = QString::fromUtf8(geonames_city_get_name(city));
    result.state = QString::fromUtf8(geonames_city_get_state(city));
    result.country = QString::fromUtf8(geonames_city_get_country(city));
    result.latitude = geonames_city_get_latitude(city);
    result.longitude = geonames_city_get_longitude(city);
    result.zone = QString::fromUtf8(geonames_city_get_timezone(city));
    result.population = geonames_city_get_population(city);
    // fromUtf8 has copied the texts by now, so nothing in result points into the freed city.
    geonames_city_free(city);
    return result;
}

} // namespace

std::vector<WorldCity> FindWorldCities(const QString& query, int limit)
{
    std::vector<WorldCity> cities;
    const QByteArray text = query.trimmed().toUtf8();
    // A query of blanks alone is empty after trimming and never reaches the library.
    if (text.isEmpty() || limit <= 0)
        return cities;
    guint length = 0;
    // This call blocks until the search is done. No GError is passed, so a failure shows only as a
    // null array, which is treated as no match.
    gint* indices = geonames_query_cities_sync(text.constData(), GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr);
    if (indices == nullptr)
        return cities;
    for (guint i = 0; i < length && static_cast<int>(cities.size()) < limit; ++i)
        cities.push_back(CityAt(indices[i]));
    // The index array belongs to the caller and comes from GLib's allocator, hence g_free.
    g_free(indices);
    return cities;
}

std::optional<WorldCity> ZoneTablePlace(const QString& zone, const QString& table)
{
    QFile file(table);
    if (zone.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // "CC<TAB>+DDMM+DDDMM<TAB>Zone..." (or with seconds, +DDMMSS+DDDMMSS).
    static const QRegularExpression place(R"(^([+-])(\d{2})(\d{2})(\d{2})?([+-])(\d{3})(\d{2})(\d{2})?$)");
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine(4096).trimmed().split('\t');
        if (fields.size() < 3 || fields[0].startsWith('#') || QString::fromUtf8(fields[2]) != zone)
            continue;
        const QRegularExpressionMatch m = place.match(QString::fromLatin1(fields[1]));
        // The zone's own row was found but its position cannot be read, so the search ends here
        // without trying later rows.
        if (!m.hasMatch())
            return std::nullopt;
        // The sign is applied after the parts are summed, so minutes and seconds count in the same
        // direction as the degrees: "-3352" gives -(33 + 52/60), about -33.87. Absent seconds are
        // an empty capture, which converts to 0.
        const auto angle = [&](int sign, int degrees) {
            const double value = m.captured(degrees).toDouble() + m.captured(degrees + 1).toDouble() / 60.0
                                 + m.captured(degrees + 2).toDouble() / 3600.0;
            return m.captured(sign) == "-" ? -value : value;
        };
        WorldCity city;
        // "America/New_York" becomes "New York".
        city.name = zone.section('/', -1).replace('_', ' ');
        city.latitude = angle(1, 2);
        city.longitude = angle(5, 6);
        city.zone = zone;
        return city;
    }
    return std::nullopt;
}

std::optional<WorldCity> LargestCityOfZone(const QString& zone)
{
    // One pass over all cities remembers the best so far; the result stays empty when no city
    // carries the zone.
    std::optional<WorldCity> largest;
    if (zone.isEmpty())
        return largest;
    const QByteArray wanted = zone.toUtf8();
    const gint count = geonames_get_n_cities();
    for (gint i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (city == nullptr)
            continue;
        // The comparison must come before the free, since the zone text belongs to city.
        const bool inZone = qstrcmp(geonames_city_get_timezone(city), wanted.constData()) == 0;
        const guint population = geonames_city_get_population(city);
        geonames_city_free(city);
        // The first match is taken even with population 0, and the strict comparison keeps the
        // earlier of two equal cities. CityAt fetches the record again because this one is already
        // freed.
        if (inZone && (!largest || population > largest->population))
            largest = CityAt(i);
    }
    return largest;
}

} // namespace nokra
