#pragma once

#include "telescope/MountOwner.h"
#include "telescope/TelescopeMount.h"

#include <memory>

namespace nokra {

// One client's mount over the shared owner: it looks to the window, its
// dialogs and tracing as a mount of their own, while every command goes to
// the owner's mount, whole, between the other clients' commands. Connect
// and Disconnect take and give back this client's hold on the connection,
// so the window ending an operation leaves the mount connected for the
// others. What the mount says appears on this client's host.
class SharedMount final : public TelescopeMount {
public:
    SharedMount(TelescopeHost& host, std::shared_ptr<MountOwner> owner);
    ~SharedMount() override;
    SharedMount(const SharedMount&) = delete;
    SharedMount& operator=(const SharedMount&) = delete;

    MountOwner& Owner() const { return *owner_; }

    bool Connect() override;
    void Disconnect() override;
    bool IsConnected() const override;
    QString OpenError() const override { return openError_; }
    QString WithConnectReason(const QString& text) const override;
    bool SendSiteAndTime(const SiteAndTime& site) override;
    bool ReadPosition(QString& text, bool showErrors) override;
    bool GotoTarget() override;
    bool SyncToTarget() override;
    bool Move(char direction, int milliseconds = 1000) override;
    bool StartMove(char direction) override;
    void EndMove(char direction) override;
    bool SetSlewRate(int rate) override;
    void SetGuideRate() override;
    void Stop() override;
    bool QuerySlewing(bool& slewing) override;
    void FinishPendingLines() override;
    bool StillReachable(int waitMs) override;
    QString LostReason() const override;

private:
    // Runs a command at the owner's mount with this client's target and
    // settings, and takes back its status, failure text and place read.
    bool Forward(const std::function<bool(TelescopeMount&)>& command);
    void CopySettingsTo(TelescopeMount& mount) const;

    std::shared_ptr<MountOwner> owner_;
    bool holding_ = false;
    QString openError_;
};

} // namespace nokra
