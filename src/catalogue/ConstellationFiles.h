#pragma once

#include "catalogue/PolylineFile.h"

#include <QFile>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

namespace nokra {

enum class PolylineKind { Lines = 0, Figures = 1 };

// The constellation line file (nokraline.dat) and figure file
// (nokraconste.dat), read either whole into memory once (MEMORY/SEIZE_FILES)
// or one constellation at a time from the file kept open between frames.
// Calls are serialised, so the drawing thread and the user-interface thread
// may both look up polylines.
class ConstellationFiles {
public:
    void SetPaths(const QString& linePath, const QString& figurePath);

    // The polyline of one constellation, or nothing (no file, a file whose
    // first entry is not "And", no entry, or an entry that does not fit the
    // file). seizeFiles chooses the memory mode for a kind that is neither
    // loaded nor held open; if the memory for a whole file cannot be had the
    // memory mode is given up for good (MemoryModeFailed()).
    std::optional<Polyline> FindPolyline(PolylineKind kind, const char* abbreviation, bool seizeFiles);

    bool MemoryModeFailed() const;
    bool IsLoaded(PolylineKind kind) const;
    bool IsOpen(PolylineKind kind) const;

private:
    struct KindState {
        QString path;
        std::unique_ptr<char[]> buffer; // whole file in the memory mode
        qint64 size = 0;
        bool loaded = false;
        QFile file; // held open in the per-constellation mode
        bool open = false;
    };

    std::optional<Polyline> ReadFromFile(KindState& k, const char* abbreviation);
    void Close(KindState& k);

    mutable std::mutex mutex_;
    KindState kinds_[2];
    bool memoryModeFailed_ = false;
};

} // namespace nokra
