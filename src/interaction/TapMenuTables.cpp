#include "interaction/TapMenuTables.h"

namespace nokra {

using namespace menu;

const std::vector<MenuEntry>& TapViewMenu()
{
    static const std::vector<MenuEntry> menu{
        Item(32825, "close"), Separator(), Item(32819, "show all star"), Item(32824, "4等星まで表示"),
        Item(32818, "all conste."), Item(32943, "Zoom In"), Item(32860, "拡大表示"), Item(32933, "ｘｘｘ座の説明"),
        Item(32960, "ｘｘｘ座の説明を編集"), Item(32820, "ｘｘｘ座のみ表示"), Item(32822, "pict"), Item(32840, "line"),
        Item(32842, "タップで方向を変えない"), Item(32865, "full screen"), Item(32944, "search"),
        Item(32862, "拡大ナビゲータを表示")};
    return menu;
}

const std::vector<MenuEntry>& TapUserMenu()
{
    static const std::vector<MenuEntry> menu{
        Item(32825, "close"), Separator(), Item(32852, "register "), Item(32854, "change,delete"),
        Item(32871, "tap-menu:TCS"), Item(32868, "Open TCS"),
        Popup("1,2,3", {Item(32937, "Set 1"), Item(32938, "Set 2"), Item(32939, "Set 3"), Item(32940, "Delete 123")})};
    return menu;
}

const std::vector<MenuEntry>& TapTelescopeMenu()
{
    static const std::vector<MenuEntry> menu{
        Item(32825, "Close"), Separator(), Item(32870, "Srew"), Item(32943, "ZoomIn"), Item(32860, "Zooming"),
        Item(32872, "Trace"), Item(32868, "Open TSC"), Item(32865, "Full Screen"), Item(32821, "Tap-menu:view"),
        Item(32851, "tap-menu:User's"),
        Popup("1,2,3", {Item(32937, "Set 1"), Item(32938, "Set 2"), Item(32939, "Set 3"), Item(32940, "delete 1,2,3")}),
        Item(32921, "Show messier"), Item(32944, "Search")};
    return menu;
}

} // namespace nokra
