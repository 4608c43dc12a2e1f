#pragma once

#include "catalogue/MinorBody.h"

#include <QString>

namespace nokra {

// The user's comets and asteroids, kept in the orbits file of the data
// folder (or in the user's own when the data folder cannot be written to),
// in the Minor Planet Center's formats as they were imported.
QString OrbitStorePath(const QString& dataFolder);

// The objects of a data folder: those of its own orbits file when the
// folder cannot be written to (read where they are), with those of the
// store, the store's winning where both hold an object.
MinorBodyList LoadOrbitsOf(const QString& dataFolder);

// The stored objects; none when there is no file. Lines of a damaged file
// that do not read are left out (the next import writes the file anew).
MinorBodyList LoadStoredOrbits(const QString& storePath);

// What an import did. Nothing is stored unless the file gave at least one
// object and the new file was written whole; then every count is filled.
struct OrbitImport {
    bool stored = false;
    QString error; // why nothing was stored (translated)
    int comets = 0; // read from the file and kept
    int asteroids = 0;
    int skipped = 0;
    int tooFaint = 0;
    // Left out of the file or the store for the kMostMinorBodies brightest.
    int overLimit = 0;
    MinorBodyList all; // what is stored after the import
};
OrbitImport ImportOrbitFile(const QString& filePath, const QString& storePath);

// Removes the stored file; false when it is there and cannot be removed.
bool ClearStoredOrbits(const QString& storePath);

int CountOf(const MinorBodyList& bodies, MinorKind kind);

// What the window says after an import.
QString ImportSummary(const OrbitImport& import);

} // namespace nokra
