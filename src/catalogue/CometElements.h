#pragma once

#include "catalogue/MinorBody.h"

#include <optional>
#include <string_view>

namespace nokra {

// One line of the Minor Planet Center's one-line comet format (as in
// CometEls.txt): perihelion date, q, e, the argument of perihelion, the
// node and the inclination (J2000), the epoch, g and k, then the
// designation and name ("C/2023 A3 (Tsuchinshan-ATLAS)", "1P/Halley").
// Nothing when a field is missing, not a number or out of its range, or
// when the orbit is no comet's (q or e outside the ranges below).
std::optional<MinorBody> ReadCometLine(std::string_view line);

// The orbits a comet's elements may describe: a perihelion distance q
// from 1e-4 AU (the sungrazers) to 1000 AU and an eccentricity below 100,
// parabolic and hyperbolic included. Outside them the numbers are a
// damaged or made-up line, and their places are not worth computing.
inline constexpr double kLeastCometPerihelion = 1e-4;
inline constexpr double kLargestCometPerihelion = 1e3;
inline constexpr double kCometEccentricityBound = 100; // e < this

} // namespace nokra
