#pragma once

#include "render/ViewState.h"

#include <QString>
#include <vector>

namespace nokra {

class CNokraDoc;
class CSkyObject;

// Which record a line of the search list stands for: a user tap or a
// catalogue record, by its index in the one or the other.
struct SearchReference {
    bool userTap = false;
    int index = 0;
    friend bool operator==(const SearchReference&, const SearchReference&) = default;
};

struct SearchLine {
    QString text;
    SearchReference reference;
};

// Everything named that stands more than 5 degrees above the horizon at the
// displayed instant, in this order: the text taps (when text taps are
// shown), the constellation labels, the stars brighter than magnitude 2 with
// a name, the named deep-sky objects, then Jupiter, Mars, Saturn, Venus,
// Mercury and the Moon; each line with its altitude.
std::vector<SearchLine> BuildSearchList(const ViewState& view, CNokraDoc& document);

// The record a reference stands for, or null when it no longer exists.
const CSkyObject* SearchRecord(CNokraDoc& document, const SearchReference& reference);

// Turns the zoom view to a record: the zoom view is shown, looking at the
// record's azimuth with the centre at its altitude (whole degrees, and on a
// large chart their fractions too).
void TurnZoomViewTo(ViewState& view, const CSkyObject& record);
// The same for a horizontal place: azimuth in degrees from north through
// east, altitude in degrees.
void AimZoomView(ViewState& view, double azimuthDegrees, double altitudeDegrees);

} // namespace nokra
