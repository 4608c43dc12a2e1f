#pragma once

#include "catalogue/CatalogueFile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace nokra {

// The sky's names in a second language, kept beside a catalogue in
// "nokranames_en.txt" so that the catalogue itself stays byte for byte as it
// is. UTF-8 text:
//
//   NOKRA-NAMES 1 en
//   RECORDS
//   INDEX<TAB>NAME
//   ...
//
// RECORDS is the number of records the catalogue's reader keeps (those that
// pass its load filter), INDEX a record's position among them (from 0).
// Names are given only for records whose name differs.
struct SkyNames {
    int records = 0;
    std::vector<std::pair<int, QString>> names;
};

inline constexpr const char* kEnglishSkyNamesFile = "nokranames_en.txt";

QByteArray WriteSkyNames(const SkyNames& names);
// Nullopt, with a reason, for a file that is not a names file, a count or
// index out of range, or a file larger than 4 MiB.
std::optional<SkyNames> ParseSkyNames(const QByteArray& file, QString& error);
// The English names file beside a catalogue, when there is a readable one.
std::optional<SkyNames> ReadEnglishSkyNamesBeside(const QString& cataloguePath, QString& error);

// Reads the English names beside a catalogue, when there are any, and gives
// them to its records. An empty string, or what kept them from being given
// (a damaged file, names of another catalogue).
QString ApplyEnglishSkyNamesBeside(const QString& cataloguePath, SkyObjectList& records);

// Gives each named record its name (as the records keep text, in
// Shift-JIS). False, and nothing changed, when the names belong to a
// catalogue of another size.
bool ApplySkyNames(const SkyNames& names, SkyObjectList& records);

} // namespace nokra
