/*
 * Keeps the chosen category of the command bar and of the added bar, together with the menu and
 * band switches, and writes changes to the CMD_BAR profile section. Selections run through
 * SelectToolBar, where addedBarTarget_ decides which of the two bars is changed. Stepping through
 * added bars sets that flag and Switch clears it, so SelectCategory acts on whichever bar was
 * addressed last.
 */
#include "commands/CommandBarState.h"

#include "commands/BarTables.h"
#include "platform/Profile.h"

namespace nokra {
namespace {

const char* const kSection = "CMD_BAR";

bool InRange(int index) { return index >= 0 && index < kBarCategoryCount; }

// The command-bar resource of a category index; -1 outside the table, which
// matches no tool bar and so leaves the index as it is.
int CommandBarResourceOf(int index) { return InRange(index) ? BarCategories()[index].commandBarResource : -1; }
int AddedBarResourceOf(int index) { return InRange(index) ? BarCategories()[index].addedBarResource : -1; }

} // namespace

CommandBarState::CommandBarState(Profile& profile) : profile_(profile)
{
    // Indices are taken as read, even out of range. SelectToolBar resets a bad one to 0 when it
    // next selects for that bar; until then the category getters report 0.
    type_ = profile_.GetProfileInt(kSection, "TYPE", 0);
    typeA_ = profile_.GetProfileInt(kSection, "TYPEA", 0);
    sts_ = profile_.GetProfileInt(kSection, "STS", 0) == 1;
    menuTool_ = profile_.GetProfileInt(kSection, "MENU_TOOL", 0);
    menu_ = profile_.GetProfileInt(kSection, "MENU", 1);
    menuShown_ = sts_ || menuTool_ != 0;
}

void CommandBarState::FinishStartUp()
{
    RebuildBand();
    SelectToolBar(CommandBarResourceOf(type_));
}

void CommandBarState::SelectToolBar(int resource)
{
    const int found = CategoryOfCommandBarResource(resource);
    if (addedBarTarget_) {
        if (found >= 0)
            typeA_ = found;
        if (!InRange(typeA_))
            typeA_ = 0;
        profile_.WriteProfileInt(kSection, "TYPEA", typeA_);
        return;
    }
    if (found >= 0)
        type_ = found;
    if (!InRange(type_))
        type_ = 0;
    ShowToolMode();
    profile_.WriteProfileInt(kSection, "TYPE", type_);
}

void CommandBarState::ShowToolMode()
{
    menuShown_ = false;
    sts_ = false;
}

void CommandBarState::RebuildBand() { bandShown_ = menuTool_ != 0; }

void CommandBarState::SwitchMenu()
{
    if (sts_) {
        ShowToolMode();
    } else {
        menuShown_ = true;
        sts_ = true;
    }
    profile_.WriteProfileInt(kSection, "STS", sts_ ? 1 : 0);
}

bool CommandBarState::Switch()
{
    addedBarTarget_ = false;
    // Only with menu_ at 0 and the menu not showing does this step to the next category; otherwise
    // it returns true with the category unchanged.
    if (menu_ == 0 && !sts_) {
        type_ = type_ == kBarCategoryCount - 1 ? 0 : type_ + 1;
        SelectToolBar(CommandBarResourceOf(type_));
        return false;
    }
    return true;
}

void CommandBarState::SelectCategory(int index) { SelectToolBar(CommandBarResourceOf(index)); }

void CommandBarState::ToggleBarMenu()
{
    menu_ = menu_ == 0 ? 1 : 0;
    profile_.WriteProfileInt(kSection, "MENU", menu_);
}

void CommandBarState::ToggleAddedBar()
{
    menuTool_ = menuTool_ == 0 ? 1 : 0;
    RebuildBand();
    profile_.WriteProfileInt(kSection, "MENU_TOOL", menuTool_);
}

void CommandBarState::NextAddedBar()
{
    addedBarTarget_ = true;
    typeA_ = typeA_ == kBarCategoryCount - 1 ? 0 : typeA_ + 1;
    // An added-bar number matches no command bar, so SelectToolBar keeps the index just set and
    // saves it. From 11 the index wraps to 0, 155 is passed, the search gives -1, and TYPEA is
    // written as 0.
    SelectToolBar(AddedBarResourceOf(typeA_));
}

void CommandBarState::PreviousAddedBar()
{
    addedBarTarget_ = true;
    typeA_ = typeA_ == 0 ? kBarCategoryCount - 1 : typeA_ - 1;
    SelectToolBar(AddedBarResourceOf(typeA_));
}

int CommandBarState::CommandBarCategory() const { return InRange(type_) ? type_ : 0; }
int CommandBarState::AddedBarCategory() const { return InRange(typeA_) ? typeA_ : 0; }
int CommandBarState::CommandBarResource() const { return CommandBarResourceOf(CommandBarCategory()); }
int CommandBarState::AddedBarResource() const { return AddedBarResourceOf(AddedBarCategory()); }

bool CommandBarState::CategoryChecked(int index) const
{
    // An out-of-range type_ yields -1 here, so no category is checked.
    return InRange(index) && BarCategories()[index].commandBarResource == CommandBarResourceOf(type_);
}

} // namespace nokra
