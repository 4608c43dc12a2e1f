/*
 * Tests reading, filtering and writing of binary record files: two 32-bit integers, the second
 * being the number of records, followed by the records themselves. ReadCatalogue applies the load
 * filter, while ReadRecordFile takes the filter as an argument; the tests pass one that accepts
 * everything when they want to see what the reader itself drops. ByteBuilder lays out the input,
 * often with a false count, a cut end or a bad length. The result keeps three things apart:
 * whether the announced records were all read through, how many had an unknown version, and which
 * were kept.
 */
#include "catalogue/CatalogueFile.h"
#include "support/ByteBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace nokra {
namespace {

// Runs the reader on bytes in memory. The data must be set before the buffer is opened, because
// QBuffer ignores setData while open.
RecordFileResult ReadCatalogueBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadCatalogue(buffer);
}

struct FilterCase {
    const char* what;
    double ra;
    double mag;
    std::int16_t type;
    bool kept;
};

class LoadFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(LoadFilterTest, KeepsOrDropsTheRecord)
{
    const FilterCase c = GetParam();
    CSkyObject record;
    record.m_ra = c.ra;
    record.m_mag = c.mag;
    record.m_type = c.type;
    EXPECT_EQ(PassesLoadFilter(record), c.kept) << c.what;
}

// The magnitude limit of 5.5 is inclusive and binds the stars of type 1; types 8 and 256 and the
// negative types pass at fainter values. A record with both right ascension and magnitude zero is
// dropped, but either one alone may be zero. Types from 10000 up are dropped whatever their place.
INSTANTIATE_TEST_SUITE_P(Records, LoadFilterTest,
                         ::testing::Values(FilterCase{"star of magnitude 5.5", 1.0, 5.5, 1, true},
                                           FilterCase{"star of magnitude 5.51", 1.0, 5.51, 1, false},
                                           FilterCase{"deep-sky object without magnitude", 1.0, 0.0, -2, true},
                                           FilterCase{"faint Messier object", 1.0, 9.0, 8, true},
                                           FilterCase{"label of a faint-free constellation", 2.0, 6.0, 256, true},
                                           FilterCase{"right ascension and magnitude both zero", 0.0, 0.0, 256, false},
                                           FilterCase{"star at right ascension zero", 0.0, 2.0, 1, true},
                                           FilterCase{"type 10000", 1.0, 1.0, 10000, false},
                                           FilterCase{"type 9999", 1.0, 1.0, 9999, true},
                                           FilterCase{"negative type with any magnitude", 1.0, 14.0, -11, true}));

// Four records follow whatever count is given, so a caller can make the header disagree with the
// content. The second argument of Record1001 is the magnitude: 6.2 is over the limit for a star,
// which leaves three records that pass the filter.
QByteArray FourRecordFile(std::int32_t count)
{
    return ByteBuilder()
        .Int32(1000)
        .Int32(count)
        .Record1001(0.1, 0.03, 4.87, 7001, "Lyr", " 3Alp Lyr", "Vega", 1, "A0Va")
        .Record1001(0.2, 6.2, 1.0, 9000, "Ori", "", "", 1, "G2V") // too faint
        .Record1001(0.7, 3.4, 0.18, 31, "And", "   M31", "Andromeda", 8, "")
        .Record1001(-0.3, 0.0, 1.5, 2070, "Ori", "   NGC", "", -5, "")
        .Data();
}

TEST(CatalogueFileTest, ReadsAllAnnouncedRecordsThroughTheFilter)
{
    const RecordFileResult result = ReadCatalogueBytes(FourRecordFile(4));
    // A record refused by the filter still counts as read, so the file is complete with three of
    // its four records kept.
    EXPECT_TRUE(result.complete);
    ASSERT_EQ(result.records.size(), 3u);
    EXPECT_STREQ(result.records[0]->Text(), "Vega");
    EXPECT_EQ(result.records[1]->m_number, 31);
    EXPECT_EQ(result.records[2]->m_type, -5);
}

TEST(CatalogueFileTest, FileEndingInsideARecordKeepsTheRecordsBeforeIt)
{
    const QByteArray whole = FourRecordFile(4);
    // Ten bytes less puts the end inside the fourth record. Of the three whole ones the second is
    // too faint, so Vega and M31 remain.
    const QByteArray bytes = whole.left(whole.size() - 10);
    const RecordFileResult result = ReadCatalogueBytes(bytes);
    EXPECT_FALSE(result.complete);
    ASSERT_EQ(result.records.size(), 2u);
    EXPECT_EQ(result.records[1]->m_number, 31);
}

