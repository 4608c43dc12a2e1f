/*
 * Reads JSON files and takes values out of them without throwing on absent members or unexpected
 * types. The member readers fall back to an empty string or a given number, so callers can chain
 * them over uneven source data and test only the result.
 */
#include "mkdata/JsonSources.h"

#include <QFile>
#include <QStringList>
#include <cctype>
#include <cmath>

namespace nokra::mkdata {

bool LoadJson(const QString& path, nlohmann::json& value, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The last argument turns parse exceptions off, so bad input comes back as a discarded value,
    // which also replaces what the caller had.
    value = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (value.is_discarded()) {
        error = "malformed JSON in " + path;
        return false;
    }
    return true;
}

bool Features(const nlohmann::json& collection, const QString& name, const nlohmann::json*& features, QString& error)
{
    if (!collection.is_object() || !collection.contains("features") || !collection["features"].is_array()) {
        error = name + " is not a GeoJSON feature collection";
        return false;
    }
    // Points into the collection, which must outlive its use; it is left alone on failure.
    features = &collection["features"];
    return true;
}

std::string StringMember(const nlohmann::json& object, const char* key)
{
    if (!object.is_object())
        return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double NumberMember(const nlohmann::json& object, const char* key, double fallback)
{
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    if (it == object.end())
        return fallback;
    if (it->is_number())
        return it->get<double>();
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        char* end = nullptr;
        // Reads a leading number and ignores what follows, so "4.5 mag" gives 4.5. Text with no
        // number leaves end at the start and yields the fallback.
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str())
            return value;
    }
    return fallback;
}

int NumberIn(const std::string& designation)
{
    int value = 0;
    bool seen = false;
    for (char c : designation) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = value * 10 + (c - '0');
            seen = true;
            // Checked after each digit so that int cannot overflow: the largest value carried on
            // is 100000000, and one more digit makes at most 1000000009.
            if (value > 100000000)
                return 0;
        } else if (seen) {
            break;
        }
    }
    return value;
}

// "110x110", "90x40" or "330": arcminutes.
void ReadSize(const std::string& dim, double& major, double& minor)
{
    const QString text = QString::fromStdString(dim);
    const QStringList parts = text.split('x');
    major = parts.value(0).toDouble();
    // A single number counts for both axes: "330" gives 330 and 330, "90x40" gives 90 and 40.
    // Empty or unreadable text converts to 0.
    minor = parts.size() > 1 ? parts.value(1).toDouble() : major;
    if (!std::isfinite(major) || major < 0)
        major = 0;
    if (!std::isfinite(minor) || minor < 0)
        minor = 0;
}

} // namespace nokra::mkdata
