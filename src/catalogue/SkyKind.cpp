/*
 * Writes and reads the coding that tells solar-system bodies from catalogue records. The Make
 * functions set a type, a number and a mark in the constellation field; KindOf tests that mark
 * first and then the type, so the two sides must change together.
 */
#include "catalogue/SkyKind.h"

namespace nokra {
namespace {

// The mark of a record made for a body of the solar system, in the field a
// catalogue record keeps its constellation in.
constexpr char kSolarSystemMark = '#';

void MarkSolarSystem(CSkyObject& record) { record.SetConstellation(std::string(1, kSolarSystemMark)); }

} // namespace

SkyKind KindOf(const CSkyObject& record)
{
    if (record.m_constellation[0] == kSolarSystemMark) {
        if (record.m_type == SkyType::PlanetMoon)
            return SkyKind::JupiterMoon;
        if (record.m_type == SkyType::MinorBody)
            return record.m_number == 0 ? SkyKind::Comet : SkyKind::Asteroid;
        // Under the mark, every type but the two tested above ends here, so a new marked type
        // needs its own test before this line.
        return SkyKind::Planet;
    }
    const std::int16_t type = record.m_type;
    if (type == SkyType::Star)
        return SkyKind::Star;
    if (type < 0 || (type >= SkyType::GlobularCluster && type <= SkyType::Galaxy))
        return SkyKind::DeepSky;
    if (type == SkyType::Label)
        return SkyKind::Label;
    if (type == SkyType::MarkSet)
        return SkyKind::Mark;
    return SkyKind::Other;
}

void MakeSolarSystemEntry(CSkyObject& record, int k, int catalogueIndex)
{
    record.m_type = SkyType::SolarSystem(k);
    record.m_number = static_cast<std::int16_t>(catalogueIndex);
    MarkSolarSystem(record);
}

void MakeJupiterMoon(CSkyObject& record, int moon)
{
    record.m_type = SkyType::PlanetMoon;
    record.m_number = static_cast<std::int16_t>(moon);
    MarkSolarSystem(record);
}

void MakeMinorBody(CSkyObject& record, MinorKind kind)
{
    record.m_type = SkyType::MinorBody;
    // KindOf reads 0 back as a comet and any other number as an asteroid.
    record.m_number = kind == MinorKind::Comet ? 0 : 1;
    MarkSolarSystem(record);
}

} // namespace nokra
