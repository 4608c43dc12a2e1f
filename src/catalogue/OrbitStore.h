#pragma once

#include "catalogue/MinorBody.h"

#include <QByteArray>

namespace nokra {

// The stored elements with an import's laid over them: an imported object
// takes the place of the stored one of the same designation (the newer
// elements), every other stored one stays, in their order, the new ones
// after them. Within one import the last line of a designation wins.
MinorBodyList MergedBodies(const MinorBodyList& stored, const MinorBodyList& imported);

// The text of the stored elements file: each object's line as it was read,
// one to a line, in the Minor Planet Center's formats (so the file reads
// back through the same readers).
QByteArray StoredElementsText(const MinorBodyList& bodies);

} // namespace nokra
