/*
 * Turns a deep-catalogue record's type into a kind, its designation and number into a label, and
 * the label's first letters into a rank.
 */
#include "render/KindSymbols.h"

#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"
#include "render/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace nokra {

int DeepSkyKindOf(int deepType)
{
    switch (deepType) {
    case -1: return SkyType::Galaxy;
    case -2:
    case -7: return SkyType::OpenCluster;
    case -3: return SkyType::GlobularCluster;
    case -4:
    case -11: return SkyType::DiffuseNebula;
    case -5: return SkyType::PlanetaryNebula;
    case -6: return SkyType::NebulaWithGlobular;
    // Type -10 also ends here; ShapeOf marks it dark from the record's own type.
    default: return 0;
    }
}

QString DeepSkyLabel(const CSkyObject& record)
{
    const std::string designation = record.Designation();
    // The size check keeps the skip of three characters inside the string; a shorter designation
    // gives no prefix.
    const QString prefix = designation.size() > 3 ? OemToWide(designation.c_str() + 3) : QString();
    return prefix + (record.m_number > 0 ? QString::number(record.m_number) : QString());
}

LabelRank DeepSkyRank(const QString& label)
{
    if (label.startsWith(QLatin1String("NGC")) || label.startsWith(QLatin1String("IC")))
        return LabelRank::NgcIc;
    return LabelRank::Other;
}

} // namespace nokra
