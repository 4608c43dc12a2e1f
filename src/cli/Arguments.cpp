#include "cli/Arguments.h"

#include "settings/PlaceTime.h"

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

} // namespace nokra
