/*
 * Moves the chart's time with two timers. The animation timer fires once: its tick advances the
 * time, asks for a redraw and marks a step as pending, and FrameShown starts it again when a frame
 * is shown, so steps do not outrun the drawing. The automatic update repeats by itself and follows
 * the clock.
 */
#include "app/TimeTicks.h"

#include "app/ViewServices.h"
#include "platform/Clock.h"
#include "render/ViewState.h"
#include "settings/PlaceTime.h"
#include "timestep/TimeSteps.h"

#include <QWidget>

namespace nokra {

TimeTicks::TimeTicks(ViewServices& view, const Clock& clock, const ViewDelays& delays)
    : view_(view), clock_(clock), delays_(delays)
{
    animation_.setSingleShot(true);
    QObject::connect(&animation_, &QTimer::timeout, [this] { OnAnimationTick(); });
    QObject::connect(&autoUpdate_, &QTimer::timeout, [this] { OnAutoUpdate(); });
}

void TimeTicks::SetAnimationTimer(bool run)
{
    animation_.stop();
    if (run)
        animation_.start(ViewTimer::FirstAnimationTickMs);
}

void TimeTicks::SetAutoUpdateTimer(bool run)
{
    if (run)
        autoUpdate_.start(ViewTimer::AutoUpdateMs);
    else
        autoUpdate_.stop();
}

void TimeTicks::FrameShown()
{
    // A frame shown after the animation was switched off starts no further tick, even if a step is
    // still marked pending.
    const ViewState& state = view_.State();
    if (state.m_animStepPending && state.m_animating)
        animation_.start(delays_.animationPauseMs);
}

void TimeTicks::OnAnimationTick()
{
    animation_.stop();
    AdvanceByStep(view_.State());
    view_.Refresh();
    view_.State().m_animStepPending = true;
}

void TimeTicks::OnAutoUpdate()
{
    // In the background the time still follows the clock, but nothing is
    // redrawn until the window is in front again.
    const bool foreground = view_.Widget()->window()->isActiveWindow();
    ViewState& state = view_.State();
    if (AutoUpdateStep(state, clock_.UtcNow(), foreground)) {
        view_.RestartFrames();
        view_.Refresh();
    }
}

} // namespace nokra
