/*
 * Checks the menus that PrepareTapMenu builds when the chart is pressed, and what it writes back
 * into the view. The fixture starts with all three menu choices off; a test turns one on, may
 * point the view at a sky record, sets the screen mode and calls the function. The result is empty
 * when no menu should open, so it is asserted before it is read. Ids and TextOf then reduce the
 * entries to numbers and texts that can be compared.
 */
#include "commands/TapMenu.h"
#include "catalogue/SkyObject.h"
#include "settings/ViewSettings.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Lists the ids in menu order. A submenu is written as -1, because its own id says nothing useful
// to compare; an entry whose id is 0 stays in the list as 0.
std::vector<int> Ids(const std::vector<MenuEntry>& items)
{
    std::vector<int> ids;
    for (const MenuEntry& e : items)
        ids.push_back(e.IsPopup() ? -1 : e.id);
    return ids;
}

// Searches the top level only, not inside submenus, and returns the first match. The "(absent)"
// text lets a test check that an entry is missing with the same comparison it uses for a label.
QString TextOf(const std::vector<MenuEntry>& items, int id)
{
    for (const MenuEntry& e : items)
        if (e.id == id)
            return e.text;
    return "(absent)";
}

class TapMenuTest : public ::testing::Test {
protected:
    TapMenuTest()
    {
        view_.settings = DefaultViewSettings();
        // The choices are cleared whatever the defaults are, so the menu that opens is the one the
        // test turned on.
        view_.settings.m_popup = view_.settings.m_popup2 = view_.settings.m_popupTs = false;
        rigel_.SetDesignation(" 19Bet");
        rigel_.SetConstellation("Ori");
        // A '#' in the constellation field marks a record that belongs to no constellation; the
        // planet test depends on it.
        jupiter_.m_constellation[0] = '#';
    }
    ViewState view_;
    CSkyObject rigel_;
    CSkyObject jupiter_;
};

TEST_F(TapMenuTest, TheViewMenuOnEmptySkyHasNoConstellationItems)
{
    view_.settings.m_popup = true;
    // The last argument is the magnitude offered in the menu: 4 gives "4 Mag." here and 5 gives "5
    // Mag." in the next test.
    const auto items = PrepareTapMenu(view_, false, 40, 60, false, 4);
    ASSERT_TRUE(items);
    EXPECT_EQ(Ids(*items), (std::vector<int>{32825, 0, 32824, 32819, 32818, 32943, 32860, 32822, 32840, 32842, 32865,
                                             32944, 32976}));
    EXPECT_EQ(TextOf(*items, 32824), "4 Mag.");
    EXPECT_EQ(TextOf(*items, 32819), "show all star");
    // The pressed point is kept in the view because the commands chosen from the menu run later
    // and act at that point.
    EXPECT_EQ(view_.m_popupPointX, 40);
    EXPECT_EQ(view_.m_popupPointY, 60);
}

TEST_F(TapMenuTest, ALongPressOnAStarOfOrionOffersOrion)
{
    view_.settings.m_popup = true;
    // The view only points at the fixture's record, which lives as long as the view does.
    view_.m_tapRecord = &rigel_;
    const auto items = PrepareTapMenu(view_, true, 40, 60, true, 5);
    ASSERT_TRUE(items);
    const std::vector<int> ids = Ids(*items);
    // Without five entries, ids.end() - 5 in the next check would point before the start of the
    // vector, so the test has to stop here.
    ASSERT_GE(ids.size(), 5u);
    EXPECT_EQ(std::vector<int>(ids.end() - 5, ids.end()), (std::vector<int>{32862, 32976, 32820, 32933, 32960}));
    EXPECT_EQ(TextOf(*items, 32820), "Only Orion cnst.");
    EXPECT_EQ(TextOf(*items, 32933), "Show Orion text");
    EXPECT_EQ(TextOf(*items, 32960), "Edit Orion text");
    EXPECT_EQ(TextOf(*items, 32824), "5 Mag.");
    EXPECT_EQ(view_.m_tapConstName, "Orion");
    EXPECT_EQ(view_.m_tapConstCode, "Ori");
    // The pressed star's constellation becomes the whole selection: its code fills the first slot,
    // and the empty second slot shows that nothing follows it.
    EXPECT_STREQ(view_.m_selectedConsts[0].data(), "Ori");
    EXPECT_EQ(view_.m_selectedConsts[1][0], '\0');
}

