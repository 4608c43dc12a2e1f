/*
 * Turns key presses in the view into turning, tilting and zooming. While the zoom navigator exists
 * it gets the key first, and the view state is changed directly and redrawn. Otherwise the arrow
 * keys run the turn and tilt commands through CommandTable::Perform, which passes over their
 * update rules. The return value tells the caller whether the key was used.
 */
#include "commands/KeyboardCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/ViewOperations.h"
#include "pipeline/ViewGeometry.h"

#include <Qt>

namespace nokra {
namespace {

// Keys while the zoom navigator exists: each ends with a redraw.
bool HandleNavigatorKey(CommandHost& host, int key)
{
    ViewState& view = host.View();
    const ViewSettings& s = view.settings;
    // Reversing swaps the Left and Right keys; the letter keys and Up and Down ignore it.
    const bool reverse = s.m_cursorReverse != 0;
    switch (key) {
    case Qt::Key_A: TurnLeft(view); break;
    case Qt::Key_S: TurnRight(view); break;
    case Qt::Key_W: HeightUp(view); break;
    case Qt::Key_Z: HeightDown(view); break;
    case Qt::Key_E: NavigatorZoomIn(view); break;
    case Qt::Key_X: NavigatorZoomOut(view); break;
    case Qt::Key_N: host.Port().ShowNavigator(); break;
    case Qt::Key_Left: reverse ? TurnLeft(view) : TurnRight(view); break;
    case Qt::Key_Right: reverse ? TurnRight(view) : TurnLeft(view); break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool up = key == Qt::Key_Up;
        // m_cursorKey wins over m_actionFunc: with it set, Up and Down tilt even when m_actionFunc
        // is 2.
        if (s.m_cursorKey || s.m_actionFunc == 1)
            up ? HeightUp(view) : HeightDown(view);
        else if (s.m_actionFunc == 2)
            up ? NavigatorZoomIn(view) : NavigatorZoomOut(view);
        else
            up ? TurnRight(view) : TurnLeft(view);
        break;
    }
    // An unlisted key changes nothing, so it leaves before the redraw.
    default: return false;
    }
    host.Port().Refresh();
    return true;
}

} // namespace

// Without the navigator the keys do what the turn and tilt buttons do.
bool HandleViewKey(CommandHost& host, int key)
{
    ViewState& view = host.View();
    if (view.navigator && HandleNavigatorKey(host, key))
        return true;
    const ViewSettings& s = view.settings;
    // These two screens take no turn or tilt keys; the navigator's keys were tried before this
    // test and still work on them.
    if (s.m_screenMode == ScreenMode::PolarAlignment || s.m_screenMode == ScreenMode::PlanetScreen)
        return false;
    const bool reverse = s.m_cursorReverse != 0;
    if (s.m_cursorKey) {
        switch (key) {
        case Qt::Key_Left:
            CommandTable::Perform(host, reverse ? CommandId::TurnLeft : CommandId::TurnRight);
            return true;
        case Qt::Key_Right:
            CommandTable::Perform(host, reverse ? CommandId::TurnRight : CommandId::TurnLeft);
            return true;
        case Qt::Key_Up: CommandTable::Perform(host, CommandId::TiltUp); return true;
        case Qt::Key_Down: CommandTable::Perform(host, CommandId::TiltDown); return true;
        default: return false;
        }
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const bool up = key == Qt::Key_Up;
    // There is no zoom branch without the navigator: with m_actionFunc at 2, Up runs TurnRight
    // here, where the navigator would zoom in.
    if (s.m_actionFunc == 1)
        CommandTable::Perform(host, up ? CommandId::TiltUp : CommandId::TiltDown);
    else
        CommandTable::Perform(host, up ? CommandId::TurnRight : CommandId::TurnLeft);
    return true;
}

bool HandleViewCharacter(CommandHost& host, int key)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) && host.View().settings.m_actionMenu) {
        host.PopupActionKeyMenu();
        return true;
    }
    return false;
}

} // namespace nokra