TEST(CatalogueFileTest, CountThatCannotFitInTheFileIsRefusedBeforeReading)
{
    // Even a record of unknown version takes the four bytes of its version number, so two billion
    // records would need at least 8 GB.
    const RecordFileResult result = ReadCatalogueBytes(FourRecordFile(2'000'000'000));
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.records.empty());
    EXPECT_EQ(result.records.capacity(), 0u); // nothing reserved for the claimed count
}

// A tap file of a few bytes on disk that claims 2^31 - 1 records over 300 MB
// of zero bytes (a sparse file): refused from its size, never read through.
TEST(CatalogueFileTest, SparseFileClaimingBillionsOfRecordsIsRefused)
{
    // Declared before the file, so that it is destroyed after it: the file is closed by the time
    // the directory is removed.
    QTemporaryDir dir;
    QFile file(dir.filePath("NokraUser.tap"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ByteBuilder().Int32(1000).Int32(std::numeric_limits<std::int32_t>::max()).Data());
    // 300 MiB is 314,572,800 bytes, room for at most 78,643,200 records of four bytes, far fewer
    // than the 2,147,483,647 claimed.
    ASSERT_TRUE(file.resize(300LL * 1024 * 1024));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const RecordFileResult result = ReadRecordFile(file, [](const CSkyObject&) { return true; });
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.records.empty());
    // The claimed count is still reported after the refusal, so a caller can tell this from an
    // empty file.
    EXPECT_EQ(result.announced, std::numeric_limits<std::int32_t>::max());
}

// Zero bytes that fit the count are records of an unknown version (version
// 0): each is dropped as it is read, so memory follows what was kept.
TEST(CatalogueFileTest, ZeroRecordsOfAnUnknownVersionAreCountedAndDropped)
{
    QByteArray bytes = ByteBuilder().Int32(1000).Int32(250'000).Data();
    // 250,000 records at four bytes each: for an unknown version only the version number is
    // consumed, so the count and the size agree exactly.
    bytes.append(QByteArray(1'000'000, '\0'));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const RecordFileResult result = ReadRecordFile(buffer, [](const CSkyObject&) { return true; });
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.unreadable, 250'000);
    EXPECT_TRUE(result.records.empty());
    // Whole asks for more than complete: here every announced record was read through, yet none
    // could be understood.
    EXPECT_FALSE(result.Whole());
}

TEST(CatalogueFileTest, NegativeCountReadsNothing)
{
    const RecordFileResult result = ReadCatalogueBytes(FourRecordFile(-5));
    EXPECT_TRUE(result.complete);
    // A negative count is taken as zero, so nothing is missing and the result is complete.
    EXPECT_EQ(result.announced, 0);
    EXPECT_TRUE(result.records.empty());
}

TEST(CatalogueFileTest, TextLengthRunningPastTheEndDropsThatRecordOnly)
{
    QByteArray bytes = ByteBuilder()
                           .Int32(1000)
                           .Int32(2)
                           .Record1001(0.1, 1.0, 1.0, 1, "Lyr", "", "", 1, "")
                           .Record1001(0.1, 1.0, 1.0, 2, "Lyr", "", "abc", 1, "")
                           .Data();
    // Byte 120 is the length of a text in the second record: 8 bytes of header, 68 of the first
    // record, then 44 into the second. A length of 255 reaches beyond the end of the file, so the
    // second record is lost while the first, already read, stays.
    bytes[8 + 68 + 44] = static_cast<char>(255);
    const RecordFileResult result = ReadCatalogueBytes(bytes);
    EXPECT_FALSE(result.complete);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0]->m_number, 1);
}

TEST(CatalogueFileTest, EmptyOrHeaderOnlyFilesGiveNoRecords)
{
    // The inputs end at 0, 3, 4 and 8 bytes: nothing, a cut first number, no count, and a count of
    // zero. The explicit length 3 is needed because the literal contains a zero byte, where a
    // length found by searching for the terminator would stop.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\xe8\x03\x00", 3), ByteBuilder().Int32(1000).Data(),
                                    ByteBuilder().Int32(1000).Int32(0).Data()}) {
        const RecordFileResult result = ReadCatalogueBytes(bytes);
        EXPECT_TRUE(result.records.empty());
    }
}

