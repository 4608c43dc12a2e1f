/*
 * Holds the command numbers and texts of the tool bars and menus as fixed tables, and gathers the
 * numbers into one list without repeats. The main window fills its bars and builds its menus from
 * these tables, and creates one action for each number in the gathered list. Its bar code then
 * looks actions up without a fallback, so a new table has to be added to the gathering function as
 * well. Each table is built on the first call and handed out by const reference, so a caller that
 * wants to change a menu works on a copy.
 */
#include "frame/BarTables.h"

#include "interaction/TapMenuTables.h"

#include <algorithm>

namespace nokra {

using namespace menu;


// The position of a row is the category number: the main window indexes this array with the
// categories kept in its bar state. Moving a row therefore changes which tool bar a given category
// shows, while adding one also needs a larger kBarCategoryCount.
const std::array<BarCategory, kBarCategoryCount>& BarCategories()
{
    // The number that opens a row is also a command in BarMenu, from 32896 for the first row to
    // 32915 for the last. The shorter list of a row has nine buttons and starts with 32830 and
    // ends with 32878, the pair that menu mode keeps as well; the longer list has eleven and ends
    // with 32910 and 32916. Some numbers stand in both lists of a row, such as 32789 in "normal",
    // so both bars can show the same action at once.
    static const std::array<BarCategory, kBarCategoryCount> table{{
        {32896, "normal", 128, {32830, 32777, 32789, 32822, 32808, 32801, 32813, 57664, 32878},
         155, {32789, 32836, 32840, 32841, 32822, 32835, 32821, 32842, 32921, 32910, 32916}},
        {32897, "tool", 148, {32830, 32944, 32873, 32868, 32777, 32778, 32875, 32876, 32878},
         164, {32944, 32873, 32868, 32801, 32796, 32798, 32799, 32800, 32805, 32910, 32916}},
        {32898, "Screen", 145, {32830, 32826, 32810, 32806, 32801, 32934, 32797, 32860, 32878},
         157, {32796, 32798, 32799, 32800, 32805, 32846, 32847, 32848, 32928, 32910, 32916}},
        {32899, "Direction", 144, {32830, 32796, 32798, 32799, 32800, 32846, 32847, 32848, 32878},
         158, {32856, 32812, 32917, 32789, 32840, 32822, 32918, 32808, 32811, 32910, 32916}},
        {32900, "setting", 146, {32830, 32774, 32776, 32838, 32775, 32780, 32842, 32908, 32878},
         159, {32879, 32880, 32881, 32882, 32883, 32884, 32862, 32808, 32840, 32910, 32916}},
        {32901, "tap", 150, {32830, 32835, 32841, 32836, 32842, 32821, 32851, 32871, 32878},
         160, {32801, 32860, 32944, 32842, 32871, 32790, 32812, 32921, 32918, 32910, 32916}},
        {32902, "show", 147, {32830, 32856, 32812, 32789, 32840, 32822, 32808, 32811, 32878},
         165, {32890, 32887, 32891, 32892, 32888, 32889, 32868, 32944, 32873, 32910, 32916}},
        {32903, "color", 149, {32830, 32857, 32858, 32807, 32790, 32813, 32814, 32823, 32878},
         167, {32911, 32912, 32790, 32813, 32942, 32941, 32919, 32920, 32823, 32910, 32916}},
        {32904, "operation", 151, {32830, 32879, 32880, 32881, 32882, 32883, 32884, 32862, 32878},
         171, {32911, 32912, 32790, 32813, 32913, 32914, 32919, 32920, 32823, 32910, 32916}},
        {32905, "telescope(see)", 152, {32830, 32801, 32860, 32944, 32842, 32871, 32851, 32868, 32878},
         168, {32923, 32924, 32925, 32926, 32918, 32917, 32921, 32922, 32780, 32910, 32916}},
        {32906, "telescope(ope)", 153, {32830, 32868, 32890, 32887, 32891, 32892, 32888, 32889, 32878},
         169, {32776, 32777, 32778, 32875, 32876, 32929, 32930, 32931, 32932, 32910, 32916}},
        {32915, "Adjust size", 166, {32830, 32911, 32912, 32790, 32813, 32913, 32914, 32908, 32878},
         170, {32797, 32934, 32796, 32798, 32799, 32800, 32879, 32880, 32936, 32910, 32916}},
    }};
    return table;
}

// Turns a tool bar resource number back into a category index, the reverse of reading
// commandBarResource from a row.
int CategoryOfCommandBarResource(int resource)
{
    const auto& table = BarCategories();
    // A linear search is enough for a table this short; if two rows shared a resource number, the
    // lower index would win.
    for (int i = 0; i < kBarCategoryCount; ++i)
        if (table[i].commandBarResource == resource)
            return i;
    // -1 means that no row has this resource. It is not a valid index into BarCategories, so a
    // caller has to test for it first.
    return -1;
}

// These buttons follow the menu titles when the command bar is in menu mode. They are the first
// and last numbers of the nine-button lists, so both commands stay within reach when the bar
// changes mode.
const std::vector<int>& MenuModeBarButtons()
{
    static const std::vector<int> buttons{32830, 32878};
    return buttons;
}

// The main window turns each top-level entry into one menu button, using its text as the title and
// its children as the content. An entry at this level therefore has to be a popup; a plain item
// here would give a button with an empty menu.
const std::vector<MenuEntry>& MainMenu()
{
    // Only the popup titles are shown from here. The items use the actions shared with the tool
    // bars, whose texts come from the command table, so editing an item text in this list does not
    // change what the main menu displays.
    static const std::vector<MenuEntry> menu{
        Popup("tool", {Item(57664, "About Nokra..."), Item(32850, "Add-IN"), Item(32944, "search"),
                       Item(32873, "use telescope"), Item(32868, "open TSC"), Separator(), Item(32777, "Set Now"),
                       Item(32778, "Auto update"), Item(32839, "rotate"), Item(32875, "Tick Interval"),
                       Item(32876, "Select interval"), Separator(), Item(32874, "over write"), Separator(),
                       Item(57665, "exit program"), Item(32970, "Find...")}),
        Popup("scr", {Item(32877, "save screen as JPG"), Separator(), Item(32826, "Today"),
                      Item(32810, "Planet screen"), Item(32806, "poler screen"), Separator(),
                      Item(32801, "all sky mode"), Separator(), Item(32934, "direction mode"),
                      Item(32797, "top of the sky"), Item(32860, "zoom")}),
        Popup("dir", {Item(32800, "North"), Item(32799, "West"), Item(32798, "South"), Item(32796, "East"),
                      Separator(), Item(32805, "90"), Separator(), Item(32846, "60"), Item(32847, "45"),
                      Item(32848, "30")}),
        Popup("set", {Item(32774, "Area"), Item(32776, "Date,Time"), Item(32838, "conte. selection"),
                      Item(32775, "option..."), Item(32909, "add tool bar"), Separator(),
                      Item(32780, "enable day light"), Separator(), Item(32842, "no tap direction"),
                      Item(32835, "tap-conste.pict."), Item(32841, "tap-conste.line"), Item(32836, "tap-const.name"),
                      Item(32821, "tap-menu:view"), Item(32851, "tap-menu:User's"),
                      Item(32871, "tap-menu:telescope")}),
        Popup("vew", {Item(32856, "User's tap"), Item(32812, "Messier"), Item(32789, "conste. name"),
                      Item(32822, "conste. pict"), Item(32840, "conste. line"), Item(32779, "poler"),
                      Item(32862, "zoom navigator"), Separator(), Item(32808, "gorund scale"),
                      Item(32811, "赤道座標表示"), Item(32863, "黄道座標表示"), Item(32961, "milkey way")}),
        Popup("clr", {Item(32857, "red view"), Item(32858, "BW view"), Item(32807, "WB view"), Item(32791, "color"),
                      Item(32790, "increse size"), Item(32813, "increase brightness"), Item(32814, "validate blue"),
                      Separator(), Item(32823, "coloer selection")}),
    };
    return menu;
}

// A flat menu whose items get actions of their own, so these texts are what the user sees, after
// translation and unless an update rule supplies another text.
const std::vector<MenuEntry>& BarMenu()
{
    // Twelve entries repeat the opening numbers of the BarCategories rows, followed by two further
    // commands. The order differs from that table: 32915 is second here but is the last row there,
    // so a position in this menu must not be used as a category index.
    static const std::vector<MenuEntry> menu{
        Item(32896, "normal"), Item(32915, "Adjust size"), Item(32897, "tool"), Item(32898, "Screen"),
        Item(32899, "Direction"), Item(32900, "setting"), Item(32901, "tap"), Item(32902, "show"),
        Item(32903, "color"), Item(32904, "operation"), Item(32905, "telescope(see)"),
        Item(32906, "telescope(ope)"), Item(32907, "enable this menu"), Item(32909, "add tool bar"),
    };
    return menu;
}

// The main window copies this list before showing it, because it may drop the zoom navigator entry
// from the top level. The same command inside the "View" popup is not affected by that.
const std::vector<MenuEntry>& ActionKeyMenu()
{
    // The items repeat many commands of MainMenu under other words, for example 32846 is "high"
    // here and "60" there. That works because popup menus create their own actions instead of
    // sharing those of the bars. Each nested popup starts with 32825, which also opens the top
    // level.
    static const std::vector<MenuEntry> menu{
        Item(32825, "Close"), Item(32867, "Action Up/Down"), Item(32944, "Search"), Item(32862, "Zoom navigator"),
        Item(32865, "Full Screen"), Item(32777, "Set Now"), Item(32860, "Zoom"), Separator(),
        Popup("Tool", {Item(32825, "Close"), Item(57664, "About Nokra..."), Item(32850, "Add-in ..."),
                       Item(32944, "Search ..."), Item(32873, "Use Telescope"), Item(32868, "Open TSC..."),
                       Separator(), Item(32777, "Set Now"), Item(32778, "Continues..."), Item(32839, "Rotation"),
                       Item(32875, "Tick Interval"), Item(32876, "Select Interval"), Separator(),
                       Item(32874, "Over write"), Separator(), Item(57665, "Exit Program")}),
        Popup("Screen", {Item(32825, "Close"), Item(32826, "Today"), Separator(), Item(32810, "Planet view"),
                         Item(32806, "??? Poler Setting"), Separator(), Item(32801, "all sky mode"), Separator(),
                         Item(32934, "direction mode"), Item(32797, "top of the sky"), Item(32860, "zoom")}),
        Popup("Direction", {Item(32825, "close"), Item(32800, "north"), Item(32799, "west"), Item(32798, "south"),
                            Item(32796, "east"), Separator(), Item(32805, "90"), Separator(), Item(32846, "high"),
                            Item(32847, "middle"), Item(32848, "low")}),
        Popup("Setting", {Item(32825, "close"), Item(32774, "where live in"), Item(32776, "date, time"),
                          Item(32838, "sel conste..."), Item(32775, "option..."), Separator(),
                          Item(32780, "Day light"), Separator(), Item(32842, "no direction by tapping"),
                          Item(32835, "tap-conste. pict."), Item(32841, "tap-conste.line"),
                          Item(32836, "tap-conste.name"), Item(32821, "tap-menu:view"),
                          Item(32851, "tap-menu:User's"), Item(32871, "tap-menu:telescope")}),
        Popup("View", {Item(32825, "ﾒﾆｭｰを閉じる"), Item(32856, "登録タップ位置"), Item(32812, "メシエカタログを表示"),
                       Item(32789, "星座名表示"), Item(32822, "星座絵を表示"), Item(32840, "星座線を表示"),
                       Item(32779, "天の北極を表示"), Item(32862, "拡大ナビゲータを表示"), Separator(),
                       Item(32808, "地上スケール表示"), Item(32811, "赤道座標表示"), Item(32863, "黄道座標表示")}),
        Popup("Color", {Item(32825, "ﾒﾆｭｰを閉じる"), Item(32857, "赤色表示"), Item(32858, "黒白表示"),
                        Item(32807, "白黒表示"), Item(32791, "カラー表示"), Item(32790, "サイズを上げる"),
                        Item(32813, "輝度を上げる"), Item(32814, "青を有効にする"), Separator(),
                        Item(32823, "色指定を変更する")}),
        Item(32970, "Find..."),
    };
    return menu;
}

// The result keeps the order of first appearance, and the main window creates its actions in that
// order. The tap menus are included although they are not defined here, so their commands get an
// action too.
std::vector<int> CommandsOnBarsAndMenus()
{
    // Collected with repeats first: the same command often stands on several bars and in more than
    // one menu.
    std::vector<int> ids;
    for (const BarCategory& c : BarCategories()) {
        ids.insert(ids.end(), c.commandBarButtons.begin(), c.commandBarButtons.end());
        ids.insert(ids.end(), c.addedBarButtons.begin(), c.addedBarButtons.end());
    }
    ids.insert(ids.end(), MenuModeBarButtons().begin(), MenuModeBarButtons().end());
    CollectCommands(MainMenu(), ids);
    CollectCommands(BarMenu(), ids);
    CollectCommands(ActionKeyMenu(), ids);
    CollectCommands(TapViewMenu(), ids);
    CollectCommands(TapUserMenu(), ids);
    CollectCommands(TapTelescopeMenu(), ids);
    // Repeats are dropped by searching what has been kept so far, which preserves the order where
    // sorting would not. For example, 32789 stands in both lists of the first category and again
    // in MainMenu, yet comes out once. The cost grows with the square of the length, which is no
    // matter for a list this small that is gathered when the window is created.
    std::vector<int> unique;
    for (int id : ids)
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);
    return unique;
}

} // namespace nokra
