/*
 * Holds the three long-press menus as constant tables that pair command ids with label texts.
 * Nothing is run here: an id leads to the handler registered for it in the command table, so one
 * command can stand in several menus under different labels. The user menu and the telescope menu
 * carry entries that switch to another tap menu, while the view menu has none.
 */
#include "commands/TapMenuTables.h"

#include "commands/CommandIds.h"

namespace nokra {

using namespace menu;

// The table is a function-local static: it is built at the first call and the same vector is
// returned afterwards, so the reference stays valid for callers that keep it.
const std::vector<MenuEntry>& TapViewMenu()
{
    // QT_TRANSLATE_NOOP leaves the text as it is and only marks it for translation. Qt looks a
    // translation up by context and source text, so respelling a label here loses its existing
    // translation, and the same words under the "Command" context are a separate entry.
    static const std::vector<MenuEntry> menu{
        Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "close")),
        Separator(),
        Item(CommandId::AllStars, QT_TRANSLATE_NOOP("Menu", "show all star")),
        Item(CommandId::StarsToMagnitude, QT_TRANSLATE_NOOP("Menu", "4等星まで表示")),
        Item(CommandId::AllConstellations, QT_TRANSLATE_NOOP("Menu", "all conste.")),
        Item(CommandId::ZoomIn, QT_TRANSLATE_NOOP("Menu", "Zoom In")),
        Item(CommandId::Zoom, QT_TRANSLATE_NOOP("Menu", "拡大表示")),
        Item(CommandId::ConstellationText, QT_TRANSLATE_NOOP("Menu", "ｘｘｘ座の説明")),
        Item(CommandId::EditConstellationText, QT_TRANSLATE_NOOP("Menu", "ｘｘｘ座の説明を編集")),
        Item(CommandId::OnlyConstellation, QT_TRANSLATE_NOOP("Menu", "ｘｘｘ座のみ表示")),
        Item(CommandId::ConstellationPictures, QT_TRANSLATE_NOOP("Menu", "pict")),
        Item(CommandId::ConstellationLines, QT_TRANSLATE_NOOP("Menu", "line")),
        Item(CommandId::NoTapDirection, QT_TRANSLATE_NOOP("Menu", "タップで方向を変えない")),
        Item(CommandId::FullScreen, QT_TRANSLATE_NOOP("Menu", "full screen")),
        Item(CommandId::Search, QT_TRANSLATE_NOOP("Menu", "search")),
        Item(CommandId::ZoomNavigator, QT_TRANSLATE_NOOP("Menu", "拡大ナビゲータを表示")),
        Item(CommandId::AddToList, QT_TRANSLATE_NOOP("Menu", "観測リストに追加"))};
    return menu;
}

// Offers registering and changing user taps, the telescope entries and the marks. The marks sit in
// a nested popup whose ids are handled exactly like those at the top level.
const std::vector<MenuEntry>& TapUserMenu()
{
    static const std::vector<MenuEntry> menu{
        Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "close")),
        Separator(),
        Item(CommandId::RegisterTap, QT_TRANSLATE_NOOP("Menu", "register ")),
        Item(CommandId::ChangeTap, QT_TRANSLATE_NOOP("Menu", "change,delete")),
        Item(CommandId::TapMenuTelescope, QT_TRANSLATE_NOOP("Menu", "tap-menu:TCS")),
        Item(CommandId::OpenTelescope, QT_TRANSLATE_NOOP("Menu", "Open TCS")),
        Popup(QT_TRANSLATE_NOOP("Menu", "1,2,3"),
              {Item(CommandId::SetMark1, QT_TRANSLATE_NOOP("Menu", "Set 1")),
               Item(CommandId::SetMark2, QT_TRANSLATE_NOOP("Menu", "Set 2")),
               Item(CommandId::SetMark3, QT_TRANSLATE_NOOP("Menu", "Set 3")),
               Item(CommandId::DeleteMarks, QT_TRANSLATE_NOOP("Menu", "Delete 123"))}),
        Item(CommandId::AddToList, QT_TRANSLATE_NOOP("Menu", "観測リストに追加"))};
    return menu;
}

const std::vector<MenuEntry>& TapTelescopeMenu()
{
    // The labels differ in spelling and case from those of the other two menus, for example
    // "ZoomIn" here and "Zoom In" in the view menu. They are separate source texts for
    // translation, though the command behind them is the same.
    static const std::vector<MenuEntry> menu{
        Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "Close")),
        Separator(),
        Item(CommandId::Slew, QT_TRANSLATE_NOOP("Menu", "Srew")),
        Item(CommandId::ZoomIn, QT_TRANSLATE_NOOP("Menu", "ZoomIn")),
        Item(CommandId::Zoom, QT_TRANSLATE_NOOP("Menu", "Zooming")),
        Item(CommandId::TelescopeTrace, QT_TRANSLATE_NOOP("Menu", "Trace")),
        Item(CommandId::OpenTelescope, QT_TRANSLATE_NOOP("Menu", "Open TSC")),
        Item(CommandId::FullScreen, QT_TRANSLATE_NOOP("Menu", "Full Screen")),
        Item(CommandId::TapMenuView, QT_TRANSLATE_NOOP("Menu", "Tap-menu:view")),
        Item(CommandId::TapMenuUserTaps, QT_TRANSLATE_NOOP("Menu", "tap-menu:User's")),
        Popup(QT_TRANSLATE_NOOP("Menu", "1,2,3"),
              {Item(CommandId::SetMark1, QT_TRANSLATE_NOOP("Menu", "Set 1")),
               Item(CommandId::SetMark2, QT_TRANSLATE_NOOP("Menu", "Set 2")),
               Item(CommandId::SetMark3, QT_TRANSLATE_NOOP("Menu", "Set 3")),
               Item(CommandId::DeleteMarks, QT_TRANSLATE_NOOP("Menu", "delete 1,2,3"))}),
        Item(CommandId::ShowMessier, QT_TRANSLATE_NOOP("Menu", "Show messier")),
        Item(CommandId::Search, QT_TRANSLATE_NOOP("Menu", "Search")),
        Item(CommandId::AddToList, QT_TRANSLATE_NOOP("Menu", "観測リストに追加"))};
    return menu;
}

} // namespace nokra
