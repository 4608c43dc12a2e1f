/*
 * Checks how a sky record is stored and loaded byte by byte, and how it takes its coordinates.
 * Records go through ArchiveWriter and ArchiveReader over memory buffers, and the bytes are
 * compared with ones laid out by ByteBuilder. Version 1001, with a length byte before a text of
 * variable length, is written and read; version 1000, with a text field of 60 bytes, is read as
 * well. Angles are kept in radians.
 */
#include "catalogue/SkyObject.h"
#include "catalogue/ArchiveReader.h"
#include "catalogue/ArchiveWriter.h"
#include "support/ByteBuilder.h"

#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace nokra {
namespace {

QByteArray Stored(CSkyObject& record)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ArchiveWriter out(buffer);
    EXPECT_TRUE(record.Store(out));
    return bytes;
}

// Loads one record from the start of the bytes and returns it even when Load fails; pass ok to
// learn which it was.
CSkyObject Loaded(const QByteArray& bytes, bool* ok = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ArchiveReader in(buffer);
    CSkyObject record;
    const bool loaded = record.Load(in);
    if (ok)
        *ok = loaded;
    return record;
}

TEST(SkyObjectTest, DefaultsAreThoseOfAFreshRecord)
{
    const CSkyObject record;
    EXPECT_EQ(record.m_number, 0);
    EXPECT_EQ(record.m_type, SkyType::Star);
    // No text is a null pointer, while designation and spectral type are empty strings, so callers
    // have to test Text() before using it.
    EXPECT_EQ(record.Text(), nullptr);
    EXPECT_EQ(record.m_ra, 0.0);
    EXPECT_EQ(record.Designation(), "");
    EXPECT_EQ(record.Spectral(), "");
}

TEST(SkyObjectTest, StoresVersion1001ByteForByte)
{
    CSkyObject record;
    record.m_dec = -0.5;
    record.m_mag = 0.45;
    record.m_ra = 1.5497;
    record.m_number = 2061;
    record.SetConstellation("Ori");
    record.SetDesignation("58Alp Ori");
    record.SetText("\x83\x79\x83\x65\x83\x8b\x83\x4b\x83\x45\x83\x58"); // ベテルギウス
    record.m_type = SkyType::Star;
    record.SetSpectral("M1-2Ia-Iab");

    const QByteArray expected = ByteBuilder()
                                    .Record1001(-0.5, 0.45, 1.5497, 2061, "Ori", "58Alp Ori",
                                                "\x83\x79\x83\x65\x83\x8b\x83\x4b\x83\x45\x83\x58", 1, "M1-2Ia-Iab")
                                    .Data();
    const QByteArray bytes = Stored(record);
    // A record without text takes 68 bytes: 4 for the version, 3 × 8 for the doubles, 2 for the
    // number, 4 and 10 for constellation and designation, 1 for the text length, 2 for the type
    // and 21 for the spectral type. The six double-byte characters of this name add 12.
    EXPECT_EQ(bytes.size(), 68 + 12);
    EXPECT_EQ(bytes, expected);
    // Offsets of the layout: version, dec, mag, ra, number, constellation,
    // designation, length, text, type, spectral.
    EXPECT_EQ(bytes.mid(28, 2), QByteArray("\x0d\x08", 2));
    EXPECT_EQ(bytes.mid(30, 3), QByteArray("Ori"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[44]), 12);
    EXPECT_EQ(bytes.mid(57, 2), QByteArray("\x01\x00", 2));
}

TEST(SkyObjectTest, RecordWrittenAndReadBackIsUnchanged)
{
    CSkyObject record;
    record.m_dec = 0.123456789;
    record.m_mag = 3.7;
    record.m_ra = -2.5;
    record.m_number = -7;
    record.SetConstellation("Sgr");
    record.SetDesignation("   NGC");
    record.SetText("Lagoon");
    record.m_type = -3;
    // Spectral() must therefore stop at the end of the field, after 21 characters.
    record.m_spectral.fill('Z'); // all 21 bytes used, no terminator

    bool ok = false;
    const CSkyObject back = Loaded(Stored(record), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back.m_dec, record.m_dec);
    EXPECT_EQ(back.m_mag, record.m_mag);
    EXPECT_EQ(back.m_ra, record.m_ra);
    EXPECT_EQ(back.m_number, -7);
    EXPECT_EQ(back.m_constellation, record.m_constellation);
    EXPECT_EQ(back.m_designation, record.m_designation);
    EXPECT_STREQ(back.Text(), "Lagoon");
    EXPECT_EQ(back.m_type, -3);
    EXPECT_EQ(back.m_spectral, record.m_spectral);
    EXPECT_EQ(back.Spectral(), std::string(21, 'Z'));
}

