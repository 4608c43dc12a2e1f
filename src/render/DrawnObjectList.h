#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace nokra {

class CSkyObject;

// The objects drawn in a frame with their pixel positions, which the tap
// hit test searches. At most 9,999 entries are live; the entry after the
// last live one has a null record.
class DrawnObjectList {
public:
    static constexpr int kCapacity = 10000;

    struct Entry {
        const CSkyObject* record = nullptr;
        std::int16_t x = 0;
        std::int16_t y = 0;
    };

    // Appends an entry and returns the new count; a null record empties the
    // list and returns the old count.
    int AddDrawnObject(const CSkyObject* record, int x, int y);

    // Keeps a record made for this frame alive while the list points at it
    // (the deep catalogue's); emptying the list lets it go.
    void Hold(std::shared_ptr<const CSkyObject> record);
    // The hold on a record made for this frame, for keeping it beyond the
    // frame (the tapped one); null for a record the list does not hold.
    std::shared_ptr<const CSkyObject> HeldRecord(const CSkyObject* record) const;

    int Count() const { return count_; }
    const Entry& operator[](int i) const { return entries_[static_cast<std::size_t>(i)]; }

private:
    std::array<Entry, kCapacity> entries_{};
    int count_ = 0;
    std::vector<std::shared_ptr<const CSkyObject>> held_;
};

} // namespace nokra
