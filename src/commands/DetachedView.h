#pragma once

#include "catalogue/SkyObject.h"
#include "commands/CommandView.h"
#include "commands/ObservingActions.h"
#include "commands/TelescopeActions.h"
#include "commands/UserDataActions.h"
#include "render/ViewState.h"

namespace nokra {

// The commands' view in a window without a view (one being built or torn
// down): commands act on a state of its own and everything else does
// nothing, so nothing ever reaches a missing view. Tests build their
// recording view on it.
class DetachedView : public CommandView, private TelescopeActions, private UserDataActions, private ObservingActions {
public:
    QWidget* Widget() override { return nullptr; }
    ViewState& State() override { return state_; }
    void Refresh() override {}
    void SaveSettings() override {}
    void ShowStatus(const QString&) override {}
    void RestartFrames() override {}
    CSkyObject& Mark(int) override { return mark_; } // the marks go nowhere
    TelescopeActions& Telescope() override { return *this; }
    UserDataActions& UserData() override { return *this; }
    ObservingActions& Observing() override { return *this; }

private:
    ViewState state_;
    CSkyObject mark_;
};

} // namespace nokra