TEST_F(TapMenuTest, ALongPressOnAPlanetOffersNoConstellation)
{
    view_.settings.m_popup = true;
    view_.m_tapRecord = &jupiter_;
    const auto items = PrepareTapMenu(view_, true, 0, 0, false, 4);
    ASSERT_TRUE(items);
    EXPECT_EQ(TextOf(*items, 32820), "(absent)");
    EXPECT_EQ(TextOf(*items, 32933), "(absent)");
    EXPECT_EQ(TextOf(*items, 32960), "(absent)");
}

TEST_F(TapMenuTest, TheTelescopeMenuOffersSrewOnlyWhereAGoToPointExists)
{
    // The telescope menu needs both this choice and telescope control; the test after this one
    // shows what happens without the second.
    view_.settings.m_popupTs = true;
    view_.settings.m_telescopeControl = 1;
    struct Case {
        int mode;
        bool srew;
    };
    for (const Case c : {Case{ScreenMode::AllSky, false}, Case{ScreenMode::PolarAlignment, false},
                         Case{ScreenMode::PlanetScreen, false}, Case{ScreenMode::TopOfSky, false},
                         Case{ScreenMode::Direction, true}, Case{ScreenMode::Zoom, true}}) {
        view_.settings.m_screenMode = c.mode;
        const auto items = PrepareTapMenu(view_, false, 0, 0, false, 4);
        ASSERT_TRUE(items);
        // A missing entry reads as "(absent)", which also differs from "Srew", so one comparison
        // covers the modes with the entry and those without.
        EXPECT_EQ(TextOf(*items, 32870) == "Srew", c.srew) << c.mode;
        // Guards the index size() - 2 used in the next check.
        ASSERT_GE(items->size(), 2u);
        EXPECT_EQ(items->at(items->size() - 2).text, "Search");
        EXPECT_EQ(items->back().id, 32976); // "観測リストに追加", after the existing items
        EXPECT_EQ(std::count_if(items->begin(), items->end(), [](const MenuEntry& e) { return e.IsPopup(); }), 1);
    }
}

TEST_F(TapMenuTest, OptionCombinationsThatShowNoMenu)
{
    // The telescope menu with the telescope off: nothing, and the choice is
    // cleared.
    view_.settings.m_popupTs = true;
    view_.settings.m_telescopeControl = 0;
    EXPECT_FALSE(PrepareTapMenu(view_, false, 0, 0, false, 4));
    // The refusal changes the settings too: a telescope choice that cannot be used is turned off
    // again.
    EXPECT_FALSE(view_.settings.m_popupTs);

    // The user-tap menu in the chart screens: nothing; in the direction view
    // it opens.
    view_.settings.m_popup2 = true;
    view_.settings.m_screenMode = ScreenMode::AllSky;
    EXPECT_FALSE(PrepareTapMenu(view_, false, 0, 0, false, 4));
    // The choice is not set again before the next call, so the refusal in the all-sky chart has to
    // leave it on, unlike the telescope choice above.
    view_.settings.m_screenMode = ScreenMode::Direction;
    const auto items = PrepareTapMenu(view_, false, 0, 0, false, 4);
    ASSERT_TRUE(items);
    EXPECT_EQ(TextOf(*items, 32852), "register ");

    // No choice at all: nothing.
    view_.settings.m_popup2 = false;
    EXPECT_FALSE(PrepareTapMenu(view_, false, 0, 0, false, 4));
}

} // namespace
} // namespace nokra
