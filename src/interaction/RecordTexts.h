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

} // namespace nokra
