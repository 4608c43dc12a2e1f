#pragma once

#include "mountserver/ServedSky.h"

#include <QByteArray>
#include <optional>

namespace nokra {

class MountOwner;

// One LX200 client's conversation with the shared mount, as a Meade
// controller holds it: bytes in (several commands at once or one byte at a
// time), replies out. Positions come from the owner's last reading (asked
// once for all clients); go-to, sync, stop, moves and rates go to the
// mount; the site and time are answered from the program's place and
// clock, and what a client sets is handed on (ServedSky). Unknown commands
// get no reply, as a controller gives none; a command is at most a line,
// and bytes that never end one are dropped.
class Lx200Session {
public:
    static constexpr int kLongestCommand = 64;

    Lx200Session(MountOwner& owner, const ServedSky& sky);

    // The replies to the commands these bytes complete.
    QByteArray Feed(const QByteArray& bytes);
    // A reply for one command without its ':' and '#' (tests).
    QByteArray Command(const QByteArray& command);

private:
    QByteArray RightAscension(double degrees) const;
    QByteArray Declination(double degrees, bool withSign = true, int degreeDigits = 2) const;
    QByteArray Goto();
    // Each group of commands answers its own and says nothing (nullopt) to
    // another group's.
    std::optional<QByteArray> MountCommand(const QByteArray& command);
    std::optional<QByteArray> TargetCommand(const QByteArray& command);
    std::optional<QByteArray> MotionCommand(const QByteArray& command);
    std::optional<QByteArray> SiteQuery(const QByteArray& command) const;
    std::optional<QByteArray> SiteSetting(const QByteArray& command);
    QByteArray SetDate(const QByteArray& command);
    void SendPlace();

    MountOwner& owner_;
    const ServedSky& sky_;
    QByteArray pending_;
    bool inCommand_ = false;
    bool highPrecision_ = false;
    std::optional<double> targetRaDeg_, targetDecDeg_;
    // What the client set of the place and time, as it builds them up.
    ServedPlace sentPlace_;
    bool placeSent_ = false;
    int sentHour_ = -1, sentMinute_ = 0, sentSecond_ = 0;
};

} // namespace nokra
