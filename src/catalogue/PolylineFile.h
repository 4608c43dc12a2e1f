#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace nokra {

// The layout shared by the constellation line file (nokraline.dat) and the
// figure file (nokraconste.dat): a 2700-byte header of 150 entries, then the
// point arrays at the offsets the header gives.
namespace PolylineLayout {
inline constexpr int kEntries = 150;
inline constexpr int kHeaderBytes = 2700;
inline constexpr int kCountsOffset = 600;
inline constexpr int kCodesOffsets = 900;
inline constexpr int kRaOffsets = 1500;
inline constexpr int kDecOffsets = 2100;
// The most points one entry may hold (the per-constellation working buffers).
inline constexpr int kMaxPoints = 400;
// A pen code that ends the stroke after its point.
inline constexpr std::int32_t kEndStroke = 2;
} // namespace PolylineLayout

// One constellation's polyline: pen codes and equatorial points in radians.
struct Polyline {
    std::vector<std::int32_t> codes;
    std::vector<double> ra;
    std::vector<double> dec;

    // Every coordinate is a finite number; a file holding anything else is
    // damaged and its polyline is not used.
    bool AllFinite() const;
};

// True when the header is complete and its entry 0 begins with "And", the
// file's mark of validity.
bool IsValidPolylineHeader(const QByteArray& file);

// Index of the first entry whose abbreviation equals the first three bytes
// of abbreviation, or -1 (also for an invalid header).
int FindPolylineEntry(const QByteArray& header, const char* abbreviation);

// Where one entry's points lie: its count and the file offsets of its pen
// codes, right ascensions and declinations.
struct PolylineEntryLayout {
    int count = 0;
    std::int32_t codesAt = 0;
    std::int32_t raAt = 0;
    std::int32_t decAt = 0;
};

// The layout of entry i (0..149) of a complete header.
PolylineEntryLayout ReadEntryLayout(const char* header, int entry);

// The polyline of an entry of a whole file held in memory. Nothing when the
// file is invalid, the entry does not exist, or its count or any of its
// arrays does not fit (negative, over maxPoints, or past the end of the file).
std::optional<Polyline> ReadPolylineEntry(const QByteArray& file, const char* abbreviation,
                                          int maxPoints = PolylineLayout::kMaxPoints);
std::optional<Polyline> ReadPolylineEntry(const char* file, qint64 size, const char* abbreviation, int maxPoints);

// One entry to write: abbreviation and points.
struct PolylineEntry {
    char abbreviation[4] = {};
    Polyline line;
};

// The whole file for up to 150 entries; the first must be "And".
QByteArray BuildPolylineFile(const std::vector<PolylineEntry>& entries);

} // namespace nokra
