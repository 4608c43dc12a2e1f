#pragma once

#include "catalogue/DeepCatalogue.h"
#include "catalogue/SkyObject.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace nokra {

// The deep catalogue as sky records the chart draws and the tap identifies:
// a star is a star record designated "HIP" (so a tap finds it, as a Bayer
// letter lets it find a catalogue star), with its spectral letter from B−V
// and the text "HIP n"; an object a record of its kind, "NGC" and 7814 as designation and
// number, and its common name in the text.
// A record is made the first time a frame asks for it and then lives as
// long as this holder, so the drawn-object list and the tapped object may
// point at it. The drawing thread and the window's (finding by name) both
// ask for records: making one is guarded.
class DeepSkyRecords {
public:
    bool Load(QByteArray file, QString& error);
    // The deep catalogue beside a catalogue (see LoadDeepCatalogueBeside):
    // an empty string, or why the file there was refused.
    QString LoadBeside(const QString& cataloguePath);
    const DeepCatalogue& Catalogue() const { return catalogue_; }
    bool IsLoaded() const { return catalogue_.IsLoaded(); }

    const CSkyObject& Star(int index);
    const CSkyObject& Object(int index);

private:
    DeepCatalogue catalogue_;
    std::unordered_map<int, std::unique_ptr<CSkyObject>> stars_;
    std::unordered_map<int, std::unique_ptr<CSkyObject>> objects_;
    std::mutex mutex_;
};

} // namespace nokra
