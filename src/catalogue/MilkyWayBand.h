#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace nokra {

// How bright the Milky Way is over the sky: a level for each cell of a grid
// of J2000 right ascension and declination, 0 outside the band and 1 to 5
// from its faint outer outline to its brightest clouds. It is what a large
// chart fills the band with; the handheld keeps the Milky Way's outline file.
class MilkyWayBand {
public:
    static constexpr int kBrightest = 5;
    static constexpr int kMaxColumns = 2880;
    static constexpr int kMaxRows = 1440;

    // Cells row by row, rows from declination +90° down, columns eastwards
    // from right ascension 0; columns × rows levels of at most kBrightest.
    MilkyWayBand(int columns, int rows, std::vector<std::uint8_t> levels);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    const std::vector<std::uint8_t>& Levels() const { return levels_; }

    // The level at a place (radians), interpolated between cell centres
    // (across right ascension 0 too), from 0 to kBrightest.
    double LevelAt(double ra, double dec) const;

private:
    int Cell(int column, int row) const;

    int columns_;
    int rows_;
    std::vector<std::uint8_t> levels_;
};

// The band file: "NKMW", the column and row counts as
// little-endian 16-bit numbers, then one level byte per cell.
QByteArray BuildMilkyWayBandFile(const MilkyWayBand& band);

// The band of such a file, or nothing with the reason: a wrong mark, counts
// outside the limits, a size that does not match the counts, a level above
// kBrightest.
std::optional<MilkyWayBand> ReadMilkyWayBandFile(const QByteArray& file, QString& error);

// The band file at path: nothing when there is none (an older data folder),
// nothing with the reason in error (naming the file) when it is damaged.
std::optional<MilkyWayBand> LoadMilkyWayBandIfThere(const QString& path, QString& error);

} // namespace nokra
