// The one sky loader: what a data folder holds is read from one place, the
// damaged additions are said and left out, and the name index over it is
// built once per change of the data, not per look-up.
#include "document/SkyLoader.h"
#include "platform/OemText.h"
#include "support/BundledData.h"
#include "support/ByteBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray OneTap(const std::string& name)
{
    return ByteBuilder().Int32(1000).Int32(1).Record1001(0.3, 0, 1.2, 0, "", name, "", 2, "").Data();
}

class SkyLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CopyBundledData(dir_.path()));
        ASSERT_TRUE(WriteAll(Path("NokraUser.tap"), OneTap("my tap")));
        ASSERT_TRUE(QFile::copy(OrbitSampleFile("comets-sample.txt"), Path("orbits.txt")));
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    static bool Finds(SkyLoader& sky, const QString& name)
    {
        return !sky.Names()->Find(name, 1, NameIndex::Matching::Whole).empty();
    }

    QTemporaryDir dir_;
};

TEST_F(SkyLoaderTest, EverythingOfTheDataFolderIsReadAndFoundByName)
{
    SkyLoader sky;
    const SkyLoader::CatalogueRead read = sky.Load(Path("nokra.dat"), false);
    ASSERT_TRUE(read.opened);
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(sky.Problems().isEmpty()) << sky.Problems().join('\n').toStdString();
    EXPECT_EQ(sky.Files().Folder(), dir_.path() + '/');
    EXPECT_GT(sky.Catalogue().size(), 1000u);
    ASSERT_EQ(sky.UserTaps().size(), 1u);
    EXPECT_NE(sky.DeepSky(), nullptr);
    EXPECT_NE(sky.MilkyWayLevels(), nullptr);
    ASSERT_NE(sky.Orbits(), nullptr);
    EXPECT_TRUE(sky.EnglishNames().has_value()); // the catalogue shows its own names
    const struct {
        const char* name;
        const char* from;
    } cases[] = {
        {"Sirius", "the English names, as other names"},
        {"NGC 224", "the other designations"},
        {"NGC 1999", "the deep catalogue"},
        {"my tap", "the user taps"},
        {"C/2023 A3", "the orbits"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Finds(sky, c.name)) << c.name << " from " << c.from;
}

// The catalogue's names are decoded from Shift-JIS once, when read, to what
// decoding them at each use gave.
TEST_F(SkyLoaderTest, TheNamesAreDecodedOnceAtLoad)
{
    SkyLoader sky;
    ASSERT_TRUE(sky.Load(Path("nokra.dat"), false).opened);
    int named = 0;
    for (const auto& record : sky.Catalogue()) {
        if (record->Text() == nullptr)
            continue;
        ++named;
        ASSERT_TRUE(record->m_unicodeText.has_value()) << record->Text();
        EXPECT_EQ(NameText(*record), OemToWide(record->Text()));
    }
    EXPECT_GT(named, 100);
}

TEST_F(SkyLoaderTest, TheNameIndexIsBuiltOncePerChangeOfTheData)
{
    SkyLoader sky;
    ASSERT_TRUE(sky.Load(Path("nokra.dat"), false).opened);
    const std::shared_ptr<const NameIndex> first = sky.Names();
    EXPECT_EQ(sky.Names(), first);
    EXPECT_TRUE(Finds(sky, "my tap"));
    EXPECT_EQ(sky.NameIndexBuilds(), 1);

    ASSERT_TRUE(WriteAll(Path("more.tap"), OneTap("tap two")));
    EXPECT_TRUE(sky.ReadUserTaps(Path("more.tap")).opened);
    EXPECT_TRUE(Finds(sky, "tap two"));
    EXPECT_TRUE(Finds(sky, "my tap"));
    EXPECT_EQ(sky.NameIndexBuilds(), 2);
    EXPECT_TRUE(first->Find("tap two", 1, NameIndex::Matching::Whole).empty()); // one held stays whole

    sky.SetOrbits({});
    EXPECT_FALSE(Finds(sky, "C/2023 A3"));
    EXPECT_EQ(sky.NameIndexBuilds(), 3);
}

// A damaged addition is said in the loader's problems and left out; the
// rest of the folder is read as ever.
TEST_F(SkyLoaderTest, ARefusedFileBesideTheCatalogueIsSaidAndTheRestIsRead)
{
    const struct {
        const char* file;
        const char* said;
    } cases[] = {
        {"nokradeep.dat", "the deep catalogue is not used: "},
        {"nokramilky.dat", "the Milky Way's band is not used: "},
        {"nokrasizes.txt", "the object sizes are not used: "},
        {"nokradesig.txt", "the other designations are not used: "},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(CopyBundledData(dir.path()));
        ASSERT_TRUE(QFile::remove(dir.filePath(c.file)));
        ASSERT_TRUE(WriteAll(dir.filePath(c.file), "damaged"));
        ASSERT_TRUE(WriteAll(dir.filePath("NokraUser.tap"), OneTap("my tap")));
        SkyLoader sky;
        ASSERT_TRUE(sky.Load(dir.filePath("nokra.dat"), false).opened) << c.file;
        ASSERT_EQ(sky.Problems().size(), 1) << c.file;
        EXPECT_TRUE(sky.Problems().front().startsWith(c.said)) << sky.Problems().front().toStdString();
        EXPECT_GT(sky.Catalogue().size(), 1000u) << c.file;
        EXPECT_EQ(sky.UserTaps().size(), 1u) << c.file;
    }
}

TEST_F(SkyLoaderTest, WithoutACatalogueNothingIsRead)
{
    SkyLoader sky;
    const SkyLoader::CatalogueRead read = sky.Load(Path("none.dat"), false);
    EXPECT_FALSE(read.opened);
    EXPECT_TRUE(sky.Catalogue().empty());
    EXPECT_TRUE(sky.UserTaps().empty());
    EXPECT_EQ(sky.Orbits(), nullptr);

    // A folder in the catalogue's place is no catalogue either.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.dat"));
    EXPECT_FALSE(sky.Load(Path("folder.dat"), false).opened);
}

// English shown: the records take their English names, and their own are
// found as other names.
TEST_F(SkyLoaderTest, UnderEnglishTheRecordsShowTheirEnglishNames)
{
    SkyLoader sky;
    ASSERT_TRUE(sky.Load(Path("nokra.dat"), true).opened);
    EXPECT_FALSE(sky.EnglishNames().has_value());
    const std::vector<NameMatch> sirius = sky.Names()->Find("Sirius", 1, NameIndex::Matching::Whole);
    ASSERT_FALSE(sirius.empty());
    EXPECT_EQ(BestKnownName(sirius.front()), QStringLiteral("Sirius"));
    EXPECT_TRUE(Finds(sky, QStringLiteral("シリウス")));
}

} // namespace
} // namespace nokra