TEST(SkyObjectTest, EmptyTextIsNullAndWrittenAsLengthZero)
{
    const QByteArray bytes = ByteBuilder().Record1001(0.1, 1, 1, 1, "And", "", "", 1, "").Data();
    CSkyObject record = Loaded(bytes);
    EXPECT_EQ(record.Text(), nullptr);
    const QByteArray again = Stored(record);
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(again[44], '\0');
}

// A text of five or more bytes may end up shorter than five: "abcd" with five blanks has nine
// bytes and is written as "abcd". "ab" with two blanks has four bytes and keeps them. Leading and
// inner blanks stay, and five blanks alone are written as an empty text.
struct TrimCase {
    const char* text;
    const char* written; // null: written with length 0
};

class TrailingBlankTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrailingBlankTest, TextsOfFiveOrMoreBytesLoseTrailingBlanks)
{
    const TrimCase c = GetParam();
    CSkyObject record;
    record.SetText(c.text);
    const QByteArray bytes = Stored(record);
    const std::string written = c.written ? c.written : "";
    EXPECT_EQ(static_cast<unsigned char>(bytes[44]), written.size());
    EXPECT_EQ(bytes.mid(45, static_cast<qsizetype>(written.size())).toStdString(), written);
    EXPECT_EQ(bytes.size(), 68 + static_cast<qsizetype>(written.size()));
}

INSTANTIATE_TEST_SUITE_P(Texts, TrailingBlankTest,
                         ::testing::Values(TrimCase{"abcd     ", "abcd"}, TrimCase{"ab  ", "ab  "},
                                           TrimCase{"abcd", "abcd"}, TrimCase{"abcde ", "abcde"},
                                           TrimCase{"     ", nullptr}, TrimCase{" a b  c ", " a b  c"}));

TEST(SkyObjectTest, OverlongTextIsCutTo255BytesOnACharacterBoundary)
{
    CSkyObject record;
    // The text comes to 254 + 4 = 258 bytes. A cut at 255 would keep the lead byte of the first
    // double-byte character without its second byte, so the cut moves back to 254.
    std::string text(254, 'x');
    text += "\x90\xaf\x90\xaf"; // two double-byte characters
    record.SetText(text.c_str());
    const QByteArray bytes = Stored(record);
    EXPECT_EQ(static_cast<unsigned char>(bytes[44]), 254);
    EXPECT_EQ(bytes.size(), 68 + 254);
    EXPECT_EQ(Loaded(bytes).m_type, SkyType::Star); // the record still reads back whole
}

TEST(SkyObjectTest, ReadsVersion1000WithItsFixedTextField)
{
    const QByteArray bytes = ByteBuilder()
                                 .Int32(1000)
                                 .Double(0.25)
                                 .Double(4.5)
                                 .Double(1.25)
                                 .Int16(31)
                                 .Field("And", 4)
                                 .Field("   M31", 10)
                                 .Field("Andromeda", 60)
                                 .Int16(8)
                                 .Field("", 21)
                                 .Data();
    // This layout has a fixed length, with no length byte before the text: 4 + 24 + 2 + 4 + 10 +
    // 60 + 2 + 21 = 127.
    ASSERT_EQ(bytes.size(), 127);
    bool ok = false;
    const CSkyObject record = Loaded(bytes, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record.m_dec, 0.25);
    EXPECT_EQ(record.m_mag, 4.5);
    EXPECT_EQ(record.m_number, 31);
    EXPECT_EQ(record.Designation(), "   M31");
    EXPECT_STREQ(record.Text(), "Andromeda");
    EXPECT_EQ(record.m_type, SkyType::Galaxy);
}

TEST(SkyObjectTest, Version1000TextFillingAllSixtyBytesStaysInsideTheField)
{
    // The text fills its field with no terminator, so one has to be added in memory when it is
    // read. The type 3 read after it shows that exactly 60 bytes were taken.
    const QByteArray bytes = ByteBuilder()
                                 .Int32(1000)
                                 .Double(0)
                                 .Double(0)
                                 .Double(0)
                                 .Int16(0)
                                 .Field("", 4)
                                 .Field("", 10)
                                 .Bytes(std::string(60, 'q'))
                                 .Int16(3)
                                 .Field("", 21)
                                 .Data();
    const CSkyObject record = Loaded(bytes);
    EXPECT_EQ(std::string(record.Text()), std::string(60, 'q'));
    EXPECT_EQ(record.m_type, 3);
}

