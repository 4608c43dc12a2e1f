#pragma once

#include <QString>
#include <string>
#include <vector>

namespace nokra::mkdata {

// One star of the Bright Star Catalogue, 5th Revised Edition, as the xplanet
// package ships it: "Dec RA Mag "Name" HR HD SAO" per line, J2000 places in
// degrees and hours.
struct BrightStar {
    int hr = 0;
    int hd = 0;
    std::string name; // the catalogue's 10-character name field
    double raDeg = 0;
    double decDeg = 0;
    double mag = 0;
};

// Reads the file. Comment and blank lines are skipped; any other line that
// does not parse is an error (message in error, nothing returned).
bool ReadBrightStarFile(const QString& path, std::vector<BrightStar>& stars, QString& error);

} // namespace nokra::mkdata
