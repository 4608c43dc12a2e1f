/*
 * Checks the state behind the command bar and the added tool bar against a real profile file in a
 * temporary directory. Start values are written under CMD_BAR before CommandBarState is built,
 * because it takes its state from that profile. Presses are then made through its methods, and
 * results are read both from the object and from the stored keys. FinishStartUp plays the part of
 * the start-up timer, which ends a stored menu mode. The last test looks at the bar tables on
 * their own.
 */
#include "commands/CommandBarState.h"
#include "commands/BarTables.h"
#include "platform/Profile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

class CommandBarStateTest : public ::testing::Test {
protected:
    CommandBarStateTest() : profile_(dir_.filePath("profile.ini")) {}
    // None of the tests stores -99, so getting it back means the key was never written, which a
    // default of 0 could not show.
    int Stored(const char* key) { return profile_.GetProfileInt("CMD_BAR", key, -99); }
    // Must stay declared before profile_: members are initialised in declaration order and
    // profile_ builds its path from this directory.
    QTemporaryDir dir_;
    Profile profile_;
};

TEST_F(CommandBarStateTest, FreshInstallationShowsToolBar128AndNoAddedBarAndSwitchOpensTheBarMenu)
{
    CommandBarState bars(profile_);
    EXPECT_FALSE(bars.CommandBarInMenuMode());
    EXPECT_FALSE(bars.BandHoldsAddedBar());
    bars.FinishStartUp();
    EXPECT_FALSE(bars.CommandBarInMenuMode());
    EXPECT_EQ(bars.CommandBarResource(), 128);
    EXPECT_FALSE(bars.BandHoldsAddedBar());
    EXPECT_TRUE(bars.Switch()); // MENU defaults to 1: the "▲" menu
    EXPECT_EQ(Stored("TYPE"), 0);
    EXPECT_EQ(Stored("STS"), -99); // never written by the start-up
}

TEST_F(CommandBarStateTest, StoredMenuModeShowsTheMenuUntilTheStartUpTimerWithoutRewritingIt)
{
    // Either key alone brings up the menu. TYPE 3 is resource 144, so leaving the menu has to
    // reveal the stored category and not category 0.
    for (const char* key : {"STS", "MENU_TOOL"}) {
        QTemporaryDir dir;
        Profile profile(dir.filePath("p.ini"));
        profile.WriteProfileInt("CMD_BAR", key, 1);
        profile.WriteProfileInt("CMD_BAR", "TYPE", 3);
        CommandBarState bars(profile);
        EXPECT_TRUE(bars.CommandBarInMenuMode()) << key;
        bars.FinishStartUp();
        EXPECT_FALSE(bars.CommandBarInMenuMode()) << key;
        EXPECT_FALSE(bars.Sts());
        EXPECT_EQ(bars.CommandBarResource(), 144);
        EXPECT_EQ(bars.BandHoldsAddedBar(), std::string(key) == "MENU_TOOL");
        // STS stays as it was stored: 1 in the first round, absent and therefore -1 in the second.
        EXPECT_EQ(profile.GetProfileInt("CMD_BAR", "STS", -1), std::string(key) == "STS" ? 1 : -1);
    }
}

TEST_F(CommandBarStateTest, SwitchButtonCyclesTheTwelveToolBarsWhenTheBarMenuIsOff)
{
    profile_.WriteProfileInt("CMD_BAR", "MENU", 0);
    CommandBarState bars(profile_);
    bars.FinishStartUp();
    std::vector<int> seen;
    // Starting at category 0, the presses pass through 1 to 11 and wrap, so the list begins with
    // 148 and ends with 128.
    for (int i = 0; i < kBarCategoryCount; ++i) {
        EXPECT_FALSE(bars.Switch());
        seen.push_back(bars.CommandBarResource());
    }
    EXPECT_EQ(seen, (std::vector<int>{148, 145, 144, 146, 150, 147, 149, 151, 152, 153, 166, 128}));
    EXPECT_EQ(bars.Type(), 0);
    EXPECT_EQ(Stored("TYPE"), 0);
    // In menu mode the switch button opens the "▲" menu even with MENU 0.
    bars.SwitchMenu();
    EXPECT_TRUE(bars.Switch());
    EXPECT_EQ(Stored("STS"), 1);
}

