#include "catalogue/MilkyWayBand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numbers>

namespace nokra {
namespace {

constexpr double kPi = std::numbers::pi;

// Four columns of 90° and two rows of 90°: cell centres at right ascensions
// 45°, 135°, 225°, 315° and declinations +45° and -45°.
MilkyWayBand SmallBand() { return MilkyWayBand(4, 2, {0, 1, 2, 4, 5, 5, 5, 5}); }

double Rad(double degrees) { return degrees * kPi / 180; }

TEST(MilkyWayBand, TheFileReadsBackCellForCell)
{
    QString error;
    const auto read = ReadMilkyWayBandFile(BuildMilkyWayBandFile(SmallBand()), error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->Columns(), 4);
    EXPECT_EQ(read->Rows(), 2);
    EXPECT_EQ(read->Levels(), SmallBand().Levels());
}

TEST(MilkyWayBand, LevelsAreInterpolatedBetweenCellCentresAndAcrossRightAscensionZero)
{
    // Levels run row by row from the north: 0, 1, 2, 4 at +45°, then four times 5 at -45°. So (45,
    // 0) lies midway between 0 and 5 and gives 2.5.
    const MilkyWayBand band = SmallBand();
    struct Case {
        double ra, dec, level;
    } cases[] = {
        {45, 45, 0},   {135, 45, 1}, {315, 45, 4}, {45, -45, 5}, {90, 45, 0.5}, // halfway between two cells of a row
        {0, 45, 2}, // halfway between 315° and 45°, across zero
        {-45, 45, 4}, // a negative right ascension is the same place
        {45, 0, 2.5}, // halfway between the rows
        {45, 89.9, 0}, // beyond the last centre the edge cells hold
    };
    for (const Case& c : cases)
        EXPECT_NEAR(band.LevelAt(Rad(c.ra), Rad(c.dec)), c.level, 0.01) << c.ra << " " << c.dec;
}

TEST(MilkyWayBand, DamagedFilesAreRefusedWithTheirReason)
{
    const QByteArray good = BuildMilkyWayBandFile(SmallBand());
    QByteArray wrongMark = good;
    wrongMark[0] = 'X';
    QByteArray oneColumn = good;
    // Byte 4 is where the column count begins, so the grid now claims one column while eight cells
    // still follow.
    oneColumn[4] = 1;
    QByteArray hugeGrid = good;
    hugeGrid[4] = '\xFF';
    hugeGrid[5] = '\xFF';
    QByteArray brightLevel = good;
    // The last byte is the last cell. SmallBand already uses 5, so 6 is the first level refused.
    brightLevel[good.size() - 1] = 6;
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"header cut", good.left(6)},
        {"wrong mark", wrongMark},
        {"one column", oneColumn},
        {"grid beyond the limits", hugeGrid},
        {"a cell missing", good.chopped(1)},
        {"a byte too many", good + '\0'},
        {"a level above the brightest", brightLevel},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(ReadMilkyWayBandFile(c.file, error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(MilkyWayBand, TheFileIsOptional)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nokramilky.dat");
    QString error;
    EXPECT_FALSE(LoadMilkyWayBandIfThere(path, error));
    EXPECT_TRUE(error.isEmpty()); // none is no fault

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BuildMilkyWayBandFile(SmallBand()));
    file.close();
    const auto band = LoadMilkyWayBandIfThere(path, error);
    ASSERT_TRUE(band) << error.toStdString();
    EXPECT_EQ(band->Levels(), SmallBand().Levels());

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("NKMW");
    file.close();
    EXPECT_FALSE(LoadMilkyWayBandIfThere(path, error)); // damaged: the outline is drawn instead
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
}

} // namespace
} // namespace nokra
