#pragma once

#include "document/ValueText.h"

#include <QString>
#include <QStringList>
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

} // namespace nokra
