#pragma once

#include "observing/ObservingList.h"

#include <QByteArray>

namespace nokra {

// A list as CSV (UTF-8, a header row): name, kind, ra, dec (J2000
// degrees, empty when not known), note, seen (the local time, empty when
// not seen), site, lat, lon, seenNote. It reads back as a CSV import.
QByteArray ListCsv(const ObservingList& list);

// A list as SkySafari's .skylist: an object for each entry with its name as
// CommonName and CatalogNumber, which SkySafari looks its objects up by.
QByteArray ListSkySafari(const ObservingList& list);

} // namespace nokra
