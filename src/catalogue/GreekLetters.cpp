/*
 * Finds a star's Greek letter by scanning a constant table for its three-character key; the
 * wide-text form converts the Shift-JIS bytes that the same scan finds.
 */
#include "catalogue/GreekLetters.h"

#include "platform/OemText.h"

#include <cstring>

namespace nokra {
namespace {

struct GreekRow {
    // Two-letter names are padded with a space because exactly three characters are compared: "Mu"
    // alone ends too early to match "Mu ".
    char key[4];
    const char* oem; // Shift-JIS
};

// The catalogue spells psi "Psi"; sigma appears twice, the first row wins.
constexpr GreekRow kGreekLetters[] = {
    {"Alp", "\x83\xbf"}, {"Bet", "\x83\xc0"}, {"Gam", "\x83\xc1"}, {"Del", "\x83\xc2"}, {"Eps", "\x83\xc3"},
    {"Zet", "\x83\xc4"}, {"Eta", "\x83\xc5"}, {"The", "\x83\xc6"}, {"Iot", "\x83\xc7"}, {"Kap", "\x83\xc8"},
    {"Lam", "\x83\xc9"}, {"Mu ", "\x83\xca"}, {"Nu ", "\x83\xcb"}, {"Xi ", "\x83\xcc"}, {"Omi", "\x83\xcd"},
    {"Pi ", "\x83\xce"}, {"Rho", "\x83\xcf"}, {"Sig", "\x83\xd0"}, {"Tau", "\x83\xd1"}, {"Ups", "\x83\xd2"},
    {"Phi", "\x83\xd3"}, {"Chi", "\x83\xd4"}, {"Psi", "\x83\xd5"}, {"Ome", "\x83\xd6"}, {"Sig", "\x83\xd0"},
};

} // namespace

const char* GreekLetterOem(const char* key3)
{
    if (key3 == nullptr)
        return nullptr;
    for (const GreekRow& row : kGreekLetters)
        if (std::strncmp(row.key, key3, 3) == 0)
            return row.oem;
    return nullptr;
}

QString GreekLetter(const char* key3) { return OemToWide(GreekLetterOem(key3)); }

} // namespace nokra
