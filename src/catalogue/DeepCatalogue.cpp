/*
 * Packs stars and deep-sky objects into a single byte image sorted by sky cell, and reads fields
 * of the sky back out of such an image without unpacking it. BuildDeepCatalogueFile and the
 * readers number cells with the same band functions, so a change to the layout makes existing
 * files unreadable. Loading checks the header, the size and then the cell index before the object
 * keeps anything, and a refused file leaves it empty. After that a query turns its field into cell
 * numbers, looks up each cell's run of records and decodes them one at a time, relying on their
 * order by magnitude to stop early.
 */
#include "catalogue/DeepCatalogue.h"

#include "catalogue/CatalogueFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

namespace nokra {
namespace {

constexpr char kMagic[8] = {'N', 'K', 'D', 'E', 'E', 'P', '2', '\0'};
// Accepted when loading but not written: the builder writes kMagic, and the magic found decides
// the length of an object record.
constexpr char kFirstMagic[8] = {'N', 'K', 'D', 'E', 'E', 'P', '1', '\0'};
constexpr int kBandDegrees = 2;
constexpr int kBands = 180 / kBandDegrees;
constexpr qsizetype kHeaderBytes = 8 + 4 * 4;
constexpr qsizetype kCellBytes = 16;
// Lies outside the range the builder clamps colours to (-32767 to 32767), so a real colour cannot
// be taken for a missing one.
constexpr std::int16_t kNoColour = -32768;
constexpr std::int16_t kNoMagnitude = 32767;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Running totals of the cells per band: entry b is the number of the first cell of band b, and the
// extra last entry is the number of cells in the whole sky. Built once, on first use.
const std::array<int, kBands + 1>& FirstCells()
{
    static const std::array<int, kBands + 1> first = [] {
        std::array<int, kBands + 1> cells{};
        for (int band = 0; band < kBands; ++band)
            cells[static_cast<std::size_t>(band + 1)] = cells[static_cast<std::size_t>(band)] + DeepCellsInBand(band);
        return cells;
    }();
    return first;
}

void PutU32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void PutI16(QByteArray& out, std::int16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutF32(QByteArray& out, double value)
{
    const float f = static_cast<float>(value);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    PutU32(out, bits);
}

// Writes exactly the given number of bytes, at least one of them zero, because the reader finds
// each field by its fixed offset.
void PutText(QByteArray& out, const QString& text, int bytes)
{
    QByteArray utf8 = text.toUtf8();
    // Cut at a character, leaving room for the terminating zero.
    while (utf8.size() > bytes - 1) {
        // utf8[cut] is the first byte to be dropped. If it continues a character, the cut moves
        // back to that character's first byte: in a 16-byte field a two-byte character at bytes 14
        // and 15 goes entirely, leaving 14 bytes.
        qsizetype cut = bytes - 1;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    out.append(utf8);
    out.append(QByteArray(bytes - utf8.size(), '\0'));
}

// Magnitudes as stored: 8.437 becomes 844. The clamp to ±30.00 keeps the value within 16 bits and
// away from kNoMagnitude.
std::int16_t Hundredths(double mag)
{
    return static_cast<std::int16_t>(std::clamp(std::lround(mag * 100), -3000L, 3000L));
}

std::uint32_t U32At(const char* at) { return qFromLittleEndian<std::uint32_t>(at); }
std::int16_t I16At(const char* at) { return qFromLittleEndian<std::int16_t>(at); }

double F32At(const char* at)
{
    const std::uint32_t bits = U32At(at);
    float f = 0;
    std::memcpy(&f, &bits, 4);
    return f;
}

// A field filled to its last byte has no terminating zero, so the search for one stops at the
// field's length.
QString TextAt(const char* at, int bytes)
{
    return QString::fromUtf8(at, static_cast<qsizetype>(strnlen(at, static_cast<std::size_t>(bytes))));
}

// The order within a cell: brightest first, objects without a magnitude last.
double SortMagnitude(const DeepObject& object) { return object.hasMag ? object.mag : 99.0; }

} // namespace

int DeepBandCount() { return kBands; }

// The number of cells shrinks with the cosine of the band's middle declination, which keeps cells
// about as wide as the band is high. Band 0 has its middle at -89°, where 180 × cos gives 3.14, so
// 4 cells; band 45, just north of the equator, gets 180.
int DeepCellsInBand(int band)
{
    const double middle = -90.0 + kBandDegrees * (band + 0.5);
    return std::max(1, static_cast<int>(std::ceil(360.0 * std::cos(Radians(middle)) / kBandDegrees)));
}

// A band equal to the number of bands is allowed and gives the total number of cells, the end of
// the last band.
int DeepFirstCellOfBand(int band) { return FirstCells()[static_cast<std::size_t>(std::clamp(band, 0, kBands))]; }

int DeepCellCount() { return FirstCells().back(); }

int DeepCellOf(double raDeg, double decDeg)
{
    // Declination 90 gives band 90, one past the last, so the clamp puts the pole itself into band
    // 89.
    const int band = std::clamp(static_cast<int>(std::floor((decDeg + 90.0) / kBandDegrees)), 0, kBands - 1);
    const int cells = DeepCellsInBand(band);
    // fmod keeps the sign of its argument, so -1° stays -1 and needs the 360 added. For a tiny
    // negative angle that sum can round to exactly 360, which is why the cell is clamped as well.
    double ra = std::fmod(raDeg, 360.0);
    if (ra < 0)
        ra += 360.0;
    const int cell = std::clamp(static_cast<int>(ra / (360.0 / cells)), 0, cells - 1);
    return DeepFirstCellOfBand(band) + cell;
}

QByteArray BuildDeepCatalogueFile(const std::vector<DeepStar>& stars, const std::vector<DeepObject>& objects)
{
    // Sorts pointers rather than the records; they point into the caller's vectors, which stay
    // unchanged during the call.
    std::vector<std::pair<int, const DeepStar*>> starOrder;
    starOrder.reserve(stars.size());
    for (const DeepStar& star : stars)
        starOrder.emplace_back(DeepCellOf(star.raDeg, star.decDeg), &star);
    // By cell, then brightest first, which ForEachStar needs to end a cell early. The sort is
    // stable, so equal magnitudes keep their input order and the same input gives the same file.
    std::stable_sort(starOrder.begin(), starOrder.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->mag < b.second->mag;
    });
    std::vector<std::pair<int, const DeepObject*>> objectOrder;
    objectOrder.reserve(objects.size());
    for (const DeepObject& object : objects)
        objectOrder.emplace_back(DeepCellOf(object.raDeg, object.decDeg), &object);
    // SortMagnitude puts objects without a magnitude at the end of their cell; ForEachObject
    // depends on that.
    std::stable_sort(objectOrder.begin(), objectOrder.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : SortMagnitude(*a.second) < SortMagnitude(*b.second);
    });