TEST(SkyObjectTest, UnknownVersionIsItsFourBytesAlone)
{
    const QByteArray bytes = ByteBuilder().Int32(999).Record1001(0.5, 2, 2, 9, "Lyr", "", "", 1, "A0V").Data();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ArchiveReader in(buffer);
    CSkyObject unknown;
    // An unknown version counts as a successful load that leaves the record at its defaults. Just
    // the four bytes of the version are used up, so the next load starts at the record behind
    // them.
    ASSERT_TRUE(unknown.Load(in));
    EXPECT_EQ(unknown.m_ra, 0.0);
    EXPECT_EQ(unknown.m_type, SkyType::Star);
    CSkyObject next;
    ASSERT_TRUE(next.Load(in));
    EXPECT_EQ(next.m_number, 9);
    EXPECT_EQ(next.Spectral(), "A0V");
}

TEST(SkyObjectTest, TextLengthRunningPastTheEndFailsTheRecord)
{
    QByteArray bytes = ByteBuilder().Record1001(0.5, 2, 2, 9, "Lyr", "", "Vega", 1, "A0V").Data();
    // After the length byte 4 + 2 + 21 = 27 bytes remain, far fewer than the 200 now claimed.
    bytes[44] = static_cast<char>(200);
    bool ok = true;
    Loaded(bytes, &ok);
    EXPECT_FALSE(ok);
}

TEST(SkyObjectTest, RightAscensionIsWrappedAbovePi)
{
    CSkyObject record;
    record.SetRightAscension(23, 0, 0);
    // 23 h is 23/24 of a turn, or 23π/12; above π a full turn of 2π is taken off, which leaves
    // -π/12.
    EXPECT_NEAR(record.m_ra, -std::numbers::pi / 12, 1e-15);
    record.SetRightAscension(12, 0, 0);
    EXPECT_NEAR(record.m_ra, std::numbers::pi, 1e-15); // exactly pi is not wrapped
    record.SetRightAscension(5, 55, 10.3);
    EXPECT_NEAR(record.m_ra, (5 + 55 / 60.0 + 10.3 / 3600) / 24 * 2 * std::numbers::pi, 1e-15);
}

TEST(SkyObjectTest, DeclinationOutOfRangeIsReportedAndStoredAllTheSame)
{
    // The parts are added with their own signs, so a southern declination needs a minus on each:
    // -90, -1, 0 is about -90.0167°, while -90, 1, 0 would be about -89.9833°.
    struct Case {
        int d, m, s;
        CSkyObject::DeclinationCheck check;
        const char* message;
    } cases[] = {
        {7, 24, 25, CSkyObject::DeclinationCheck::Ok, ""},
        {90, 0, 0, CSkyObject::DeclinationCheck::Ok, ""},
        {90, 0, 1, CSkyObject::DeclinationCheck::AboveNinety, "DE error"},
        {-90, -1, 0, CSkyObject::DeclinationCheck::BelowMinusNinety, "DE error2"},
    };
    for (const Case& c : cases) {
        CSkyObject record;
        EXPECT_EQ(record.SetDeclination(c.d, c.m, c.s), c.check) << c.d;
        EXPECT_NEAR(record.m_dec, (c.d + c.m / 60.0 + c.s / 3600.0) * std::numbers::pi / 180, 1e-15);
        EXPECT_EQ(DeclinationErrorText(c.check), QString(c.message));
    }
}

TEST(SkyObjectTest, DeepSkyKindTexts)
{
    // The kind texts end in a blank; a type without a kind text gives an empty string, with no
    // blank either.
    EXPECT_EQ(DeepSkyKindText(SkyType::GlobularCluster), QStringLiteral("球状星団 "));
    EXPECT_EQ(DeepSkyKindText(SkyType::NebulaWithGlobular), QStringLiteral("星雲＋球状星団 "));
    EXPECT_EQ(DeepSkyKindText(SkyType::Galaxy), QStringLiteral("銀河 "));
    EXPECT_TRUE(DeepSkyKindText(SkyType::Star).isEmpty());
    EXPECT_TRUE(DeepSkyKindText(-4).isEmpty());
    // The argument goes into the second hexadecimal digit from the right: 0x2001 + 9 × 16 =
    // 0x2091.
    EXPECT_EQ(SkyType::SolarSystem(0), 0x2001);
    EXPECT_EQ(SkyType::SolarSystem(9), 0x2091);
}

} // namespace
} // namespace nokra
