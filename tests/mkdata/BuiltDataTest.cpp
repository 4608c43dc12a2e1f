// The builder run on the real public sources that the set-up installs, its
// output read back through the program's own readers.
#include "catalogue/CatalogueFile.h"
#include "catalogue/ConstellationTable.h"
#include "catalogue/DeepCatalogue.h"
#include "catalogue/MilkyWayBand.h"
#include "catalogue/MilkyWayFile.h"
#include "catalogue/ObjectSizes.h"
#include "catalogue/PolylineFile.h"
#include "catalogue/SkyNames.h"
#include "mkdata/BrightStarFile.h"
#include "mkdata/ConstellationRegions.h"
#include "mkdata/JsonSources.h"
#include "platform/OemText.h"
#include "support/BundledData.h"
#include "support/ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <set>

namespace nokra {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double Deg(double radians) { return radians * 180.0 / std::numbers::pi; }

class BuiltDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QFile file(BundledSkyFile("nokra.dat"));
        if (file.open(QIODevice::ReadOnly))
            catalogue_ = new RecordFileResult(ReadCatalogue(file));
    }
    static void TearDownTestSuite() { delete catalogue_; }
    void SetUp() override { ASSERT_NE(catalogue_, nullptr); }

    static const CSkyObject* Star(int hr)
    {
        for (const auto& record : catalogue_->records)
            if (record->m_type == SkyType::Star && record->m_number == hr)
                return record.get();
        return nullptr;
    }

    static RecordFileResult* catalogue_;
};

RecordFileResult* BuiltDataTest::catalogue_ = nullptr;

TEST_F(BuiltDataTest, CatalogueCountsThroughTheProgramsReader)
{
    const ProcessRun run = RunProgram(NOKRA_CLI_BINARY, {"catalogue", BundledSkyFile("nokra.dat")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.out).contains("\"messier\": 110")) << run.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.out).contains("\"labels\": 89")) << run.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.out).contains("\"other\": 0")) << run.out.toStdString();
    const CatalogueCounts counts = CountByKind(catalogue_->records);
    EXPECT_NEAR(counts.stars, 2890, 30); // every star to magnitude 5.5
    EXPECT_GT(counts.ngcic, 100);
    EXPECT_TRUE(catalogue_->complete);
    // The whole file: all 9,096 stars with a place, near 9,400 records.
    EXPECT_NEAR(catalogue_->announced, 9400, 150);
}

TEST_F(BuiltDataTest, KnownStarsFieldByField)
{
    struct Case {
        int hr;
        const char* designation;
        const char* constellation;
        double raDeg, decDeg, mag;
        char spectral;
        const char16_t* name;
    } cases[] = {
        {2491, "  9Alp CMa", "CMa", 101.2875, -16.7161, -1.46, 'A', u"シリウス"},
        {2061, " 58Alp Ori", "Ori", 88.7925, 7.4069, 0.50, 'M', u"ベテルギウス"},
        {424, "  1Alp UMi", "UMi", 37.9530, 89.2642, 2.02, 'G', u"北極星"},
    };
    for (const Case& c : cases) {
        const CSkyObject* star = Star(c.hr);
        ASSERT_NE(star, nullptr) << c.hr;
        EXPECT_EQ(star->Designation(), c.designation);
        EXPECT_EQ(star->Constellation(), c.constellation);
        EXPECT_NEAR(Deg(star->m_ra), c.raDeg, 0.01);
        EXPECT_NEAR(Deg(star->m_dec), c.decDeg, 0.01);
        EXPECT_DOUBLE_EQ(star->m_mag, c.mag);
        EXPECT_EQ(star->Spectral(), std::string(1, c.spectral));
        EXPECT_EQ(OemToWide(star->Text()), QString::fromUtf16(c.name));
    }
}

TEST_F(BuiltDataTest, EveryStarHasAConstellationAndDeepSkyObjectsTheirLabels)
{
    int messier = 0;
    for (const auto& record : catalogue_->records) {
        QString name;
        EXPECT_GE(FindConstellation(record->m_constellation.data(), name), 0) << record->m_number;
        if (record->m_type >= 2 && record->m_type <= 8) {
            ++messier;
            EXPECT_EQ(record->Designation().substr(0, 4), "   M");
        }
        if (record->m_type < 0) {
            EXPECT_TRUE(record->Designation() == "   NGC" || record->Designation() == "   IC");
        }
        EXPECT_LE(record->Text() ? std::strlen(record->Text()) : 0u, 255u);
    }
    EXPECT_EQ(messier, 110);
}

