/*
 * Checks that a typed name leads to the right sky object, and in the right order when several
 * could be meant. Each test fills lists of hand-made records, passes them to NameIndex::Build and
 * then asks Find, which returns matches holding the name that answered, an exact flag and a target
 * describing the object. Fixture tests share one small catalogue and one user tap, while the
 * others build an index of their own for comets, satellites or deep objects. Build has to run
 * before Find, and running it again replaces what the index knew.
 */
#include "catalogue/NameIndex.h"
#include "catalogue/DeepCatalogue.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

// Makes one catalogue record. The designation keeps its padding because its columns matter: in "
// 58Alp Ori" the first three characters hold the number, the next three the Greek letter, then one
// for the component and three for the constellation. The name is stored as OEM text, and an empty
// name leaves the record's text unset.
std::unique_ptr<CSkyObject> Record(std::int16_t type, double mag, std::int16_t number, const char* constellation,
                                   const char* designation, const QString& name)
{
    auto record = std::make_unique<CSkyObject>();
    record->m_type = type;
    record->m_mag = mag;
    record->m_number = number;
    record->m_ra = 1.0;
    record->SetConstellation(constellation);
    record->SetDesignation(designation);
    if (!name.isEmpty())
        record->SetText(WideToOem(name).toStdString());
    return record;
}

// A few records of each kind, laid out as the data builder writes them.
class NameIndexTest : public ::testing::Test {
protected:
    NameIndexTest()
    {
        // The star's third argument is its HR number, so this record answers to HR 2061 as well as
        // to 58 Ori, α Ori and its Japanese name.
        catalogue_.push_back(Record(SkyType::Star, 0.5, 2061, "Ori", " 58Alp Ori", QStringLiteral("ベテルギウス")));
        catalogue_.push_back(Record(SkyType::Star, 0.1, 1713, "Ori", " 19Bet Ori", QStringLiteral("Rigel")));
        catalogue_.push_back(Record(SkyType::Star, -0.0, 5459, "Cen", "   Alp1Cen", {}));
        catalogue_.push_back(Record(SkyType::Star, 4.2, 1, "And", "  1    And", {}));
        catalogue_.push_back(Record(SkyType::Galaxy, 3.4, 31, "And", "   M31", QStringLiteral("Andromeda Galaxy")));
        catalogue_.push_back(Record(SkyType::DiffuseNebula, 4.0, 42, "Ori", "   M42", QStringLiteral("Orion Nebula")));
        catalogue_.push_back(Record(SkyType::OpenCluster, 6.0, 3, "Cas", "   M3", {}));
        // The designation here holds just the catalogue's prefix and the number comes from
        // m_number, giving "NGC 7000"; M31 above carries its number inside the designation
        // instead. The negative type also counts as deep sky.
        catalogue_.push_back(Record(-5, 4.0, 7000, "Cyg", "   NGC", QStringLiteral("North America Nebula")));
        catalogue_.push_back(Record(-8, 7.5, 434, "Ori", "   IC", {}));
        catalogue_.push_back(Record(SkyType::Label, 0, 0, "Ori", "", QStringLiteral("オリオン")));
        // A user tap has no text, so its designation is the name that must be found.
        taps_.push_back(Record(0, -100, 1, "", "Garden", {}));
        index_.Build(catalogue_, taps_);
    }

    SkyObjectList catalogue_;
    SkyObjectList taps_;
    // Declared after the two lists it is built from, so it is destroyed before them.
    NameIndex index_;
};

// One query, the name the best match must show and the kind of object it must point to.
struct FindCase {
    const char* query;
    const char* name;
    NameKind kind;
};

