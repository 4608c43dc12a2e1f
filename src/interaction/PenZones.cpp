/*
 * Turns a pen-up position into a change of the view settings or a request to the caller.
 * ApplyPenZones settles the bottom rows first, stops when taps may not turn the view, and
 * otherwise picks one of two zone functions by the screen mode. Both test their strips in order
 * and the first match wins: it changes the settings in place and answers Redraw, while a point in
 * no strip answers Nothing and changes nothing.
 */
#include "interaction/PenZones.h"

#include "pipeline/ViewGeometry.h"

#include <algorithm>

namespace nokra {
namespace {

constexpr int kTurnStep = 10;

PenZoneResult ChartZones(ViewState& view, int x, int y)
{
    ViewSettings& s = view.settings;
    const int left = view.m_chartLeft;
    const int diameter = view.m_chartDiameter;
    const bool acrossMiddle = x > left + 60 && x < left + diameter - 60;
    const bool alongSide = y > 60 && y < diameter - 60;
    if (acrossMiddle && y < 30) {
        // Directions are the quarters 0 to 3, so two steps modulo 4 give the opposite one: 3
        // becomes 1.
        s.m_direction = (s.m_direction + 2) % 4;
    } else if (acrossMiddle && y > std::min(diameter, view.m_clientRect.Height() - 20)) {
        s.m_screenMode = ScreenMode::Direction;
        s.m_viewHeight = s.m_zoomNoNormal ? ViewHeight::High : ViewHeight::Full;
        SyncNavigator(view);
    } else if (x < left + 20 && alongSide) {
        // The wrap from 0 to 3 is written out because -1 % 4 is -1 in C++, which is no direction.
        s.m_direction = s.m_direction == 0 ? 3 : s.m_direction - 1;
    } else if (x > left + diameter - 20 && alongSide) {
        // The right strip mirrors the left one: 20 pixels wide.
        s.m_direction = (s.m_direction + 1) % 4;
    } else {
        return PenZoneResult::Nothing;
    }
    return PenZoneResult::Redraw;
}

PenZoneResult ViewZones(ViewState& view, int x, int y)
{
    ViewSettings& s = view.settings;
    const bool zoom = s.m_screenMode == ScreenMode::Zoom;
    const int left = view.m_chartLeft;
    const int diameter = view.m_chartDiameter;
    // The height strips come before the side strips, so a corner tilts the view. In the zoom view
    // both are passed over and the same corner turns it.
    if (y < 40 && !zoom) {
        RaiseViewHeight(s);
    } else if (y > std::min(diameter - 40, view.m_clientRect.Height() - 38) && !zoom) {
        LowerViewHeight(s);
    } else if (x > left + diameter - 60) {
        TurnRightBy(view, kTurnStep); // always 10 degrees, whatever the zoom
    } else if (x < left + 40) {
        TurnLeftBy(view, kTurnStep);
    } else {
        return PenZoneResult::Nothing;
    }
    return PenZoneResult::Redraw;
}

} // namespace

PenZoneResult ApplyPenZones(ViewState& view, int x, int y)
{
    const int width = view.m_clientRect.Width();
    const int height = view.m_clientRect.Height();
    // Tested before m_tapNoDir, so the date and time corner still answers when turning by taps is
    // off.
    if (y > height - 10)
        return x > width - 40 ? PenZoneResult::DateTimeDialog : PenZoneResult::Nothing;
    if (view.settings.m_tapNoDir)
        return PenZoneResult::Nothing;
    const int mode = view.settings.m_screenMode;
    if (mode == ScreenMode::AllSky || mode == ScreenMode::TopOfSky)
        return ChartZones(view, x, y);
    return ViewZones(view, x, y);
}

} // namespace nokra
