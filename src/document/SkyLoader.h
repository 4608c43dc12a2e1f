#pragma once

#include "catalogue/CatalogueFile.h"
#include "catalogue/DeepSkyRecords.h"
#include "catalogue/MilkyWayBand.h"
#include "catalogue/MinorBody.h"
#include "catalogue/NameIndex.h"
#include "catalogue/SkyNames.h"
#include "document/SkyFiles.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QIODevice;

namespace nokra {

// The one loader of the sky a data folder holds: the catalogue, its names in
// the other language, the other designations and the objects' sizes beside
// it, the deep catalogue, the Milky Way's band, the user taps and the user's
// orbits. The window's document and every nokra-cli command read the sky
// through it, and it owns the name index over what it read, built at the
// first look-up after the data change and kept until they change again.
class SkyLoader {
public:
    // What reading a catalogue found.
    struct CatalogueRead {
        bool opened = false; // false: no regular, readable file there
        // False when the file ended before the records its header announces
        // were complete; the records read up to there are kept.
        bool complete = true;
        int announced = 0;
    };
    // What reading a tap file found.
    struct TapsRead {
        bool opened = false;
        bool whole = true; // every announced record was read
        int announced = 0;
        int read = 0;
    };

    SkyLoader();
    ~SkyLoader();
    SkyLoader(const SkyLoader&) = delete;
    SkyLoader& operator=(const SkyLoader&) = delete;

    // Everything of the catalogue's data folder, in the order below; with a
    // catalogue that cannot be opened nothing else is read. englishShown
    // gives the records their English names.
    CatalogueRead Load(const QString& cataloguePath, bool englishShown);

    // The steps of Load, for the window, which tells the user between them.
    // Reads the catalogue (and empties the user taps); the data folder
    // becomes the catalogue's. extraRoom records more fit without moving the
    // list (the solar-system entries appended while frames are drawn).
    CatalogueRead ReadCatalogue(const QString& cataloguePath, int extraRoom = 0);
    CatalogueRead ReadCatalogue(QIODevice& device, int extraRoom = 0);
    // The English names and the other designations of the data folder;
    // every record's name is then decoded once (see NameText).
    void ReadNames(bool englishShown);
    // The sizes of the catalogue's deep-sky objects.
    void ReadObjectSizes();
    // The deep catalogue and the Milky Way's band.
    void ReadDeepSkyAndMilkyWay();
    // Appends the taps of a tap file (empty: the data folder's), or with
    // replace puts them in the place of those in memory, calling
    // beforeReplace (when given) while the old ones are still there. A
    // missing file changes nothing.
    TapsRead ReadUserTaps(const QString& path = {}, bool replace = false,
                          const std::function<void()>& beforeReplace = {});
    // The user's comets and asteroids of the data folder, as they are now.
    void ReadOrbits();

    // The files of the data folder: the catalogue's once one is read.
    const SkyFiles& Files() const { return files_; }
    void SetDataFolder(const QString& folder) { files_ = SkyFiles(folder); }
    // What was refused beside the catalogue since the last catalogue was
    // read, one line each ("the deep catalogue is not used: ...").
    const QStringList& Problems() const { return problems_; }

    const SkyObjectList& Catalogue() const { return catalogue_; }
    // For the document's own entries and changes; the names are built anew.
    SkyObjectList& ChangeCatalogue();
    const SkyObjectList& UserTaps() const { return userTaps_; }
    SkyObjectList& ChangeUserTaps();
    const OtherNames& OtherLanguageNames() const { return otherNames_; }
    // The English names file as read, when the catalogue shows its own names.
    const std::optional<SkyNames>& EnglishNames() const { return english_; }
    DeepSkyRecords* DeepSky() { return deepSky_.IsLoaded() ? &deepSky_ : nullptr; }
    const DeepSkyRecords* DeepSky() const { return deepSky_.IsLoaded() ? &deepSky_ : nullptr; }
    const MilkyWayBand* MilkyWayLevels() const { return milkyWayBand_ ? &*milkyWayBand_ : nullptr; }
    // The orbits as they are now (replaced whole, so a frame on another
    // thread keeps the list it draws); null when there are none.
    MinorBodies Orbits() const;
    void SetOrbits(MinorBodyList bodies);

    // The name index over the catalogue, the user taps, the deep catalogue,
    // the other language's names and the orbits; one held past a change
    // stays whole. For one thread (the user interface's).
    std::shared_ptr<const NameIndex> Names();
    // How many times the name index has been built.
    int NameIndexBuilds() const { return nameIndexBuilds_; }
    // The data the index reads changed: it is built again when next used.
    void NamesChanged() { namesStale_ = true; }

private:
    SkyFiles files_{QString()};
    QStringList problems_;
    SkyObjectList catalogue_;
    SkyObjectList userTaps_;
    OtherNames otherNames_;
    std::optional<SkyNames> english_;
    DeepSkyRecords deepSky_;
    std::optional<MilkyWayBand> milkyWayBand_;
    mutable std::mutex orbitsLock_;
    MinorBodies orbits_;
    std::shared_ptr<const NameIndex> names_;
    bool namesStale_ = true;
    int nameIndexBuilds_ = 0;
};

// The folder a catalogue path's other files are in, with its trailing
// separator: the catalogue's own folder (a bare file name is in the
// working folder).
QString DataFolderOfCatalogue(const QString& cataloguePath);

} // namespace nokra
