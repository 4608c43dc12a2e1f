/*
 * Stores the Milky Way's brightness as a grid of levels, samples it at a place on the sky, and
 * converts it to and from a compact file. Loading checks the path and the size, then hands the
 * bytes to the reader, which tests the mark, the counts, the length and the levels in that order
 * before it builds a grid. Sampling blends the four cells around a place, with one cell lookup
 * that wraps columns and clamps rows.
 */
#include "catalogue/MilkyWayBand.h"

#include "catalogue/CatalogueFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace nokra {
namespace {

constexpr char kMark[4] = {'N', 'K', 'M', 'W'};
constexpr int kHeaderBytes = 8;

// Low byte first: 0x40 0x0B gives 0x0B40, 2880. Without the unsigned casts a byte of 0x80 or more
// could be sign-extended and spoil the count. The caller checks that both bytes exist.
int ReadCount(const QByteArray& file, int at)
{
    return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
}

} // namespace

MilkyWayBand::MilkyWayBand(int columns, int rows, std::vector<std::uint8_t> levels)
    : columns_(columns), rows_(rows), levels_(std::move(levels))
{
    // Pads with 0 or cuts to exactly columns × rows, so that the index computed in Cell stays
    // inside the vector.
    levels_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

int MilkyWayBand::Cell(int column, int row) const
{
    // The remainder of a negative number is negative in C++, hence the second step: with 360
    // columns, -1 becomes 359 and 360 becomes 0. Rows are clamped instead, because there is
    // nothing beyond a pole.
    column = ((column % columns_) + columns_) % columns_;
    row = std::clamp(row, 0, rows_ - 1);
    return levels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)
                   + static_cast<std::size_t>(column)];
}

double MilkyWayBand::LevelAt(double ra, double dec) const
{
    constexpr double kTurn = 2 * std::numbers::pi;
    // Continuous cell coordinates, with cell centres at whole numbers.
    double u = std::fmod(ra, kTurn) / kTurn * columns_ - 0.5;
    // With 360 columns, right ascension 0 gives -0.5, which becomes 359.5: half of column 359 and
    // half of column 360, which Cell wraps to 0.
    if (u < 0)
        u += columns_;
    // At declination +90° v is -0.5, so rows -1 and 0 are blended; Cell clamps both to row 0.
    const double v = (std::numbers::pi / 2 - dec) / std::numbers::pi * rows_ - 0.5;
    const double c = std::floor(u), r = std::floor(v);
    const double fu = u - c, fv = v - r;
    const int column = static_cast<int>(c), row = static_cast<int>(r);
    const double top = Cell(column, row) * (1 - fu) + Cell(column + 1, row) * fu;
    const double bottom = Cell(column, row + 1) * (1 - fu) + Cell(column + 1, row + 1) * fu;
    return top * (1 - fv) + bottom * fv;
}

QByteArray BuildMilkyWayBandFile(const MilkyWayBand& band)
{
    QByteArray file(kMark, 4);
    for (const int count : {band.Columns(), band.Rows()}) {
        file.append(static_cast<char>(count & 0xFF));
        file.append(static_cast<char>(count >> 8 & 0xFF));
    }
    file.append(reinterpret_cast<const char*>(band.Levels().data()), static_cast<qsizetype>(band.Levels().size()));
    return file;
}

std::optional<MilkyWayBand> ReadMilkyWayBandFile(const QByteArray& file, QString& error)
{
    if (file.size() < kHeaderBytes || !file.startsWith(QByteArray(kMark, 4))) {
        error = QStringLiteral("not a Milky Way band file");
        return std::nullopt;
    }
    const int columns = ReadCount(file, 4), rows = ReadCount(file, 6);
    if (columns < 2 || rows < 2 || columns > MilkyWayBand::kMaxColumns || rows > MilkyWayBand::kMaxRows) {
        error = QStringLiteral("a grid of %1 × %2 cells is outside the limits").arg(columns).arg(rows);
        return std::nullopt;
    }
    // The size must match exactly, so the copy below cannot run past the data and trailing bytes
    // are refused.
    const qsizetype cells = static_cast<qsizetype>(columns) * rows;
    if (file.size() != kHeaderBytes + cells) {
        error = QStringLiteral("%1 bytes where a grid of %2 × %3 cells takes %4")
                    .arg(file.size())
                    .arg(columns)
                    .arg(rows)
                    .arg(kHeaderBytes + cells);
        return std::nullopt;
    }
    const auto* first = reinterpret_cast<const std::uint8_t*>(file.constData()) + kHeaderBytes;
    std::vector<std::uint8_t> levels(first, first + cells);
    if (std::any_of(levels.begin(), levels.end(), [](std::uint8_t l) { return l > MilkyWayBand::kBrightest; })) {
        error = QStringLiteral("a level above %1").arg(MilkyWayBand::kBrightest);
        return std::nullopt;
    }
    return MilkyWayBand(columns, rows, std::move(levels));
}

std::optional<MilkyWayBand> LoadMilkyWayBandIfThere(const QString& path, QString& error)
{
    constexpr qint64 kLargestFile = kHeaderBytes + qint64{MilkyWayBand::kMaxColumns} * MilkyWayBand::kMaxRows;
    QFile file(path);
    // Leaves error untouched, which is how a caller tells a missing file from a damaged one. For
    // that, error must be empty on entry; the read below also depends on it.
    if (!IsRegularFile(file.fileName()))
        return std::nullopt;
    // Checked before readAll, so an oversized file is never pulled into memory.
    if (file.size() > kLargestFile)
        error = QStringLiteral("larger than any band file");
    else if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    auto band = error.isEmpty() ? ReadMilkyWayBandFile(file.readAll(), error) : std::nullopt;
    if (!band)
        error = QStringLiteral("%1: %2").arg(file.fileName(), error);
    return band;
}

} // namespace nokra
