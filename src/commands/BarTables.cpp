/*
 * Holds the fixed content of the tool bars and of three menus as tables of command ids, and
 * answers two questions about them: which category a command bar resource belongs to, and which
 * commands can be reached at all. Each table is a function-local static handed out by const
 * reference, so callers share one copy that lives until the program ends. CommandsOnBarsAndMenus
 * walks these tables together with the tap menus declared elsewhere, so a command added to a table
 * here reaches that list without a second registration.
 */
#include "commands/BarTables.h"

#include "commands/CommandIds.h"
#include "commands/TapMenuTables.h"

#include <algorithm>

namespace nokra {

// The tables are laid out as the bars and menus read.
// clang-format off

using namespace menu;


// Each row describes one category: the command that selects it, its name, then a resource number
// and nine buttons for the command bar, then a second resource number and eleven buttons for the
// added tool bar. The command bar lists start with MenuSwitch and end with BarSwitch, and the
// added lists end with NextToolBar and PreviousToolBar. Keep these in place when editing a row,
// since they are the buttons that lead on to other bars and menus. The two halves of a row need
// not share a subject: BarShow pairs display switches with telescope buttons.
const std::array<BarCategory, kBarCategoryCount>& BarCategories()
{
    // The row position is the category index that CategoryOfCommandBarResource returns, so
    // inserting or moving a row renumbers the categories after it. The resource numbers do not
    // follow the row order: rows 0, 1 and 2 carry 128, 148 and 145. The outer braces belong to
    // std::array and the inner ones to the array it wraps. A row beyond kBarCategoryCount does not
    // compile, but one too few does, and leaves an unfilled category at the end, so change the
    // count and the rows together. NoHandler takes the eighth place in BarSetting and
    // BarAdjustSize, which keeps their lists at nine entries.
    static const std::array<BarCategory, kBarCategoryCount> table{{
        {CommandId::BarNormal, "normal", 128, {CommandId::MenuSwitch, CommandId::SetNow, CommandId::ConstellationNames, CommandId::ConstellationPictures, CommandId::GroundScale, CommandId::AllSky, CommandId::IncreaseBrightness, CommandId::About, CommandId::BarSwitch},
         155, {CommandId::ConstellationNames, CommandId::TapConstellationName, CommandId::ConstellationLines, CommandId::TapConstellationLine, CommandId::ConstellationPictures, CommandId::TapConstellationPicture, CommandId::TapMenuView, CommandId::NoTapDirection, CommandId::ShowMessier, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarTool, "tool", 148, {CommandId::MenuSwitch, CommandId::Search, CommandId::UseTelescope, CommandId::OpenTelescope, CommandId::SetNow, CommandId::AutoUpdate, CommandId::TickInterval, CommandId::SelectInterval, CommandId::BarSwitch},
         164, {CommandId::Search, CommandId::UseTelescope, CommandId::OpenTelescope, CommandId::AllSky, CommandId::FaceEast, CommandId::FaceSouth, CommandId::FaceWest, CommandId::FaceNorth, CommandId::Height90, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarScreen, "Screen", 145, {CommandId::MenuSwitch, CommandId::Today, CommandId::PlanetScreen, CommandId::PolarScreen, CommandId::AllSky, CommandId::DirectionMode, CommandId::TopOfSky, CommandId::Zoom, CommandId::BarSwitch},
         157, {CommandId::FaceEast, CommandId::FaceSouth, CommandId::FaceWest, CommandId::FaceNorth, CommandId::Height90, CommandId::Height60, CommandId::Height45, CommandId::Height30, CommandId::GroundProjection, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarDirection, "Direction", 144, {CommandId::MenuSwitch, CommandId::FaceEast, CommandId::FaceSouth, CommandId::FaceWest, CommandId::FaceNorth, CommandId::Height60, CommandId::Height45, CommandId::Height30, CommandId::BarSwitch},
         158, {CommandId::UserTaps, CommandId::Messier, CommandId::MessierNumbers, CommandId::ConstellationNames, CommandId::ConstellationLines, CommandId::ConstellationPictures, CommandId::BrightStarNames, CommandId::GroundScale, CommandId::EquatorGrid, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarSetting, "setting", 146, {CommandId::MenuSwitch, CommandId::Area, CommandId::DateTime, CommandId::ConstellationSelection, CommandId::Options, CommandId::DayLight, CommandId::NoTapDirection, CommandId::NoHandler, CommandId::BarSwitch},
         159, {CommandId::TurnLeft, CommandId::TurnRight, CommandId::TiltUp, CommandId::TiltDown, CommandId::NavigatorZoomIn, CommandId::NavigatorZoomOut, CommandId::ZoomNavigator, CommandId::GroundScale, CommandId::ConstellationLines, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarTap, "tap", 150, {CommandId::MenuSwitch, CommandId::TapConstellationPicture, CommandId::TapConstellationLine, CommandId::TapConstellationName, CommandId::NoTapDirection, CommandId::TapMenuView, CommandId::TapMenuUserTaps, CommandId::TapMenuTelescope, CommandId::BarSwitch},
         160, {CommandId::AllSky, CommandId::Zoom, CommandId::Search, CommandId::NoTapDirection, CommandId::TapMenuTelescope, CommandId::IncreaseSize, CommandId::Messier, CommandId::ShowMessier, CommandId::BrightStarNames, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarShow, "show", 147, {CommandId::MenuSwitch, CommandId::UserTaps, CommandId::Messier, CommandId::ConstellationNames, CommandId::ConstellationLines, CommandId::ConstellationPictures, CommandId::GroundScale, CommandId::EquatorGrid, CommandId::BarSwitch},
         165, {CommandId::TelescopeWest, CommandId::TelescopeEast, CommandId::TelescopeNorth, CommandId::TelescopeSouth, CommandId::TelescopeHighSpeed, CommandId::TelescopeLowSpeed, CommandId::OpenTelescope, CommandId::Search, CommandId::UseTelescope, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarColour, "color", 149, {CommandId::MenuSwitch, CommandId::RedView, CommandId::WhiteBackground, CommandId::BlackBackground, CommandId::IncreaseSize, CommandId::IncreaseBrightness, CommandId::ValidateBlue, CommandId::ColourSelection, CommandId::BarSwitch},
         167, {CommandId::ShiftMinusOne, CommandId::ShiftPlusOne, CommandId::IncreaseSize, CommandId::IncreaseBrightness, CommandId::LightPollutionMinusOne, CommandId::LightPollutionPlusOne, CommandId::MagnitudeMinusOne, CommandId::MagnitudePlusOne, CommandId::ColourSelection, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarOperation, "operation", 151, {CommandId::MenuSwitch, CommandId::TurnLeft, CommandId::TurnRight, CommandId::TiltUp, CommandId::TiltDown, CommandId::NavigatorZoomIn, CommandId::NavigatorZoomOut, CommandId::ZoomNavigator, CommandId::BarSwitch},
         171, {CommandId::ShiftMinusOne, CommandId::ShiftPlusOne, CommandId::IncreaseSize, CommandId::IncreaseBrightness, CommandId::FontPlusFive, CommandId::FontMinusFive, CommandId::MagnitudeMinusOne, CommandId::MagnitudePlusOne, CommandId::ColourSelection, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarTelescopeSee, "telescope(see)", 152, {CommandId::MenuSwitch, CommandId::AllSky, CommandId::Zoom, CommandId::Search, CommandId::NoTapDirection, CommandId::TapMenuTelescope, CommandId::TapMenuUserTaps, CommandId::OpenTelescope, CommandId::BarSwitch},
         168, {CommandId::RealMoon, CommandId::SunAndMoon, CommandId::Planets, CommandId::PlanetNames, CommandId::BrightStarNames, CommandId::MessierNumbers, CommandId::ShowMessier, CommandId::ZoomMark, CommandId::DayLight, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarTelescopeOperate, "telescope(ope)", 153, {CommandId::MenuSwitch, CommandId::OpenTelescope, CommandId::TelescopeWest, CommandId::TelescopeEast, CommandId::TelescopeNorth, CommandId::TelescopeSouth, CommandId::TelescopeHighSpeed, CommandId::TelescopeLowSpeed, CommandId::BarSwitch},
         169, {CommandId::DateTime, CommandId::SetNow, CommandId::AutoUpdate, CommandId::TickInterval, CommandId::SelectInterval, CommandId::PlusOneHour, CommandId::MinusOneHour, CommandId::PlusTenMinutes, CommandId::MinusTenMinutes, CommandId::NextToolBar, CommandId::PreviousToolBar}},
        {CommandId::BarAdjustSize, "Adjust size", 166, {CommandId::MenuSwitch, CommandId::ShiftMinusOne, CommandId::ShiftPlusOne, CommandId::IncreaseSize, CommandId::IncreaseBrightness, CommandId::FontPlusFive, CommandId::FontMinusFive, CommandId::NoHandler, CommandId::BarSwitch},
         170, {CommandId::TopOfSky, CommandId::DirectionMode, CommandId::FaceEast, CommandId::FaceSouth, CommandId::FaceWest, CommandId::FaceNorth, CommandId::TurnLeft, CommandId::TurnRight, CommandId::FlashGroundScale, CommandId::NextToolBar, CommandId::PreviousToolBar}},
    }};
    return table;
}

// Maps a command bar's resource number back to its row in BarCategories. For example 145 passes
// over 128 and 148 and gives 2, the BarScreen row, while 166 is found last and gives 11. Only the
// command bar numbers are compared: 155 belongs to the added bar of row 0 and so gives -1.
int CategoryOfCommandBarResource(int resource)
{
    const auto& table = BarCategories();
    // A linear scan is enough for a table of this size. The first match wins, so the command bar
    // numbers have to stay distinct; a repeated number would hide the later row.
    for (int i = 0; i < kBarCategoryCount; ++i)
        if (table[i].commandBarResource == resource)
            return i;
    // No category has this number. The value is not a valid index, so a caller must test for it
    // before using the result on BarCategories.
    return -1;
}

// The two buttons here are the same ones that open and close each category's command bar list, so
// switching between menus and bars remains possible when only this short bar is shown.
const std::vector<int>& MenuModeBarButtons()
{
    // The ids are stored as plain ints, as in the list CommandsOnBarsAndMenus builds, which lets
    // them be appended there without conversion.
    static const std::vector<int> buttons{CommandId::MenuSwitch, CommandId::BarSwitch};
    return buttons;
}

// The top level consists of six popups and nothing else, so a walk over the menu that does not
// descend into popups finds no command. The labels are source texts, not finished translations:
// QT_TRANSLATE_NOOP marks a literal for Qt's extraction tool under the context "Menu" and returns
// it unchanged. Translation has to happen where the label is used, with that same context, which
// also lets a language change take effect without rebuilding this table.
const std::vector<MenuEntry>& MainMenu()
{
    // The label is the lookup key for its translation, so altering its spelling, case or spacing
    // detaches the existing translations until they are updated too. "tool" here and "Tool" in
    // ActionKeyMenu are therefore two keys. Some source texts are Japanese and work as keys in the
    // same way. Keep each text a literal inside the macro, because the extraction tool reads the
    // source and cannot follow a variable. The order within the braces is the order of the
    // entries, with Separator taking a place of its own.
    static const std::vector<MenuEntry> menu{
        Popup(
            QT_TRANSLATE_NOOP("Menu", "tool"),
            {Item(CommandId::About, QT_TRANSLATE_NOOP("Menu", "About Nokra...")), Item(CommandId::AddIn, QT_TRANSLATE_NOOP("Menu", "Add-IN")),
             Item(CommandId::Search, QT_TRANSLATE_NOOP("Menu", "search")), Item(CommandId::UseTelescope, QT_TRANSLATE_NOOP("Menu", "use telescope")),
             Item(CommandId::OpenTelescope, QT_TRANSLATE_NOOP("Menu", "open TSC")), Separator(),
             Item(CommandId::SetNow, QT_TRANSLATE_NOOP("Menu", "Set Now")), Item(CommandId::AutoUpdate, QT_TRANSLATE_NOOP("Menu", "Auto update")),
             Item(CommandId::Rotate, QT_TRANSLATE_NOOP("Menu", "rotate")), Item(CommandId::TickInterval, QT_TRANSLATE_NOOP("Menu", "Tick Interval")),
             Item(CommandId::SelectInterval, QT_TRANSLATE_NOOP("Menu", "Select interval")), Separator(),
             Item(CommandId::OverWrite, QT_TRANSLATE_NOOP("Menu", "over write")), Separator(),
             Item(CommandId::Exit, QT_TRANSLATE_NOOP("Menu", "exit program")),
             Item(CommandId::Find, QT_TRANSLATE_NOOP("Menu", "Find...")), Separator(),
             Item(CommandId::Equipment, QT_TRANSLATE_NOOP("Menu", "機材...")), Item(CommandId::NextField, QT_TRANSLATE_NOOP("Menu", "視野")),
             Item(CommandId::FitField, QT_TRANSLATE_NOOP("Menu", "視野に合わせる")),
             Item(CommandId::ImportOrbits, QT_TRANSLATE_NOOP("Menu", "軌道要素の読込")),
             Item(CommandId::ObservingLists, QT_TRANSLATE_NOOP("Menu", "観測リスト...")),
             Item(CommandId::PhoneRemote, QT_TRANSLATE_NOOP("Menu", "スマートフォンから操作..."))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "scr"),
              {Item(CommandId::SaveScreen, QT_TRANSLATE_NOOP("Menu", "save screen as JPG")), Separator(),
               Item(CommandId::Today, QT_TRANSLATE_NOOP("Menu", "Today")), Item(CommandId::PlanetScreen, QT_TRANSLATE_NOOP("Menu", "Planet screen")),
               Item(CommandId::PolarScreen, QT_TRANSLATE_NOOP("Menu", "poler screen")), Separator(),
               Item(CommandId::AllSky, QT_TRANSLATE_NOOP("Menu", "all sky mode")), Separator(),
               Item(CommandId::DirectionMode, QT_TRANSLATE_NOOP("Menu", "direction mode")),
               Item(CommandId::TopOfSky, QT_TRANSLATE_NOOP("Menu", "top of the sky")),
               Item(CommandId::Zoom, QT_TRANSLATE_NOOP("Menu", "zoom"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "dir"),
              {Item(CommandId::FaceNorth, QT_TRANSLATE_NOOP("Menu", "North")), Item(CommandId::FaceWest, QT_TRANSLATE_NOOP("Menu", "West")),
               Item(CommandId::FaceSouth, QT_TRANSLATE_NOOP("Menu", "South")), Item(CommandId::FaceEast, QT_TRANSLATE_NOOP("Menu", "East")),
               Separator(), Item(CommandId::Height90, QT_TRANSLATE_NOOP("Menu", "90")), Separator(),
               Item(CommandId::Height60, QT_TRANSLATE_NOOP("Menu", "60")), Item(CommandId::Height45, QT_TRANSLATE_NOOP("Menu", "45")),
               Item(CommandId::Height30, QT_TRANSLATE_NOOP("Menu", "30"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "set"),
              {Item(CommandId::Area, QT_TRANSLATE_NOOP("Menu", "Area")), Item(CommandId::DateTime, QT_TRANSLATE_NOOP("Menu", "Date,Time")),
               Item(CommandId::ConstellationSelection, QT_TRANSLATE_NOOP("Menu", "conte. selection")),
               Item(CommandId::Options, QT_TRANSLATE_NOOP("Menu", "option...")),
               Item(CommandId::AddToolBar, QT_TRANSLATE_NOOP("Menu", "add tool bar")), Separator(),
               Item(CommandId::DayLight, QT_TRANSLATE_NOOP("Menu", "enable day light")), Separator(),
               Item(CommandId::NoTapDirection, QT_TRANSLATE_NOOP("Menu", "no tap direction")),
               Item(CommandId::TapConstellationPicture, QT_TRANSLATE_NOOP("Menu", "tap-conste.pict.")),
               Item(CommandId::TapConstellationLine, QT_TRANSLATE_NOOP("Menu", "tap-conste.line")),
               Item(CommandId::TapConstellationName, QT_TRANSLATE_NOOP("Menu", "tap-const.name")),
               Item(CommandId::TapMenuView, QT_TRANSLATE_NOOP("Menu", "tap-menu:view")),
               Item(CommandId::TapMenuUserTaps, QT_TRANSLATE_NOOP("Menu", "tap-menu:User's")),
               Item(CommandId::TapMenuTelescope, QT_TRANSLATE_NOOP("Menu", "tap-menu:telescope"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "vew"),
              {Item(CommandId::UserTaps, QT_TRANSLATE_NOOP("Menu", "User's tap")), Item(CommandId::Messier, QT_TRANSLATE_NOOP("Menu", "Messier")),
               Item(CommandId::ConstellationNames, QT_TRANSLATE_NOOP("Menu", "conste. name")),
               Item(CommandId::ConstellationPictures, QT_TRANSLATE_NOOP("Menu", "conste. pict")),
               Item(CommandId::ConstellationLines, QT_TRANSLATE_NOOP("Menu", "conste. line")), Item(CommandId::ShowPole, QT_TRANSLATE_NOOP("Menu", "poler")),
               Item(CommandId::ZoomNavigator, QT_TRANSLATE_NOOP("Menu", "zoom navigator")), Separator(),
               Item(CommandId::GroundScale, QT_TRANSLATE_NOOP("Menu", "gorund scale")),
               Item(CommandId::EquatorGrid, QT_TRANSLATE_NOOP("Menu", "赤道座標表示")),
               Item(CommandId::EclipticGrid, QT_TRANSLATE_NOOP("Menu", "黄道座標表示")),
               Item(CommandId::MilkyWay, QT_TRANSLATE_NOOP("Menu", "milkey way"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "clr"),
              {Item(CommandId::RedView, QT_TRANSLATE_NOOP("Menu", "red view")), Item(CommandId::WhiteBackground, QT_TRANSLATE_NOOP("Menu", "BW view")),
               Item(CommandId::BlackBackground, QT_TRANSLATE_NOOP("Menu", "WB view")), Item(CommandId::Colour, QT_TRANSLATE_NOOP("Menu", "color")),
               Item(CommandId::IncreaseSize, QT_TRANSLATE_NOOP("Menu", "increse size")),
               Item(CommandId::IncreaseBrightness, QT_TRANSLATE_NOOP("Menu", "increase brightness")),
               Item(CommandId::ValidateBlue, QT_TRANSLATE_NOOP("Menu", "validate blue")), Separator(),
               Item(CommandId::ColourSelection, QT_TRANSLATE_NOOP("Menu", "coloer selection"))}),
    };
    return menu;
}

// Offers the twelve bar categories by the same command ids and names as BarCategories, followed by
// EnableBarMenu and AddToolBar. The order differs from that table: BarAdjustSize is second here
// but last there, so BarTool is entry 2 in this menu and row 1 in the table. Match the two by
// command id, not by position. A new category needs an entry here as well as a row there, or this
// menu will not offer it.
const std::vector<MenuEntry>& BarMenu()
{
    // The names are repeated as literals instead of being read from BarCategories, where they
    // carry no translation mark. These entries are what makes the names known to the extraction
    // tool, so a category renamed in one place has to be renamed in the other.
    static const std::vector<MenuEntry> menu{
        Item(CommandId::BarNormal, QT_TRANSLATE_NOOP("Menu", "normal")),
        Item(CommandId::BarAdjustSize, QT_TRANSLATE_NOOP("Menu", "Adjust size")),
        Item(CommandId::BarTool, QT_TRANSLATE_NOOP("Menu", "tool")),
        Item(CommandId::BarScreen, QT_TRANSLATE_NOOP("Menu", "Screen")),
        Item(CommandId::BarDirection, QT_TRANSLATE_NOOP("Menu", "Direction")),
        Item(CommandId::BarSetting, QT_TRANSLATE_NOOP("Menu", "setting")),
        Item(CommandId::BarTap, QT_TRANSLATE_NOOP("Menu", "tap")),
        Item(CommandId::BarShow, QT_TRANSLATE_NOOP("Menu", "show")),
        Item(CommandId::BarColour, QT_TRANSLATE_NOOP("Menu", "color")),
        Item(CommandId::BarOperation, QT_TRANSLATE_NOOP("Menu", "operation")),
        Item(CommandId::BarTelescopeSee, QT_TRANSLATE_NOOP("Menu", "telescope(see)")),
        Item(CommandId::BarTelescopeOperate, QT_TRANSLATE_NOOP("Menu", "telescope(ope)")),
        Item(CommandId::EnableBarMenu, QT_TRANSLATE_NOOP("Menu", "enable this menu")),
        Item(CommandId::AddToolBar, QT_TRANSLATE_NOOP("Menu", "add tool bar")),
    };
    return menu;
}

// A flat group of frequent commands comes first, then six popups that cover much the same ground
// as MainMenu, and Find at the end. It is a separate table because labels and content differ:
// Height60 reads "high" here and "60" there, and SaveScreen, Equipment and MilkyWay are in
// MainMenu only. A command added to one menu does not appear in the other, so decide for each
// whether it belongs in both.
const std::vector<MenuEntry>& ActionKeyMenu()
{
    // An id does not identify a single entry in this menu. CloseMenu stands at the top level and
    // again at the head of each of the six popups, and Search, SetNow, Zoom and ZoomNavigator
    // occur both at the top level and inside a popup. The labels of such repeats can differ, as
    // with "Search" and "Search ...", so code that looks an entry up by id must expect several
    // matches with different texts.
    static const std::vector<MenuEntry> menu{
        Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "Close")),
        Item(CommandId::ActionUpDown, QT_TRANSLATE_NOOP("Menu", "Action Up/Down")),
        Item(CommandId::Search, QT_TRANSLATE_NOOP("Menu", "Search")),
        Item(CommandId::ZoomNavigator, QT_TRANSLATE_NOOP("Menu", "Zoom navigator")),
        Item(CommandId::FullScreen, QT_TRANSLATE_NOOP("Menu", "Full Screen")),
        Item(CommandId::SetNow, QT_TRANSLATE_NOOP("Menu", "Set Now")),
        Item(CommandId::Zoom, QT_TRANSLATE_NOOP("Menu", "Zoom")),
        Separator(),
        Popup(
            QT_TRANSLATE_NOOP("Menu", "Tool"),
            {Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "Close")), Item(CommandId::About, QT_TRANSLATE_NOOP("Menu", "About Nokra...")),
             Item(CommandId::AddIn, QT_TRANSLATE_NOOP("Menu", "Add-in ...")), Item(CommandId::Search, QT_TRANSLATE_NOOP("Menu", "Search ...")),
             Item(CommandId::UseTelescope, QT_TRANSLATE_NOOP("Menu", "Use Telescope")),
             Item(CommandId::OpenTelescope, QT_TRANSLATE_NOOP("Menu", "Open TSC...")), Separator(),
             Item(CommandId::SetNow, QT_TRANSLATE_NOOP("Menu", "Set Now")), Item(CommandId::AutoUpdate, QT_TRANSLATE_NOOP("Menu", "Continues...")),
             Item(CommandId::Rotate, QT_TRANSLATE_NOOP("Menu", "Rotation")),
             Item(CommandId::TickInterval, QT_TRANSLATE_NOOP("Menu", "Tick Interval")),
             Item(CommandId::SelectInterval, QT_TRANSLATE_NOOP("Menu", "Select Interval")), Separator(),
             Item(CommandId::OverWrite, QT_TRANSLATE_NOOP("Menu", "Over write")), Separator(),
             Item(CommandId::Exit, QT_TRANSLATE_NOOP("Menu", "Exit Program"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Screen"),
              {Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "Close")), Item(CommandId::Today, QT_TRANSLATE_NOOP("Menu", "Today")),
               Separator(), Item(CommandId::PlanetScreen, QT_TRANSLATE_NOOP("Menu", "Planet view")),
               Item(CommandId::PolarScreen, QT_TRANSLATE_NOOP("Menu", "??? Poler Setting")), Separator(),
               Item(CommandId::AllSky, QT_TRANSLATE_NOOP("Menu", "all sky mode")), Separator(),
               Item(CommandId::DirectionMode, QT_TRANSLATE_NOOP("Menu", "direction mode")),
               Item(CommandId::TopOfSky, QT_TRANSLATE_NOOP("Menu", "top of the sky")),
               Item(CommandId::Zoom, QT_TRANSLATE_NOOP("Menu", "zoom"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Direction"),
              {Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "close")), Item(CommandId::FaceNorth, QT_TRANSLATE_NOOP("Menu", "north")),
               Item(CommandId::FaceWest, QT_TRANSLATE_NOOP("Menu", "west")), Item(CommandId::FaceSouth, QT_TRANSLATE_NOOP("Menu", "south")),
               Item(CommandId::FaceEast, QT_TRANSLATE_NOOP("Menu", "east")), Separator(),
               Item(CommandId::Height90, QT_TRANSLATE_NOOP("Menu", "90")), Separator(),
               Item(CommandId::Height60, QT_TRANSLATE_NOOP("Menu", "high")), Item(CommandId::Height45, QT_TRANSLATE_NOOP("Menu", "middle")),
               Item(CommandId::Height30, QT_TRANSLATE_NOOP("Menu", "low"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Setting"),
              {Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "close")), Item(CommandId::Area, QT_TRANSLATE_NOOP("Menu", "where live in")),
               Item(CommandId::DateTime, QT_TRANSLATE_NOOP("Menu", "date, time")),
               Item(CommandId::ConstellationSelection, QT_TRANSLATE_NOOP("Menu", "sel conste...")),
               Item(CommandId::Options, QT_TRANSLATE_NOOP("Menu", "option...")), Separator(),
               Item(CommandId::DayLight, QT_TRANSLATE_NOOP("Menu", "Day light")), Separator(),
               Item(CommandId::NoTapDirection, QT_TRANSLATE_NOOP("Menu", "no direction by tapping")),
               Item(CommandId::TapConstellationPicture, QT_TRANSLATE_NOOP("Menu", "tap-conste. pict.")),
               Item(CommandId::TapConstellationLine, QT_TRANSLATE_NOOP("Menu", "tap-conste.line")),
               Item(CommandId::TapConstellationName, QT_TRANSLATE_NOOP("Menu", "tap-conste.name")),
               Item(CommandId::TapMenuView, QT_TRANSLATE_NOOP("Menu", "tap-menu:view")),
               Item(CommandId::TapMenuUserTaps, QT_TRANSLATE_NOOP("Menu", "tap-menu:User's")),
               Item(CommandId::TapMenuTelescope, QT_TRANSLATE_NOOP("Menu", "tap-menu:telescope"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "View"),
              {Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "ﾒﾆｭｰを閉じる")),
               Item(CommandId::UserTaps, QT_TRANSLATE_NOOP("Menu", "登録タップ位置")),
               Item(CommandId::Messier, QT_TRANSLATE_NOOP("Menu", "メシエカタログを表示")),
               Item(CommandId::ConstellationNames, QT_TRANSLATE_NOOP("Menu", "星座名表示")),
               Item(CommandId::ConstellationPictures, QT_TRANSLATE_NOOP("Menu", "星座絵を表示")),
               Item(CommandId::ConstellationLines, QT_TRANSLATE_NOOP("Menu", "星座線を表示")),
               Item(CommandId::ShowPole, QT_TRANSLATE_NOOP("Menu", "天の北極を表示")),
               Item(CommandId::ZoomNavigator, QT_TRANSLATE_NOOP("Menu", "拡大ナビゲータを表示")), Separator(),
               Item(CommandId::GroundScale, QT_TRANSLATE_NOOP("Menu", "地上スケール表示")),
               Item(CommandId::EquatorGrid, QT_TRANSLATE_NOOP("Menu", "赤道座標表示")),
               Item(CommandId::EclipticGrid, QT_TRANSLATE_NOOP("Menu", "黄道座標表示"))}),
        Popup(QT_TRANSLATE_NOOP("Menu", "Color"),
              {Item(CommandId::CloseMenu, QT_TRANSLATE_NOOP("Menu", "ﾒﾆｭｰを閉じる")),
               Item(CommandId::RedView, QT_TRANSLATE_NOOP("Menu", "赤色表示")), Item(CommandId::WhiteBackground, QT_TRANSLATE_NOOP("Menu", "黒白表示")),
               Item(CommandId::BlackBackground, QT_TRANSLATE_NOOP("Menu", "白黒表示")), Item(CommandId::Colour, QT_TRANSLATE_NOOP("Menu", "カラー表示")),
               Item(CommandId::IncreaseSize, QT_TRANSLATE_NOOP("Menu", "サイズを上げる")),
               Item(CommandId::IncreaseBrightness, QT_TRANSLATE_NOOP("Menu", "輝度を上げる")),
               Item(CommandId::ValidateBlue, QT_TRANSLATE_NOOP("Menu", "青を有効にする")), Separator(),
               Item(CommandId::ColourSelection, QT_TRANSLATE_NOOP("Menu", "色指定を変更する"))}),
        Item(CommandId::Find, QT_TRANSLATE_NOOP("Menu", "Find...")),
    };
    return menu;
}

// Lists each command id found on the bars and menus once, in the order of first appearance: bars
// first, then the menus as they are called below. The first row of BarCategories contributes its
// nine command bar buttons; its added bar then starts with ConstellationNames, which is already
// present and is dropped, so TapConstellationName becomes the tenth id. The list is built anew and
// returned by value on each call, so a caller may change its copy, and one that needs it often
// should keep it.
std::vector<int> CommandsOnBarsAndMenus()
{
    // Collects the ids with their repeats; the bars alone put 12 times 20, or 240, entries in it
    // before the menus add theirs.
    std::vector<int> ids;
    // Both button lists are needed, since commands such as PlusOneHour and FlashGroundScale stand
    // only on added bars and in none of the three menus built above. NoHandler is taken along like
    // any other id, so a caller that expects a real action behind each id has to allow for it. The
    // command that selects the category is not inserted here; those ids come in through BarMenu.
    for (const BarCategory& c : BarCategories()) {
        ids.insert(ids.end(), c.commandBarButtons.begin(), c.commandBarButtons.end());
        ids.insert(ids.end(), c.addedBarButtons.begin(), c.addedBarButtons.end());
    }
    // The two calls give iterators into the same vector only because MenuModeBarButtons returns a
    // reference to its static. If it returned by value, begin and end would belong to different
    // temporaries and the insert would be undefined. Both ids are already in the list from the
    // command bars, but this line keeps them covered should the tables change.
    ids.insert(ids.end(), MenuModeBarButtons().begin(), MenuModeBarButtons().end());
    // These calls rely on CollectCommands adding to ids without clearing it, and on it descending
    // into popups, where all of MainMenu's commands sit. A menu that is not passed here
    // contributes nothing to the result, so a new menu table needs its own call.
    CollectCommands(MainMenu(), ids);
    CollectCommands(BarMenu(), ids);
    CollectCommands(ActionKeyMenu(), ids);
    // The tap menus come from the tables in TapMenuTables. Being last, they place only those
    // commands that no bar or earlier menu has already listed.
    CollectCommands(TapViewMenu(), ids);
    CollectCommands(TapUserMenu(), ids);
    CollectCommands(TapTelescopeMenu(), ids);
    // Repeats are removed by searching the ids kept so far instead of sorting, which preserves the
    // order of first appearance. The cost grows with the square of the count, which is acceptable
    // for a few hundred ids but not for a call on each frame.
    std::vector<int> unique;
    for (int id : ids)
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);
    return unique;
}

// clang-format on

} // namespace nokra