TEST_F(CommandBarStateTest, AddedBarWrapsBothWaysAndWritesTypeA)
{
    CommandBarState bars(profile_);
    bars.PreviousAddedBar();
    EXPECT_EQ(bars.TypeA(), 11);
    EXPECT_EQ(bars.AddedBarResource(), 170);
    EXPECT_EQ(Stored("TYPEA"), 11);
    bars.NextAddedBar();
    EXPECT_EQ(bars.TypeA(), 0);
    EXPECT_EQ(Stored("TYPEA"), 0);
    EXPECT_EQ(bars.Type(), 0); // the command bar is untouched
}

TEST_F(CommandBarStateTest, SwitchClearsTheAddedBarTargetSoCategoriesActOnTheCommandBarAgain)
{
    CommandBarState bars(profile_);
    // Stepping the added bar also sets the target, which redirects SelectCategory until Switch
    // clears it.
    bars.NextAddedBar();
    ASSERT_TRUE(bars.AddedBarTarget());
    bars.SelectCategory(4); // while the target is set: the added tool bar
    EXPECT_EQ(bars.TypeA(), 4);
    EXPECT_EQ(bars.Type(), 0);
    bars.Switch();
    EXPECT_FALSE(bars.AddedBarTarget());
    bars.SelectCategory(4);
    EXPECT_EQ(bars.Type(), 4);
    EXPECT_EQ(bars.TypeA(), 4);
}

TEST_F(CommandBarStateTest, CheckMarksFollowTheCommandBarOnly)
{
    profile_.WriteProfileInt("CMD_BAR", "TYPE", 2);
    // TYPEA differs from TYPE, so a mark that followed the added bar would show up at 7.
    profile_.WriteProfileInt("CMD_BAR", "TYPEA", 7);
    CommandBarState bars(profile_);
    for (int i = 0; i < kBarCategoryCount; ++i)
        EXPECT_EQ(bars.CategoryChecked(i), i == 2) << i;
}

TEST_F(CommandBarStateTest, AddedBarToggleEmptiesAndRefillsTheBand)
{
    profile_.WriteProfileInt("CMD_BAR", "TYPEA", 5);
    CommandBarState bars(profile_);
    bars.ToggleAddedBar();
    EXPECT_TRUE(bars.BandHoldsAddedBar());
    EXPECT_EQ(bars.AddedBarResource(), 160);
    EXPECT_EQ(Stored("MENU_TOOL"), 1);
    bars.ToggleAddedBar();
    EXPECT_FALSE(bars.BandHoldsAddedBar());
    EXPECT_EQ(Stored("MENU_TOOL"), 0);
    bars.ToggleBarMenu();
    EXPECT_FALSE(bars.BarMenuEnabled());
    EXPECT_EQ(Stored("MENU"), 0);
}

TEST_F(CommandBarStateTest, OutOfRangeStoredIndicesBecomeZeroAtTheNextSelection)
{
    profile_.WriteProfileInt("CMD_BAR", "TYPE", 40);
    profile_.WriteProfileInt("CMD_BAR", "TYPEA", -3);
    CommandBarState bars(profile_);
    EXPECT_EQ(bars.CommandBarResource(), 128); // shown as category 0 meanwhile
    // The stored 40 is still held here: the fallback to category 0 applies to the resource but not
    // to the check mark.
    EXPECT_FALSE(bars.CategoryChecked(0));
    bars.FinishStartUp();
    EXPECT_EQ(bars.Type(), 0);
    EXPECT_EQ(Stored("TYPE"), 0);
    bars.NextAddedBar(); // -3 + 1 is still outside the table
    EXPECT_EQ(bars.TypeA(), 0);
    EXPECT_EQ(Stored("TYPEA"), 0);
}

TEST(BarTablesTest, ResourcesAreFoundInTheCommandBarColumnOnly)
{
    EXPECT_EQ(CategoryOfCommandBarResource(128), 0);
    EXPECT_EQ(CategoryOfCommandBarResource(166), 11);
    EXPECT_EQ(CategoryOfCommandBarResource(155), -1); // an added tool bar
    EXPECT_EQ(CategoryOfCommandBarResource(143), -1);
    // The categories differ in their middle buttons, while the first and last command bar buttons
    // and the last two added bar buttons are the same throughout.
    for (const BarCategory& c : BarCategories()) {
        EXPECT_EQ(c.commandBarButtons.size(), 9u);
        EXPECT_EQ(c.addedBarButtons.size(), 11u);
        EXPECT_EQ(c.commandBarButtons.front(), 32830);
        EXPECT_EQ(c.commandBarButtons.back(), 32878);
        EXPECT_EQ(c.addedBarButtons[9], 32910);
        EXPECT_EQ(c.addedBarButtons[10], 32916);
    }
}

} // namespace
} // namespace nokra
