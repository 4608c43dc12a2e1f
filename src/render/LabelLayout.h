#pragma once

#include "platform/Surface.h"

#include <QRect>
#include <QString>
#include <vector>

namespace nokra {

// Which labels give way when two want the same place: the first rank wins.
enum class LabelRank { Planet, UserTap, BrightStar, Constellation, Messier, NgcIc, Other };

struct LabelRequest {
    QString text;
    Point anchor; // the object's point
    int clearance = 0; // the object's radius: the label keeps clear of it
    LabelRank rank = LabelRank::Other;
    double order = 0; // within a rank, smaller first (a star's magnitude)
    Colour colour = 0;
    bool centred = false; // written over its point (a constellation's name)
};

// The labels of a frame, placed together once every layer has drawn: each
// tries a few places around its object and takes the first free one, in
// the order of rank; a label with no free place is left out, and a name is
// written once however many objects carry it. Fixed texts (the corner's,
// the compass letters) are obstacles no label covers.
class LabelLayout {
public:
    void AddObstacle(const QRect& box) { obstacles_.push_back(box); }
    void Add(LabelRequest request) { requests_.push_back(std::move(request)); }

    // Places and writes the labels in the area, at the surface's current
    // font, with colours that read against the background (kept red in the
    // all-red view).
    void Place(Surface& dc, const QRect& area, Colour background, bool redOnly);

    // The boxes of the labels written by Place.
    const std::vector<QRect>& PlacedBoxes() const { return placed_; }

private:
    std::vector<QRect> obstacles_;
    std::vector<LabelRequest> requests_;
    std::vector<QRect> placed_;
};

// A label colour readable on a background: kept when it stands out from it,
// else lightened (on a dark background) or darkened until it does.
Colour ReadableOn(Colour text, Colour background, bool redOnly);

} // namespace nokra
