#pragma once

#include <QString>

namespace nokra {

class CSkyObject;

// The designation from character 3 on: a star's Bayer code, a deep-sky
// object's label such as "M31".
QString DesignationLabel(const CSkyObject& record);
// The Latin name of the record's constellation, empty when it has none.
QString ConstellationNameOf(const CSkyObject& record);
// The record's name text, empty when it has none.
QString NameOf(const CSkyObject& record);
// The name the telescope controller shows for a target: a solar-system
// entry's designation; otherwise the constellation and the star's Greek
// letter ("Auriga : α"), the deep-sky kind, a non-star's label and the name
// text. In English a named star is told by its name alone ("Capella"), and
// the letter stands apart from the constellation.
QString TelescopeTargetName(const CSkyObject& record);

} // namespace nokra
