/*
 * Looks up cities by name and prints them as one JSON array, with an exit status that tells
 * whether there were any.
 */
#include "cli/PlacesCommand.h"

#include "platform/WorldCities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nokra {

int RunPlacesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // A name of several words must be quoted: New York without quotes arrives as two arguments and
    // is refused.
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
    // With no match the empty array [] has already been printed, so a reader of the output still
    // gets valid JSON.
    return cities.isEmpty() ? 1 : 0;
}

} // namespace nokra
