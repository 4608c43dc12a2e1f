/*
 * Looks up a constellation's polyline in one of two files, each with its own state in kinds_ and
 * all of it guarded by one mutex. A lookup answers from a buffer holding the whole file when there
 * is one, and otherwise reads the header and then three arrays through a file handle that stays
 * open between calls. SetPaths has to come before the first lookup.
 */
#include "catalogue/ConstellationFiles.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <new>

namespace nokra {

using namespace PolylineLayout;

void ConstellationFiles::SetPaths(const QString& linePath, const QString& figurePath)
{
    // Only the names change here: a buffer already loaded or a handle already open stays in use.
    std::lock_guard lock(mutex_);
    kinds_[0].path = linePath;
    kinds_[1].path = figurePath;
}

bool ConstellationFiles::MemoryModeFailed() const
{
    std::lock_guard lock(mutex_);
    return memoryModeFailed_;
}

bool ConstellationFiles::IsLoaded(PolylineKind kind) const
{
    std::lock_guard lock(mutex_);
    return kinds_[static_cast<int>(kind)].loaded;
}

bool ConstellationFiles::IsOpen(PolylineKind kind) const
{
    std::lock_guard lock(mutex_);
    return kinds_[static_cast<int>(kind)].open;
}

// The caller holds mutex_, which is not recursive, so neither this nor ReadFromFile may lock it
// again.
void ConstellationFiles::Close(KindState& k)
{
    if (k.open)
        k.file.close();
    k.open = false;
}

std::optional<Polyline> ConstellationFiles::FindPolyline(PolylineKind kind, const char* abbreviation, bool seizeFiles)
{
    std::lock_guard lock(mutex_);
    KindState& k = kinds_[static_cast<int>(kind)];
    if (!k.loaded) {
        // Checked only while nothing is loaded, so a buffer outlives its file on disk. A held
        // handle is dropped once the path has gone.
        if (!QFileInfo::exists(k.path)) {
            Close(k);
            return std::nullopt;
        }
        if (seizeFiles && !memoryModeFailed_ && !k.open) {
            QFile whole(k.path);
            if (whole.open(QIODevice::ReadOnly)) {
                const qint64 size = whole.size();
                k.buffer.reset();
                // The nothrow form yields null instead of an exception, and the flag it sets then
                // rules out the memory mode for both kinds.
                k.buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(std::max<qint64>(size, 1))]);
                if (!k.buffer) {
                    memoryModeFailed_ = true;
                } else if (whole.read(k.buffer.get(), size) == size) {
                    k.size = size;
                    k.loaded = true;
                } else {
                    // A short read does not set memoryModeFailed_; loaded stays false and this
                    // call goes on to ReadFromFile.
                    k.buffer.reset();
                }
            }
        }
    }
    if (k.loaded) {
        // The size is tested first because the buffer has no terminating zero to stop the
        // comparison.
        if (k.size < 3 || std::strncmp(k.buffer.get(), "And", 3) != 0) {
            // Not a constellation file: forgotten, and tried again next time.
            k.buffer.reset();
            k.loaded = false;
            return std::nullopt;
        }
        // The whole file is in memory: its entries are not limited to the
        // per-constellation buffers.
        return ReadPolylineEntry(k.buffer.get(), k.size, abbreviation, 32767);
    }
    return ReadFromFile(k, abbreviation);
}

std::optional<Polyline> ConstellationFiles::ReadFromFile(KindState& k, const char* abbreviation)
{
    if (!k.open) {
        k.file.setFileName(k.path);
        if (!k.file.open(QIODevice::ReadOnly))
            return std::nullopt;
    }
    QByteArray header(kHeaderBytes, '\0');
    if (!k.file.seek(0) || k.file.read(header.data(), kHeaderBytes) != kHeaderBytes || !IsValidPolylineHeader(header)) {
        k.file.close();
        k.open = false;
        return std::nullopt;
    }
    k.open = true;
    const int entry = FindPolylineEntry(header, abbreviation);
    if (entry < 0)
        return std::nullopt;
    const auto [count, codesAt, raAt, decAt] = ReadEntryLayout(header.constData(), entry);
    if (count < 0 || count > kMaxPoints)
        return std::nullopt;
    Polyline line;
    const auto n = static_cast<std::size_t>(count);
    line.codes.resize(n);
    line.ra.resize(n);
    line.dec.resize(n);
    // An entry of no points is a found, empty polyline, not a missing one, and its offsets are not
    // looked at.
    if (n == 0)
        return line;
    // Succeeds only when every byte arrives: 5 points need 20 bytes of codes and 40 each for ra
    // and dec.
    const auto readArray = [&](std::int32_t at, void* into, qint64 bytes) {
        return at >= 0 && k.file.seek(at) && k.file.read(static_cast<char*>(into), bytes) == bytes;
    };
    if (!readArray(codesAt, line.codes.data(), 4 * count) || !readArray(raAt, line.ra.data(), 8 * count)
        || !readArray(decAt, line.dec.data(), 8 * count) || !line.AllFinite())
        return std::nullopt;
    return line;
}

} // namespace nokra
