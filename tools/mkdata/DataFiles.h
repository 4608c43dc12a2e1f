#pragma once

#include "mkdata/CatalogueBuilder.h"
#include "mkdata/DeepSkyBuilder.h"

#include <QByteArray>
#include <QString>

namespace nokra::mkdata {

// The data files in their layouts, with what went into them.
struct DataFiles {
    QByteArray catalogue; // nokra.dat
    QByteArray lines; // nokraline.dat
    QByteArray figures; // nokraconste.dat
    QByteArray milkyWay; // Milkey.p92
    QByteArray milkyWayBand; // nokramilky.dat
    QByteArray deep; // nokradeep.dat
    QByteArray englishNames; // nokranames_en.txt, when asked for
    QByteArray sizes; // nokrasizes.txt
    QByteArray designations; // nokradesig.txt
    CatalogueCounts counts;
    DeepCounts deepCounts;
    int milkyWayPoints = 0;
};

// With englishNames, the English names of the catalogue's records are laid
// out too, for a window whose language is English (the catalogue keeps the
// language asked for).
bool BuildDataFiles(const Sources& sources, Language language, DataFiles& files, QString& error,
                    bool englishNames = false);

// Writes the files into a folder (created when missing). Each file is written
// under a temporary name and renamed when complete, so a failure never
// leaves a half-written file in place.
bool WriteDataFiles(const DataFiles& files, const QString& folder, QString& error);

} // namespace nokra::mkdata
