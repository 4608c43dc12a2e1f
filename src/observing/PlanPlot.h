#pragma once

#include "observing/NightPlan.h"
#include "settings/ViewSettings.h"

#include <QImage>

namespace nokra {

// The plan as observers like to read it: altitude (0 to 90 degrees)
// against the local time of the night, the twilight an hour either side
// shaded, the chosen altitude dashed, one curve for each object with its
// name at its highest point. Night colours: dark ground, light lines.
QImage PlanPicture(const NightPlan& plan, const ViewSettings& place, int width = 960, int height = 600);

} // namespace nokra