TEST_F(BuiltDataTest, ConstellationFilesHoldOrionAndSerpens)
{
    const QByteArray lines = ReadAll(BundledSkyFile("nokraline.dat"));
    const QByteArray figures = ReadAll(BundledSkyFile("nokraconste.dat"));
    ASSERT_TRUE(IsValidPolylineHeader(lines));
    ASSERT_TRUE(IsValidPolylineHeader(figures));

    const std::optional<Polyline> orion = ReadPolylineEntry(lines, "Ori");
    ASSERT_TRUE(orion.has_value());
    ASSERT_GT(orion->codes.size(), 10u);
    EXPECT_LE(orion->codes.size(), 400u);
    EXPECT_EQ(orion->codes.back(), 2);
    // Betelgeuse is one of the points of Orion's figure.
    bool betelgeuse = false;
    for (std::size_t i = 0; i < orion->ra.size(); ++i)
        betelgeuse =
            betelgeuse || (std::abs(Deg(orion->ra[i]) - 88.79) < 0.05 && std::abs(Deg(orion->dec[i]) - 7.41) < 0.05);
    EXPECT_TRUE(betelgeuse);

    QString name;
    EXPECT_EQ(FindConstellation("Ser", name), 75);
    EXPECT_EQ(name, QStringLiteral("Serpens"));
    const std::optional<Polyline> serpens = ReadPolylineEntry(figures, "Ser");
    ASSERT_TRUE(serpens.has_value());
    int strokes = 0;
    for (std::int32_t code : serpens->codes)
        strokes += code == 2;
    EXPECT_EQ(strokes, 2); // head and tail, each a closed outline
    for (const ConstellationRow& row : ConstellationTable()) {
        const auto line = ReadPolylineEntry(lines, row.abbreviation);
        const auto figure = ReadPolylineEntry(figures, row.abbreviation);
        ASSERT_TRUE(line && figure) << row.abbreviation;
        EXPECT_LE(figure->codes.size(), 400u);
        EXPECT_EQ(figure->codes.back(), 2) << row.abbreviation;
    }
}

TEST_F(BuiltDataTest, MilkyWayFileHoldsItsOutline)
{
    const QByteArray bytes = ReadAll(BundledSkyFile("Milkey.p92"));
    EXPECT_EQ(bytes.size(), 20004);
    const std::optional<Polyline> milkyWay = ReadLongPolylineFile(bytes);
    ASSERT_TRUE(milkyWay.has_value());
    EXPECT_GT(milkyWay->codes.size(), 500u);
    EXPECT_LE(milkyWay->codes.size(), 1000u);
    EXPECT_EQ(milkyWay->codes.back(), 2);
}

// Places whose brightness in the Milky Way an observer knows: outside it the
// galactic poles and the celestial pole, faintly Cassiopeia, brightly the
// Large Sagittarius and the Scutum star clouds and the Carina nebula's field.
TEST_F(BuiltDataTest, TheBandFileHoldsTheMilkyWaysLevels)
{
    QString error;
    const auto band = ReadMilkyWayBandFile(ReadAll(BundledSkyFile("nokramilky.dat")), error);
    ASSERT_TRUE(band) << error.toStdString();
    const auto level = [&](double raHours, double decDegrees) {
        return band->LevelAt(raHours * std::numbers::pi / 12, decDegrees * std::numbers::pi / 180);
    };
    EXPECT_EQ(level(12.86, 27.1), 0); // north galactic pole
    EXPECT_EQ(level(0.86, -27.1), 0); // south galactic pole
    EXPECT_EQ(level(0, 89.9), 0);
    EXPECT_GE(level(0.8, 60), 1); // Cassiopeia
    EXPECT_GE(level(20.4, 40), 1); // Cygnus
    EXPECT_GE(level(18.0, -29), 4); // the Large Sagittarius Star Cloud
    EXPECT_GE(level(18.7, -8), 4); // the Scutum Star Cloud
    EXPECT_GE(level(10.7, -59.8), 4); // the Carina nebula's field
    const auto lit = std::count_if(band->Levels().begin(), band->Levels().end(), [](auto l) { return l > 0; });
    EXPECT_NEAR(static_cast<double>(lit) / static_cast<double>(band->Levels().size()), 0.15, 0.05);
}

