#pragma once

#include "dialogs/PhoneRemoteDlg.h"

#include <QPointer>
#include <memory>

namespace nokra {

class CNokraDoc;
class MountOwner;
class Profile;
class RemoteAccess;
class RemoteApi;
class RemoteTelescope;
class WebServer;

// The window's phone remote: the same server as nokra-cli serve over the
// window's own document, settings and telescope owner, started from the
// dialog or with the window (REMOTE/START), on REMOTE/ADDRESS and
// REMOTE/PORT.
class PhoneRemoteSession final : public PhoneRemoteControl {
public:
    PhoneRemoteSession(CNokraDoc& document, Profile& profile, std::shared_ptr<MountOwner> owner);
    ~PhoneRemoteSession() override;

    // Starts the server when the settings say so; the reason when it could
    // not.
    QString StartWithWindow();
    // The dialog, with the telescope servers' page when they are given.
    void ShowDialog(QWidget* parent, TelescopeServersControl* servers = nullptr);

    // PhoneRemoteControl.
    bool IsRunning() const override;
    bool Start(QString& error) override;
    void Stop() override;
    QString Url() const override;
    QString Code() const override;
    std::vector<PairedDevice> Devices() const override;
    bool Revoke(const QString& id) override;
    bool StartsWithWindow() const override;
    QString Address() const override;
    int Port() const override;
    void SetSettings(bool startWithWindow, const QString& address, int port) override;

private:
    void RefreshDialog();

    CNokraDoc& document_;
    Profile& profile_;
    std::shared_ptr<MountOwner> owner_;
    std::unique_ptr<RemoteAccess> access_;
    std::unique_ptr<RemoteTelescope> telescope_;
    std::unique_ptr<WebServer> server_;
    std::unique_ptr<RemoteApi> api_;
    QPointer<CPhoneRemoteDlg> dialog_;
};

} // namespace nokra
