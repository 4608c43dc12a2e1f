/*
 * Checks the lookup from three-letter Bayer keys to Greek letters in its two forms: GreekLetter
 * gives a QString, GreekLetterOem a Shift-JIS byte string, or null when the key has no letter.
 */
#include "catalogue/GreekLetters.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(GreekLettersTest, BayerAbbreviationsGiveTheirLetters)
{
    struct Case {
        const char* key;
        const char16_t* letter;
    } cases[] = {
        {"Alp", u"α"}, {"Bet", u"β"}, {"Mu ", u"μ"}, {"Xi ", u"ξ"},  {"Pi ", u"π"},
        {"Sig", u"σ"}, {"Psi", u"ψ"}, {"Ome", u"ω"}, {"Alp2", u"α"}, // only three characters count
    };
    for (const Case& c : cases)
        EXPECT_EQ(GreekLetter(c.key), QString::fromUtf16(c.letter)) << c.key;
}

TEST(GreekLettersTest, UnknownOrDifferentlyCasedKeysHaveNoLetter)
{
    // A two-letter name needs its padding blank: "Mu" fails here where "Mu " succeeds above.
    for (const char* key : {"alp", "ALP", "Mu", "   ", "", "Zzz"})
        EXPECT_EQ(GreekLetterOem(key), nullptr) << key;
    EXPECT_EQ(GreekLetterOem(nullptr), nullptr);
    EXPECT_STREQ(GreekLetterOem("Alp"), "\x83\xbf");
}

} // namespace
} // namespace nokra
