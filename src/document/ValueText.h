#pragma once

#include "astro/DateTime.h"

#include <QString>
#include <optional>

namespace nokra {

// Values typed as text: by the command line, the remote control and the
// dialogs.

// "YYYY-MM-DDTHH:MM:SS" (withTime) or "YYYY-MM-DD", a real calendar date and
// clock time between the years 1901 and 2099.
std::optional<astro::DateTime> ParseDateTime(const QString& text, bool withTime, QString& error);

struct DegMin {
    int degrees = 0;
    int minutes = 0;
};

// "D:M" with minutes 0..59; west and south have both parts negative (or a
// zero degree part and negative minutes). limit bounds |D + M/60|.
std::optional<DegMin> ParseDegMin(const QString& text, int limit, QString& error);

// A whole number between low and high.
std::optional<int> ParseInt(const QString& text, int low, int high, QString& error);

} // namespace nokra
