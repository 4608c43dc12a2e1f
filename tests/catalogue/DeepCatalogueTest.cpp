#include "catalogue/DeepCatalogue.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace nokra {
namespace {

DeepStar Star(double ra, double dec, double mag, std::int32_t hip)
{
    DeepStar star;
    star.raDeg = ra;
    star.decDeg = dec;
    star.mag = mag;
    star.hip = hip;
    return star;
}

// Stars in one field near right ascension 0 (on both sides of it), one
// near the pole and one far away; objects with and without a magnitude.
class DeepCatalogueTest : public ::testing::Test {
protected:
    DeepCatalogueTest()
    {
        stars_ = {Star(359.5, 10.2, 9.0, 1),  Star(0.4, 10.1, 7.0, 2),  Star(0.2, 9.8, 11.5, 3),
                  Star(180.0, -40.0, 8.0, 4), Star(10.0, 89.6, 8.5, 5), Star(200.0, 89.7, 9.5, 6)};
        stars_[1].hasColour = true;
        stars_[1].bv = 1.25;
        DeepObject galaxy;
        galaxy.raDeg = 0.3;
        galaxy.decDeg = 10.0;
        galaxy.hasMag = true;
        galaxy.mag = 12.3;
        galaxy.type = -1;
        galaxy.majorArcmin = 3.2;
        galaxy.minorArcmin = 1.1;
        galaxy.angleDeg = 135;
        galaxy.designation = QStringLiteral("NGC 7814");
        galaxy.name = QStringLiteral("小さなソンブレロ銀河で名前がとても長い天体の例として");
        DeepObject dark = galaxy;
        dark.hasMag = false;
        dark.designation = QStringLiteral("LDN 1622");
        dark.angleDeg = -1;
        dark.name.clear();
        objects_ = {galaxy, dark};
        file_ = BuildDeepCatalogueFile(stars_, objects_);
    }

    std::set<int> StarsIn(const DeepCatalogue& deep, SkyField field, double faintest)
    {
        std::set<int> hips;
        deep.ForEachStar(field, faintest, [&](int, const DeepStar& star) { hips.insert(star.hip); });
        return hips;
    }

