#pragma once

#include <QString>

namespace nokra {

// The Greek letter of a Bayer abbreviation: key is the three characters at
// positions 3..5 of a star's designation, compared case-sensitively; the
// first matching row wins. Returns the letter in Shift-JIS, or null when no
// row matches (fewer than three characters never match).
const char* GreekLetterOem(const char* key3);

// The same letter as wide text; empty when no row matches.
QString GreekLetter(const char* key3);

} // namespace nokra
