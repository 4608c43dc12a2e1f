/*
 * Checks lookups of constellation lines by three-letter abbreviation, and the table of
 * constellation names. The file tests build a small polyline file, write it to a temporary
 * directory and query it through FindPolyline, whose last argument chooses between a copy held in
 * memory and a file kept open. The parametrised tests run in both modes and expect the same
 * answers; only IsLoaded and IsOpen differ. A file has to be written before the lookup that reads
 * it, since the object under test is given nothing but paths.
 */
#include "catalogue/ConstellationFiles.h"
#include "catalogue/ConstellationTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace nokra {
namespace {

// Gives an entry predictable points: with 5 points the codes are 0, 0, 0, 0, 2 and the right
// ascensions run from 0 to 0.4. With 0 points the loop never runs and the lists stay empty.
PolylineEntry Entry(const char* abbreviation, int points)
{
    PolylineEntry entry;
    // Copies exactly three characters and no terminating null, so the argument must have at least
    // three.
    std::memcpy(entry.abbreviation, abbreviation, 3);
    for (int i = 0; i < points; ++i) {
        entry.line.codes.push_back(i + 1 == points ? 2 : 0);
        entry.line.ra.push_back(0.1 * i);
        entry.line.dec.push_back(0.01 * i);
    }
    return entry;
}

// The file is closed, and so flushed, when it goes out of scope, which lets a lookup right after
// the call see the bytes. A failed ASSERT returns from this helper only; the calling test carries
// on.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ConstellationFilesTest : public ::testing::TestWithParam<bool> {
protected:
    ConstellationFilesTest() { files_.SetPaths(dir_.filePath("nokraline.dat"), dir_.filePath("nokraconste.dat")); }
    bool Memory() const { return GetParam(); }

    // Declared before files_ and so destroyed after it: files_ is gone before the directory is
    // deleted.
    QTemporaryDir dir_;
    ConstellationFiles files_;
};

TEST_P(ConstellationFilesTest, FindsEntriesAndTheFirstOfTwins)
{
    std::vector<PolylineEntry> entries = {Entry("And", 3), Entry("Ori", 5), Entry("Leo", 0), Entry("Ori", 7)};
    Write(dir_.filePath("nokraline.dat"), BuildPolylineFile(entries));
    const auto orion = files_.FindPolyline(PolylineKind::Lines, "Ori", Memory());
    ASSERT_TRUE(orion.has_value());
    // The second Ori has 7 points, so a size of 5 shows that the first was taken.
    EXPECT_EQ(orion->codes.size(), 5u);
    EXPECT_EQ(orion->codes.back(), 2);
    EXPECT_DOUBLE_EQ(orion->ra[4], 0.4);
    // An entry without points is a result with empty lists, distinct from the missing Cyg, which
    // gives no value.
    const auto leo = files_.FindPolyline(PolylineKind::Lines, "Leo", Memory());
    ASSERT_TRUE(leo.has_value());
    EXPECT_TRUE(leo->codes.empty());
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "Cyg", Memory()).has_value());
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Figures, "Ori", Memory()).has_value()); // no figure file
    EXPECT_EQ(files_.IsLoaded(PolylineKind::Lines), Memory());
    EXPECT_EQ(files_.IsOpen(PolylineKind::Lines), !Memory());
}

TEST_P(ConstellationFilesTest, FileWhoseFirstEntryIsNotAndromedaIsRejected)
{
    // Ori is intact here; it is refused because the file as a whole is, and neither a copy nor an
    // open file may remain.
    Write(dir_.filePath("nokraline.dat"), BuildPolylineFile({Entry("Aql", 3), Entry("Ori", 4)}));
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "Ori", Memory()).has_value());
    EXPECT_FALSE(files_.IsLoaded(PolylineKind::Lines));
    EXPECT_FALSE(files_.IsOpen(PolylineKind::Lines));
}

TEST_P(ConstellationFilesTest, EntriesWithCoordinatesThatAreNotNumbersAreRejected)
{
    std::vector<PolylineEntry> entries = {Entry("And", 3), Entry("Ori", 5), Entry("Leo", 4), Entry("Cyg", 2)};
    // One bad coordinate refuses the whole entry, while Cyg, which comes after both damaged
    // entries, must still be found.
    entries[1].line.ra[2] = std::numeric_limits<double>::quiet_NaN();
    entries[2].line.dec[0] = std::numeric_limits<double>::infinity();
    Write(dir_.filePath("nokraline.dat"), BuildPolylineFile(entries));
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "Ori", Memory()).has_value());
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "Leo", Memory()).has_value());
    EXPECT_TRUE(files_.FindPolyline(PolylineKind::Lines, "Cyg", Memory()).has_value());
}

