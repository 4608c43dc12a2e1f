/*
 * Places a frame's queued labels greedily: Place sorts the requests, marks the obstacles in a grid
 * of boxes, then gives each label the first of its candidate positions that lies in the area and
 * hits nothing. Every box written joins the grid at once, so earlier labels block later ones.
 * Place empties the request queue but keeps the obstacles for later calls. ReadableOn adjusts a
 * colour by its luminance and can be used on its own.
 */
#include "render/LabelLayout.h"

#include <QSet>
#include <algorithm>
#include <array>

namespace nokra {
namespace {

// Boxes by the cells of a coarse grid they touch, so that a label is checked
// against its neighbours only.
class BoxGrid {
public:
    // One cell is added beyond the whole ones to hold the remainder: a width of 640 gives 640 / 64
    // + 1 = 11 columns.
    explicit BoxGrid(const QRect& area)
        : area_(area), columns_(std::max(1, area.width() / kCell + 1)), rows_(std::max(1, area.height() / kCell + 1)),
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
    {
    }

    // Overlapping boxes share at least one cell, so looking in the cells this box touches is
    // enough. Boxes that merely abut do not intersect and count as free.
    bool Free(const QRect& box) const
    {
        bool free = true;
        ForCells(box, [&](std::size_t cell) {
            for (const QRect& other : cells_[cell])
                free = free && !other.intersects(box);
        });
        return free;
    }

    void Insert(const QRect& box)
    {
        // The box is stored in each cell it touches, so Free may test it more than once, which
        // doesn't change the answer.
        ForCells(box, [&](std::size_t cell) { cells_[cell].push_back(box); });
    }

private:
    static constexpr int kCell = 64;

    template <typename F>
    void ForCells(const QRect& box, F f) const
    {
        // Clamping puts a box outside the area into the border cells, keeping the index in range.
        // With the area at 0, a box from 60 to 130 covers columns 0 to 2.
        const int c0 = std::clamp((box.left() - area_.left()) / kCell, 0, columns_ - 1);
        const int c1 = std::clamp((box.right() - area_.left()) / kCell, 0, columns_ - 1);
        const int r0 = std::clamp((box.top() - area_.top()) / kCell, 0, rows_ - 1);
        const int r1 = std::clamp((box.bottom() - area_.top()) / kCell, 0, rows_ - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                f(static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c));
    }

    QRect area_;
    // The two counts must stay declared before cells_, because its initialiser multiplies them and
    // members are initialised in declaration order.
    int columns_;
    int rows_;
    std::vector<std::vector<QRect>> cells_;
};

// The weights add up to 1000, so the result stays within 0 to 255; pure red gives 76.
int Luminance(Colour c) { return (299 * RedOf(c) + 587 * GreenOf(c) + 114 * BlueOf(c)) / 1000; }

// The places a label tries, as its box's top-left corner: up-right of the
// object first (where the handheld puts it), then right, up-left, left,
// above, below, down-right and down-left; a centred label tries its point,
// then a line above and below, then half its width left and right.
struct Places {
    std::array<QPoint, 8> at;
    // How many leading elements of the array are real candidates; a centred label fills five and
    // the rest must not be tried.
    int count;
};

Places Candidates(const LabelRequest& r, int width, int height)
{
    const int x = r.anchor.x;
    const int y = r.anchor.y;
    // For an anchor at (100, 100), clearance 4 and text 40 by 12, the gap is 6 and the first place
    // is (106, 86): 100 - 6 - 12, lowered by a third of the height. A centred label ignores the
    // gap.
    const int gap = r.clearance + 2;
    if (r.centred) {
        const QPoint c(x - width / 2, y - height / 2);
        return {{c, c - QPoint(0, height), c + QPoint(0, height), c - QPoint(width / 2, 0), c + QPoint(width / 2, 0)},
                5};
    }
    return {{QPoint(x + gap, y - gap - height + height / 3), QPoint(x + gap, y - height / 2),
             QPoint(x - gap - width, y - gap - height + height / 3), QPoint(x - gap - width, y - height / 2),
             QPoint(x - width / 2, y - gap - height), QPoint(x - width / 2, y + gap),
             QPoint(x + gap, y + gap - height / 3), QPoint(x - gap - width, y + gap - height / 3)},
            8};
}

} // namespace

Colour ReadableOn(Colour text, Colour background, bool redOnly)
{
    constexpr int kContrast = 96;
    const int back = Luminance(background);
    if (std::abs(Luminance(text) - back) >= kContrast)
        return text;
    const bool lighten = back < 128;
    // Mixing towards white would lose the red hue, so the red view takes one of two fixed reds,
    // chosen by the background alone.
    if (redOnly)
        return lighten ? Rgb(255, 0, 0) : Rgb(96, 0, 0);
    // Mixed towards white or black in eighths until it stands out.
    Colour c = text;
    // Each step mixes from the original text colour, so steps don't compound. On black, (0, 0,
    // 128) has luminance 14 and passes at step 3 as (95, 95, 175) with luminance 104. Step 8 is
    // pure white or black, which is at least 127 away from the background.
    for (int step = 1; step <= 8 && std::abs(Luminance(c) - back) < kContrast; ++step) {
        const int target = lighten ? 255 : 0;
        const auto mix = [&](int v) { return v + (target - v) * step / 8; };
        c = Rgb(mix(RedOf(text)), mix(GreenOf(text)), mix(BlueOf(text)));
    }
    return c;
}

void LabelLayout::Place(Surface& dc, const QRect& area, Colour background, bool redOnly)
{
    placed_.clear();
    // Requests equal in rank and order keep the order they were added in, so the same input gives
    // the same layout.
    std::stable_sort(requests_.begin(), requests_.end(), [](const LabelRequest& a, const LabelRequest& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
    });
    BoxGrid grid(area);
    for (const QRect& box : obstacles_)
        grid.Insert(box);
    QSet<QString> written;
    for (const LabelRequest& request : requests_) {
        const QString text = request.text.trimmed();
        if (text.isEmpty() || written.contains(text))
            continue;
        const TextSize size = dc.GetTextExtent(text);
        const Places places = Candidates(request, size.width, size.height);
        for (int i = 0; i < places.count; ++i) {
            const QRect box(places.at[static_cast<std::size_t>(i)], QSize(size.width, size.height));
            // A label must fit wholly inside the area; one that would be cut at the edge moves on
            // to its next place.
            if (!area.contains(box) || !grid.Free(box))
                continue;
            grid.Insert(box);
            placed_.push_back(box);
            // The text is recorded only once it has been placed, so a later request with the same
            // text still gets its chance if this one found no room.
            written.insert(text);
            dc.SetTextColour(ReadableOn(request.colour, background, redOnly));
            dc.TextOut(box.left(), box.top(), text);
            break;
        }
    }
    requests_.clear();
}

} // namespace nokra
