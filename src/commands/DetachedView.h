#pragma once

#include "catalogue/SkyObject.h"
#include "commands/ObservingActions.h"
#include "commands/TelescopeActions.h"
#include "commands/UserDataActions.h"
#include "commands/ViewPort.h"
#include "render/ViewState.h"

namespace nokra {

// The view port of a window without a view (one being built or torn down):
// commands act on a state of its own and everything else does nothing, so
// nothing ever reaches a missing view. Tests build their recording port on it.
class DetachedView : public ViewPort, private TelescopeActions, private UserDataActions, private ObservingActions {
public:
    QWidget* Widget() override { return nullptr; }
    ViewState& State() override { return state_; }
    void Refresh() override {}
    void SaveSettings() override {}
    void ShowStatus(const QString&) override {}
    void RestartFrames() override {}
    void RebuildSelectionMask() override {}
    QString ConstellationLinePath() const override { return {}; }
    QString ConstellationFigurePath() const override { return {}; }
    void FlashGroundScale() override {}
    void LayoutChanged() override {}
    QImage FrameImage() override { return {}; }
    QString InformationText() const override { return {}; }
    void Tap(QPoint) override {}
    void Hold(QPoint) override {}
    QJsonObject TappedObject() const override { return {}; }
    bool NavigatorHidden() const override { return false; }
    void ShowNavigator() override {}
    void StartSearch() override {}
    void FindByName() override {}
    bool FindAndShow(const QString&) override { return false; }
    CSkyObject& Mark(int) override { return mark_; } // the marks go nowhere
    void SetAnimationTimer(bool) override {}
    void SetAutoUpdateTimer(bool) override {}
    TelescopeActions& Telescope() override { return *this; }
    UserDataActions& UserData() override { return *this; }
    ObservingActions& Observing() override { return *this; }
    void SetFrameLinks(FrameLinks) override {}

private:
    bool EditTelescopeSettings() override { return false; }
    void OpenTelescopeController() override {}
    void GotoPopupPoint() override {}
    void ShowTelescopePointing() override {}
    void MoveTelescope(char, const QString&) override {}
    void SetTelescopeRate(int, const QString&) override {}
    void SaveScreenAsJpeg() override {}
    void StartUserTapDialog(bool) override {}
    void EditAddIns() override {}
    void StartDescription(bool) override {}
    void ImportOrbits() override {}
    void ShowLists() override {}
    void AddTappedToList() override {}
    bool AddToList(const QString&, const QString&, QString& error) override
    {
        error = QStringLiteral("no window");
        return false;
    }
    bool MarkSeen(const QString&, const QString&, const QString&, QString& error) override
    {
        error = QStringLiteral("no window");
        return false;
    }

    ViewState state_;
    CSkyObject mark_;
};

} // namespace nokra
