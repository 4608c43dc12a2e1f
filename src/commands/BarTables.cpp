#include "commands/BarTables.h"

#include "interaction/TapMenuTables.h"

#include <algorithm>

namespace nokra {

// The tables are laid out as the bars and menus read.
// clang-format off

using namespace menu;


const std::array<BarCategory, kBarCategoryCount>& BarCategories()
{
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

int CategoryOfCommandBarResource(int resource)
{
    const auto& table = BarCategories();
    for (int i = 0; i < kBarCategoryCount; ++i)
        if (table[i].commandBarResource == resource)
            return i;
    return -1;
}

const std::vector<int>& MenuModeBarButtons()
{
    static const std::vector<int> buttons{32830, 32878};
    return buttons;
}

const std::vector<MenuEntry>& MainMenu()
{
    static const std::vector<MenuEntry> menu{
        Popup(
            QT_TRANSLATE_NOOP("Menu", "tool"),
            {Item(57664, QT_TRANSLATE_NOOP("Menu", "About Nokra...")), Item(32850, QT_TRANSLATE_NOOP("Menu", "Add-IN")),
             Item(32944, QT_TRANSLATE_NOOP("Menu", "search")), Item(32873, QT_TRANSLATE_NOOP("Menu", "use telescope")),
             Item(32868, QT_TRANSLATE_NOOP("Menu", "open TSC")), Separator(),
             Item(32777, QT_TRANSLATE_NOOP("Menu", "Set Now")), Item(32778, QT_TRANSLATE_NOOP("Menu", "Auto update")),
             Item(32839, QT_TRANSLATE_NOOP("Menu", "rotate")), Item(32875, QT_TRANSLATE_NOOP("Menu", "Tick Interval")),
             Item(32876, QT_TRANSLATE_NOOP("Menu", "Select interval")), Separator(),
             Item(32874, QT_TRANSLATE_NOOP("Menu", "over write")), Separator(),
             Item(57665, QT_TRANSLATE_NOOP("Menu", "exit program")),
             Item(32970, QT_TRANSLATE_NOOP("Menu", "Find...")), Separator(),
             Item(32971, QT_TRANSLATE_NOOP("Menu", "機材...")), Item(32972, QT_TRANSLATE_NOOP("Menu", "視野")),
             Item(32973, QT_TRANSLATE_NOOP("Menu", "視野に合わせる")),
             Item(32974, QT_TRANSLATE_NOOP("Menu", "軌道要素の読込")),
             Item(32975, QT_TRANSLATE_NOOP("Menu", "観測リスト..."))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "scr"),
              {Item(32877, QT_TRANSLATE_NOOP("Menu", "save screen as JPG")), Separator(),
               Item(32826, QT_TRANSLATE_NOOP("Menu", "Today")), Item(32810, QT_TRANSLATE_NOOP("Menu", "Planet screen")),
               Item(32806, QT_TRANSLATE_NOOP("Menu", "poler screen")), Separator(),
               Item(32801, QT_TRANSLATE_NOOP("Menu", "all sky mode")), Separator(),
               Item(32934, QT_TRANSLATE_NOOP("Menu", "direction mode")),
               Item(32797, QT_TRANSLATE_NOOP("Menu", "top of the sky")),
               Item(32860, QT_TRANSLATE_NOOP("Menu", "zoom"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "dir"),
              {Item(32800, QT_TRANSLATE_NOOP("Menu", "North")), Item(32799, QT_TRANSLATE_NOOP("Menu", "West")),
               Item(32798, QT_TRANSLATE_NOOP("Menu", "South")), Item(32796, QT_TRANSLATE_NOOP("Menu", "East")),
               Separator(), Item(32805, QT_TRANSLATE_NOOP("Menu", "90")), Separator(),
               Item(32846, QT_TRANSLATE_NOOP("Menu", "60")), Item(32847, QT_TRANSLATE_NOOP("Menu", "45")),
               Item(32848, QT_TRANSLATE_NOOP("Menu", "30"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "set"),
              {Item(32774, QT_TRANSLATE_NOOP("Menu", "Area")), Item(32776, QT_TRANSLATE_NOOP("Menu", "Date,Time")),
               Item(32838, QT_TRANSLATE_NOOP("Menu", "conte. selection")),
               Item(32775, QT_TRANSLATE_NOOP("Menu", "option...")),
               Item(32909, QT_TRANSLATE_NOOP("Menu", "add tool bar")), Separator(),
               Item(32780, QT_TRANSLATE_NOOP("Menu", "enable day light")), Separator(),
               Item(32842, QT_TRANSLATE_NOOP("Menu", "no tap direction")),
               Item(32835, QT_TRANSLATE_NOOP("Menu", "tap-conste.pict.")),
               Item(32841, QT_TRANSLATE_NOOP("Menu", "tap-conste.line")),
               Item(32836, QT_TRANSLATE_NOOP("Menu", "tap-const.name")),
               Item(32821, QT_TRANSLATE_NOOP("Menu", "tap-menu:view")),
               Item(32851, QT_TRANSLATE_NOOP("Menu", "tap-menu:User's")),
               Item(32871, QT_TRANSLATE_NOOP("Menu", "tap-menu:telescope"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "vew"),
              {Item(32856, QT_TRANSLATE_NOOP("Menu", "User's tap")), Item(32812, QT_TRANSLATE_NOOP("Menu", "Messier")),
               Item(32789, QT_TRANSLATE_NOOP("Menu", "conste. name")),
               Item(32822, QT_TRANSLATE_NOOP("Menu", "conste. pict")),
               Item(32840, QT_TRANSLATE_NOOP("Menu", "conste. line")), Item(32779, QT_TRANSLATE_NOOP("Menu", "poler")),
               Item(32862, QT_TRANSLATE_NOOP("Menu", "zoom navigator")), Separator(),
               Item(32808, QT_TRANSLATE_NOOP("Menu", "gorund scale")),
               Item(32811, QT_TRANSLATE_NOOP("Menu", "赤道座標表示")),
               Item(32863, QT_TRANSLATE_NOOP("Menu", "黄道座標表示")),
               Item(32961, QT_TRANSLATE_NOOP("Menu", "milkey way"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "clr"),
              {Item(32857, QT_TRANSLATE_NOOP("Menu", "red view")), Item(32858, QT_TRANSLATE_NOOP("Menu", "BW view")),
               Item(32807, QT_TRANSLATE_NOOP("Menu", "WB view")), Item(32791, QT_TRANSLATE_NOOP("Menu", "color")),
               Item(32790, QT_TRANSLATE_NOOP("Menu", "increse size")),
               Item(32813, QT_TRANSLATE_NOOP("Menu", "increase brightness")),
               Item(32814, QT_TRANSLATE_NOOP("Menu", "validate blue")), Separator(),
               Item(32823, QT_TRANSLATE_NOOP("Menu", "coloer selection"))}),
    };
    return menu;
}

const std::vector<MenuEntry>& BarMenu()
{
    static const std::vector<MenuEntry> menu{
        Item(32896, QT_TRANSLATE_NOOP("Menu", "normal")),
        Item(32915, QT_TRANSLATE_NOOP("Menu", "Adjust size")),
        Item(32897, QT_TRANSLATE_NOOP("Menu", "tool")),
        Item(32898, QT_TRANSLATE_NOOP("Menu", "Screen")),
        Item(32899, QT_TRANSLATE_NOOP("Menu", "Direction")),
        Item(32900, QT_TRANSLATE_NOOP("Menu", "setting")),
        Item(32901, QT_TRANSLATE_NOOP("Menu", "tap")),
        Item(32902, QT_TRANSLATE_NOOP("Menu", "show")),
        Item(32903, QT_TRANSLATE_NOOP("Menu", "color")),
        Item(32904, QT_TRANSLATE_NOOP("Menu", "operation")),
        Item(32905, QT_TRANSLATE_NOOP("Menu", "telescope(see)")),
        Item(32906, QT_TRANSLATE_NOOP("Menu", "telescope(ope)")),
        Item(32907, QT_TRANSLATE_NOOP("Menu", "enable this menu")),
        Item(32909, QT_TRANSLATE_NOOP("Menu", "add tool bar")),
    };
    return menu;
}

const std::vector<MenuEntry>& ActionKeyMenu()
{
    static const std::vector<MenuEntry> menu{
        Item(32825, QT_TRANSLATE_NOOP("Menu", "Close")),
        Item(32867, QT_TRANSLATE_NOOP("Menu", "Action Up/Down")),
        Item(32944, QT_TRANSLATE_NOOP("Menu", "Search")),
        Item(32862, QT_TRANSLATE_NOOP("Menu", "Zoom navigator")),
        Item(32865, QT_TRANSLATE_NOOP("Menu", "Full Screen")),
        Item(32777, QT_TRANSLATE_NOOP("Menu", "Set Now")),
        Item(32860, QT_TRANSLATE_NOOP("Menu", "Zoom")),
        Separator(),
        Popup(
            QT_TRANSLATE_NOOP("Menu", "Tool"),
            {Item(32825, QT_TRANSLATE_NOOP("Menu", "Close")), Item(57664, QT_TRANSLATE_NOOP("Menu", "About Nokra...")),
             Item(32850, QT_TRANSLATE_NOOP("Menu", "Add-in ...")), Item(32944, QT_TRANSLATE_NOOP("Menu", "Search ...")),
             Item(32873, QT_TRANSLATE_NOOP("Menu", "Use Telescope")),
             Item(32868, QT_TRANSLATE_NOOP("Menu", "Open TSC...")), Separator(),
             Item(32777, QT_TRANSLATE_NOOP("Menu", "Set Now")), Item(32778, QT_TRANSLATE_NOOP("Menu", "Continues...")),
             Item(32839, QT_TRANSLATE_NOOP("Menu", "Rotation")),
             Item(32875, QT_TRANSLATE_NOOP("Menu", "Tick Interval")),
             Item(32876, QT_TRANSLATE_NOOP("Menu", "Select Interval")), Separator(),
             Item(32874, QT_TRANSLATE_NOOP("Menu", "Over write")), Separator(),
             Item(57665, QT_TRANSLATE_NOOP("Menu", "Exit Program"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Screen"),
              {Item(32825, QT_TRANSLATE_NOOP("Menu", "Close")), Item(32826, QT_TRANSLATE_NOOP("Menu", "Today")),
               Separator(), Item(32810, QT_TRANSLATE_NOOP("Menu", "Planet view")),
               Item(32806, QT_TRANSLATE_NOOP("Menu", "??? Poler Setting")), Separator(),
               Item(32801, QT_TRANSLATE_NOOP("Menu", "all sky mode")), Separator(),
               Item(32934, QT_TRANSLATE_NOOP("Menu", "direction mode")),
               Item(32797, QT_TRANSLATE_NOOP("Menu", "top of the sky")),
               Item(32860, QT_TRANSLATE_NOOP("Menu", "zoom"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Direction"),
              {Item(32825, QT_TRANSLATE_NOOP("Menu", "close")), Item(32800, QT_TRANSLATE_NOOP("Menu", "north")),
               Item(32799, QT_TRANSLATE_NOOP("Menu", "west")), Item(32798, QT_TRANSLATE_NOOP("Menu", "south")),
               Item(32796, QT_TRANSLATE_NOOP("Menu", "east")), Separator(),
               Item(32805, QT_TRANSLATE_NOOP("Menu", "90")), Separator(),
               Item(32846, QT_TRANSLATE_NOOP("Menu", "high")), Item(32847, QT_TRANSLATE_NOOP("Menu", "middle")),
               Item(32848, QT_TRANSLATE_NOOP("Menu", "low"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Setting"),
              {Item(32825, QT_TRANSLATE_NOOP("Menu", "close")), Item(32774, QT_TRANSLATE_NOOP("Menu", "where live in")),
               Item(32776, QT_TRANSLATE_NOOP("Menu", "date, time")),
               Item(32838, QT_TRANSLATE_NOOP("Menu", "sel conste...")),
               Item(32775, QT_TRANSLATE_NOOP("Menu", "option...")), Separator(),
               Item(32780, QT_TRANSLATE_NOOP("Menu", "Day light")), Separator(),
               Item(32842, QT_TRANSLATE_NOOP("Menu", "no direction by tapping")),
               Item(32835, QT_TRANSLATE_NOOP("Menu", "tap-conste. pict.")),
               Item(32841, QT_TRANSLATE_NOOP("Menu", "tap-conste.line")),
               Item(32836, QT_TRANSLATE_NOOP("Menu", "tap-conste.name")),
               Item(32821, QT_TRANSLATE_NOOP("Menu", "tap-menu:view")),
               Item(32851, QT_TRANSLATE_NOOP("Menu", "tap-menu:User's")),
               Item(32871, QT_TRANSLATE_NOOP("Menu", "tap-menu:telescope"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "View"),
              {Item(32825, QT_TRANSLATE_NOOP("Menu", "ﾒﾆｭｰを閉じる")),
               Item(32856, QT_TRANSLATE_NOOP("Menu", "登録タップ位置")),
               Item(32812, QT_TRANSLATE_NOOP("Menu", "メシエカタログを表示")),
               Item(32789, QT_TRANSLATE_NOOP("Menu", "星座名表示")),
               Item(32822, QT_TRANSLATE_NOOP("Menu", "星座絵を表示")),
               Item(32840, QT_TRANSLATE_NOOP("Menu", "星座線を表示")),
               Item(32779, QT_TRANSLATE_NOOP("Menu", "天の北極を表示")),
               Item(32862, QT_TRANSLATE_NOOP("Menu", "拡大ナビゲータを表示")), Separator(),
               Item(32808, QT_TRANSLATE_NOOP("Menu", "地上スケール表示")),
               Item(32811, QT_TRANSLATE_NOOP("Menu", "赤道座標表示")),
               Item(32863, QT_TRANSLATE_NOOP("Menu", "黄道座標表示"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Color"),
              {Item(32825, QT_TRANSLATE_NOOP("Menu", "ﾒﾆｭｰを閉じる")),
               Item(32857, QT_TRANSLATE_NOOP("Menu", "赤色表示")), Item(32858, QT_TRANSLATE_NOOP("Menu", "黒白表示")),
               Item(32807, QT_TRANSLATE_NOOP("Menu", "白黒表示")), Item(32791, QT_TRANSLATE_NOOP("Menu", "カラー表示")),
               Item(32790, QT_TRANSLATE_NOOP("Menu", "サイズを上げる")),
               Item(32813, QT_TRANSLATE_NOOP("Menu", "輝度を上げる")),
               Item(32814, QT_TRANSLATE_NOOP("Menu", "青を有効にする")), Separator(),
               Item(32823, QT_TRANSLATE_NOOP("Menu", "色指定を変更する"))}),
        Item(32970, QT_TRANSLATE_NOOP("Menu", "Find...")),
    };
    return menu;
}

std::vector<int> CommandsOnBarsAndMenus()
{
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
    std::vector<int> unique;
    for (int id : ids)
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);
    return unique;
}

// clang-format on

} // namespace nokra
