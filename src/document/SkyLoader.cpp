/*
 * Loads the sky of one data folder in steps and hands out a name index over the result. The
 * catalogue comes first: reading it empties the records, user taps and problem lines, and reading
 * it by path also sets the folder that the later steps take their files from. Those steps change
 * the records in place or fill members of their own, and a refused names, sizes, deep-sky or band
 * file adds a problem line without stopping the load. A change to what the index reads only marks
 * it stale; the next look-up rebuilds it.
 */
#include "document/SkyLoader.h"

#include "catalogue/ObjectSizes.h"
#include "document/DataFolder.h"
#include "document/OrbitLibrary.h"
#include "platform/OemText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace nokra {

QString DataFolderOfCatalogue(const QString& cataloguePath)
{
    // A bare name has no folder part to cut out, so it is made absolute first: "sky.dat" in
    // /home/sky becomes /home/sky/sky.dat.
    const QString path = cataloguePath.contains('/') ? cataloguePath : QFileInfo(cataloguePath).absoluteFilePath();
    return FolderOfPath(path);
}

SkyLoader::SkyLoader() = default;

SkyLoader::~SkyLoader() = default;

SkyLoader::CatalogueRead SkyLoader::Load(const QString& cataloguePath, bool englishShown)
{
    const CatalogueRead read = ReadCatalogue(cataloguePath);
    if (!read.opened)
        return read;
    ReadNames(englishShown);
    ReadObjectSizes();
    ReadDeepSkyAndMilkyWay();
    ReadUserTaps();
    ReadOrbits();
    return read;
}

SkyLoader::CatalogueRead SkyLoader::ReadCatalogue(const QString& cataloguePath, int extraRoom)
{
    QFile file(cataloguePath);
    // A file that cannot be opened returns before anything is emptied, so the sky and folder
    // already loaded stay as they were.
    if (!IsRegularFile(cataloguePath) || !file.open(QIODevice::ReadOnly))
        return {};
    CatalogueRead read = ReadCatalogue(file, extraRoom);
    files_ = SkyFiles(DataFolderOfCatalogue(cataloguePath));
    return read;
}

SkyLoader::CatalogueRead SkyLoader::ReadCatalogue(QIODevice& device, int extraRoom)
{
    userTaps_.clear();
    catalogue_.clear();
    problems_.clear();
    // The leading :: is needed: inside the class the plain name finds only the members.
    RecordFileResult result = ::nokra::ReadCatalogue(device);
    catalogue_ = std::move(result.records);
    // A negative extraRoom counts as 0. With 9000 records and an extraRoom of 20 the list holds at
    // least 9020 before it has to move.
    catalogue_.reserve(catalogue_.size() + static_cast<std::size_t>(std::max(extraRoom, 0)));
    NamesChanged();
    return {true, result.complete, result.announced};
}

void SkyLoader::ReadNames(bool englishShown)
{
    // The English names serve an English window; a catalogue without them
    // (one built by the user with its own names) keeps its own. Either way
    // the other language's names and the other designations (M31 as
    // NGC 224) are found by Find.
    LoadedNames names = LoadSkyNames({files_.EnglishNames(), files_.Designations()}, catalogue_, englishShown);
    otherNames_ = std::move(names.otherNames);
    // With English names shown, a file kept from an earlier call is dropped here.
    english_ = englishShown ? std::nullopt : std::move(names.english);
    if (!names.englishProblem.isEmpty())
        problems_ << QStringLiteral("the English names are not used: %1").arg(names.englishProblem);
    if (!names.designationProblem.isEmpty())
        problems_ << QStringLiteral("the other designations are not used: %1").arg(names.designationProblem);
    // Each name is decoded from Shift-JIS here, once: frames and look-ups
    // read it as it is (the catalogue's texts never change after loading).
    for (const auto& record : catalogue_)
        if (record && !record->m_unicodeText && record->Text() != nullptr)
            record->m_unicodeText = OemToWide(record->Text()).toStdString();
    NamesChanged();
}

void SkyLoader::ReadObjectSizes()
{
    // Without them the objects keep their symbols' size.
    if (const QString problem = ApplyObjectSizesFile(files_.ObjectSizes(), catalogue_); !problem.isEmpty())
        problems_ << QStringLiteral("the object sizes are not used: %1").arg(problem);
}

void SkyLoader::ReadDeepSkyAndMilkyWay()
{
    // Both are additions: without them, or with damaged ones, the sky is the
    // main catalogue's and the Milky Way its outline.
    if (const QString problem = deepSky_.LoadIfThere(files_.DeepCatalogue()); !problem.isEmpty())
        problems_ << QStringLiteral("the deep catalogue is not used: %1").arg(problem);
    QString problem;
    milkyWayBand_ = LoadMilkyWayBandIfThere(files_.MilkyWayBand(), problem);
    if (!problem.isEmpty())
        problems_ << QStringLiteral("the Milky Way's band is not used: %1").arg(problem);
    NamesChanged();
}

SkyLoader::TapsRead SkyLoader::ReadUserTaps(const QString& path, bool replace,
                                            const std::function<void()>& beforeReplace)
{
    QFile file(path.isEmpty() ? files_.UserTaps() : path);
    if (!IsRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly))
        return {};
    RecordFileResult result = ReadRecordFile(file, [](const CSkyObject&) { return true; });
    if (replace) {
        // This runs after the new file has been read, so an unreadable file neither calls it nor
        // costs the old taps.
        if (beforeReplace)
            beforeReplace();
        userTaps_.clear();
    }
    const int read = static_cast<int>(result.records.size());
    for (auto& record : result.records)
        userTaps_.push_back(std::move(record));
    NamesChanged();
    return {true, result.Whole(), result.announced, read};
}

void SkyLoader::ReadOrbits() { SetOrbits(LoadOrbitsOf(files_.Folder())); }

SkyObjectList& SkyLoader::ChangeCatalogue()
{
    // The index is marked stale before the caller makes its change, so the change must be finished
    // before Names is called again.
    NamesChanged();
    return catalogue_;
}

SkyObjectList& SkyLoader::ChangeUserTaps()
{
    NamesChanged();
    return userTaps_;
}

MinorBodies SkyLoader::Orbits() const
{
    const std::lock_guard lock(orbitsLock_);
    return orbits_;
}

void SkyLoader::SetOrbits(MinorBodyList bodies)
{
    // An empty list is stored as null, and the new list is built before the lock is taken.
    auto list = bodies.empty() ? MinorBodies() : std::make_shared<const MinorBodyList>(std::move(bodies));
    {
        const std::lock_guard lock(orbitsLock_);
        orbits_ = std::move(list);
    }
    NamesChanged();
}

std::shared_ptr<const NameIndex> SkyLoader::Names()
{
    if (namesStale_ || !names_) {
        const DeepSkyRecords* deep = DeepSky();
        auto index = std::make_shared<NameIndex>();
        // The new index is built beside the old one, which lives on for whoever still holds it.
        // The stale mark is cleared only after a build that succeeded.
        index->Build(catalogue_, userTaps_, deep ? &deep->Catalogue() : nullptr, &otherNames_, Orbits());
        names_ = std::move(index);
        namesStale_ = false;
        ++nameIndexBuilds_;
    }
    return names_;
}

} // namespace nokra
