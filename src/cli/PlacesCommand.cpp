/*
 * Looks up one query with FindWorldCities and prints the matches as a JSON array, in the order
 * they were returned.
 */
#include "cli/PlacesCommand.h"

#include "platform/WorldCities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nokra {

const CliHelp kPlacesHelp{"places QUERY",
                          "Prints the world's cities whose names match QUERY (libgeonames: cities of 15,000\n"
                          "inhabitants or more) as one JSON array, best matches first, at most 50, each\n"
                          "{name, state, country, lat, lon, zone} in degrees with its IANA time zone.\n"
                          "Exit status 0 with at least one city, 1 with none.\n"};

int RunPlacesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The query must be a single argument, so a name with a space needs quotes: New York without
    // them arrives as two and is refused. Trimming serves only this test; the search gets the text
    // as typed.
    if (arguments.size() != 1 || arguments.first().trimmed().isEmpty()) {
        err << "nokra-cli places: give one QUERY, a city's name or its beginning\n";
        return 2;
    }
    QJsonArray cities;
    for (const WorldCity& city : FindWorldCities(arguments.first(), 50))
        cities.append(QJsonObject{{"name", city.name},
                                  {"state", city.state},
                                  {"country", city.country},
                                  {"lat", city.latitude},
                                  {"lon", city.longitude},
                                  {"zone", city.zone}});
    out << QString::fromUtf8(QJsonDocument(cities).toJson(QJsonDocument::Compact)) << "\n";
    // Finding no city still prints an empty array, and only the status tells a script that nothing
    // matched.
    return cities.isEmpty() ? 1 : 0;
}

} // namespace nokra
