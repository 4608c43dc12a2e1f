/*
 * Carries out view operations by editing the view state directly: screen modes, colour modes,
 * limits, action key, tap menus, zoom, displayed time and the selection mask. Most functions that
 * return text give the label of the state just entered, or an empty string when a mode is switched
 * off. The screen toggles share one remembered mode, written on entry and read back on exit.
 * Nothing here draws.
 */
#include "commands/ViewOperations.h"

#include "astro/DateTime.h"
#include "pipeline/ViewGeometry.h"
#include "render/ShownInstant.h"
#include "render/ZoomDepth.h"

#include <algorithm>
#include <cstring>

namespace nokra {

// Decides which pair of limits the magnitude and shift steps edit. Without a navigator the answer
// is false, so the ordinary pair is used; a zoom equal to the threshold already counts as zoomed
// in.
bool InZoomInContext(const ViewState& view)
{
    return view.navigator && view.navigator->zoom >= view.settings.m_zoomUpTo;
}

QString ToggleAllSky(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (s.m_screenMode != ScreenMode::AllSky) {
        view.m_prevScreenMode = s.m_screenMode;
        s.m_screenMode = ScreenMode::AllSky;
        return QStringLiteral("chart");
    }
    s.m_screenMode = view.m_prevScreenMode;
    return {};
}

QString TogglePlanetScreen(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (s.m_screenMode == ScreenMode::PlanetScreen) {
        s.m_screenMode = view.m_prevScreenMode;
        return {};
    }
    view.m_prevScreenMode = s.m_screenMode;
    s.m_screenMode = ScreenMode::PlanetScreen;
    return QStringLiteral("Planet");
}

QString TogglePolarScreen(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (s.m_screenMode == ScreenMode::PolarAlignment) {
        s.m_screenMode = view.m_prevScreenMode;
        return {};
    }
    // Direction 1 with offset 0 is view angle 90, which is azimuth 0, north. Both fields must be
    // set before SyncNavigator runs, and they keep these values when the screen is left.
    s.m_direction = 1;
    view.m_prevScreenMode = s.m_screenMode;
    s.m_screenMode = ScreenMode::PolarAlignment;
    s.m_halfOffset = 0;
    SyncNavigator(view);
    return QStringLiteral("poler adjust");
}

QString ToggleZoomView(ViewState& view)
{
    ViewSettings& s = view.settings;
    // This compares the order of the mode values, so the saved zoom direction replaces the current
    // one only for modes up to PlanetScreen.
    if (s.m_screenMode <= ScreenMode::PlanetScreen) {
        s.m_direction = s.m_zoomSavedDirection;
        s.m_halfOffset = s.m_zoomSavedOffset;
    }
    if (s.m_screenMode == ScreenMode::Zoom) {
        s.m_screenMode = view.m_prevScreenMode;
        s.m_zoomSavedDirection = s.m_direction;
        s.m_zoomSavedOffset = s.m_halfOffset;
        // The navigator holds the live zoom while it exists, so its zoom and depth are copied back
        // to the settings on leaving.
        if (view.navigator) {
            s.m_zoomFactor = view.navigator->zoom;
            s.m_zoomDeep = view.navigator->deep;
        }
    } else {
        view.m_prevScreenMode = s.m_screenMode;
        s.m_screenMode = ScreenMode::Zoom;
        s.m_viewHeight = ViewHeight::Middle;
    }
    return {};
}

// Clears the offset within the quarter turn: from direction 1 with offset 30 (angle 120), choosing
// 2 gives exactly 180.
void SetDirection(ViewState& view, int direction)
{
    view.settings.m_direction = direction;
    view.settings.m_halfOffset = 0;
    SyncNavigator(view);
}

QString ToggleAllRed(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (s.m_allRed) {
        s.m_allRed = false;
        return {};
    }
    s.m_allRed = true;
    s.m_blackBack = false;
    s.m_whiteBack = false;
    return QStringLiteral("Red view");
}

QString ToggleBlackBack(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (s.m_blackBack) {
        s.m_blackBack = false;
        return {};
    }
    s.m_blackBack = true;
    s.m_whiteBack = false;
    s.m_allRed = false;
    return QStringLiteral("BW");
}

QString ToggleWhiteBack(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (s.m_whiteBack) {
        s.m_whiteBack = false;
        return {};
    }
    s.m_whiteBack = true;
    s.m_blackBack = false;
    s.m_allRed = false;
    return QStringLiteral("WB");
}

// Switching colour off leaves the red, black and white flags alone; switching it back on clears
// all three.
QString ToggleNoColour(ViewState& view)
{
    ViewSettings& s = view.settings;
    s.m_noColor = !s.m_noColor;
    if (s.m_noColor)
        return QStringLiteral("Not Color");
    s.m_blackBack = false;
    s.m_whiteBack = false;
    s.m_allRed = false;
    return {};
}

QString StepMagnitude(ViewState& view, int delta)
{
    ViewSettings& s = view.settings;
    const bool zoom = InZoomInContext(view);
    int& magnitude = zoom ? s.m_zoomMag : s.m_magLimit;
    // The limit stays within 1 to 7, so a step up from 7 still reports 7.
    magnitude = std::clamp(magnitude + delta, 1, 7);
    return QString::asprintf(zoom ? "%dMag(Zoom)" : "%dMag", magnitude);
}

QString StepShift(ViewState& view, int delta)
{
    ViewSettings& s = view.settings;
    const bool zoom = InZoomInContext(view);
    int& shift = zoom ? s.m_zoomShift : s.m_magnShift;
    shift += delta;
    if (delta < 0)
        return QString::asprintf(zoom ? "Shift=%d(Zoom)" : "Shift=%d", shift);
    return QString::asprintf(zoom ? "shift=%d(Zoom)" : "shift=%d", shift);
}

// The first call in cursor key mode only leaves that mode, keeps the function and returns false.
// Later calls cycle 0, 1, 2, 0 with a navigator and 0, 1, 0 without one.
bool AdvanceActionFunction(ViewState& view)
{
    ViewSettings& s = view.settings;
    if (s.m_cursorKey) {
        s.m_cursorKey = false;
        return false;
    }
    switch (s.m_actionFunc) {
    case 0: s.m_actionFunc = 1; break;
    case 1: s.m_actionFunc = view.navigator ? 2 : 0; break;
    default: s.m_actionFunc = 0; break;
    }
    return true;
}

QString ActionFunctionText(const ViewState& view)
{
    const ViewSettings& s = view.settings;
    // AdvanceActionFunction clears this flag, so this text appears only when asked for before
    // advancing.
    if (s.m_cursorKey)
        return QStringLiteral("Make Action key mode");
    switch (s.m_actionFunc) {
    case 1:
        return view.navigator ? QStringLiteral("Action key => Zooming") : QStringLiteral("Action key => Right/Left");
    case 2: return QStringLiteral("Action Zoom => Right/Left");
    default: return QStringLiteral("Action key => Up/Down");
    }
}

void ChooseTapMenu(ViewState& view, TapMenu menu)
{
    ViewSettings& s = view.settings;
    bool& chosen = menu == TapMenu::View ? s.m_popup : menu == TapMenu::User ? s.m_popup2 : s.m_popupTs;
    if (chosen) {
        chosen = false;
        return;
    }
    // The chosen flag is a reference to one of these three, so it must be set after they are
    // cleared. At most one menu remains chosen.
    s.m_popup = s.m_popup2 = s.m_popupTs = false;
    chosen = true;
}

void NavigatorZoomIn(ViewState& view)
{
    if (view.navigator)
        SetShownZoom(view, SteppedZoom(view, ShownZoom(view), true));
}

void NavigatorZoomOut(ViewState& view)
{
    if (view.navigator)
        SetShownZoom(view, SteppedZoom(view, ShownZoom(view), false));
}

void MoveDisplayedTime(ViewState& view, int hours, int minutes)
{
    // The local clock moves, as the hour and ten-minute buttons say; in a
    // zone the moved local time then follows the place's rule.
    astro::DateTime local = ShownLocalTime(view);
    // A negative part selects subtraction with both signs flipped: -1 hour and 0 minutes subtracts
    // a span of one hour.
    if (hours >= 0 && minutes >= 0)
        astro::AddTimeSpan(local, astro::MakeTimeSpan(0, hours, minutes, 0));
    else
        astro::SubtractTimeSpan(local, astro::MakeTimeSpan(0, -hours, -minutes, 0));
    ShowLocalTime(view, local);
}

} // namespace nokra

namespace nokra {

// Mask entry i belongs to catalogue object i. Everything is cleared first, so entries beyond the
// shorter of the two lists stay 0, as do objects without a constellation.
void RebuildSelectionMask(ViewState& view, const SkyObjectList& catalogue)
{
    std::fill(view.m_objSelected.begin(), view.m_objSelected.end(), std::uint8_t{0});
    const std::size_t count = std::min(catalogue.size(), view.m_objSelected.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string abbreviation = catalogue[i]->Constellation();
        if (abbreviation.empty())
            continue;
        for (const auto& entry : view.m_selectedConsts) {
            // The length is bounded by the entry size because an abbreviation may fill its array
            // with no terminating zero.
            if (abbreviation == std::string(entry.data(), strnlen(entry.data(), entry.size()))) {
                view.m_objSelected[i] = 1;
                break;
            }
        }
    }
}

} // namespace nokra
