#pragma once

#include "document/ValueText.h"
#include "settings/ViewSettings.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <map>
#include <optional>

namespace nokra {

// Options of the form "--name value", every one given at most once. Returns
// nothing and sets error when an option is unknown, repeated or has no value.
std::optional<std::map<QString, QString>> ParseOptions(const QStringList& arguments, const QStringList& known,
                                                       QString& error);

// The place's time zone of --zone ID, "" when not given. Returns nothing and
// sets error for a zone the system does not know, or when --tz is given too.
std::optional<QString> ReadZone(const std::map<QString, QString>& options, QString& error);

// --lon D:M and --lat D:M, or the built-in place for those not given.
// Returns false and sets error for a value that is not a place.
bool ReadPlace(const std::map<QString, QString>& options, DegMin& longitude, DegMin& latitude, QString& error);

// A value to that many decimals, as the commands' JSON gives numbers.
double Rounded(double value, int digits);

// The system clock's instant in universal time.
astro::DateTime UniversalNow();

// A number from low to high; nothing, with the reason in error, otherwise.
std::optional<double> ParseNumber(const QString& text, double low, double high, QString& error);

// The words before the options, and the options.
struct Words {
    QStringList words;
    std::map<QString, QString> options;
};
std::optional<Words> SplitWords(const QStringList& arguments, const QStringList& known, QString& error);

// The catalogue of --data, or the default one.
QString CataloguePathOf(const std::map<QString, QString>& options);

// The place of --lon, --lat, --tz and --zone (the built-in place otherwise).
std::optional<ViewSettings> PlaceOf(const std::map<QString, QString>& options, QString& error);

// A universal instant as the place's local minute, "YYYY-MM-DDTHH:MM".
QString LocalMinute(const ViewSettings& place, const astro::DateTime& utc);

// One JSON object on a line, as the commands print their answers.
void PrintJson(QTextStream& out, const QJsonObject& json);

// Says "nokra-cli COMMAND: ERROR" on err and gives the exit status.
int SayFailure(QTextStream& err, const char* command, const QString& error, int status = 2);

} // namespace nokra