    std::vector<DeepStar> stars_;
    std::vector<DeepObject> objects_;
    QByteArray file_;
};

TEST_F(DeepCatalogueTest, AFieldGivesItsStarsToTheLimitAcrossRightAscensionZero)
{
    DeepCatalogue deep;
    QString error;
    ASSERT_TRUE(deep.Load(file_, error)) << error.toStdString();
    EXPECT_EQ(deep.StarCount(), 6);
    EXPECT_EQ(deep.ObjectCount(), 2);
    EXPECT_EQ(StarsIn(deep, {0.0, 10.0, 1.0}, 10.0), (std::set<int>{1, 2}));
    EXPECT_EQ(StarsIn(deep, {0.0, 10.0, 1.0}, 12.0), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(StarsIn(deep, {0.0, 10.0, 1.0}, 6.0), (std::set<int>{}));
    EXPECT_EQ(StarsIn(deep, {0.0, 89.5, 1.0}, 12.0), (std::set<int>{5, 6})); // the pole's cells are all read
    EXPECT_EQ(StarsIn(deep, {180.0, -40.0, 0.5}, 12.0), (std::set<int>{4}));

    // A star reads back as it was written, to the file's precision.
    deep.ForEachStar({0.4, 10.1, 0.1}, 7.0, [](int, const DeepStar& star) {
        EXPECT_EQ(star.hip, 2);
        EXPECT_NEAR(star.raDeg, 0.4, 1e-5);
        EXPECT_NEAR(star.mag, 7.0, 0.005);
        EXPECT_TRUE(star.hasColour);
        EXPECT_NEAR(star.bv, 1.25, 0.001);
    });
}

// Beside a catalogue the file is mapped: it reads as its bytes do, a file
// replaced by a damaged one leaves nothing of the old loaded, and a missing
// one is no error.
TEST_F(DeepCatalogueTest, TheFileBesideACatalogueIsMappedAndReadsAsItsBytes)
{
    QTemporaryDir dir;
    const QString catalogue = dir.filePath("nokradeep.dat");
    DeepCatalogue deep;
    EXPECT_EQ(LoadDeepCatalogueIfThere(catalogue, deep), QString());
    EXPECT_FALSE(deep.IsLoaded());
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(file_);
    file.close();
    EXPECT_EQ(LoadDeepCatalogueIfThere(catalogue, deep), QString());
    ASSERT_TRUE(deep.IsLoaded());
    EXPECT_EQ(deep.StarCount(), 6);
    EXPECT_EQ(StarsIn(deep, {0.0, 10.0, 1.0}, 12.0), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(deep.Object(0).designation, "NGC 7814");

    ASSERT_TRUE(QFile::remove(file.fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(file_.left(file_.size() - 1));
    file.close();
    const QString refused = LoadDeepCatalogueIfThere(catalogue, deep);
    EXPECT_TRUE(refused.startsWith(file.fileName())) << refused.toStdString();
    EXPECT_FALSE(deep.IsLoaded());
    EXPECT_EQ(deep.StarCount(), 0);
}

TEST_F(DeepCatalogueTest, ObjectsWithoutAMagnitudeComeOnlyWhenAskedFor)
{
    DeepCatalogue deep;
    QString error;
    ASSERT_TRUE(deep.Load(file_, error));
    QStringList seen;
    const auto visit = [&](int, const DeepObject& object) { seen << object.designation; };
    deep.ForEachObject({0.0, 10.0, 1.0}, 13.0, false, visit);
    EXPECT_EQ(seen, QStringList{"NGC 7814"});
    seen.clear();
    deep.ForEachObject({0.0, 10.0, 1.0}, 12.0, true, visit);
    EXPECT_EQ(seen, QStringList{"LDN 1622"});
    const DeepObject galaxy = deep.Object(0);
    EXPECT_NEAR(galaxy.majorArcmin, 3.2, 1e-5);
    EXPECT_LT(galaxy.name.toUtf8().size(), kDeepNameBytes); // cut at a character
    EXPECT_TRUE(objects_[0].name.startsWith(galaxy.name));
}

TEST_F(DeepCatalogueTest, DamagedFilesAreRefusedFromTheirCounts)
{
    const auto refused = [](QByteArray bytes) {
        DeepCatalogue deep;
        QString error;
        const bool loaded = deep.Load(std::move(bytes), error);
        return !loaded && !error.isEmpty() && !deep.IsLoaded();
    };
    EXPECT_TRUE(refused({}));
    EXPECT_TRUE(refused(file_.left(file_.size() - 1))); // cut short
    EXPECT_TRUE(refused(file_ + QByteArray(16, '\0'))); // longer than its counts
    QByteArray claims = file_;
    claims[12] = '\xFF'; // two thousand million stars in a small file
    claims[13] = claims[14] = '\xFF';
    claims[15] = '\x7F';
    EXPECT_TRUE(refused(claims));
    QByteArray index = file_;
    // The first cell that holds stars claims one more, the next one less:
    // the counts still add up, but the cells no longer follow each other.
    const int cell = DeepCellOf(359.5, 10.2);
    const qsizetype entry = 24 + static_cast<qsizetype>(cell) * 16;
    index[entry + 4] = static_cast<char>(index[entry + 4] + 1);
    EXPECT_TRUE(refused(index));
    QByteArray magic = file_;
    magic[0] = 'X';
    EXPECT_TRUE(refused(magic));
}

// Each object's position angle is kept; a file of the first version, whose
// objects have none, is read as it always was.
TEST_F(DeepCatalogueTest, AnglesAreKeptAndTheFirstVersionIsStillRead)
{
    DeepCatalogue deep;
    QString error;
    ASSERT_TRUE(deep.Load(file_, error)) << error.toStdString();
    ASSERT_EQ(deep.ObjectCount(), 2);
    std::set<double> angles;
    for (int i = 0; i < 2; ++i)
        angles.insert(deep.Object(i).angleDeg);
    EXPECT_EQ(angles, (std::set<double>{-1.0, 135.0}));

    const qsizetype objectsAt = static_cast<qsizetype>(24 + DeepCellCount() * 16 + stars_.size() * kDeepStarBytes);
    QByteArray first = file_.left(objectsAt);
    first[6] = '1';
    for (std::size_t i = 0; i < objects_.size(); ++i)
        first += file_.mid(objectsAt + static_cast<qsizetype>(i * kDeepObjectBytesWithAngle), kDeepObjectBytes);
    DeepCatalogue old;
    ASSERT_TRUE(old.Load(first, error)) << error.toStdString();
    std::set<QString> designations;
    for (int i = 0; i < old.ObjectCount(); ++i) {
        designations.insert(old.Object(i).designation);
        EXPECT_LT(old.Object(i).angleDeg, 0);
        EXPECT_NEAR(old.Object(i).majorArcmin, 3.2, 1e-6);
    }
    EXPECT_EQ(designations, (std::set<QString>{"NGC 7814", "LDN 1622"}));
}

TEST(DeepCatalogueIndex, CellsCoverTheSkyOnceBandByBand)
{
    EXPECT_EQ(DeepBandCount(), 90);
    EXPECT_LE(DeepCellsInBand(0), 4); // at the pole a few cells make the band
    EXPECT_EQ(DeepCellsInBand(45), 180); // at the equator 2° cells
    EXPECT_EQ(DeepFirstCellOfBand(90), DeepCellCount());
    EXPECT_EQ(DeepCellOf(0.0, -90.0), 0);
    EXPECT_EQ(DeepCellOf(360.0, 0.5), DeepCellOf(0.0, 0.5));
    EXPECT_EQ(DeepCellOf(359.99, 89.99), DeepCellCount() - 1);
}

} // namespace
} // namespace nokra
