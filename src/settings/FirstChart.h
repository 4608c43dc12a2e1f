#pragma once

#include "settings/ViewSettings.h"

#include <QString>
#include <vector>

namespace nokra {

class Profile;

// The chart a first start shows on a screen larger than the handheld's: the
// names of bright stars, planets and constellations, the Messier objects with
// their numbers, the constellation lines, the Milky Way band and stars to
// magnitude 6. The handheld's chart keeps the settings table's defaults.

// The first chart's settings ("SECTION/KEY=VALUE") whose keys the profile
// does not hold yet: a stored choice is never overridden. Read before the
// view first saves its settings.
std::vector<QString> UnstoredFirstChartSettings(const Profile& profile);

// Puts those settings into the view's settings; the Milky Way's key, which
// the view's SaveSettings() leaves to its command, is written to the profile
// here, the others with the view's next save.
void ApplyFirstChart(const std::vector<QString>& assignments, ViewSettings& settings, Profile& profile);

// The screen keys (planet names) are read back only when the last screen is
// remembered (SCREEN/END); otherwise every start begins with their start
// values. A large chart starts them at the first chart's values, as the
// handheld starts them at the table's defaults, so that its planet names
// stay after the first start. Changes no stored setting.
void ApplyLargeChartScreenStart(ViewSettings& settings);

} // namespace nokra
