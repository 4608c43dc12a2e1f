#pragma once

#include "astro/Angles.h"
#include "settings/ViewSettings.h"
#include "telescope/MountOwner.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace nokra {

class Profile;

// The phones' hold on the one telescope every client shares (MountOwner):
// the window's, or for nokra-cli serve one made from the command line. Its
// commands go to the mount one at a time between the other clients'; its
// place, asked once for all, is told to whoever listens.
class RemoteTelescope : public QObject {
    Q_OBJECT
public:
    // Which telescope nokra-cli serve drives: the configured one (the "TS"
    // settings), one named on the command line (an LX200 port or an INDI
    // server's device), or the built-in practice telescope.
    struct Choice {
        bool practice = false;
        QString port; // PATH or HOST:PORT of an LX200 controller
        QString indiHost;
        int indiPort = 0;
        QString indiDevice;
    };
    // The mount of a choice, as the shared owner makes it.
    static MountOwner::Factory FactoryOf(const Profile& profile, const Choice& choice);

    explicit RemoteTelescope(std::shared_ptr<MountOwner> owner);
    ~RemoteTelescope() override;

    // The phones' hold on the connection: connect takes it, disconnect gives
    // it back (the mount stays connected while another client holds it).
    bool Connect(QString& error);
    void Disconnect();
    bool IsConnected() const;
    // J2000 places, radians.
    bool GoTo(const astro::Equatorial& j2000, QString& error);
    bool Stop(QString& error);
    bool Sync(const astro::Equatorial& j2000, QString& error);
    // 'n', 's', 'e' or 'w' for a while at a rate (0 guide .. 3 high).
    bool Move(char direction, int rate, int milliseconds, QString& error);

    // connected, ra, dec (J2000 degrees), alt, az, slewing, practice.
    QJsonObject State(const ViewSettings& place) const;
    // Called on the server's thread after every position pushed.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    std::shared_ptr<MountOwner> owner_;
    bool holding_ = false;
    std::function<void()> changed_;
};

} // namespace nokra
