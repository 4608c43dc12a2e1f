/*
 * Pins the conversion between Shift-JIS bytes and QString. A table of pairs has to convert exactly
 * in both directions; single tests then cover the edges, such as null or over-long input, broken
 * byte pairs, a length given by the caller, characters without a Shift-JIS form and a byte limit
 * on the output.
 */
#include "platform/OemText.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

struct ConversionCase {
    const char* oem;
    const char16_t* wide;
};

class OemConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(OemConversionTest, ConvertsBothWays)
{
    const ConversionCase c = GetParam();
    EXPECT_EQ(OemToWide(c.oem), QString::fromUtf16(c.wide));
    EXPECT_EQ(WideToOem(QString::fromUtf16(c.wide)), QByteArray(c.oem));
}

// Kanji take two bytes each and half-width katakana one, so 東京 is four bytes but ｱﾝ two. The bytes
// 87 40 for ① exist in code page 932 but not in the basic Shift-JIS set.
INSTANTIATE_TEST_SUITE_P(Texts, OemConversionTest,
                         ::testing::Values(ConversionCase{"Orion", u"Orion"}, ConversionCase{"\x83\xbf", u"α"},
                                           ConversionCase{"\x93\x8c\x8b\x9e", u"東京"},
                                           ConversionCase{"\x8b\x85\x8f\xf3\x90\xaf\x92\x63 ", u"球状星団 "},
                                           ConversionCase{"\x87\x40", u"①"}, ConversionCase{"M31 \xb1\xdd", u"M31 ｱﾝ"},
                                           ConversionCase{"", u""}));

TEST(OemTextTest, NullGivesAnEmptyText)
{
    EXPECT_TRUE(OemToWide(nullptr).isEmpty());
    EXPECT_TRUE(OemToWide(nullptr, 10).isEmpty());
}

TEST(OemTextTest, LongTextsStopAt511Characters)
{
    const std::string ascii(600, 'a');
    // The limit counts characters of the result, not bytes of the input: 600 letters are cut to
    // 511, while the 300 kanji below, also 600 bytes, come through whole.
    EXPECT_EQ(OemToWide(ascii.c_str()).size(), 511);
    std::string kanji;
    for (int i = 0; i < 300; ++i)
        kanji += "\x90\xaf"; // 星
    const QString wide = OemToWide(kanji.c_str());
    EXPECT_EQ(wide.size(), 300);
    EXPECT_EQ(wide.front(), QChar(0x661F));
}

TEST(OemTextTest, InvalidBytesBecomeReplacementCharactersAndConversionGoesOn)
{
    // 0x81 needs a trail byte of 0x40..0xFC; a blank is none.
    EXPECT_EQ(OemToWide("a\x81 b"), QStringLiteral("a\uFFFD b"));
    // 0x62 is the letter b, yet after 0x81 it is a trail byte and both bytes give one character.
    // It is written as an escape because "\x81b" would be read as one longer hex number.
    EXPECT_EQ(OemToWide("a\x81\x62"), QStringLiteral("a\uFF5C")); // a valid pair
    // A lead byte at the very end of the text.
    EXPECT_EQ(OemToWide("ab\x90"), QStringLiteral("ab\uFFFD"));
}

TEST(OemTextTest, KnownLengthStopsAtAZeroByte)
{
    const char field[10] = {'A', 'l', 'p', '\0', 'x', 'x', 'x', 'x', 'x', 'x'};
    // The length is only an upper bound: the zero at index 3 ends the text before the padding.
    EXPECT_EQ(OemToWide(field, sizeof field), QStringLiteral("Alp"));
}

TEST(OemTextTest, CharactersWithoutAShiftJisFormBecomeQuestionMarks)
{
    EXPECT_EQ(WideToOem(QStringLiteral("a\u0100b")), QByteArray("a?b"));
}

TEST(OemTextTest, CutNeverSplitsADoubleByteCharacter)
{
    const QString text = QString(69, 'x') + QStringLiteral("星空");
    const QByteArray cut = WideToOem(text, 70);
    // After 69 letters one byte of the 70 is left, too little for 星, so the result stays at 69.
    // With 68 letters the character fits exactly.
    EXPECT_EQ(cut.size(), 69);
    EXPECT_EQ(WideToOem(QString(80, 'y'), 70).size(), 70);
    EXPECT_EQ(WideToOem(QString(68, 'x') + QStringLiteral("星"), 70).size(), 70);
}

} // namespace
} // namespace nokra