    const int cells = DeepCellCount();
    std::vector<std::uint32_t> starsIn(static_cast<std::size_t>(cells)), objectsIn(static_cast<std::size_t>(cells));
    for (const auto& [cell, star] : starOrder)
        ++starsIn[static_cast<std::size_t>(cell)];
    for (const auto& [cell, object] : objectOrder)
        ++objectsIn[static_cast<std::size_t>(cell)];

    QByteArray file;
    file.reserve(kHeaderBytes + cells * kCellBytes
                 + static_cast<qsizetype>(stars.size() * kDeepStarBytes + objects.size() * kDeepObjectBytesWithAngle));
    file.append(kMagic, 8);
    PutU32(file, kBandDegrees);
    PutU32(file, static_cast<std::uint32_t>(stars.size()));
    PutU32(file, static_cast<std::uint32_t>(objects.size()));
    PutU32(file, static_cast<std::uint32_t>(cells));
    // Each cell starts where the one before it ended: counts of 2, 0 and 3 give first records 0, 2
    // and 2. Empty cells get an entry too, since LoadBytes checks this chain and CellAt finds an
    // entry by its cell number alone.
    std::uint32_t firstStar = 0, firstObject = 0;
    for (int cell = 0; cell < cells; ++cell) {
        PutU32(file, firstStar);
        PutU32(file, starsIn[static_cast<std::size_t>(cell)]);
        PutU32(file, firstObject);
        PutU32(file, objectsIn[static_cast<std::size_t>(cell)]);
        firstStar += starsIn[static_cast<std::size_t>(cell)];
        firstObject += objectsIn[static_cast<std::size_t>(cell)];
    }
    for (const auto& [cell, star] : starOrder) {
        PutF32(file, star->raDeg);
        PutF32(file, star->decDeg);
        PutI16(file, Hundredths(star->mag));
        PutI16(file, star->hasColour
                         ? static_cast<std::int16_t>(std::clamp(std::lround(star->bv * 1000), -32767L, 32767L))
                         : kNoColour);
        PutU32(file, static_cast<std::uint32_t>(star->hip));
    }
    // The order and widths of these fields are fixed by the offsets in DeepCatalogue::Object; the
    // angle comes last so that the fields before it sit at the same place in both versions.
    for (const auto& [cell, object] : objectOrder) {
        PutF32(file, object->raDeg);
        PutF32(file, object->decDeg);
        PutI16(file, object->hasMag ? Hundredths(object->mag) : kNoMagnitude);
        PutI16(file, object->type);
        PutF32(file, object->majorArcmin);
        PutF32(file, object->minorArcmin);
        PutText(file, object->designation, kDeepDesignationBytes);
        PutText(file, object->name, kDeepNameBytes);
        PutF32(file, object->angleDeg >= 0 ? object->angleDeg : -1.0);
    }
    return file;
}

QString LoadDeepCatalogueIfThere(const QString& path, DeepCatalogue& deep)
{
    const QFileInfo info(path);
    // exists() follows links, so a link to a missing target looks absent. Testing for the link as
    // well sends it on to LoadFile, which reports it instead of passing over it. When nothing is
    // there, deep keeps what it held.
    if (!info.exists() && !info.isSymLink())
        return {};
    QString error;
    if (!deep.LoadFile(path, error))
        return QStringLiteral("%1: %2").arg(path, error);
    return {};
}

// error must be empty on entry, since text in it after the checks counts as a refusal. A refusal
// also drops the catalogue loaded before.
bool DeepCatalogue::LoadFile(const QString& path, QString& error)
{
    constexpr qint64 kLargestFile = 64LL * 1024 * 1024;
    auto file = std::make_shared<QFile>(path);
    if (!IsRegularFile(path))
        error = QStringLiteral("not a regular file");
    else if (file->size() > kLargestFile)
        error = QStringLiteral("larger than 64 MiB");
    else if (!file->open(QIODevice::ReadOnly))
        error = file->errorString();
    if (!error.isEmpty()) {
        // file_ may point into the mapped memory, so it is cleared before the mapping is released.
        file_.clear();
        mapping_.reset();
        stars_ = objects_ = 0;
        return false;
    }
    // Mapped, not read: only the pages of the cells that frames draw are
    // ever resident, whatever the file's size. A file that cannot be mapped
    // is read whole.
    const qint64 size = file->size();
    // An empty file is not mapped; it is read as no bytes and refused by LoadBytes as too short.
    uchar* mapped = size > 0 ? file->map(0, size) : nullptr;
    const QByteArray bytes =
        mapped != nullptr ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size) : file->readAll();
    // LoadBytes lets go of the old bytes first, so the old mapping can be released or replaced
    // afterwards.
    if (!LoadBytes(bytes, error)) {
        mapping_.reset();
        return false;
    }
    // fromRawData does not copy, so file_ is valid only while this QFile keeps the mapping. Bytes
    // that were read whole need no file, and it closes on return.
    mapping_ = mapped != nullptr ? std::move(file) : nullptr;
    return true;
}

