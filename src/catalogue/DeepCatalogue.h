#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace nokra {

// The deep catalogue, "nokradeep.dat" beside nokra.dat: the Hipparcos stars
// and the deep-sky objects that the main catalogue does not hold, for the
// zoom view. Its sky index lets a frame read only the stars of its field
// brighter than its limit: the sky is cut into declination bands of 2°, each
// band into right-ascension cells about 2° wide, and within a cell the stars
// (and the objects) run from the brightest.
//
// The file, little-endian:
//   "NKDEEP1\0", uint32 band degrees (2), uint32 stars, uint32 objects,
//   uint32 cells (as the band layout gives them, band by band from the
//   south pole, cells from right ascension 0);
//   per cell: uint32 first star, uint32 stars, uint32 first object,
//   uint32 objects (each cell's records follow the previous cell's);
//   per star (16 bytes): float32 ra, float32 dec (J2000 degrees), int16
//   magnitude × 100, int16 B−V × 1000 (−32768: none), int32 HIP number;
//   per object (76 bytes): float32 ra, float32 dec, int16 magnitude × 100
//   (32767: none), int16 type (as the main catalogue's), float32 major and
//   minor size (arcminutes, 0: none), char[16] designation, char[40] name
//   (UTF-8, zero-padded).
// The second version ("NKDEEP2\0") adds to each object (80 bytes) a float32
// position angle of its major axis (degrees from north through east, below
// 0: none); the reader takes either.

struct DeepStar {
    double raDeg = 0;
    double decDeg = 0;
    double mag = 0;
    bool hasColour = false;
    double bv = 0;
    std::int32_t hip = 0;
};

struct DeepObject {
    double raDeg = 0;
    double decDeg = 0;
    bool hasMag = false;
    double mag = 0;
    std::int16_t type = 0;
    double majorArcmin = 0;
    double minorArcmin = 0;
    double angleDeg = -1; // of the major axis, from north through east; below 0: none
    QString designation; // "NGC 7000", "LDN 1622"
    QString name; // common name in the data's language, may be empty
};

// A circle on the sky: centre and radius, degrees.
struct SkyField {
    double raDeg = 0;
    double decDeg = 0;
    double radiusDeg = 0;
};

inline constexpr std::size_t kDeepStarBytes = 16;
inline constexpr std::size_t kDeepObjectBytes = 76; // the first version's
inline constexpr std::size_t kDeepObjectBytesWithAngle = 80;
inline constexpr int kDeepDesignationBytes = 16;
inline constexpr int kDeepNameBytes = 40;

class DeepCatalogue;

// Loads the deep catalogue file at path when there is one: an empty string,
// or why the file there was refused (not a regular file, larger than 64 MiB,
// unreadable, damaged), naming it. A missing file is no error.
QString LoadDeepCatalogueIfThere(const QString& path, DeepCatalogue& deep);

// The file of a deep catalogue: the records sorted into the sky index.
// Designations and names longer than their fields are cut at a character.
QByteArray BuildDeepCatalogueFile(const std::vector<DeepStar>& stars, const std::vector<DeepObject>& objects);

class DeepCatalogue {
public:
    // Takes a file's bytes; false with the reason when they are not a whole
    // deep catalogue (every count is checked against the file's size before
    // anything is used). The bytes are kept and read as frames need them.
    bool Load(QByteArray file, QString& error);
    // The same for a file, mapped rather than read, so that only the cells
    // frames use are resident; it must be a regular file of at most 64 MiB
    // (checked before it is opened).
    bool LoadFile(const QString& path, QString& error);
    bool IsLoaded() const { return !file_.isEmpty(); }
    int StarCount() const { return stars_; }
    int ObjectCount() const { return objects_; }

    // Every star of the field's cells down to a magnitude, brightest first
    // within each cell; the cells cover the field, so a few stars just
    // outside it come too. Returns how many were handed out. Once enough
    // (when given) says so, no more are read: a caller that has what it can
    // use reads no further into the file.
    int ForEachStar(const SkyField& field, double faintest,
                    const std::function<void(int index, const DeepStar&)>& visit,
                    const std::function<bool()>& enough = {}) const;
    // The same for the objects; those without a magnitude come only with
    // withoutMagnitude.
    int ForEachObject(const SkyField& field, double faintest, bool withoutMagnitude,
                      const std::function<void(int index, const DeepObject&)>& visit,
                      const std::function<bool()>& enough = {}) const;

    DeepStar Star(int index) const;
    DeepObject Object(int index) const;

private:
    struct Cell {
        std::uint32_t firstStar, stars, firstObject, objects;
    };
    // Calls visit(cell index) for every cell that may hold part of the field.
    void ForEachCell(const SkyField& field, const std::function<void(int cell)>& visit) const;
    Cell CellAt(int cell) const;
    bool LoadBytes(QByteArray file, QString& error);

    QByteArray file_;
    std::shared_ptr<QFile> mapping_; // keeps a mapped file_ valid
    int stars_ = 0;
    int objects_ = 0;
    qsizetype starsAt_ = 0;
    qsizetype objectsAt_ = 0;
    qsizetype objectBytes_ = kDeepObjectBytesWithAngle; // by the file's version
};

// The sky index's layout, shared by the writer and the reader.
int DeepBandCount();
int DeepCellsInBand(int band);
int DeepFirstCellOfBand(int band);
int DeepCellCount();
int DeepCellOf(double raDeg, double decDeg);

} // namespace nokra
