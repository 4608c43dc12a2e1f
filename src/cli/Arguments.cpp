#include "cli/Arguments.h"

#include "platform/Clock.h"
#include "settings/PlaceTime.h"

#include <cmath>

namespace nokra {

std::optional<std::map<QString, QString>> ParseOptions(const QStringList& arguments, const QStringList& known,
                                                       QString& error)
{
    std::map<QString, QString> options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (!known.contains(name)) {
            error = "unknown option: " + name;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = "missing value for " + name;
            return std::nullopt;
        }
        if (options.count(name) != 0) {
            error = "option given twice: " + name;
            return std::nullopt;
        }
        options[name] = arguments[++i];
    }
    return options;
}

std::optional<QString> ReadZone(const std::map<QString, QString>& options, QString& error)
{
    const auto zone = options.find(QStringLiteral("--zone"));
    if (zone == options.end())
        return QString();
    if (options.count(QStringLiteral("--tz"))) {
        error = QStringLiteral("give the time difference by --tz or by --zone, not both");
        return std::nullopt;
    }
    if (!IsKnownZone(zone->second)) {
        error = QStringLiteral("unknown time zone: %1").arg(zone->second);
        return std::nullopt;
    }
    return zone->second;
}

namespace {

// The built-in place (Sagamihara).
constexpr DegMin kDefaultLongitude{139, 22};
constexpr DegMin kDefaultLatitude{35, 34};

} // namespace

bool ReadPlace(const std::map<QString, QString>& options, DegMin& longitude, DegMin& latitude, QString& error)
{
    longitude = kDefaultLongitude;
    latitude = kDefaultLatitude;
    if (auto it = options.find("--lon"); it != options.end()) {
        const auto value = ParseDegMin(it->second, 180, error);
        if (!value)
            return false;
        longitude = *value;
    }
    if (auto it = options.find("--lat"); it != options.end()) {
        const auto value = ParseDegMin(it->second, 90, error);
        if (!value)
            return false;
        latitude = *value;
    }
    return true;
}

astro::DateTime UniversalNow()
{
    // Whole seconds, as the commands print and compute them.
    astro::DateTime utc = SystemClock().UtcNow().Universal();
    utc.milliseconds = 0;
    return utc;
}

double Rounded(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

} // namespace nokra