bool DeepCatalogue::Load(QByteArray file, QString& error)
{
    // The old mapping goes only after LoadBytes has dropped the bytes that may lie in it.
    const bool loaded = LoadBytes(std::move(file), error);
    mapping_.reset();
    return loaded;
}

bool DeepCatalogue::LoadBytes(QByteArray file, QString& error)
{
    file_.clear();
    stars_ = objects_ = 0;
    // The size is tested before the magic, so a file shorter than the 24-byte header is not read
    // past its end.
    const bool withAngles = file.size() >= kHeaderBytes && std::memcmp(file.constData(), kMagic, 8) == 0;
    if (!withAngles && (file.size() < kHeaderBytes || std::memcmp(file.constData(), kFirstMagic, 8) != 0)) {
        error = QStringLiteral("not a deep catalogue file");
        return false;
    }
    const qsizetype objectBytes = withAngles ? kDeepObjectBytesWithAngle : kDeepObjectBytes;
    const char* at = file.constData() + 8;
    const std::uint32_t bandDegrees = U32At(at), stars = U32At(at + 4), objects = U32At(at + 8), cells = U32At(at + 12);
    // Added up in 64 bits: three 32-bit counts times their record sizes could overflow 32 bits and
    // match the file's size by accident.
    const qint64 expected = kHeaderBytes + static_cast<qint64>(cells) * kCellBytes
                            + static_cast<qint64>(stars) * static_cast<qint64>(kDeepStarBytes)
                            + static_cast<qint64>(objects) * static_cast<qint64>(objectBytes);
    // Cell numbers are computed, not stored, so an index with another division of the sky would
    // give the wrong records.
    if (bandDegrees != kBandDegrees || cells != static_cast<std::uint32_t>(DeepCellCount())) {
        error = QStringLiteral("a deep catalogue of another sky index");
        return false;
    }
    // Must come before the loop below, which reads one entry per cell and relies on the whole
    // index lying within the file.
    if (expected != file.size()) {
        error = QStringLiteral("the deep catalogue's counts do not fit its %1 bytes").arg(file.size());
        return false;
    }
    // Each cell's records follow the previous cell's and end within the file.
    std::uint64_t nextStar = 0, nextObject = 0;
    for (std::uint32_t cell = 0; cell < cells; ++cell) {
        const char* entry = file.constData() + kHeaderBytes + static_cast<qsizetype>(cell) * kCellBytes;
        if (U32At(entry) != nextStar || U32At(entry + 8) != nextObject) {
            error = QStringLiteral("the deep catalogue's sky index is damaged");
            return false;
        }
        nextStar += U32At(entry + 4);
        nextObject += U32At(entry + 12);
    }
    // With the chain unbroken and the totals equal to the header's counts, no cell can point
    // outside its table of records.
    if (nextStar != stars || nextObject != objects) {
        error = QStringLiteral("the deep catalogue's sky index is damaged");
        return false;
    }
    file_ = std::move(file);
    stars_ = static_cast<int>(stars);
    objects_ = static_cast<int>(objects);
    starsAt_ = kHeaderBytes + static_cast<qsizetype>(cells) * kCellBytes;
    objectsAt_ = starsAt_ + static_cast<qsizetype>(stars) * static_cast<qsizetype>(kDeepStarBytes);
    objectBytes_ = objectBytes;
    return true;
}

