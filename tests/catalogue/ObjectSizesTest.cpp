/*
 * Checks the text file that gives catalogue records their apparent sizes, from writing through
 * parsing to the records themselves. A sizes file states how many records its catalogue has, then
 * lists an index, two axes in arcminutes and, in the second version, an angle. One test applies
 * files to records and expects an empty message on success; the other feeds ParseObjectSizes
 * damaged text, then both accepted versions.
 */
#include "catalogue/ObjectSizes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

SkyObjectList Records(int count)
{
    SkyObjectList records;
    for (int i = 0; i < count; ++i)
        records.push_back(std::make_unique<CSkyObject>());
    return records;
}

// The file closes when this function returns, so its bytes are on disk before a caller reads them.
void WriteBeside(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QFile file(dir.filePath("nokrasizes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ObjectSizesTest, SizesBesideACatalogueReachTheirRecords)
{
    QTemporaryDir dir;
    // This path is that of the sizes file itself, the same one WriteBeside writes to.
    const QString catalogue = dir.filePath("nokrasizes.txt");
    SkyObjectList records = Records(3);
    EXPECT_TRUE(ApplyObjectSizesFile(catalogue, records).isEmpty()); // none: nothing to say

    ObjectSizes sizes;
    sizes.records = 3;
    // Each entry is index, major axis, minor axis and angle. The second leaves the angle out, and
    // record 0 is not listed, so it must keep its size of 0.
    sizes.sizes = {{1, 189.1, 61.7, 35}, {2, 66, 60}};
    WriteBeside(dir, WriteObjectSizes(sizes));
    EXPECT_TRUE(ApplyObjectSizesFile(catalogue, records).isEmpty());
    EXPECT_EQ(records[0]->m_majorArcmin, 0);
    EXPECT_FLOAT_EQ(records[1]->m_majorArcmin, 189.1f);
    EXPECT_FLOAT_EQ(records[1]->m_minorArcmin, 61.7f);
    EXPECT_FLOAT_EQ(records[2]->m_minorArcmin, 60);
    EXPECT_FLOAT_EQ(records[1]->m_angleDeg, 35);
    EXPECT_LT(records[2]->m_angleDeg, 0); // none known

    // The file speaks of 3 records and this list has 4, so its indices cannot be relied on. The
    // call must return a message and leave the records alone.
    SkyObjectList other = Records(4); // another catalogue's sizes change nothing
    EXPECT_FALSE(ApplyObjectSizesFile(catalogue, other).isEmpty());
    EXPECT_EQ(other[1]->m_majorArcmin, 0);
}

TEST(ObjectSizesTest, DamagedFilesAreRefusedWithTheirReason)
{
    // Indices count from 0, so index 3 is already past a file of 3 records. The oversized case is
    // a valid header followed by blank lines, which are otherwise accepted, so its size is the
    // reason to refuse it.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", ""},
        {"another file", "NOKRA-NAMES 1 en\n3\n"},
        {"no count", "NOKRA-SIZES 1\nmany\n"},
        {"index beyond the records", "NOKRA-SIZES 1\n3\n3\t10\t10\n"},
        {"negative index", "NOKRA-SIZES 1\n3\n-1\t10\t10\n"},
        {"two fields", "NOKRA-SIZES 1\n3\n1\t10\n"},
        {"not a number", "NOKRA-SIZES 1\n3\n1\tbig\t10\n"},
        {"a negative axis", "NOKRA-SIZES 1\n3\n1\t10\t-1\n"},
        {"an axis wider than the sky", "NOKRA-SIZES 1\n3\n1\t1e9\t10\n"},
        {"larger than 1 MiB", QByteArray("NOKRA-SIZES 1\n3\n") + QByteArray(1024 * 1024, '\n')},
        {"no angle in the second version", "NOKRA-SIZES 2\n3\n1\t10\t5\n"},
        {"an angle in the first version", "NOKRA-SIZES 1\n3\n1\t10\t5\t30\n"},
        {"an angle of a whole turn", "NOKRA-SIZES 2\n3\n1\t10\t5\t360\n"},
        {"an angle that is no number", "NOKRA-SIZES 2\n3\n1\t10\t5\tnan\n"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot pass for this
        // one's.
        QString error;
        EXPECT_FALSE(ParseObjectSizes(c.file, error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    QString error;
    // Today's files and the first version's are read.
    const auto first = ParseObjectSizes("NOKRA-SIZES 1\n3\n\n1\t10\t5\n", error);
    ASSERT_TRUE(first) << error.toStdString();
    // The first version has no angle field, and a negative angle stands for unknown.
    EXPECT_LT(first->sizes[0].angleDeg, 0);
    // The second version requires the fourth field, with "-" written where no angle is known.
    const auto second = ParseObjectSizes("NOKRA-SIZES 2\n3\n1\t10\t5\t170\n2\t4\t4\t-\n", error);
    ASSERT_TRUE(second) << error.toStdString();
    EXPECT_DOUBLE_EQ(second->sizes[0].angleDeg, 170);
    EXPECT_LT(second->sizes[1].angleDeg, 0);
}

} // namespace
} // namespace nokra
