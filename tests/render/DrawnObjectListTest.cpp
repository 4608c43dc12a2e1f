/*
 * Checks the bounded list of drawn objects: entries are appended up to a fixed limit, a null
 * record marks the end, and adding null clears the list for reuse.
 */
#include "render/DrawnObjectList.h"
#include "catalogue/SkyObject.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(DrawnObjectListTest, KeepsAtMost9999EntriesWithATerminator)
{
    auto list = std::make_unique<DrawnObjectList>();
    CSkyObject record;
    for (int i = 0; i < 10005; ++i)
        list->AddDrawnObject(&record, i % 300, i % 200);
    // Six of the 10005 additions find no room. Index 9999 stays readable behind the last entry and
    // holds the terminator.
    EXPECT_EQ(list->Count(), 9999);
    EXPECT_EQ((*list)[9998].record, &record);
    EXPECT_EQ((*list)[9999].record, nullptr);
}

TEST(DrawnObjectListTest, NullRecordEmptiesTheListAndReturnsTheOldCount)
{
    auto list = std::make_unique<DrawnObjectList>();
    CSkyObject a, b;
    EXPECT_EQ(list->AddDrawnObject(&a, 1, 2), 1);
    EXPECT_EQ(list->AddDrawnObject(&b, 3, 4), 2);
    EXPECT_EQ((*list)[1].x, 3);
    EXPECT_EQ((*list)[2].record, nullptr);
    // A real record returns the new count, null the count before clearing; the next addition
    // starts again at index 0.
    EXPECT_EQ(list->AddDrawnObject(nullptr, 0, 0), 2);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->AddDrawnObject(&b, 5, 6), 1);
    EXPECT_EQ((*list)[0].record, &b);
}

} // namespace
} // namespace nokra