// The cell must lie within 0 to DeepCellCount() - 1.
DeepCatalogue::Cell DeepCatalogue::CellAt(int cell) const
{
    const char* entry = file_.constData() + kHeaderBytes + static_cast<qsizetype>(cell) * kCellBytes;
    return {U32At(entry), U32At(entry + 4), U32At(entry + 8), U32At(entry + 12)};
}

// Decodes a record afresh on each call. The index counts through the whole file, not within a
// cell, and must be below StarCount().
DeepStar DeepCatalogue::Star(int index) const
{
    const char* at =
        file_.constData() + starsAt_ + static_cast<qsizetype>(index) * static_cast<qsizetype>(kDeepStarBytes);
    DeepStar star;
    star.raDeg = F32At(at);
    star.decDeg = F32At(at + 4);
    star.mag = I16At(at + 8) / 100.0;
    const std::int16_t bv = I16At(at + 10);
    star.hasColour = bv != kNoColour;
    star.bv = star.hasColour ? bv / 1000.0 : 0.0;
    star.hip = static_cast<std::int32_t>(U32At(at + 12));
    return star;
}

DeepObject DeepCatalogue::Object(int index) const
{
    const char* at = file_.constData() + objectsAt_ + static_cast<qsizetype>(index) * objectBytes_;
    DeepObject object;
    object.raDeg = F32At(at);
    object.decDeg = F32At(at + 4);
    const std::int16_t mag = I16At(at + 8);
    object.hasMag = mag != kNoMagnitude;
    object.mag = object.hasMag ? mag / 100.0 : 0.0;
    object.type = I16At(at + 10);
    object.majorArcmin = F32At(at + 12);
    object.minorArcmin = F32At(at + 16);
    object.designation = TextAt(at + 20, kDeepDesignationBytes);
    object.name = TextAt(at + 20 + kDeepDesignationBytes, kDeepNameBytes);
    // Records of the first version end before this field, so their angle keeps its default of -1.
    // A stored angle that is not finite or not within 0 to 360 becomes -1 too.
    if (objectBytes_ == kDeepObjectBytesWithAngle) {
        const float angle = F32At(at + 20 + kDeepDesignationBytes + kDeepNameBytes);
        object.angleDeg = std::isfinite(angle) && angle >= 0 && angle < 360 ? angle : -1.0;
    }
    return object;
}