TEST(CatalogueFileTest, RecordsOfUnknownVersionAreSkippedByTheFilter)
{
    // The 7 and the -1 stand where a record's version belongs. Each uses up just its four bytes,
    // so the reader meets the real record right after them and still ends complete.
    const QByteArray bytes =
        ByteBuilder().Int32(0).Int32(3).Int32(7).Int32(-1).Record1001(0.1, 1.0, 1.0, 5, "Lyr", "", "", 1, "").Data();
    const RecordFileResult result = ReadCatalogueBytes(bytes);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.unreadable, 2);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0]->m_number, 5);
}

TEST(CatalogueFileTest, WrittenFileReadsBackRecordForRecord)
{
    // The records vary in what could be lost on the way: magnitudes from 0 to 6, types 0 to 2, and
    // a text only on the odd ones. The even ones show that a record without text also comes back
    // unchanged.
    SkyObjectList records;
    for (int i = 0; i < 300; ++i) {
        auto record = std::make_unique<CSkyObject>();
        record->m_number = static_cast<std::int16_t>(i);
        record->m_ra = 0.01 * (i + 1);
        record->m_mag = i % 7;
        record->m_type = static_cast<std::int16_t>(i % 3);
        if (i % 2)
            record->SetText(("tap " + std::to_string(i)).c_str());
        records.push_back(std::move(record));
    }
    QTemporaryDir dir;
    QFile file(dir.filePath("NokraUser.tap"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteRecordFile(file, 1000, records));
    // Closing flushes the data, and opening again starts the reading at the first byte.
    file.close();

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The load filter would drop the type 1 records of magnitude 6, such as number 13, so
    // everything is accepted here.
    const RecordFileResult back = ReadRecordFile(file, [](const CSkyObject&) { return true; });
    EXPECT_TRUE(back.complete);
    ASSERT_EQ(back.records.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(back.records[i]->m_number, records[i]->m_number);
        // Exact equality is meant: the doubles must come back from the file without any rounding.
        EXPECT_EQ(back.records[i]->m_ra, records[i]->m_ra);
        EXPECT_EQ(back.records[i]->m_type, records[i]->m_type);
        EXPECT_EQ(back.records[i]->m_text, records[i]->m_text);
    }
}

TEST(CatalogueFileTest, RecordsWhosePlaceOrMagnitudeIsNotANumberAreDropped)
{
    SkyObjectList records;
    const double bad = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 5; ++i) {
        auto record = std::make_unique<CSkyObject>();
        record->m_number = static_cast<std::int16_t>(i);
        record->m_ra = 0.5;
        record->m_dec = 0.2;
        record->m_mag = 3.0;
        records.push_back(std::move(record));
    }
    // One field is spoiled in each of records 1, 2 and 3, so each check is needed by itself; the
    // numbers show that 0 and 4 survive.
    records[1]->m_ra = bad;
    records[2]->m_dec = -std::numeric_limits<double>::infinity();
    records[3]->m_mag = bad;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(WriteRecordFile(buffer, 0, records));
    // Writing leaves the position at the end of the buffer, where the reader would find nothing.
    buffer.seek(0);
    const RecordFileResult back = ReadRecordFile(buffer, [](const CSkyObject&) { return true; });
    ASSERT_EQ(back.records.size(), 2u);
    EXPECT_EQ(back.records[0]->m_number, 0);
    EXPECT_EQ(back.records[1]->m_number, 4);
    // Dropping a record for its values does not make the file incomplete, since its bytes were
    // read in full.
    EXPECT_TRUE(back.complete);
}

TEST(CatalogueFileTest, CountsByKind)
{
    SkyObjectList records;
    // Types 2, 8 and 5 count as messier, -1 and -11 as ngcic, and 256 as a label. 999 and 0x2001
    // fall to other; the latter shows that the whole type is compared, not its low byte, which is
    // 1. The five kinds add up to the ten records.
    for (std::int16_t type : {1, 1, 2, 8, 5, -1, -11, 256, 999, 0x2001}) {
        records.push_back(std::make_unique<CSkyObject>());
        records.back()->m_type = type;
    }
    const CatalogueCounts counts = CountByKind(records);
    EXPECT_EQ(counts.records, 10);
    EXPECT_EQ(counts.stars, 2);
    EXPECT_EQ(counts.messier, 3);
    EXPECT_EQ(counts.ngcic, 2);
    EXPECT_EQ(counts.labels, 1);
    EXPECT_EQ(counts.other, 2);
}

} // namespace
} // namespace nokra
