#pragma once

#include "commands/ViewBasics.h"

#include <QString>

namespace nokra {

class CSkyObject;
class TelescopeActions;
class UserDataActions;
class ObservingActions;

// What the command handlers ask of the sky view beyond its basics. An
// operation with a body does nothing until a view gives it one, as a window
// without a view does.
class CommandView : public virtual ViewBasics {
public:
    // The user mark i (0..4) a tap menu sets.
    virtual CSkyObject& Mark(int i) = 0;
    // The view's telescope, user data and observing lists.
    virtual TelescopeActions& Telescope() = 0;
    virtual UserDataActions& UserData() = 0;
    virtual ObservingActions& Observing() = 0;

    virtual void RebuildSelectionMask() {}
    virtual QString ConstellationLinePath() const { return {}; }
    virtual QString ConstellationFigurePath() const { return {}; }
    // The ground scale over the sky for five seconds.
    virtual void FlashGroundScale() {}
    // The zoom navigator a tap hid, shown again.
    virtual void ShowNavigator() {}
    // The "You can see ..." list a moment later, once the menu has closed.
    virtual void StartSearch() {}
    // The "Find..." dialog.
    virtual void FindByName() {}
    // The animation tick (timer 1003: first after 100 ms, then one second
    // after each shown frame) and the automatic update (timer 165, each
    // minute).
    virtual void SetAnimationTimer(bool) {}
    virtual void SetAutoUpdateTimer(bool) {}
};

} // namespace nokra
