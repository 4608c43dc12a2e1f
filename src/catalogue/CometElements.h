#pragma once

#include "catalogue/MinorBody.h"

#include <optional>
#include <string_view>

namespace nokra {

// One line of the Minor Planet Center's one-line comet format (as in
// CometEls.txt): perihelion date, q, e, the argument of perihelion, the
// node and the inclination (J2000), the epoch, g and k, then the
// designation and name ("C/2023 A3 (Tsuchinshan-ATLAS)", "1P/Halley").
// Nothing when a field is missing, not a number or out of its range.
std::optional<MinorBody> ReadCometLine(std::string_view line);

} // namespace nokra
