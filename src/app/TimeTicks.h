#pragma once

#include "app/ViewMessages.h"

#include <QTimer>

namespace nokra {

class Clock;
class ViewServices;

// The view's time stepping: the animation tick (timer 1003: first after
// 100 ms, then a second after each shown frame) and the automatic update
// (timer 165, each minute).
class TimeTicks {
public:
    TimeTicks(ViewServices& view, const Clock& clock, const ViewDelays& delays);

    void SetAnimationTimer(bool run);
    void SetAutoUpdateTimer(bool run);
    // A frame is shown: the animation's next step comes a second later.
    void FrameShown();
    // One animation step, and one minute of the automatic update.
    void OnAnimationTick();
    void OnAutoUpdate();

    bool AnimationTickPending() const { return animation_.isActive(); }
    int AnimationTickDelayMs() const { return animation_.interval(); }
    bool AutoUpdateRunning() const { return autoUpdate_.isActive(); }

private:
    ViewServices& view_;
    const Clock& clock_;
    const ViewDelays& delays_;
    QTimer animation_; // 1003
    QTimer autoUpdate_; // 165
};

} // namespace nokra
