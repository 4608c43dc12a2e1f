#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace nokra {

// What was seen of an entry: when (local time with its offset, ISO 8601:
// "2026-12-14T21:05:00+01:00"), where, and the observer's note.
struct Sighting {
    QString localTime;
    double latDeg = 0;
    double lonDeg = 0; // east positive
    QString site; // the place's name, may be empty
    QString note;
};

// One object of a list: the name it is found by, the kind ("star",
// "deep-sky", "planet", ..., as the name index words them; empty when not
// found), its J2000 place when known (a name not found keeps the place it
// was imported with), the user's note, and what was seen of it.
struct ListEntry {
    QString name;
    QString kind;
    std::optional<double> raDeg;
    std::optional<double> decDeg;
    QString note;
    std::optional<Sighting> seen;
};

// A named observing list, in the user's order.
struct ObservingList {
    QString name;
    std::vector<ListEntry> entries;
};

// The longest list name, and the most entries a list keeps.
inline constexpr int kLongestListName = 100;
inline constexpr int kMostListEntries = 5000;
// The longest note, of an entry or of what was seen, in characters.
inline constexpr int kLongestNote = 4000;

// The first entry of that name (as the name index compares names), or -1.
int EntryIndex(const ObservingList& list, const QString& name);

} // namespace nokra
