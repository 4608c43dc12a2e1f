#pragma once

#include "catalogue/CatalogueFile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace nokra {

// The sizes of a catalogue's deep-sky objects, which its records have no
// field for, kept beside it in a file of their own (the sizes file) so that a large chart can
// draw M31 or M42 at their extent. UTF-8 text:
//
//   NOKRA-SIZES 2
//   RECORDS
//   INDEX<TAB>MAJOR<TAB>MINOR<TAB>ANGLE
//
// RECORDS and INDEX count the records the catalogue's reader keeps, as the
// names file does; the axes are arcminutes, ANGLE the major axis's position
// angle in degrees from north through east, "-" when unknown. The first
// version ("NOKRA-SIZES 1") has no ANGLE and is read as well.
struct ObjectSize {
    int index = 0;
    double majorArcmin = 0;
    double minorArcmin = 0;
    double angleDeg = -1; // below 0: unknown
};
struct ObjectSizes {
    int records = 0;
    std::vector<ObjectSize> sizes;
};

QByteArray WriteObjectSizes(const ObjectSizes& sizes);
// Nullopt, with a reason, for a file that is not a sizes file, larger than
// 1 MiB, or with an index, count or axis out of range.
std::optional<ObjectSizes> ParseObjectSizes(const QByteArray& file, QString& error);

// Reads the sizes file at path, when there is one, and gives the sizes to
// the records: an empty string, or why they were not given.
QString ApplyObjectSizesFile(const QString& path, SkyObjectList& records);

} // namespace nokra
