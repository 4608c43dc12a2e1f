// The view's time stepping: the animation tick and the automatic update.
#include "app/NokraView.h"

#include "platform/Clock.h"
#include "settings/PlaceTime.h"
#include "timestep/TimeSteps.h"

namespace nokra {

void CNokraView::SetAnimationTimer(bool run)
{
    timers_.animation.stop();
    if (run)
        timers_.animation.start(ViewTimer::FirstAnimationTickMs);
}

void CNokraView::SetAutoUpdateTimer(bool run)
{
    if (run)
        timers_.autoUpdate.start(ViewTimer::AutoUpdateMs);
    else
        timers_.autoUpdate.stop();
}

void CNokraView::OnAnimationTick()
{
    timers_.animation.stop();
    AdvanceByStep(m_state);
    Refresh();
    m_state.m_animStepPending = true;
}

void CNokraView::OnAutoUpdate()
{
    // In the background the time still follows the clock, but nothing is
    // redrawn until the window is in front again.
    const bool foreground = window()->isActiveWindow();
    if (AutoUpdateStep(m_state, PlaceNow(clock_, m_state.settings), foreground)) {
        m_restartPending = true;
        Refresh();
    }
}

} // namespace nokra
