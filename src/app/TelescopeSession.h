#pragma once

#include "app/ViewMessages.h"
#include "commands/TelescopeActions.h"
#include "telescope/TelescopeCtrlDlg.h"
#include "telescope/TelescopeSettingsEdit.h"

#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

namespace nokra {

class CNokraDoc;
class Clock;
class DocumentPrompts;
class Profile;
class MountOwner;
struct MountPosition;
class ViewServices;

// The view's telescope: the link (made on first use and kept), its settings,
// the controller, the go-to of a pressed point, the pointing marks and
// tracing. The link's commands block the window's thread while they wait
// for the controller, as the hand controller's replies come within seconds.
class TelescopeSession final : public TelescopeActions {
public:
    TelescopeSession(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                     const Clock& clock, const ViewDelays& delays);
    ~TelescopeSession() override;

    // TelescopeActions.
    bool EditTelescopeSettings() override;
    void OpenTelescopeController() override;
    void GotoPopupPoint() override;
    void ShowTelescopePointing() override;
    void MoveTelescope(char direction, const QString& note) override;
    void SetTelescopeRate(int rate, const QString& note) override;
    QJsonObject SharedTelescopeState() override;

    // Half a minute after a start with telescope control on, the question
    // about the automatic update (timer 207).
    void AskAfterStart();
    void OnTelescopeQuestion();
    // Message 2052: the controller dialog.
    void OnOpenTelescope();
    // One step of tracing: where the telescope points now.
    void OnTraceStep();

    TelescopeMount* LinkIfMade() const { return m_pTelescope.get(); }
    // The mount every client of this window shares (phones, LX200 and
    // Alpaca clients): made on first use.
    std::shared_ptr<MountOwner> Owner();
    bool TraceTimerRunning() const { return trace_.isActive(); }
    bool QuestionPending() const { return question_.isActive(); }
    // Where the target box and the position marker stand on the window.
    std::optional<QPoint> TargetBox() const { return scopeTargetBox_; }
    std::optional<QPoint> Marker() const { return scopeMarker_; }
    void ClearMarks();
    // How the two telescope dialogs are run (tests answer them in place).
    void SetDialogRunners(ControllerRunner controller, SettingsDialogRunner settings);

private:
    TelescopeMount& EnsureTelescope();
    // A fresh connection for a button's command; false (with a note) when
    // there is none.
    bool PrepareTelescope();
    void SetScopeTarget(double ra, double dec);
    void DrawTargetBox();
    void DrawScopeMarker(double ra, double dec);
    std::optional<QPoint> ProjectForMarks(double ra, double dec) const;
    // Where the shared mount points, as its owner reads it for every client:
    // the marker follows a slew whoever started it.
    void FollowSharedPosition(const MountPosition& at);
    SiteAndTime CurrentSiteAndTime() const;
    void KeepNote();

    ViewServices& view_;
    CNokraDoc& document_;
    Profile& profile_;
    DocumentPrompts& prompts_;
    const Clock& clock_;
    const ViewDelays& delays_;
    std::unique_ptr<TelescopeHost> telescopeHost_;
    std::shared_ptr<MountOwner> owner_;
    std::unique_ptr<TelescopeMount> m_pTelescope; // this window's client of owner_
    double m_scopeTarget[2] = {-1.0, -1.0}; // J2000 radians of the go-to target
    std::optional<QPoint> scopeTargetBox_;
    std::optional<QPoint> scopeMarker_;
    std::optional<std::pair<double, double>> sharedAt_; // J2000 radians while the shared mount is connected
    ControllerRunner controllerRunner_;
    SettingsDialogRunner settingsRunner_;
    QTimer question_; // 207
    QTimer openDialog_; // 903
    QTimer trace_; // 899
};

} // namespace nokra
