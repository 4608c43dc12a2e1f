/*
 * Runs the commands of the long-press menus that work on the pressed point: it stores sky
 * positions in three marks, clears them, and turns the zoom view to the point. The handlers read
 * m_popupPointX and m_popupPointY from the view state, so the press must be stored there before a
 * command runs. The search and navigator entries merely pass the request on to the host's port.
 */
#include "commands/TapMenuCommands.h"

#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "render/Projection.h"
#include "render/ZoomDepth.h"

#include <QCoreApplication>
#include <cmath>

namespace nokra {
namespace {

constexpr int kMarkCount = 3;

// The cast cuts toward zero: 41.9 degrees gives 41 and -0.5 gives 0.
int WholeDegrees(double radians) { return static_cast<int>(radians * 180 / astro::kPi); }

void SetMark(CommandHost& host, int n)
{
    const ViewState& view = host.View();
    const EquatorialPlace place = ScreenToEquatorial(view, view.m_popupPointX, view.m_popupPointY);
    // Mark returns a reference, so the assignments below change the stored mark itself; n runs
    // from 0 to kMarkCount - 1.
    CSkyObject& mark = host.Port().Mark(n);
    mark.m_ra = place.ra;
    mark.m_dec = place.dec;
    mark.m_type = SkyType::MarkSet;
    host.Port().Refresh();
}

// Turns the zoom view to the pressed point at the zoom ZOOMINVIEW/THISPOINT.
void ZoomInAtPoint(CommandHost& host)
{
    ViewState& view = host.View();
    ViewSettings& s = view.settings;
    const EquatorialPlace place = ScreenToEquatorialOfDate(view, view.m_popupPointX, view.m_popupPointY);
    const astro::Horizontal horizontal =
        astro::EquatorialToHorizontal(place.ra, place.dec, view.m_latitude, view.m_siderealTime);
    const int altitude = WholeDegrees(horizontal.altitude);
    // The view angle runs from west; points west of north give a negative
    // sum, which is the same direction one turn on.
    const int angle = ((WholeDegrees(horizontal.azimuth) + 90) % 360 + 360) % 360;
    // The angle splits into a quarter turn and the rest within it: azimuth 200 gives 290, so
    // direction 3 and offset 20.
    s.m_direction = angle / 90;
    s.m_halfOffset = angle % 90;
    // The previous mode is kept only when coming from another screen; otherwise Zoom would
    // overwrite the mode to return to.
    if (s.m_screenMode != ScreenMode::Zoom) {
        view.m_prevScreenMode = s.m_screenMode;
        s.m_screenMode = ScreenMode::Zoom;
    }
    // With a navigator the angle and height go to it, and m_zoomHeight stays as it was.
    if (view.navigator) {
        view.navigator->SetAngle(angle);
        view.navigator->height = altitude;
    } else {
        s.m_zoomHeight = altitude;
    }
    SetShownZoom(view, s.m_zoomThisPoint);
    host.Port().Refresh();
}

} // namespace

void AddTapMenuCommands(CommandTable& t)
{
    const char* setTexts[kMarkCount] = {QT_TRANSLATE_NOOP("Command", "Set 1"), QT_TRANSLATE_NOOP("Command", "Set 2"),
                                        QT_TRANSLATE_NOOP("Command", "Set 3")};
    // The ids are computed as SetMark1 + n, so SetMark1 to SetMark3 must stay consecutive and in
    // the order of setTexts.
    for (int n = 0; n < kMarkCount; ++n)
        t.Add({CommandId::SetMark1 + n,
               QString::fromUtf8(setTexts[n]),
               "",
               [n](CommandHost& host) { SetMark(host, n); },
               {}});
    t.Add({CommandId::DeleteMarks,
           QT_TRANSLATE_NOOP("Command", "Delete 123"),
           "",
           [](CommandHost& host) {
               // Clearing changes the type alone; the old coordinates stay in the mark until it is
               // set again.
               for (int n = 0; n < kMarkCount; ++n)
                   host.Port().Mark(n).m_type = SkyType::MarkCleared;
               host.Port().Refresh();
           },
           {}});
    t.Add({CommandId::ZoomIn, QT_TRANSLATE_NOOP("Command", "Zoom In"), "", ZoomInAtPoint, {}});
    t.Add({CommandId::Search,
           QT_TRANSLATE_NOOP("Command", "search"),
           QT_TRANSLATE_NOOP("Command", "検索"),
           [](CommandHost& host) { host.Port().StartSearch(); },
           {}});
    t.Add({CommandId::Find,
           QT_TRANSLATE_NOOP("Command", "Find..."),
           QT_TRANSLATE_NOOP("Command", "名前で探す"),
           [](CommandHost& host) { host.Port().FindByName(); },
           {}});
    t.Add({CommandId::ZoomNavigator, QT_TRANSLATE_NOOP("Command", "zoom navigator"),
           QT_TRANSLATE_NOOP("Command", "ナビ"), [](CommandHost& host) { host.Port().ShowNavigator(); },
           [](const CommandHost& host) {
               return CommandUi{host.View().navigator.has_value(), {}, {}};
           }});
}

} // namespace nokra
