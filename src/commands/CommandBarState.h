#pragma once

namespace nokra {

class Profile;

// What the main window's bars show and remember (profile section
// "CMD_BAR"): the command bar in tool mode (a tool bar of the TYPE
// category) or menu mode (the main menu plus bar 143), and the added tool
// bar of the TYPEA category in the band while MENU_TOOL is set. No widgets:
// the window draws whatever this state says.
class CommandBarState {
public:
    // Reads the five "CMD_BAR" values; the added-bar target is clear. The
    // command bar starts in menu mode when STS or MENU_TOOL is set.
    explicit CommandBarState(Profile& profile);

    // The start-up step one second after creation: the band is rebuilt and
    // the remembered tool bar selected, which always ends in tool mode.
    void FinishStartUp();

    // Selects a tool bar by its resource number, for the command bar or,
    // while the added-bar target is set, for the added tool bar.
    void SelectToolBar(int resource);
    // Empties the band and shows the added tool bar again when MENU_TOOL is set.
    void RebuildBand();

    // CommandId::MenuSwitch: menu mode on or off.
    void SwitchMenu();
    // CommandId::BarSwitch: clears the added-bar target, then either moves the command bar
    // to the next tool bar (returns false) or asks for the "▲" menu (true).
    bool Switch();
    // CommandId::BarNormal..CommandId::BarTelescopeOperate, CommandId::BarAdjustSize: the category's command-bar tool
    // bar.
    void SelectCategory(int index);
    // CommandId::EnableBarMenu and CommandId::AddToolBar.
    void ToggleBarMenu();
    void ToggleAddedBar();
    // CommandId::NextToolBar and CommandId::PreviousToolBar: the next or previous added tool bar.
    void NextAddedBar();
    void PreviousAddedBar();

    int Type() const { return type_; }
    int TypeA() const { return typeA_; }
    bool Sts() const { return sts_; }
    bool AddedBarTarget() const { return addedBarTarget_; }
    bool MenuToolSet() const { return menuTool_ != 0; }
    bool BarMenuEnabled() const { return menu_ != 0; }

    // What is shown now.
    bool CommandBarInMenuMode() const { return menuShown_; }
    bool BandHoldsAddedBar() const { return bandShown_; }
    // The category whose tool bar the command bar shows in tool mode, and
    // that of the added tool bar (an index outside 0..11 shows category 0),
    // and their resource numbers.
    int CommandBarCategory() const;
    int AddedBarCategory() const;
    int CommandBarResource() const;
    int AddedBarResource() const;
    // The "▲" check mark of a category: its command-bar resource is the one
    // of the TYPE index.
    bool CategoryChecked(int index) const;

private:
    void ShowToolMode();

    Profile& profile_;
    int type_ = 0;
    int typeA_ = 0;
    bool sts_ = false;
    bool addedBarTarget_ = false;
    int menuTool_ = 0;
    int menu_ = 1;
    bool menuShown_ = false;
    bool bandShown_ = false;
};

} // namespace nokra
