/*
 * Keeps the built-in constellation names in constant arrays and searches them by abbreviation. The
 * position found is itself the result, and the matching name goes into the caller's text on the
 * way. Nothing here changes after compilation, so the references handed out stay valid and may be
 * read from several threads.
 */
#include "catalogue/ConstellationTable.h"

#include "platform/OemText.h"

#include <cstring>

namespace nokra {

// Inserting or moving a row renumbers those after it. A missing row would still compile and leave
// null pointers at the end, which FindConstellation would pass to strncmp. Some names end in a
// blank, such as "Ara ", which matters when comparing them.
const std::array<ConstellationRow, kConstellationCount>& ConstellationTable()
{
    // clang-format off
    static constexpr std::array<ConstellationRow, kConstellationCount> kRows = {{
    {"And", "Andromeda"},
    {"Ant", "Antlia"},
    {"Aps", "Apus"},
    {"Aqr", "Aquarius"},
    {"Aql", "Aquila"},
    {"Ara", "Ara "},
    {"Ari", "Aries"},
    {"Aur", "Auriga"},
    {"Boo", "Bootes"},
    {"Cae", "Caelum"},
    {"Cam", "Camelopardalis"},
    {"Cnc", "Cancer"},
    {"CVn", "Canes Venatici"},
    {"CMa", "Canis Major"},
    {"CMi", "Canis Minor"},
    {"Cap", "Capricornus"},
    {"Car", "Carina"},
    {"Cas", "Cassiopeia"},
    {"Cen", "Centaurus"},
    {"Cep", "Cepheus"},
    {"Cet", "Cetus"},
    {"Cha", "Chamaeleon"},
    {"Cir", "Circinus"},
    {"Col", "Columba"},
    {"Com", "Coma Berenices"},
    {"CrA", "Corona Austrina "},
    {"CrB", "Corona Borealis"},
    {"Crv", "Corvus"},
    {"Crt", "Crater"},
    {"Cru", "Crux"},
    {"Cyg", "Cygnus"},
    {"Del", "Delphinus"},
    {"Dor", "Dorado"},
    {"Dra", "Draco"},
    {"Equ", "Equuleus"},
    {"Eri", "Eridanus"},
    {"For", "Fornax"},
    {"Gem", "Gemini"},
    {"Gru", "Grus"},
    {"Her", "Hercules"},
    {"Hor", "Horologium"},
    {"Hya", "Hydra"},
    {"Hyi", "Hydrus"},
    {"Ind", "Indus"},
    {"Lac", "Lacerta"},
    {"Leo", "Leo"},
    {"LMi", "Leo Minor"},
    {"Lep", "Lepus"},
    {"Lib", "Libra"},
    {"Lup", "Lupus"},
    {"Lyn", "Lynx"},
    {"Lyr", "Lyra"},
    {"Men", "Mensa"},
    {"Mic", "Microscopium"},
    {"Mon", "Monoceros"},
    {"Mus", "Musca "},
    {"Nor", "Norma"},
    {"Oct", "Octans"},
    {"Oph", "Ophiuchus"},
    {"Ori", "Orion"},
    {"Pav", "Pavo"},
    {"Peg", "Pegasus"},
    {"Per", "Perseus"},
    {"Phe", "Phoenix"},
    {"Pic", "Pictor"},
    {"Psc", "Pisces"},
    {"PsA", "Piscis Austrinus"},
    {"Pup", "Puppis"},
    {"Pyx", "Pyxis "},
    {"Ret", "Reticulum"},
    {"Sge", "Sagitta"},
    {"Sgr", "Sagittarius"},
    {"Sco", "Scorpius"},
    {"Scl", "Sculptor"},
    {"Sct", "Scutum"},
    {"Ser", "Serpens"},
    {"Ser", "Serpens"},
    {"Sex", "Sextans"},
    {"Tau", "Taurus"},
    {"Tel", "Telescopium"},
    {"TrA", "Triangulum Aus"},
    {"Tri", "Triangulum"},
    {"Tuc", "Tucana"},
    {"UMa", "Ursa Major"},
    {"UMi", "Ursa Minor"},
    {"Vel", "Vela"},
    {"Vir", "Virgo"},
    {"Vol", "Volans"},
    {"Vul", "Vulpecula"},
    }};
    // clang-format on
    return kRows;
}

// Listed in the order of the main table, not in the order of the zodiac, and spelled exactly as
// the abbreviations there.
const std::array<const char*, 12>& EclipticConstellations()
{
    static constexpr std::array<const char*, 12> kEcliptic = {"Aqr", "Ari", "Cnc", "Cap", "Gem", "Leo",
                                                              "Lib", "Psc", "Sgr", "Sco", "Tau", "Vir"};
    return kEcliptic;
}

// The comparison is case-sensitive. "CMa" returns 13 and puts "Canis Major" directly before
// whatever text held, with no separator; without a match text is left alone.
int FindConstellation(const char* abbreviation, QString& text)
{
    // An empty string passes this test but matches no row.
    if (abbreviation == nullptr || abbreviation[0] == ' ')
        return -1;
    const auto& rows = ConstellationTable();
    for (int i = 0; i < kConstellationCount; ++i) {
        // Comparing three bytes lets the abbreviation be followed by other characters. The first
        // match wins, so "Ser" gives 75 and never 76.
        if (std::strncmp(rows[static_cast<std::size_t>(i)].abbreviation, abbreviation, 3) == 0) {
            text.prepend(OemToWide(rows[static_cast<std::size_t>(i)].latinName));
            return i;
        }
    }
    return -1;
}

} // namespace nokra
