#pragma once

#include "catalogue/MinorBody.h"

#include <optional>
#include <string_view>

namespace nokra {

// One line of MPCORB.DAT, the Minor Planet Center's asteroid format: the
// packed designation, H and G, the packed epoch, the mean anomaly, the
// argument of perihelion, the node, the inclination (J2000), e, the daily
// motion, a, and the readable designation ("(4) Vesta"). Nothing when a
// field is missing, not a number or out of range (e >= 1, a <= 0).
std::optional<MinorBody> ReadAsteroidLine(std::string_view line);

// The Julian day of a packed epoch ("K2555": 2025 May 5.0), or nothing.
std::optional<double> PackedEpochJd(std::string_view packed);

} // namespace nokra
