#pragma once

#include "catalogue/MinorBody.h"

#include <optional>
#include <string_view>

namespace nokra {

// One line of MPCORB.DAT, the Minor Planet Center's asteroid format: the
// packed designation, H and G, the packed epoch, the mean anomaly, the
// argument of perihelion, the node, the inclination (J2000), e, the daily
// motion, a, and the readable designation ("(4) Vesta"). Nothing when a
// field is missing, not a number or out of range (a or e outside the
// ranges below).
std::optional<MinorBody> ReadAsteroidLine(std::string_view line);

// The orbits an asteroid's elements may describe: a semi-major axis a from
// 0.1 AU to 10,000 AU and an eccentricity from 0 to below 1 (bound to the
// Sun). Outside them the numbers are a damaged or made-up line.
inline constexpr double kLeastAsteroidAxis = 0.1;
inline constexpr double kLargestAsteroidAxis = 1e4;

// The Julian day of a packed epoch ("K2555": 2025 May 5.0), or nothing.
std::optional<double> PackedEpochJd(std::string_view packed);

} // namespace nokra
