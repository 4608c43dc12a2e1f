#include "catalogue/CatalogueFile.h"

#include "catalogue/ArchiveReader.h"
#include "catalogue/ArchiveWriter.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

constexpr double kFaintestLoadedStar = 5.5;
// The smallest record on file is one of an unknown version: its 4-byte
// version alone. Reserving beyond what the data could hold is never done.
constexpr qint64 kSmallestRecordBytes = 4;
constexpr std::size_t kMaxReserve = 20000;

} // namespace

bool PassesLoadFilter(const CSkyObject& record)
{
    if (record.m_ra == 0.0 && record.m_mag == 0.0)
        return false;
    if (record.m_type >= SkyType::FirstUnloadable)
        return false;
    if (record.m_type == SkyType::Star && record.m_mag > kFaintestLoadedStar)
        return false;
    return true;
}

bool IsRegularFile(const QString& path)
{
    // Regular files only (a link is followed to its target).
    return QFileInfo(path).isFile();
}

RecordFileResult ReadRecordFile(QIODevice& device, const std::function<bool(const CSkyObject&)>& keep)
{
    RecordFileResult result;
    if (device.isSequential()) {
        result.complete = false;
        return result;
    }
    ArchiveReader in(device);
    std::int32_t ignored = 0;
    std::int32_t count = 0;
    if (!in.ReadInt32(ignored) || !in.ReadInt32(count)) {
        result.complete = false;
        return result;
    }
    result.announced = std::max(count, 0);
    const qint64 left = in.BytesLeft();
    if (left >= 0 && static_cast<qint64>(result.announced) * kSmallestRecordBytes > left) {
        result.complete = false;
        return result;
    }
    result.records.reserve(std::min(static_cast<std::size_t>(result.announced), kMaxReserve));

    for (std::int32_t i = 0; i < result.announced; ++i) {
        auto record = std::make_unique<CSkyObject>();
        bool knownVersion = false;
        if (!record->Load(in, &knownVersion)) {
            result.complete = false;
            break;
        }
        // A record of another version carries nothing but its version, and
        // a place or magnitude that is not a finite number cannot be drawn:
        // both are dropped where they are read.
        const bool finite = std::isfinite(record->m_ra) && std::isfinite(record->m_dec) && std::isfinite(record->m_mag);
        if (!knownVersion || !finite)
            ++result.unreadable;
        else if (keep(*record))
            result.records.push_back(std::move(record));
    }
    return result;
}

RecordFileResult ReadCatalogue(QIODevice& device) { return ReadRecordFile(device, PassesLoadFilter); }

bool WriteRecordFile(QIODevice& device, std::int32_t header, const SkyObjectList& records)
{
    ArchiveWriter out(device);
    out.WriteInt32(header);
    out.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const auto& record : records)
        record->Store(out);
    return !out.Failed();
}

CatalogueCounts CountByKind(const SkyObjectList& records)
{
    CatalogueCounts counts;
    for (const auto& record : records) {
        ++counts.records;
        const int type = record->m_type;
        if (type == SkyType::Star)
            ++counts.stars;
        else if (type >= SkyType::GlobularCluster && type <= SkyType::Galaxy)
            ++counts.messier;
        else if (type < 0)
            ++counts.ngcic;
        else if (type == SkyType::Label)
            ++counts.labels;
        else
            ++counts.other;
    }
    return counts;
}

} // namespace nokra