TEST_P(ConstellationFilesTest, EntriesThatDoNotFitTheFileAreRejected)
{
    // An entry's index is its place in this list: Ori 1, Leo 2, Cyg 3. Counts take 2 bytes each
    // and offsets 4, hence the multipliers below.
    QByteArray bytes = BuildPolylineFile({Entry("And", 3), Entry("Ori", 4), Entry("Leo", 4), Entry("Cyg", 2)});
    const qint16 tooMany = 30000;
    std::memcpy(bytes.data() + PolylineLayout::kCountsOffset + 2 * 1, &tooMany, 2);
    // 1 << 30 is 1073741824, still a positive qint32 but far beyond the end of this small file.
    const qint32 pastEnd = 1 << 30;
    std::memcpy(bytes.data() + PolylineLayout::kRaOffsets + 4 * 2, &pastEnd, 4);
    const qint16 negative = -4;
    std::memcpy(bytes.data() + PolylineLayout::kCountsOffset + 2 * 3, &negative, 2);
    Write(dir_.filePath("nokraline.dat"), bytes);
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "Ori", Memory()).has_value());
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "Leo", Memory()).has_value());
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "Cyg", Memory()).has_value());
    EXPECT_TRUE(files_.FindPolyline(PolylineKind::Lines, "And", Memory()).has_value());
}

TEST_P(ConstellationFilesTest, TruncatedHeaderIsRejected)
{
    Write(dir_.filePath("nokraline.dat"), QByteArray("And", 3));
    EXPECT_FALSE(files_.FindPolyline(PolylineKind::Lines, "And", Memory()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Modes, ConstellationFilesTest, ::testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InMemory" : "PerConstellation"; });

// The first lookup leaves the file open. Where a system lets an open file be removed, the old
// handle could still be read, so the second lookup must notice that the path is gone.
TEST(ConstellationFilesModeTest, FileDeletedWhileOpenIsClosedAtTheNextCall)
{
    QTemporaryDir dir;
    ConstellationFiles files;
    files.SetPaths(dir.filePath("nokraline.dat"), dir.filePath("nokraconste.dat"));
    Write(dir.filePath("nokraline.dat"), BuildPolylineFile({Entry("And", 3), Entry("Ori", 4)}));
    ASSERT_TRUE(files.FindPolyline(PolylineKind::Lines, "Ori", false).has_value());
    EXPECT_TRUE(files.IsOpen(PolylineKind::Lines));
    ASSERT_TRUE(QFile::remove(dir.filePath("nokraline.dat")));
    EXPECT_FALSE(files.FindPolyline(PolylineKind::Lines, "Ori", false).has_value());
    EXPECT_FALSE(files.IsOpen(PolylineKind::Lines));
}

TEST(ConstellationFilesModeTest, MemoryCopyOutlivesTheFile)
{
    QTemporaryDir dir;
    ConstellationFiles files;
    files.SetPaths(dir.filePath("nokraline.dat"), dir.filePath("nokraconste.dat"));
    Write(dir.filePath("nokraline.dat"), BuildPolylineFile({Entry("And", 3), Entry("Ori", 4)}));
    // This lookup makes the copy, so it has to come before the removal.
    ASSERT_TRUE(files.FindPolyline(PolylineKind::Lines, "Ori", true).has_value());
    QFile::remove(dir.filePath("nokraline.dat"));
    EXPECT_TRUE(files.FindPolyline(PolylineKind::Lines, "Ori", true).has_value());
}

// A match returns the table index and puts the name in front of what text already holds, as "α"
// becomes "Orionα"; a miss returns -1 and leaves text alone.
TEST(ConstellationTableTest, Lookups)
{
    QString text;
    EXPECT_EQ(FindConstellation("Ser", text), 75);
    text.clear();
    EXPECT_EQ(FindConstellation(" Ori", text), -1);
    text = QStringLiteral("x");
    EXPECT_EQ(FindConstellation("#  ", text), -1);
    EXPECT_EQ(text, QStringLiteral("x"));
    text = QStringLiteral("α");
    EXPECT_EQ(FindConstellation("Ori", text), 59);
    EXPECT_EQ(text, QStringLiteral("Orionα"));
    text.clear();
    EXPECT_EQ(FindConstellation("TrA", text), 80);
    EXPECT_EQ(text, QStringLiteral("Triangulum Aus"));
    text.clear();
    EXPECT_EQ(FindConstellation("Ara", text), 5);
    EXPECT_EQ(text, QStringLiteral("Ara ")); // shown as stored
    // Entry 76 is Ser as well, yet the lookup above gives 75: the first of two equal abbreviations
    // wins.
    EXPECT_EQ(ConstellationTable()[76].abbreviation, std::string("Ser"));
    EXPECT_EQ(EclipticConstellations()[11], std::string("Vir"));
}

} // namespace
} // namespace nokra
