#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The bundled sky data files, built once per test run by nokra-mkdata from the
// installed sources (the ctest fixture "BundledSky") into NOKRA_BUNDLED_SKY.
// Tests only read them there.
inline QString BundledSkyFile(const QString& name) { return QDir(NOKRA_BUNDLED_SKY).filePath(name); }

// The orbit samples in the Minor Planet Center's formats (comets-sample.txt,
// mpcorb-sample.txt).
inline QString OrbitSampleFile(const QString& name) { return QDir(NOKRA_ORBIT_SAMPLES).filePath(name); }

// Copies the bundled data files into folder, for a test whose program writes
// beside its catalogue (user taps, the go-to history).
inline bool CopyBundledData(const QString& folder)
{
    for (const char* name : {"nokra.dat", "nokraline.dat", "nokraconste.dat", "Milkey.p92", "nokramilky.dat",
                             "nokrasizes.txt", "nokradesig.txt", "nokradeep.dat", "nokranames_en.txt"})
        if (!QFile::copy(BundledSkyFile(name), QDir(folder).filePath(name)))
            return false;
    return true;
}
