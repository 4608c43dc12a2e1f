#pragma once

#include "observing/ObservingList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace nokra {

class NameIndex;
struct NameMatch;

// Why a site's latitude and longitude (degrees, east positive) cannot be
// stored, as the list's own reader takes them: a longitude given 0-360°
// east is brought to -180..180 here; a latitude outside ±90°, a longitude
// outside -180..360° or a value that is not finite is refused (empty: kept).
QString SiteError(double& latDeg, double& lonDeg);

// The formats a list is read from.
enum class ListFormat { Csv, SkySafari, Text, Oal };

// By the file's name (".csv", ".skylist", ".xml"/".oal", anything else
// text) and, before that, by how it begins (SkySafari's and OAL's headers).
ListFormat GuessListFormat(const QString& fileName, const QByteArray& bytes);

// The objects of an imported file, in its order, before their names are
// looked up: a name, or a J2000 place (a CSV's RA/Dec columns), or both;
// an OAL log's observations come with what was seen.
struct ImportedObjects {
    std::vector<ListEntry> entries;
    QString error; // why the file is not read at all (empty: read)
};

// Larger than this is no list to import.
inline constexpr qint64 kLargestListImport = 10 << 20;

// CSV: a header row naming a name column ("name", "object", "target",
// "designation", "id") or RA and Dec columns ("ra", "dec", in degrees, or
// hours "05:35:17" and degrees "-05:23:28"), commas or semicolons, fields
// in double quotes (as RFC 4180 has them: holding separators, quotes and
// line breaks), the seen, site, lat, lon and seenNote columns of the
// export read back. SkySafari's .skylist: each object's first
// CatalogNumber, else its CommonName. Text: one name a line, "#" comments.
// OAL 2.0: the observations with their targets, sites and times. Files
// larger than kLargestListImport, not UTF-8 text, or with no column Nokra
// knows give an error.
ImportedObjects ReadListImport(const QByteArray& bytes, ListFormat format);

// Looks every name up in the index: a found one takes its best-known name,
// kind and J2000 place (for the plan and the export; the Sun, the Moon,
// planets, comets and asteroids are placed when they are planned); one not
// found keeps a place it came with and is named in notFound, as is one
// with neither.
// The object the index gives this whole name to, or nothing (a name that
// only begins another's finds nothing here).
std::optional<NameMatch> FindExactly(const NameIndex& index, const QString& name);

struct ResolvedList {
    std::vector<ListEntry> entries;
    QStringList notFound;
};
ResolvedList ResolveEntries(const NameIndex& index, std::vector<ListEntry> entries);

} // namespace nokra
