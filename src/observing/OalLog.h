#pragma once

#include "observing/ListImport.h"
#include "observing/ObservingList.h"

#include <QByteArray>

namespace nokra {

// The namespace of Open Astronomy Log 2.0 documents.
inline constexpr const char* kOalNamespace = "http://groups.google.com/group/openastronomylog";

// The log of a list as an OAL 2.0 document: one observer, the sites the
// entries were seen from, a target for every entry seen (by its kind:
// oal:deepSkyNA, oal:starTargetType, oal:PlanetTargetType, ...) with its
// J2000 place, and an observation of each with its site, begin time and the
// note as the result's description. Entries not seen are left out. The
// observer is the person named (the last word the surname, the words before
// it the name; one word is the name with an empty surname).
QByteArray OalDocument(const ObservingList& list, const QString& observer);

// An OAL 2.0 document's observations as list entries with what was seen:
// the target's name and place, the site, the begin time and the first
// result's description. Nothing, with the reason, for a document that is
// not OAL (another root or namespace) or not well-formed XML.
ImportedObjects ReadOalLog(const QByteArray& bytes);

} // namespace nokra
