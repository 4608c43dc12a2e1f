/*
 * Keeps the frame's drawn records in a fixed array closed by a null entry, and shares ownership of
 * those given to Hold until a null record empties the list.
 */
#include "render/DrawnObjectList.h"

namespace nokra {

int DrawnObjectList::AddDrawnObject(const CSkyObject* record, int x, int y)
{
    if (entries_[0].record == nullptr)
        count_ = 0;
    if (record == nullptr) {
        const int old = count_;
        count_ = 0;
        entries_[0] = {};
        held_.clear();
        return old;
    }
    entries_[static_cast<std::size_t>(count_)] = {record, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    ++count_;
    // When full, the newest entry is dropped: count_ falls back from 10,000 to 9,999 and the null
    // below overwrites it.
    if (count_ >= kCapacity)
        count_ = kCapacity - 1;
    entries_[static_cast<std::size_t>(count_)] = {};
    return count_;
}

void DrawnObjectList::Hold(std::shared_ptr<const CSkyObject> record) { held_.push_back(std::move(record)); }

std::shared_ptr<const CSkyObject> DrawnObjectList::HeldRecord(const CSkyObject* record) const
{
    if (record == nullptr)
        return nullptr;
    for (const auto& held : held_)
        if (held.get() == record)
            return held;
    return nullptr;
}

} // namespace nokra
