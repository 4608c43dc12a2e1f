#pragma once

#include "catalogue/DeepCatalogue.h"
#include "catalogue/SkyObject.h"

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace nokra {

// The deep catalogue as sky records the chart draws and the tap identifies:
// a star is a star record designated "HIP" (so a tap finds it, as a Bayer
// letter lets it find a catalogue star), with its spectral letter from B−V
// and the text "HIP n"; an object a record of its kind, "NGC" and 7814 as designation and
// number, and its common name in the text.
// A record is made when a frame or a search asks for it and lives while
// somebody holds it: the drawn-object lists of the frames that show it (they
// keep what they point at) and the few records pinned as tapped or found.
// So the memory follows what is on the screen, not every place the view has
// ever been. The drawing thread and the window's (finding by name, tapping)
// both ask for records: the holder is guarded.
class DeepSkyRecords {
public:
    using Held = std::shared_ptr<const CSkyObject>;

    bool Load(QByteArray file, QString& error);
    // The deep catalogue file at path (see LoadDeepCatalogueIfThere): an
    // empty string, or why the file there was refused.
    QString LoadIfThere(const QString& path);
    const DeepCatalogue& Catalogue() const { return catalogue_; }
    bool IsLoaded() const { return catalogue_.IsLoaded(); }

    // The record of a star or object by its index in the catalogue; the same
    // record while one is held.
    Held Star(int index);
    Held Object(int index);
    // Keeps a record alive while the view points at it without a frame
    // drawing it (the tapped object, the one found); the last kPins pinned
    // are kept. A record that is not one of these is ignored.
    void Pin(const CSkyObject* record);
    static constexpr int kPins = 4;
    // How many records are alive now.
    std::size_t LiveRecords() const;

private:
    using Records = std::unordered_map<int, std::weak_ptr<const CSkyObject>>;
    template <typename Make>
    Held Find(Records& records, int index, const Make& make);
    void Prune();

    DeepCatalogue catalogue_;
    Records stars_;
    Records objects_;
    std::size_t pruneAt_ = 4096; // the size of both maps at which gone records are dropped
    std::array<Held, kPins> pinned_;
    int nextPin_ = 0;
    mutable std::mutex mutex_;
};

} // namespace nokra