// The fixture holds no record for a planet, the Sun or the Moon, so those names must come from the
// index itself. The expected name is the form that matched, not one fixed name per object: "58
// Ori" answers "58 Ori" while "Alp Ori" answers "α Ori", though both mean the same star.
TEST_F(NameIndexTest, FindsEveryKindOfNameHoweverItIsSpelled)
{
    for (const FindCase& c : std::vector<FindCase>{
             {"ベテルギウス", "ベテルギウス", NameKind::Star},
             {"alpha Ori", "α Ori", NameKind::Star},
             {"ALPHA ori", "α Ori", NameKind::Star},
             {"Alp Ori", "α Ori", NameKind::Star},
             {"αOri", "α Ori", NameKind::Star},
             {"58 Ori", "58 Ori", NameKind::Star},
             {"HR 2061", "HR 2061", NameKind::Star},
             {"hr2061", "HR 2061", NameKind::Star},
             {"alpha1 Cen", "α¹ Cen", NameKind::Star},
             {"α¹ Cen", "α¹ Cen", NameKind::Star},
             {"M 31", "M31", NameKind::DeepSky},
             {"andromeda galaxy", "Andromeda Galaxy", NameKind::DeepSky},
             {"NGC7000", "NGC 7000", NameKind::DeepSky},
             {"ic 434", "IC 434", NameKind::DeepSky},
             {"Jupitor", "Jupitor", NameKind::Planet},
             {"jupiter", "Jupiter", NameKind::Planet},
             {"土星", "土星", NameKind::Planet},
             {"太陽", "太陽", NameKind::Sun},
             {"moon", "Moon", NameKind::Moon},
             {"Orion", "Orion", NameKind::Constellation},
             {"オリオン座", "オリオン座", NameKind::Constellation},
             {"ori", "Ori", NameKind::Constellation},
             {"garden", "Garden", NameKind::UserTap},
         }) {
        // With a limit of 1 the expected match must rank first. "ori" also begins "Orion Nebula",
        // yet the constellation's abbreviation has to win because it matches whole.
        const std::vector<NameMatch> found = index_.Find(QString::fromUtf8(c.query), 1);
        ASSERT_EQ(found.size(), 1u) << c.query;
        EXPECT_EQ(found[0].name, QString::fromUtf8(c.name)) << c.query;
        EXPECT_EQ(found[0].target->kind, c.kind) << c.query;
        // Exact means equal after normalising, so "hr2061" is an exact match for "HR 2061" in
        // spite of its case and missing space.
        EXPECT_TRUE(found[0].exact) << c.query;
    }
}

TEST_F(NameIndexTest, ExactNamesComeFirstThenPrefixesByBrightness)
{
    // "M3" is a name of its own; M31 (3.4) and M42 do not start with "M3"
    // except M31, which comes after the exact match despite being brighter.
    std::vector<NameMatch> found = index_.Find(QStringLiteral("m3"), 10);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, QStringLiteral("M3"));
    EXPECT_TRUE(found[0].exact);
    EXPECT_EQ(found[1].name, QStringLiteral("M31"));
    EXPECT_FALSE(found[1].exact);

    // "Ori" begins many names: the constellation's abbreviation matches
    // exactly, then Orion, the Orion Nebula and オリオン… by brightness.
    found = index_.Find(QStringLiteral("Or"), 10);
    // At least two matches are needed, or the loop below would compare nothing.
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].name, QStringLiteral("Orion Nebula")); // 4.0, the brightest beginning with "Or"
    // A smaller magnitude is brighter, so magnitudes must not fall from one match to the next.
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_LE(found[i - 1].target->mag, found[i].target->mag);

    // One line per object, at most the limit.
    EXPECT_EQ(index_.Find(QStringLiteral("a"), 2).size(), 2u);
    // Spaces are dropped in normalising, which leaves an empty query. It must give no match,
    // although an empty string is a prefix of every name.
    EXPECT_TRUE(index_.Find(QStringLiteral("  "), 10).empty());
    // In this fixture star 2061 carries just its Japanese proper name, so the English one is
    // unknown here.
    EXPECT_TRUE(index_.Find(QStringLiteral("Betelgeuse"), 10).empty());
}

