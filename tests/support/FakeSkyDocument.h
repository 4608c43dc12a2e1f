/*
 * Serves frame code from plain public members, so a test fills in the records, marks or orbits it
 * needs and the drawing side reads them through the SkyDocument interface.
 */
#pragma once

#include "catalogue/SkyObject.h"
#include "render/SkyDocument.h"

#include <array>

// A document for frame tests: records put in by the test, five marks, and
// the ten solar-system entries as the real document creates them.
class FakeSkyDocument final : public nokra::SkyDocument {
public:
    FakeSkyDocument()
    {
        // The array index equals the solar-system number, so GetSpecialObject(k) returns the entry
        // of type SolarSystem(k).
        for (int k = 0; k < 10; ++k) {
            special[static_cast<std::size_t>(k)].m_type = nokra::SkyType::SolarSystem(k);
            special[static_cast<std::size_t>(k)].m_constellation[0] = '#';
        }
    }
    const nokra::SkyObjectList& Catalogue() const override { return records; }
    const nokra::SkyObjectList& UserTaps() const override { return taps; }
    // The index is not checked; callers must stay within 0 to 4.
    nokra::CSkyObject& GetMark(int i) override { return marks[static_cast<std::size_t>(i)]; }
    nokra::CSkyObject& GetSpecialObject(int k) override { return special[static_cast<std::size_t>(k)]; }
    QString GetDataFolder() override { return {}; }
    const nokra::MilkyWayBand* MilkyWayLevels() const override { return milkyWayBand; }
    nokra::DeepSkyRecords* DeepSky() override { return deepSky; }
    nokra::MinorBodies Orbits() const override { return orbits; }

    nokra::SkyObjectList records;
    nokra::SkyObjectList taps;
    std::array<nokra::CSkyObject, 5> marks;
    std::array<nokra::CSkyObject, 10> special;
    // Null until a test sets it. The fake does not own this object or deepSky, so the test must
    // keep them alive.
    const nokra::MilkyWayBand* milkyWayBand = nullptr;
    nokra::DeepSkyRecords* deepSky = nullptr;
    nokra::MinorBodies orbits;
};