// Works in cell numbers only, so empty cells are visited as well. With the field at right
// ascension 1°, declination 0° and radius 2°, bands 44 to 46 are visited.
void DeepCatalogue::ForEachCell(const SkyField& field, const std::function<void(int cell)>& visit) const
{
    const double low = std::max(-90.0, field.decDeg - field.radiusDeg);
    const double high = std::min(90.0, field.decDeg + field.radiusDeg);
    const int firstBand = std::clamp(static_cast<int>(std::floor((low + 90.0) / kBandDegrees)), 0, kBands - 1);
    const int lastBand = std::clamp(static_cast<int>(std::floor((high + 90.0) / kBandDegrees)), 0, kBands - 1);
    for (int band = firstBand; band <= lastBand; ++band) {
        const int cells = DeepCellsInBand(band);
        const int first = DeepFirstCellOfBand(band);
        // The field's half-width in right ascension where it reaches
        // farthest from the equator within this band.
        const double bandLow = std::max(low, -90.0 + kBandDegrees * band);
        const double bandHigh = std::min(high, bandLow + kBandDegrees);
        const double farthest = std::max(std::abs(bandLow), std::abs(bandHigh));
        // A degree of right ascension shrinks with the cosine of the declination, so a radius of
        // 2° spans 4° of it at declination 60°. At the pole the cosine vanishes, and the 360
        // selects the whole band instead of dividing by almost nothing.
        const double cosine = std::cos(Radians(farthest));
        const double halfWidth = cosine > 1e-6 ? field.radiusDeg / cosine : 360.0;
        if (halfWidth >= 180.0 || field.radiusDeg >= 90.0) {
            for (int cell = 0; cell < cells; ++cell)
                visit(first + cell);
            continue;
        }
        const double width = 360.0 / cells;
        // May be negative, or run past the last cell, when the field crosses right ascension 0;
        // the modulo below wraps it. In the example above, band 44 has 180 cells of 2°, from is -1
        // and to is 1, which visits cells 179, 0 and 1.
        const int from = static_cast<int>(std::floor((field.raDeg - halfWidth) / width));
        const int to = static_cast<int>(std::floor((field.raDeg + halfWidth) / width));
        // A span reaching nearly round the band can touch its first cell at both ends; the limit
        // keeps a cell from being visited twice.
        const int count = std::min(cells, to - from + 1);
        for (int i = 0; i < count; ++i)
            visit(first + ((from + i) % cells + cells) % cells);
    }
}

int DeepCatalogue::ForEachStar(const SkyField& field, double faintest,
                               const std::function<void(int index, const DeepStar&)>& visit,
                               const std::function<bool()>& enough) const
{
    if (!IsLoaded())
        return 0;
    int handed = 0;
    ForEachCell(field, [&](int cell) {
        const Cell c = CellAt(cell);
        for (std::uint32_t i = 0; i < c.stars; ++i) {
            // Leaves only this cell. ForEachCell still goes through the remaining ones, where
            // enough is asked again before a star is read, so it should go on answering true once
            // it has done so.
            if (enough && enough())
                return;
            const int index = static_cast<int>(c.firstStar + i);
            const DeepStar star = Star(index);
            if (star.mag > faintest)
                break; // the rest of the cell is fainter
            visit(index, star);
            ++handed;
        }
    });
    return handed;
}

int DeepCatalogue::ForEachObject(const SkyField& field, double faintest, bool withoutMagnitude,
                                 const std::function<void(int index, const DeepObject&)>& visit,
                                 const std::function<bool()>& enough) const
{
    if (!IsLoaded())
        return 0;
    int handed = 0;
    ForEachCell(field, [&](int cell) {
        const Cell c = CellAt(cell);
        for (std::uint32_t i = 0; i < c.objects; ++i) {
            if (enough && enough())
                return;
            const int index = static_cast<int>(c.firstObject + i);
            const DeepObject object = Object(index);
            // Skips where ForEachStar stops, because the objects without a magnitude are still to
            // come in this cell.
            if (object.hasMag && object.mag > faintest)
                continue; // objects without a magnitude follow the faintest
            // From the first object without a magnitude onwards the cell holds no others, so
            // nothing more is wanted from it.
            if (!object.hasMag && !withoutMagnitude)
                break;
            visit(index, object);
            ++handed;
        }
    });
    return handed;
}

} // namespace nokra
