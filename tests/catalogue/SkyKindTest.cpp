// The kind of a drawn or tapped record is told in one place: the
// catalogue's records by their type, the records made for the solar
// system's bodies by how they were made.
#include "catalogue/SkyKind.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

CSkyObject OfType(std::int16_t type, const char* constellation = "Ori")
{
    CSkyObject record;
    record.m_type = type;
    record.SetConstellation(constellation);
    return record;
}

TEST(SkyKindTest, TheCataloguesRecordsAreOfTheKindTheirTypeSays)
{
    const struct {
        std::int16_t type;
        SkyKind kind;
    } cases[] = {
        {SkyType::Star, SkyKind::Star},
        {SkyType::GlobularCluster, SkyKind::DeepSky},
        {SkyType::Galaxy, SkyKind::DeepSky},
        {-7000, SkyKind::DeepSky}, // an NGC or IC object
        {SkyType::Label, SkyKind::Label},
        {SkyType::MarkSet, SkyKind::Mark},
        {SkyType::MarkCleared, SkyKind::Other},
        {9, SkyKind::Other},
        // A frame's type codes without the solar-system mark are no bodies.
        {SkyType::PlanetMoon, SkyKind::Other},
        {SkyType::MinorBody, SkyKind::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf(OfType(c.type)), c.kind) << c.type;
        EXPECT_FALSE(IsSolarSystemKind(KindOf(OfType(c.type)))) << c.type;
    }
}

TEST(SkyKindTest, TheBodiesRecordsAreOfTheKindTheyWereMadeAs)
{
    CSkyObject planet;
    MakeSolarSystemEntry(planet, 3, 9120);
    EXPECT_EQ(planet.m_type, SkyType::SolarSystem(3));
    EXPECT_EQ(planet.m_number, 9120); // its place in the catalogue
    CSkyObject moon;
    MakeJupiterMoon(moon, 2);
    EXPECT_EQ(moon.m_number, 2);
    CSkyObject comet;
    MakeMinorBody(comet, MinorKind::Comet);
    CSkyObject asteroid;
    MakeMinorBody(asteroid, MinorKind::Asteroid);

    const struct {
        const CSkyObject* record;
        SkyKind kind;
    } cases[] = {
        {&planet, SkyKind::Planet},
        {&moon, SkyKind::JupiterMoon},
        {&comet, SkyKind::Comet},
        {&asteroid, SkyKind::Asteroid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf(*c.record), c.kind) << static_cast<int>(c.kind);
        EXPECT_TRUE(IsSolarSystemKind(KindOf(*c.record))) << static_cast<int>(c.kind);
    }
}

} // namespace
} // namespace nokra
