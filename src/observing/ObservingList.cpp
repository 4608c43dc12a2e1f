/*
 * Finds a list entry by walking the list and comparing names in the form that
 * NameIndex::Normalised gives them.
 */
#include "observing/ObservingList.h"

#include "catalogue/NameIndex.h"

namespace nokra {

int EntryIndex(const ObservingList& list, const QString& name)
{
    const QString key = NameIndex::Normalised(name);
    for (std::size_t i = 0; i < list.entries.size(); ++i)
        if (NameIndex::Normalised(list.entries[i].name) == key)
            return static_cast<int>(i);
    return -1;
}

} // namespace nokra
