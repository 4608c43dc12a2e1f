#pragma once

#include <QString>
#include <nlohmann/json.hpp>

namespace nokra::mkdata {

// Parses a JSON file; false with a message when it is missing or malformed.
bool LoadJson(const QString& path, nlohmann::json& value, QString& error);

// The features of a GeoJSON FeatureCollection; false with a message when the
// value is not one.
bool Features(const nlohmann::json& collection, const QString& name, const nlohmann::json*& features, QString& error);

// A string member, or empty when absent or not a string.
std::string StringMember(const nlohmann::json& object, const char* key);
// A number member (numbers written as text too), or the fallback.
double NumberMember(const nlohmann::json& object, const char* key, double fallback);

// The whole number in a catalogue designation such as "HD 48915" (with any
// separator), or 0.
int NumberIn(const std::string& designation);

// A size as the sources give it, "110x110", "90x40" or "330", in
// arcminutes (0 where unreadable).
void ReadSize(const std::string& dim, double& major, double& minor);

} // namespace nokra::mkdata
