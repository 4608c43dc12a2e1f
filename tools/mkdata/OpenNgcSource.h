#pragma once

#include "catalogue/CatalogueFile.h"

#include <QString>
#include <map>
#include <vector>

namespace nokra::mkdata {

// OpenNGC (Mattia Verga, CC-BY-SA 4.0), as the SQLite catalogue file that
// Debian's kstars-data ships (OpenNGC.kscat): the NGC and IC objects with
// their J2000 places, magnitudes, axes and position angles. A Messier object
// is a row named "M 31" whose catalog_identifier is its NGC number.
struct OpenNgcObject {
    QString key; // "NGC 224", "IC 434", as the d3 data name them
    QString name; // the row's name: "M 31", "NGC 7000"
    QString commonName; // the first common name, when there is one
    double raDeg = 0, decDeg = 0;
    bool hasMag = false;
    double mag = 0;
    double majorArcmin = 0, minorArcmin = 0;
    double angleDeg = -1; // below 0: none
    std::int16_t type = -9; // the deep catalogue's kind codes
};

struct OpenNgc {
    std::vector<OpenNgcObject> objects;
    std::map<QString, std::size_t> byKey;
    const OpenNgcObject* Find(const QString& key) const
    {
        const auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : &objects[it->second];
    }
};

// "NGC 224" for the file's "NGC0224", "IC 434" for "IC0434", "NGC 1333A"
// for "NGC1333A"; empty for any other identifier (the addendum's).
QString OpenNgcKey(const QString& catalogIdentifier);

// Reads the file's NGC and IC rows through Qt's SQLite driver, read-only;
// false, with a reason naming the file, when it is missing, not such a
// catalogue, or the driver is not installed.
bool ReadOpenNgc(const QString& path, OpenNgc& catalogue, QString& error);

// Gives the main catalogue's Messier objects (by their NGC or IC number)
// and NGC and IC objects OpenNGC's places, axes and position angles; the
// objects it lacks (M40, M45) keep theirs. The number of records changed.
int ApplyOpenNgc(const OpenNgc& catalogue, SkyObjectList& records);

} // namespace nokra::mkdata
