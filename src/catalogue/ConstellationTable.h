#pragma once

#include <QString>
#include <array>

namespace nokra {

// One row of the built-in constellation table: the abbreviation and the
// Latin name as the selection list shows it.
struct ConstellationRow {
    const char* abbreviation;
    const char* latinName;
};

inline constexpr int kConstellationCount = 89;

// The 89 rows in Latin-name order (Serpens twice, rows 75 and 76); the row
// number identifies a constellation in the selection list.
const std::array<ConstellationRow, kConstellationCount>& ConstellationTable();

// The twelve constellations of the ecliptic.
const std::array<const char*, 12>& EclipticConstellations();

// The row of a constellation abbreviation (first three bytes compared), or
// -1. A first character that is a blank (a record without constellation)
// never matches, nor does a solar-system entry ('#'). When a row is found its
// Latin name is put in front of text (which may already hold a Greek letter).
int FindConstellation(const char* abbreviation, QString& text);

} // namespace nokra
