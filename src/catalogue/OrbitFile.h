#pragma once

#include "catalogue/MinorBody.h"

#include <QString>

class QIODevice;

namespace nokra {

// What a file of orbital elements gave: the comets and asteroids that can
// ever be drawn, and the count of everything else.
struct OrbitFileResult {
    MinorBodyList bodies;
    int comets = 0; // kept
    int asteroids = 0; // kept
    int skipped = 0; // lines that are not elements of either format
    int tooFaint = 0; // elements of objects never bright enough to be drawn
    // Bright enough, but fainter than the kMostMinorBodies brightest kept.
    int overLimit = 0;
    // Why nothing at all was read (a file too large); empty otherwise.
    QString error;
};

// Larger than this is no file of elements (the whole MPCORB.DAT is about
// 300 MB): nothing is read.
inline constexpr qint64 kLargestOrbitFile = qint64(1) << 30;
// Longer than this is no line of elements (MPCORB.DAT's are 202 bytes).
inline constexpr int kLongestOrbitLine = 512;

// Reads a file line by line, each line by the reader of its format (the
// one-line comet format or MPCORB.DAT's), streamed so that the whole
// MPCORB.DAT takes no more memory than what is kept. Blank lines and the
// header of MPCORB.DAT (everything before its line of dashes) are not
// counted; every other line that is not elements is skipped and counted,
// never fatal. Of what can be drawn, the kMostMinorBodies brightest are
// kept, in the file's order (comets and asteroids count those kept); the
// list never holds more than twice that while the file is read.
OrbitFileResult ReadOrbitFile(QIODevice& device);

} // namespace nokra
