/*
 * Turns the command line's words into checked values for the commands, and prints their answers
 * and failures. SplitWords cuts off the leading words and hands the rest to ParseOptions, whose
 * map the readers then look up by full name, dashes included. PlaceOf joins the place and zone
 * readers into one ViewSettings. A reader that fails returns nothing or false and leaves the
 * reason in error, which SayFailure can print.
 */
#include "cli/Arguments.h"

#include "document/DataFolder.h"
#include "platform/Clock.h"
#include "settings/PlaceTime.h"

#include <QJsonDocument>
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
        // The next argument is taken as the value whatever it looks like, so a negative one such
        // as "-33:52" needs no quoting; only the end of the list counts as missing.
        if (i + 1 >= arguments.size()) {
            error = "missing value for " + name;
            return std::nullopt;
        }
        if (options.count(name) != 0) {
            error = "option given twice: " + name;
            return std::nullopt;
        }
        // The increment steps over the value, so the loop's own increment lands on the next name.
        options[name] = arguments[++i];
    }
    return options;
}

std::optional<QString> ReadZone(const std::map<QString, QString>& options, QString& error)
{
    const auto zone = options.find(QStringLiteral("--zone"));
    // An empty string means no zone was asked for; nullopt is kept for errors, so callers must
    // tell the two apart.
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
    // Both outputs are set before any parsing, so one option alone leaves the other coordinate
    // built in. After a failure they hold values that should not be used.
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
    // Cut, not rounded: 12.9 s becomes 12 s, so the result is not later than the clock.
    utc.milliseconds = 0;
    return utc;
}

double Rounded(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    // Halves go away from zero. Rounded(12.3456, 2) scales to 1234.56, rounds to 1235 and gives
    // 12.35.
    return std::round(value * scale) / scale;
}

std::optional<double> ParseNumber(const QString& text, double low, double high, QString& error)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Both bounds are allowed. NaN compares false with either bound, so only the finite test stops
    // it.
    if (!ok || !std::isfinite(value) || value < low || value > high) {
        error = QStringLiteral("not a number from %1 to %2: %3").arg(low).arg(high).arg(text);
        return std::nullopt;
    }
    return value;
}

std::optional<Words> SplitWords(const QStringList& arguments, const QStringList& known, QString& error)
{
    Words split;
    QStringList rest = arguments;
    // Only a double dash ends the words, so "-5" is still a word. A word after the options is
    // refused: in "M31 --tz 9 foo", ParseOptions meets "foo" where a name belongs.
    while (!rest.isEmpty() && !rest.first().startsWith(QStringLiteral("--")))
        split.words << rest.takeFirst();
    const auto options = ParseOptions(rest, known, error);
    if (!options)
        return std::nullopt;
    split.options = *options;
    return split;
}

QString CataloguePathOf(const std::map<QString, QString>& options)
{
    const auto data = options.find("--data");
    return data != options.end() ? data->second : DefaultCataloguePath();
}

std::optional<ViewSettings> PlaceOf(const std::map<QString, QString>& options, QString& error)
{
    ViewSettings place = DefaultViewSettings();
    DegMin longitude, latitude;
    if (!ReadPlace(options, longitude, latitude, error))
        return std::nullopt;
    place.m_longDeg = longitude.degrees;
    place.m_longMin = longitude.minutes;
    place.m_latDeg = latitude.degrees;
    place.m_latMin = latitude.minutes;
    // One coordinate is enough to drop the name: --lat alone pairs the given latitude with the
    // built-in longitude, which is a different place.
    if (options.count("--lon") || options.count("--lat"))
        place.m_locationName.clear(); // named by its coordinates
    if (auto it = options.find("--tz"); it != options.end()) {
        const auto hours = ParseInt(it->second, -12, 14, error);
        if (!hours)
            return std::nullopt;
        place.m_timeZone = *hours;
    }
    const std::optional<QString> zone = ReadZone(options, error);
    // Read after --tz, so an hour out of range is reported before the clash of the two options.
    if (!zone)
        return std::nullopt;
    place.m_zone = *zone;
    return place;
}

QString LocalMinute(const ViewSettings& place, const astro::DateTime& utc)
{
    const astro::DateTime local = LocalTimeOf(place, utc);
    // Seconds are dropped, not rounded, so 23:59:59 prints as 23:59 and the date does not move on.
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d", local.year, local.month, local.day, local.hour, local.minute);
}

void PrintJson(QTextStream& out, const QJsonObject& json)
{
    // The compact form has no line breaks, so a reader can take one line as one object.
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) << "\n";
}

int SayFailure(QTextStream& err, const char* command, const QString& error, int status)
{
    err << "nokra-cli " << command << ": " << error << "\n";
    return status;
}

} // namespace nokra
