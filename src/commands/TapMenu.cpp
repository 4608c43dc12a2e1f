/*
 * Builds the long-press menu from one of three tables and fits it to the screen mode and the
 * pressed object. PrepareTapMenu first rules out the cases without a menu, then copies a table,
 * stores the popup point and edits the copy. For the view menu, AdaptViewMenu also writes the
 * pressed star's constellation into the view, where the menu's commands find it.
 */
#include "commands/TapMenu.h"

#include "catalogue/ConstellationTable.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandIds.h"
#include "interaction/HitTest.h"
#include "platform/OemText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace nokra {
namespace {

// Erases every entry with this id in the given list; an id that is absent changes nothing.
void Remove(std::vector<MenuEntry>& items, int id)
{
    items.erase(std::remove_if(items.begin(), items.end(), [id](const MenuEntry& e) { return e.id == id; }),
                items.end());
}

// When beforeId is not in the list, find_if yields end() and the entry is appended.
void InsertBefore(std::vector<MenuEntry>& items, int beforeId, MenuEntry entry)
{
    auto at = std::find_if(items.begin(), items.end(), [beforeId](const MenuEntry& e) { return e.id == beforeId; });
    items.insert(at, std::move(entry));
}

void AdaptViewMenu(std::vector<MenuEntry>& items, ViewState& view, bool hit, bool navigatorOffered, int magnitude)
{
    if (!navigatorOffered)
        Remove(items, CommandId::ZoomNavigator);
    // The table's entry gives way to one carrying the current limit: magnitude 6 puts "6 Mag."
    // just before AllStars.
    Remove(items, CommandId::StarsToMagnitude);
    InsertBefore(
        items, CommandId::AllStars,
        MenuEntry{CommandId::StarsToMagnitude, QCoreApplication::translate("TapMenu", "%1 Mag.").arg(magnitude), {}});
    Remove(items, CommandId::OnlyConstellation);
    Remove(items, CommandId::ConstellationText);
    Remove(items, CommandId::EditConstellationText);
    // Without a star the menu keeps no constellation entries, and m_tapConstCode stays empty as
    // PrepareTapMenu left it.
    const CSkyObject* record = view.m_tapRecord;
    if (!hit || record == nullptr || IsSolarSystemEntry(*record))
        return;
    // The added zero ends the string for the lookup, and the four-byte copy below takes it along.
    const char code[4] = {record->m_constellation[0], record->m_constellation[1], record->m_constellation[2], 0};
    QString name;
    FindConstellation(code, name);
    view.m_tapConstName = name;
    items.push_back(
        MenuEntry{CommandId::OnlyConstellation, QCoreApplication::translate("TapMenu", "Only %1 cnst.").arg(name), {}});
    items.push_back(
        MenuEntry{CommandId::ConstellationText, QCoreApplication::translate("TapMenu", "Show %1 text").arg(name), {}});
    items.push_back(MenuEntry{
        CommandId::EditConstellationText, QCoreApplication::translate("TapMenu", "Edit %1 text").arg(name), {}});
    view.m_tapConstCode = OemToWide(code);
    // Emptied first so that the pressed star's constellation is the only one selected.
    view.m_selectedConsts = {};
    std::memcpy(view.m_selectedConsts[0].data(), code, 4);
}

} // namespace

std::optional<std::vector<MenuEntry>> PrepareTapMenu(ViewState& view, bool hit, int x, int y, bool navigatorOffered,
                                                     int popupMagnitude)
{
    ViewSettings& s = view.settings;
    // Cleared before any return, so an earlier press's code never outlasts this one.
    view.m_tapConstCode.clear();
    // With telescope control off, the telescope choice is dropped and this press opens nothing.
    if (!s.m_telescopeControl && s.m_popupTs) {
        s.m_popupTs = false;
        return std::nullopt;
    }
    const int mode = s.m_screenMode;
    const bool chartScreens =
        mode == ScreenMode::AllSky || mode == ScreenMode::PolarAlignment || mode == ScreenMode::PlanetScreen;
    // Tested before the table is picked, so it holds even if m_popup is set too.
    if (s.m_popup2 && chartScreens)
        return std::nullopt;

    std::vector<MenuEntry> items;
    if (s.m_popup)
        items = TapViewMenu();
    else if (s.m_popup2)
        items = TapUserMenu();
    else if (s.m_popupTs)
        items = TapTelescopeMenu();
    else
        return std::nullopt;
    view.m_popupPointX = x;
    view.m_popupPointY = y;

    if (s.m_popup)
        AdaptViewMenu(items, view, hit, navigatorOffered, popupMagnitude);
    else if (!s.m_popup2 && (chartScreens || mode == ScreenMode::TopOfSky))
        Remove(items, CommandId::Slew);
    return items;
}

} // namespace nokra
