#pragma once

#include "catalogue/CatalogueFile.h"
#include "catalogue/MinorBody.h"

#include <QString>

namespace nokra {

class DeepSkyRecords;
class MilkyWayBand;

// What a frame reads from the document: the catalogue, the user's taps, the
// mark records, the solar-system entries and the data folder.
class SkyDocument {
public:
    virtual ~SkyDocument() = default;
    virtual const SkyObjectList& Catalogue() const = 0;
    virtual const SkyObjectList& UserTaps() const = 0;
    virtual CSkyObject& GetMark(int i) = 0;
    // Solar-system entry k; it must already exist while a frame is drawn on
    // another thread (see CreateSpecialObjects).
    virtual CSkyObject& GetSpecialObject(int k) = 0;
    virtual QString GetDataFolder() = 0;
    // The deep catalogue beside the main one, or null when there is none.
    virtual DeepSkyRecords* DeepSky() { return nullptr; }
    // The Milky Way's band levels beside the catalogue, or null.
    virtual const MilkyWayBand* MilkyWayLevels() const { return nullptr; }
    // The user's comets and asteroids, the list as it is now (an import
    // replaces it whole); null when there are none.
    virtual MinorBodies Orbits() const { return {}; }
};

} // namespace nokra
