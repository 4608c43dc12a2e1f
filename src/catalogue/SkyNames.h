#pragma once

#include "catalogue/CatalogueFile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace nokra {

// The sky's names in a second language, kept in a file of their own beside
// the catalogue (the English names file) so that the catalogue itself stays byte for byte as it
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

// Other designations of the catalogue's records, kept beside it (the
// designations file) in the same layout under the first line
// "NOKRA-DESIGNATIONS 1": a Messier object's NGC or IC number ("NGC 224"), a
// star's HIP number ("HIP 32349"), by which they are found.

QByteArray WriteSkyNames(const SkyNames& names);
QByteArray WriteDesignations(const SkyNames& designations);
// Nullopt, with a reason, for a file that is not a names file, a count or
// index out of range, or a file larger than 4 MiB.
std::optional<SkyNames> ParseSkyNames(const QByteArray& file, QString& error);
// The English names file at path, when there is a readable one.
std::optional<SkyNames> ReadEnglishSkyNames(const QString& path, QString& error);

// Names of the records in the other language than the one they show, keyed
// by record index as the names file is: found by name whatever the
// interface language ("Sirius" under C, "シリウス" under English).
using OtherNames = std::vector<std::pair<int, QString>>;

// The other designations of a designations file, for the records: none when
// there is no file, and none with the reason in error when it is damaged or
// belongs to another catalogue.
OtherNames ReadDesignations(const QString& path, const SkyObjectList& records, QString& error);

// The names files beside a catalogue.
struct NamesFiles {
    QString english;
    QString designations;
};

// Everything the names files give a catalogue's records: with englishShown
// the English names become the records' names (their own are kept as other
// names), otherwise the English names are other names; the other
// designations are other names either way. The problems say why a file was
// refused (empty when it was used or is missing); english is the English
// names file as read, when there is one.
struct LoadedNames {
    OtherNames otherNames;
    std::optional<SkyNames> english;
    QString englishProblem;
    QString designationProblem;
};
LoadedNames LoadSkyNames(const NamesFiles& files, SkyObjectList& records, bool englishShown);

// Gives each named record its name (as the records keep text, in
// Shift-JIS); replaced, when given, receives the names they had. False, and
// nothing changed, when the names belong to a catalogue of another size.
bool ApplySkyNames(const SkyNames& names, SkyObjectList& records, OtherNames* replaced = nullptr);

} // namespace nokra
