#pragma once

#include "astro/Angles.h"
#include "settings/ViewSettings.h"
#include "telescope/TelescopeMount.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace nokra {

class Profile;

// The one telescope every phone drives: the configured link (the "TS"
// settings) or the practice telescope, a command at a time, its place
// asked once for all twice a second while connected and told to whoever
// listens.
class RemoteTelescope : public QObject {
    Q_OBJECT
public:
    // Which telescope: the configured one (the "TS" settings), one named on
    // the command line (an LX200 port or an INDI server's device), or the
    // built-in practice telescope.
    struct Choice {
        bool practice = false;
        QString port; // PATH or HOST:PORT of an LX200 controller
        QString indiHost;
        int indiPort = 0;
        QString indiDevice;
    };
    RemoteTelescope(const Profile& profile, const Choice& choice);
    ~RemoteTelescope() override;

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
    // Called after every position read and state change.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    void Poll();

    class Host;
    std::unique_ptr<Host> host_;
    bool practice_ = false;
    std::unique_ptr<TelescopeMount> mount_;
    QTimer poll_;
    bool slewing_ = false;
    bool havePosition_ = false;
    double raDeg_ = 0, decDeg_ = 0; // J2000
    std::function<void()> changed_;
};

} // namespace nokra