// The names users type: Jupiter's moons by name (not the star whose Bayer
// letter begins the same, ι Car), a Bayer letter without its superscript
// finding the brightest of its components, and a comet found by any of its
// forms answering with its one full name.
TEST(NameIndex, NamesUsersTypeFindWhatTheyMean)
{
    SkyObjectList catalogue;
    catalogue.push_back(Record(SkyType::Star, 2.2, 3699, "Car", "   Iot Car", QStringLiteral("Aspidiske")));
    // In both pairs, Cen and Cru, the fainter component is added first. Taking the first record
    // added would therefore give the wrong star, and α¹ Cen at -0.01 can win over α² Cen at 1.33
    // by brightness alone.
    catalogue.push_back(Record(SkyType::Star, 1.33, 5460, "Cen", "   Alp2Cen", {}));
    catalogue.push_back(Record(SkyType::Star, -0.01, 5459, "Cen", "   Alp1Cen", {}));
    catalogue.push_back(Record(SkyType::Star, 1.73, 4731, "Cru", "   Alp2Cru", {}));
    catalogue.push_back(Record(SkyType::Star, 1.33, 4730, "Cru", "   Alp1Cru", QStringLiteral("Acrux")));
    auto orbits = std::make_shared<MinorBodyList>();
    // A comet has a designation and a name kept apart, and its full name joins them in one of two
    // ways: "2P/Encke" with a slash, "C/2023 A3 (Tsuchinshan-ATLAS)" with brackets.
    orbits->push_back({MinorKind::Comet, QStringLiteral("2P"), QStringLiteral("Encke"), {}, 11.5, 6.0, {}});
    orbits->push_back(
        {MinorKind::Comet, QStringLiteral("C/2023 A3"), QStringLiteral("Tsuchinshan-ATLAS"), {}, 5, 4, {}});
    NameIndex index;
    index.Build(catalogue, {}, nullptr, nullptr, orbits);

    // The satellite column counts Jupiter's moons outward from 0 for Io to 3 for Callisto, and is
    // -1 for a target that is not one of them.
    const struct {
        const char* query;
        NameKind kind;
        const char* shown; // BestKnownName
        int satellite;
    } cases[] = {
        {"Io", NameKind::Satellite, "Io", 0},
        {"io", NameKind::Satellite, "Io", 0},
        {"Europa", NameKind::Satellite, "Europa", 1},
        {"Ganymede", NameKind::Satellite, "Ganymede", 2},
        {"callisto", NameKind::Satellite, "Callisto", 3},
        {"イオ", NameKind::Satellite, "イオ", 0},
        {"iota Car", NameKind::Star, "Aspidiske", -1},
        {"alpha Cen", NameKind::Star, "α¹ Cen", -1},
        {"α Cen", NameKind::Star, "α¹ Cen", -1},
        {"alpha2 Cen", NameKind::Star, "α² Cen", -1},
        {"alpha Cru", NameKind::Star, "Acrux", -1},
        {"2P", NameKind::Comet, "2P/Encke", -1},
        {"Encke", NameKind::Comet, "2P/Encke", -1},
        {"2P/Encke", NameKind::Comet, "2P/Encke", -1},
        {"Tsuchinshan-ATLAS", NameKind::Comet, "C/2023 A3 (Tsuchinshan-ATLAS)", -1},
        {"C/2023 A3", NameKind::Comet, "C/2023 A3 (Tsuchinshan-ATLAS)", -1},
    };
    for (const auto& c : cases) {
        // Whole matching accepts a complete name but no mere beginning of one. The query "Io" thus
        // cannot be answered by ι Car, whose folded form "iotcar" starts with the same letters.
        const std::vector<NameMatch> found = index.Find(QString::fromUtf8(c.query), 1, NameIndex::Matching::Whole);
        ASSERT_EQ(found.size(), 1u) << c.query;
        EXPECT_EQ(found[0].target->kind, c.kind) << c.query;
        // The name shown may differ from the one matched: "iota Car" shows the star's proper name,
        // Aspidiske, while α¹ Cen has none here and keeps its Bayer form. A moon answers in the
        // script of the query, "Io" or "イオ".
        EXPECT_EQ(BestKnownName(found[0]), QString::fromUtf8(c.shown)) << c.query;
        EXPECT_EQ(found[0].target->satellite, c.satellite) << c.query;
    }
    // Jupiter's moons and the Earth's Moon are separate kinds, so their words must differ too.
    EXPECT_EQ(NameKindWord(NameKind::Satellite), QStringLiteral("satellite"));
    EXPECT_EQ(NameKindWord(NameKind::Moon), QStringLiteral("moon"));
}

// No name is longer than a few hundred characters: a longer query finds
// nothing, without being folded, however it begins.
TEST_F(NameIndexTest, AQueryLongerThanAnyNameFindsNothing)
{
    // Three letters and kLongestQuery - 3 spaces make a query of exactly the longest length
    // allowed. The limit counts characters as typed, before spaces are dropped, so one more space
    // is enough to be refused.
    const QString padded = QStringLiteral("M31") + QString(NameIndex::kLongestQuery - 3, QLatin1Char(' '));
    EXPECT_EQ(index_.Find(padded, 1).size(), 1u); // spaces are ignored: still M31
    EXPECT_TRUE(index_.Find(padded + QLatin1Char(' '), 1).empty());
    EXPECT_TRUE(index_.Find(QString(10 * 1024 * 1024, QLatin1Char('M')), 1).empty());
}

