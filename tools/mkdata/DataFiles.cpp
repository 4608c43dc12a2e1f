#include "mkdata/DataFiles.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/MilkyWayFile.h"
#include "catalogue/ObjectSizes.h"
#include "catalogue/PolylineFile.h"
#include "catalogue/SkyNames.h"
#include "document/SkyFiles.h"
#include "mkdata/MilkyWayBandBuilder.h"
#include "mkdata/PolylineBuilder.h"
#include "platform/OemText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstring>
#include <vector>

namespace nokra::mkdata {

namespace {

// The English name of every record whose name differs from the catalogue's.
bool BuildEnglishNames(const Sources& sources, const SkyObjectList& records, QByteArray& file, QString& error)
{
    // A second build, in English, is paired with the records by index, so the two must be equally
    // long. Its counts are dropped, which leaves files.counts describing the catalogue itself.
    SkyObjectList english;
    CatalogueCounts counts;
    if (!BuildCatalogue(sources, Language::English, english, counts, error))
        return false;
    if (english.size() != records.size()) {
        error = "the English catalogue does not match the catalogue record for record";
        return false;
    }
    // Positions count the records a reader keeps, as the window and the
    // command line index them.
    SkyNames names;
    // The position grows only for records that pass the filter: when the second of three is
    // dropped, the third gets position 1. An English text that is missing, empty or the same as
    // ours adds no entry.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!PassesLoadFilter(*records[i]))
            continue;
        const char* ours = records[i]->Text();
        const char* theirs = english[i]->Text();
        if (theirs != nullptr && *theirs != 0 && (ours == nullptr || std::strcmp(ours, theirs) != 0))
            names.names.emplace_back(names.records, NameText(*english[i])); // UTF-8, accents kept
        ++names.records;
    }
    file = WriteSkyNames(names);
    return true;
}

// The axes of the records that have them, indexed as the catalogue's reader
// keeps the records.
ObjectSizes SizesOf(const SkyObjectList& records)
{
    ObjectSizes sizes;
    for (const auto& record : records) {
        if (!PassesLoadFilter(*record))
            continue;
        if (record->m_majorArcmin > 0)
            sizes.sizes.push_back({sizes.records, record->m_majorArcmin, record->m_minorArcmin, record->m_angleDeg});
        ++sizes.records;
    }
    return sizes;
}

// The other designations of the records that have them, indexed as the
// catalogue's reader keeps the records.
SkyNames DesignationsOf(const SkyObjectList& records)
{
    SkyNames designations;
    for (const auto& record : records) {
        if (!PassesLoadFilter(*record))
            continue;
        if (!record->m_otherDesignation.empty())
            designations.names.emplace_back(designations.records, QString::fromStdString(record->m_otherDesignation));
        ++designations.records;
    }
    return designations;
}

} // namespace

bool BuildDataFiles(const Sources& sources, Language language, DataFiles& files, QString& error, bool englishNames)
{
    SkyObjectList records;
    if (!BuildCatalogue(sources, language, records, files.counts, error))
        return false;
    files.counts.fromOpenNgc = ApplyOpenNgc(sources.openNgc, records);
    if (englishNames && !BuildEnglishNames(sources, records, files.englishNames, error))
        return false;
    if (!BuildDeepSky(sources, language, records, files.deep, files.deepCounts, error))
        return false;
    files.sizes = WriteObjectSizes(SizesOf(records));
    files.designations = WriteDesignations(DesignationsOf(records));
    QBuffer buffer(&files.catalogue);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteRecordFile(buffer, 1000, records)) {
        error = "could not lay out the catalogue";
        return false;
    }

    std::vector<PolylineEntry> lines, figures;
    if (!BuildLineEntries(sources, lines, error) || !BuildFigureEntries(sources, figures, error))
        return false;
    files.lines = BuildPolylineFile(lines);
    files.figures = BuildPolylineFile(figures);

    Polyline milkyWay;
    if (!BuildMilkyWay(sources, milkyWay, error))
        return false;
    files.milkyWayPoints = static_cast<int>(milkyWay.codes.size());
    files.milkyWay = BuildLongPolylineFile(milkyWay);
    const auto band = BuildMilkyWayBand(sources, error);
    if (!band)
        return false;
    files.milkyWayBand = BuildMilkyWayBandFile(*band);
    return true;
}

bool WriteDataFiles(const DataFiles& files, const QString& folder, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = "cannot create the folder " + folder;
        return false;
    }
    // The names the sky loader reads them by.
    std::vector<std::pair<const char*, const QByteArray*>> outputs = {
        {skyfile::kCatalogue, &files.catalogue},          {skyfile::kConstellationLines, &files.lines},
        {skyfile::kConstellationFigures, &files.figures}, {skyfile::kMilkyWayOutline, &files.milkyWay},
        {skyfile::kMilkyWayBand, &files.milkyWayBand},    {skyfile::kObjectSizes, &files.sizes},
        {skyfile::kDesignations, &files.designations},    {skyfile::kDeepCatalogue, &files.deep},
    };
    if (!files.englishNames.isEmpty())
        outputs.emplace_back(skyfile::kEnglishNames, &files.englishNames);
    for (const auto& [name, bytes] : outputs) {
        QSaveFile file(QDir(folder).filePath(name));
        // Flushed before the commit: a full disk must not leave a truncated file.
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.flush()
            || !file.commit()) {
            error = "cannot write " + QDir(folder).filePath(name) + ": " + file.errorString();
            return false;
        }
    }
    // A catalogue of one language: names left from an earlier build would
    // give its records another build's names.
    QFile stale(QDir(folder).filePath(skyfile::kEnglishNames));
    if (files.englishNames.isEmpty() && stale.exists() && !stale.remove()) {
        error = "cannot remove the old " + stale.fileName() + ": " + stale.errorString();
        return false;
    }
    return true;
}

} // namespace nokra::mkdata
