#pragma once

#include "catalogue/SkyObject.h"

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace nokra {

using SkyObjectList = std::vector<std::unique_ptr<CSkyObject>>;

// The load filter of the catalogue: drops records with right ascension and
// magnitude both 0.0, records of type 10000 and above, and stars fainter
// than magnitude 5.5.
bool PassesLoadFilter(const CSkyObject& record);

struct RecordFileResult {
    SkyObjectList records;
    // The header announced this many records (negative counts read as none).
    std::int32_t announced = 0;
    // False when the data ended before the announced records were complete
    // (the records read up to that point are kept), or when the announced
    // count could not fit in the file at all (nothing is read then).
    bool complete = true;
    // Records read but dropped as unusable: of a version this program does
    // not know, or with a place or magnitude that is not a finite number.
    int unreadable = 0;
    // Every announced record was read and kept or filtered.
    bool Whole() const { return complete && unreadable == 0; }
};

// A record file is only ever read from a regular file: a device, a pipe or
// a FIFO could feed the reader without end (or block it on opening).
bool IsRegularFile(const QString& path);

// Reads a record file (nokra.dat or a tap file): an ignored int32, an int32
// count, then that many serialised records. Records for which keep() is
// false are dropped, and so are unusable ones (counted in unreadable). A
// count whose records could not fit in the bytes left, even at the
// smallest record's four bytes, is refused before anything is allocated;
// a sequential device (a pipe, a socket) is not read at all. Both report
// an incomplete file.
RecordFileResult ReadRecordFile(QIODevice& device, const std::function<bool(const CSkyObject&)>& keep);

// The catalogue with the load filter applied.
RecordFileResult ReadCatalogue(QIODevice& device);

// Writes the record file layout: header value, count, every record in its
// version 1001 form (texts are trimmed in place as CSkyObject::Store says).
bool WriteRecordFile(QIODevice& device, std::int32_t header, const SkyObjectList& records);

// Counts of a loaded catalogue by kind.
struct CatalogueCounts {
    int records = 0;
    int stars = 0; // type 1
    int messier = 0; // types 2..8
    int ngcic = 0; // negative types
    int labels = 0; // type 256
    int other = 0;
};
CatalogueCounts CountByKind(const SkyObjectList& records);

} // namespace nokra