TEST(NameIndex, NormalisingFoldsCaseSpacesAndGreekSpellings)
{
    // The catalogue writes "Alp" where a user types "alpha" or "α", so these spellings must fold
    // to the same three letters or they would never meet.
    EXPECT_EQ(NameIndex::Normalised(QStringLiteral("Alpha Ori")), QStringLiteral("alpori"));
    // The component's digit stays, and a superscript becomes a plain digit. Both spellings of θ¹
    // Ori end as "the1ori", distinct from a θ without a component.
    EXPECT_EQ(NameIndex::Normalised(QStringLiteral("theta1 Ori")), QStringLiteral("the1ori"));
    EXPECT_EQ(NameIndex::Normalised(QStringLiteral("θ¹Ori")), QStringLiteral("the1ori"));
    EXPECT_EQ(NameIndex::Normalised(QStringLiteral("Mars")), QStringLiteral("mars")); // no Greek "mu" in it
    // A word that merely begins like a Greek letter's name, here "Pi", must come through
    // unchanged.
    EXPECT_EQ(NameIndex::Normalised(QStringLiteral("Pictoris")), QStringLiteral("pictoris"));
    // Full stops go, and so does the full-width space used in Japanese text.
    EXPECT_EQ(NameIndex::Normalised(QStringLiteral("N.G.C.　7000")), QStringLiteral("ngc7000"));
}

// With the deep catalogue: its objects by designation and name, its stars
// by HIP number (looked up, not indexed), each with its J2000 place.
TEST_F(NameIndexTest, DeepObjectsAndHipNumbersAreFoundWithTheDeepCatalogue)
{
    DeepStar star;
    star.raDeg = 12.5;
    star.decDeg = -3.25;
    star.mag = 9.4;
    star.hip = 4242;
    DeepObject galaxy;
    galaxy.raDeg = 0.8;
    galaxy.decDeg = 16.1;
    galaxy.hasMag = true;
    galaxy.mag = 11.6;
    galaxy.type = -1;
    galaxy.designation = QStringLiteral("NGC 7814");
    galaxy.name = QStringLiteral("Little Sombrero");
    // Declared before the index, so the catalogue outlives it and stays available for the HIP
    // lookups.
    DeepCatalogue deep;
    QString error;
    // The star and the galaxy pass through the file format, written by BuildDeepCatalogueFile and
    // read by Load, so the places checked below are those read back.
    ASSERT_TRUE(deep.Load(BuildDeepCatalogueFile({star}, {galaxy}), error));
    NameIndex index;
    index.Build(catalogue_, taps_, &deep);

    for (const char* query : {"ngc 7814", "little sombrero"}) {
        const std::vector<NameMatch> found = index.Find(QString::fromUtf8(query), 1);
        ASSERT_EQ(found.size(), 1u) << query;
        EXPECT_EQ(found[0].target->kind, NameKind::DeepSky);
        // The target gives the object's position in the deep catalogue's list, so 0 is the first
        // object and not a sign of absence. deepStar works the same way for stars.
        EXPECT_EQ(found[0].target->deepObject, 0);
        EXPECT_NEAR(found[0].target->raDeg, 0.8, 1e-5);
    }
    const std::vector<NameMatch> hip = index.Find(QStringLiteral("HIP 4242"), 1);
    ASSERT_EQ(hip.size(), 1u);
    EXPECT_EQ(hip[0].name, QStringLiteral("HIP 4242"));
    EXPECT_EQ(hip[0].target->deepStar, 0);
    EXPECT_NEAR(hip[0].target->decDeg, -3.25, 1e-5);
    // One above the star's number: a HIP number has to match exactly, with no nearest star in its
    // place.
    EXPECT_TRUE(index.Find(QStringLiteral("HIP 4243"), 1).empty());
    // Without it, none of them.
    index.Build(catalogue_, taps_);
    // Building again without the deep catalogue must drop its objects and its HIP lookup, with
    // nothing left over from the earlier build.
    EXPECT_TRUE(index.Find(QStringLiteral("NGC 7814"), 1).empty());
    EXPECT_TRUE(index.Find(QStringLiteral("HIP 4242"), 1).empty());
}

} // namespace
} // namespace nokra
