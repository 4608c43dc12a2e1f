#pragma once

#include "render/FrameContext.h"
#include "render/LabelLayout.h"

#include <QString>

namespace nokra {

class CSkyObject;

// The kind of a deep-sky record of the deep catalogue (types -1..-11) as the
// Messier kinds name it (SkyType::Galaxy for -1); 0 for the kinds without
// one (stars, asterisms, unknown).
int DeepSkyKindOf(int deepType);

// The label of a deep-sky record: its catalogue and number ("NGC 7000").
QString DeepSkyLabel(const CSkyObject& record);

// The rank of a deep-sky label by its catalogue ("NGC…", "IC…" or another).
LabelRank DeepSkyRank(const QString& label);

} // namespace nokra