// The deep-sky objects' sizes beside the catalogue: M31 about 3° by 1°,
// the Orion Nebula about a degree.
TEST_F(BuiltDataTest, TheSizesFileGivesMessierObjectsTheirExtent)
{
    QFile file(BundledSkyFile("nokra.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    RecordFileResult result = ReadCatalogue(file);
    ASSERT_TRUE(ApplyObjectSizesFile(BundledSkyFile("nokrasizes.txt"), result.records).isEmpty());
    const auto messier = [&](const char* id) -> const CSkyObject* {
        for (const auto& record : result.records)
            if (record->Designation() == std::string("   ") + id)
                return record.get();
        return nullptr;
    };
    ASSERT_TRUE(messier("M31") && messier("M42"));
    EXPECT_NEAR(messier("M31")->m_majorArcmin, 190, 5);
    EXPECT_NEAR(messier("M31")->m_minorArcmin, 60, 5);
    EXPECT_NEAR(messier("M42")->m_majorArcmin, 66, 5);
}

// The other designations beside the catalogue: every Messier object's NGC
// or IC number, and the Hipparcos number of nearly every star (Sirius is
// HIP 32349, Betelgeuse HIP 27989, Polaris HIP 11767).
TEST_F(BuiltDataTest, TheDesignationsFileGivesMessierNgcAndStarHipNumbers)
{
    QString error;
    const OtherNames designations = ReadDesignations(BundledSkyFile("nokradesig.txt"), catalogue_->records, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::map<QString, const CSkyObject*> byDesignation;
    int messier = 0, stars = 0, starsWithHip = 0;
    for (const auto& [index, designation] : designations)
        byDesignation[designation] = catalogue_->records[static_cast<std::size_t>(index)].get();
    for (const auto& record : catalogue_->records) {
        if (record->m_type == SkyType::Star)
            ++stars;
    }
    for (const auto& [designation, record] : byDesignation) {
        if (designation.startsWith("HIP "))
            ++starsWithHip;
        else if (record->Designation().find("   M") == 0)
            ++messier;
    }
    EXPECT_GE(messier, 105); // M40, M45 and M102 have no NGC number of their own
    EXPECT_GT(starsWithHip, stars * 9 / 10);
    ASSERT_TRUE(byDesignation.count("NGC 224") && byDesignation.count("NGC 1976"));
    EXPECT_EQ(byDesignation["NGC 224"]->Designation(), "   M31");
    EXPECT_EQ(byDesignation["NGC 1976"]->Designation(), "   M42");
    for (const auto& [hip, hr] : {std::pair{"HIP 32349", 2491}, {"HIP 27989", 2061}, {"HIP 11767", 424}}) {
        ASSERT_TRUE(byDesignation.count(hip)) << hip;
        EXPECT_EQ(byDesignation[hip], Star(hr)) << hip;
    }
}

// The sources give some proper names to two or three stars; the catalogue
// gives each to the brightest only (Propus to eta Gem, Zubenelgenubi to
// alpha2 Lib), in both languages.
TEST_F(BuiltDataTest, NoTwoStarsShareAName)
{
    QFile file(BundledSkyFile("nokra.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    RecordFileResult result = ReadCatalogue(file);
    QString error;
    const std::optional<SkyNames> english = ReadEnglishSkyNames(BundledSkyFile("nokranames_en.txt"), error);
    ASSERT_TRUE(english) << error.toStdString();
    for (const bool inEnglish : {false, true}) {
        if (inEnglish) {
            ASSERT_TRUE(ApplySkyNames(*english, result.records));
        }
        std::map<QString, std::vector<std::string>> starsByName;
        for (const auto& record : result.records)
            if (record->m_type == SkyType::Star && !NameText(*record).isEmpty())
                starsByName[NameText(*record)].push_back(record->Designation());
        for (const auto& [name, stars] : starsByName)
            EXPECT_EQ(stars.size(), 1u) << name.toStdString() << (inEnglish ? " (English)" : "");
        if (inEnglish) {
            ASSERT_TRUE(starsByName.contains("Propus") && starsByName.contains("Zubenelgenubi"));
            EXPECT_NE(starsByName["Propus"].front().find("Eta"), std::string::npos);
            EXPECT_NE(starsByName["Zubenelgenubi"].front().find("Alp2"), std::string::npos);
        }
    }
}

// Also: without source options the builder finds the sources where the
// set-up installed them.
TEST_F(BuiltDataTest, EnglishNamesOnRequestFromTheInstalledSources)
{
    QTemporaryDir english;
    // Names left there by an earlier build without --lang.
    ASSERT_TRUE(QFile::copy(BundledSkyFile("nokranames_en.txt"), english.filePath("nokranames_en.txt")));
    const ProcessRun run = RunProgram(NOKRA_MKDATA_BINARY, {"--out", english.path(), "--lang", "en"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(english.filePath("nokra.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const RecordFileResult result = ReadCatalogue(file);
    bool sirius = false, orion = false;
    for (const auto& record : result.records) {
        sirius = sirius || (record->m_number == 2491 && record->m_type == 1 && OemToWide(record->Text()) == "Sirius");
        orion = orion || (record->m_type == 256 && OemToWide(record->Text()) == "Orion");
    }
    EXPECT_TRUE(sirius);
    EXPECT_TRUE(orion);
    // A catalogue of one language alone: no names file beside it, not even
    // an earlier one.
    EXPECT_FALSE(QFile::exists(english.filePath("nokranames_en.txt")));
}

// Without --lang (as the bundled sky is built) the catalogue is the
// Japanese one, byte for byte, and the English names lie beside it.
TEST_F(BuiltDataTest, WithoutALanguageTheEnglishNamesLieBesideTheJapaneseCatalogue)
{
    QTemporaryDir japanese;
    const ProcessRun run = RunProgram(NOKRA_MKDATA_BINARY, {"--out", japanese.path(), "--lang", "ja"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(japanese.filePath("nokra.dat")), ReadAll(BundledSkyFile("nokra.dat")));

    QFile file(BundledSkyFile("nokra.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    RecordFileResult result = ReadCatalogue(file);
    QString error;
    const std::optional<SkyNames> names = ReadEnglishSkyNames(BundledSkyFile("nokranames_en.txt"), error);
    ASSERT_TRUE(names.has_value()) << error.toStdString();
    const auto nameOf = [&](int number, int type) {
        for (const auto& record : result.records)
            if (record->m_type == type && (number < 0 || record->m_number == number))
                return OemToWide(record->Text());
        return QString();
    };
    EXPECT_EQ(nameOf(2491, 1), QStringLiteral("シリウス"));
    ASSERT_TRUE(ApplySkyNames(*names, result.records));
    EXPECT_EQ(nameOf(2491, 1), QStringLiteral("Sirius"));
    // Labels by their English names; the accented one whole in the window,
    // unaccented in its Shift-JIS record.
    QStringList labels;
    for (const auto& record : result.records)
        if (record->m_type == 256)
            labels << NameText(*record) << OemToWide(record->Text());
    EXPECT_TRUE(labels.contains(QStringLiteral("Orion")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Boötes")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Bootes")));
    EXPECT_FALSE(labels.join(' ').contains('?'));
}

// The deep catalogue beside it: the Hipparcos stars and the deep-sky
// objects the main catalogue does not hold, none of them drawn twice.
TEST_F(BuiltDataTest, TheDeepCatalogueHoldsWhatTheMainOneDoesNot)
{
    DeepCatalogue deep;
    QString error;
    ASSERT_TRUE(deep.Load(ReadAll(BundledSkyFile("nokradeep.dat")), error)) << error.toStdString();
    EXPECT_GT(deep.StarCount(), 110000);
    EXPECT_GT(deep.ObjectCount(), 10000);

    // Every loaded main star: no deep star within 1' and 0.3 magnitudes.
    int loaded = 0;
    for (const auto& record : catalogue_->records) {
        if (record->m_type != SkyType::Star || record->m_mag > 5.5)
            continue;
        ++loaded;
        const SkyField field{Deg(record->m_ra), Deg(record->m_dec), 1.0 / 60};
        deep.ForEachStar(field, record->m_mag + 0.3, [&](int, const DeepStar& star) {
            const double apart =
                std::hypot((star.raDeg - field.raDeg) * std::cos(record->m_dec), star.decDeg - field.decDeg);
            EXPECT_FALSE(apart < 1.0 / 60 && std::abs(star.mag - record->m_mag) <= 0.3)
                << "HIP " << star.hip << " is HR " << record->m_number;
        });
    }
    EXPECT_GT(loaded, 2500);

    // Messier objects and the bright NGC and IC objects are the main one's.
    std::set<QString> designations;
    for (int i = 0; i < deep.ObjectCount(); ++i)
        designations.insert(deep.Object(i).designation);
    EXPECT_EQ(designations.count("M 31"), 0u);
    EXPECT_EQ(designations.count("NGC 224"), 0u); // M31 under its NGC number
    EXPECT_EQ(designations.count("NGC 7000"), 0u); // magnitude 4: in the main catalogue
    EXPECT_EQ(designations.count("NGC 7814"), 1u); // magnitude 10.6
}

TEST(ConstellationRegionsTest, BoundariesAgreeWithTheCataloguesOwnConstellations)
{
    // The catalogue names the constellation of every Flamsteed or Bayer star;
    // the boundaries must give the same one for nearly all of them (the few
    // others lie on a boundary within the catalogue's rounding).
    std::vector<mkdata::BrightStar> stars;
    QString error;
    ASSERT_TRUE(mkdata::ReadBrightStarFile(NOKRA_BSC, stars, error)) << error.toStdString();
    nlohmann::json bounds;
    ASSERT_TRUE(mkdata::LoadJson(QString(NOKRA_D3_DATA) + "/constellations.bounds.json", bounds, error));
    const mkdata::ConstellationRegions regions(bounds["features"]);
    int compared = 0, differing = 0;
    for (const mkdata::BrightStar& star : stars) {
        const std::string own = star.name.substr(7, 3);
        if (own == "   ")
            continue;
        ++compared;
        differing += regions.Find({star.raDeg * 15.0, star.decDeg}) != own;
    }
    EXPECT_GT(compared, 3000);
    EXPECT_LT(differing, compared / 200) << differing << " of " << compared;
}

class BrokenSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy of the sources to break, and an output folder that already
        // holds a good file which must survive.
        QDir().mkpath(sources_.filePath("d3"));
        for (const QString& name : QDir(NOKRA_D3_DATA).entryList({"*.json"}, QDir::Files))
            QFile::copy(QDir(NOKRA_D3_DATA).filePath(name), sources_.filePath("d3/" + name));
        QFile::copy(NOKRA_BSC, sources_.filePath("BSC"));
        QFile old(output_.filePath("nokra.dat"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    ProcessRun Build()
    {
        return RunProgram(NOKRA_MKDATA_BINARY, {"--out", output_.path(), "--bsc", sources_.filePath("BSC"), "--d3",
                                                sources_.filePath("d3")});
    }

    void ExpectNothingWritten(const ProcessRun& run, const char* message)
    {
        EXPECT_NE(run.status, 0);
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
        EXPECT_EQ(ReadAll(output_.filePath("nokra.dat")), QByteArray("old"));
        EXPECT_EQ(QDir(output_.path()).entryList(QDir::Files), QStringList{"nokra.dat"});
    }

    QTemporaryDir sources_;
    QTemporaryDir output_;
};

TEST_F(BrokenSourceTest, MissingCatalogueStopsWithAMessage)
{
    QFile::remove(sources_.filePath("BSC"));
    ExpectNothingWritten(Build(), "cannot read the Bright Star Catalogue");
}

TEST_F(BrokenSourceTest, MalformedJsonStopsWithAMessage)
{
    QFile file(sources_.filePath("d3/constellations.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"type\": \"FeatureCollection\", \"features\": [");
    file.close();
    ExpectNothingWritten(Build(), "malformed JSON");
}

TEST_F(BrokenSourceTest, MalformedCatalogueLineStopsWithAMessage)
{
    QFile file(sources_.filePath("BSC"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("garbage line\n");
    file.close();
    ExpectNothingWritten(Build(), "not a Bright Star Catalogue line");
}

} // namespace
} // namespace nokra
