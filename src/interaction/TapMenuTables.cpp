/*
 * Holds the contents of three tap menus as constant tables of command ids and labels. Each
 * function builds its table on the first call and then returns a reference to the same one. The
 * entries stand in menu order, and one id may appear in several menus, sometimes under another
 * label, so code that handles a command should go by the id and not by the text.
 */
#include "interaction/TapMenuTables.h"

namespace nokra {

using namespace menu;

// The static table is initialised once and lives until the program ends, so callers may keep the
// reference but cannot change the entries.
const std::vector<MenuEntry>& TapViewMenu()
{
    // QT_TRANSLATE_NOOP leaves the text as it is and only marks it for the translation tools. The
    // labels are therefore lookup keys in the context "Menu", and changing one here, even in case
    // or spacing, loses its translation until the translation files follow.
    static const std::vector<MenuEntry> menu{Item(32825, QT_TRANSLATE_NOOP("Menu", "close")),
                                             Separator(),
                                             Item(32819, QT_TRANSLATE_NOOP("Menu", "show all star")),
                                             Item(32824, QT_TRANSLATE_NOOP("Menu", "4等星まで表示")),
                                             Item(32818, QT_TRANSLATE_NOOP("Menu", "all conste.")),
                                             Item(32943, QT_TRANSLATE_NOOP("Menu", "Zoom In")),
                                             Item(32860, QT_TRANSLATE_NOOP("Menu", "拡大表示")),
                                             Item(32933, QT_TRANSLATE_NOOP("Menu", "ｘｘｘ座の説明")),
                                             Item(32960, QT_TRANSLATE_NOOP("Menu", "ｘｘｘ座の説明を編集")),
                                             Item(32820, QT_TRANSLATE_NOOP("Menu", "ｘｘｘ座のみ表示")),
                                             Item(32822, QT_TRANSLATE_NOOP("Menu", "pict")),
                                             Item(32840, QT_TRANSLATE_NOOP("Menu", "line")),
                                             Item(32842, QT_TRANSLATE_NOOP("Menu", "タップで方向を変えない")),
                                             Item(32865, QT_TRANSLATE_NOOP("Menu", "full screen")),
                                             Item(32944, QT_TRANSLATE_NOOP("Menu", "search")),
                                             Item(32862, QT_TRANSLATE_NOOP("Menu", "拡大ナビゲータを表示")),
                                             Item(32976, QT_TRANSLATE_NOOP("Menu", "観測リストに追加"))};
    return menu;
}

const std::vector<MenuEntry>& TapUserMenu()
{
    // The blank at the end of "register " belongs to its key. The popup holds its own list of
    // entries, whose ids 32937 to 32940 are the same as in the telescope menu.
    static const std::vector<MenuEntry> menu{
        Item(32825, QT_TRANSLATE_NOOP("Menu", "close")),
        Separator(),
        Item(32852, QT_TRANSLATE_NOOP("Menu", "register ")),
        Item(32854, QT_TRANSLATE_NOOP("Menu", "change,delete")),
        Item(32871, QT_TRANSLATE_NOOP("Menu", "tap-menu:TCS")),
        Item(32868, QT_TRANSLATE_NOOP("Menu", "Open TCS")),
        Popup(QT_TRANSLATE_NOOP("Menu", "1,2,3"),
              {Item(32937, QT_TRANSLATE_NOOP("Menu", "Set 1")), Item(32938, QT_TRANSLATE_NOOP("Menu", "Set 2")),
               Item(32939, QT_TRANSLATE_NOOP("Menu", "Set 3")), Item(32940, QT_TRANSLATE_NOOP("Menu", "Delete 123"))}),
        Item(32976, QT_TRANSLATE_NOOP("Menu", "観測リストに追加"))};
    return menu;
}

const std::vector<MenuEntry>& TapTelescopeMenu()
{
    // Several ids are shared with the other two menus under a different spelling, such as 32943
    // with "ZoomIn" here and "Zoom In" there. Each spelling is a separate translation key, so a
    // changed wording has to be made in each table.
    static const std::vector<MenuEntry> menu{
        Item(32825, QT_TRANSLATE_NOOP("Menu", "Close")),
        Separator(),
        Item(32870, QT_TRANSLATE_NOOP("Menu", "Srew")),
        Item(32943, QT_TRANSLATE_NOOP("Menu", "ZoomIn")),
        Item(32860, QT_TRANSLATE_NOOP("Menu", "Zooming")),
        Item(32872, QT_TRANSLATE_NOOP("Menu", "Trace")),
        Item(32868, QT_TRANSLATE_NOOP("Menu", "Open TSC")),
        Item(32865, QT_TRANSLATE_NOOP("Menu", "Full Screen")),
        Item(32821, QT_TRANSLATE_NOOP("Menu", "Tap-menu:view")),
        Item(32851, QT_TRANSLATE_NOOP("Menu", "tap-menu:User's")),
        Popup(QT_TRANSLATE_NOOP("Menu", "1,2,3"),
              {Item(32937, QT_TRANSLATE_NOOP("Menu", "Set 1")), Item(32938, QT_TRANSLATE_NOOP("Menu", "Set 2")),
               Item(32939, QT_TRANSLATE_NOOP("Menu", "Set 3")),
               Item(32940, QT_TRANSLATE_NOOP("Menu", "delete 1,2,3"))}),
        Item(32921, QT_TRANSLATE_NOOP("Menu", "Show messier")),
        Item(32944, QT_TRANSLATE_NOOP("Menu", "Search")),
        Item(32976, QT_TRANSLATE_NOOP("Menu", "観測リストに追加"))};
    return menu;
}

} // namespace nokra
