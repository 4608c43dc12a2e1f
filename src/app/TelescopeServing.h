#pragma once

#include "dialogs/TelescopeServerPage.h"
#include "mountserver/ServedSky.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <mutex>

namespace nokra {

class AlpacaServer;
class CMainFrame;
class Clock;
class Lx200Server;
class MountOwner;
class Profile;

// The window's LX200 and Alpaca servers over its own mount owner: each off
// until the user turns it on (REMOTE/LX200, REMOTE/ALPACA, kept for the
// next start), listening on the address and port chosen, taking clients
// from this machine's own networks or those REMOTE/ALLOW lists
// ("192.168.4.0/24,10.0.0.7"); Alpaca's discovery listens on the same
// address, on REMOTE/DISCOVERY_PORT (32227). The servers run on threads of
// their own and never touch the window: they read a copy of its place and
// clock that the window renews every second, and a place or time a client
// sends comes to the window's thread, where it becomes the window's place
// and shown instant when REMOTE/ACCEPT_SITE is on and is noted on standard
// error otherwise. While a server runs it holds the mount's connection.
class TelescopeServing final : public TelescopeServersControl {
public:
    TelescopeServing(CMainFrame& frame, Profile& profile, const Clock& clock, std::shared_ptr<MountOwner> owner);
    ~TelescopeServing() override;
    TelescopeServing(const TelescopeServing&) = delete;
    TelescopeServing& operator=(const TelescopeServing&) = delete;

    // Starts the servers the settings turn on; the reasons of those that
    // could not start.
    QString StartWithWindow();
    void Stop();

    // TelescopeServersControl.
    TelescopeServerSettings Settings() const override;
    QString Apply(const TelescopeServerSettings& settings) override;
    bool Lx200Running() const override { return lx200_ != nullptr; }
    bool AlpacaRunning() const override { return alpaca_ != nullptr; }
    QString Listening() const override;
    QString Allowed() const override;

    // The ports listened on (0 while stopped), for the dialog and tests.
    quint16 Lx200Port() const;
    quint16 AlpacaPort() const;
    quint16 DiscoveryPort() const;

private:
    ServedSky Sky();
    // The copy of the window's place and clock the servers read.
    void RenewServedPlace();
    void OnPlaceSent(const ServedPlace& place);
    void OnTimeSent(const QDateTime& utc);
    bool StartLx200(const TelescopeServerSettings& settings, QString& error);
    bool StartAlpaca(const TelescopeServerSettings& settings, QString& error);
    // Holds the mount's connection while a server runs.
    void HoldMount(QString& error);
    void ReleaseMountIfIdle();

    CMainFrame& frame_;
    Profile& profile_;
    const Clock& clock_;
    std::shared_ptr<MountOwner> owner_;
    QObject windowSide_; // on the window's thread: what clients send is handled there
    QTimer renew_;
    mutable std::mutex servedLock_;
    ServedPlace served_;
    qint64 clockAheadMs_ = 0; // the window's clock minus the system's
    bool holding_ = false;
    std::unique_ptr<Lx200Server> lx200_;
    std::unique_ptr<AlpacaServer> alpaca_;
};

} // namespace nokra
