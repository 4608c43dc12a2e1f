#pragma once

#include "astro/DateTime.h"

#include <QString>

namespace nokra {

class Profile;

// The icons of the link's messages.
enum class MessageIcon { None, Stop, Information, Question };

// What the link and its dialogs need of their surroundings: message boxes
// and questions (the window's, or standard error on the command line),
// handling pending window events while a command runs, and sleeping.
class TelescopeHost {
public:
    virtual ~TelescopeHost() = default;
    virtual void Message(const QString& text, MessageIcon icon) = 0;
    // A Yes/No question with the question icon; true for Yes.
    virtual bool AskYesNo(const QString& text)
    {
        (void)text;
        return false;
    }
    virtual void PumpMessages() {}
    virtual void Sleep(int milliseconds);
};

// The place and instant the controller is aligned with: the local clock
// time, the time difference (local minus universal, whole hours, east
// positive) and the place (east and north positive, minutes with the sign
// of the degrees).
struct SiteAndTime {
    astro::DateTime local;
    int utcOffsetMinutes = 9 * 60; // local minus universal time
    int longDeg = 139, longMin = 22;
    int latDeg = 35, latMin = 34;
};

// The link status: 0 not connected, 10 connected and idle, 11 writing, 13
// waiting for a reply, 16 no reply in time or the port is not open, 18 a
// wrong reply. Odd values mean a command is in progress.
namespace LinkStatus {
inline constexpr int NotConnected = 0;
inline constexpr int Idle = 10;
inline constexpr int Writing = 11;
inline constexpr int Waiting = 13;
inline constexpr int NoReply = 16;
inline constexpr int WrongReply = 18;
} // namespace LinkStatus

// How the telescope is reached ("TS"/"KIND"): an LX200 controller on a
// serial device or network address, a mount of an INDI server, or the
// practice telescope built into the program.
namespace MountKind {
inline constexpr int Lx200 = 0;
inline constexpr int Indi = 1;
inline constexpr int Practice = 2;
} // namespace MountKind

// A go-to mount as the controller dialog, the view and the command line see
// it: the link state the dialogs show and guard with, the target and the
// place read back, tracing, and the operations every kind of mount offers.
// Places handed in and read back are in the mount's own equinox; the
// callers precess (ScopeEquinox).
class TelescopeMount {
public:
    explicit TelescopeMount(TelescopeHost& host) : host_(host) {}
    virtual ~TelescopeMount() = default;
    TelescopeMount(const TelescopeMount&) = delete;
    TelescopeMount& operator=(const TelescopeMount&) = delete;

    // The "TS" settings: type, connection kind, port number and its path,
    // the INDI server and device, tracing, interval selector, and whether
    // targets are sent in the equinox of date (0) or as J2000 (1).
    void LoadSettings(const Profile& profile);
    void SaveSettings(Profile& profile) const;

    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    // Why the last Connect() failed, for the command line.
    virtual QString OpenError() const = 0;
    // A failure message with the reason of the last failed connection where
    // the mount gives one the user can act on (an INDI server names it).
    virtual QString WithConnectReason(const QString& text) const { return text; }

    // Each leaves the status 10 on success.
    virtual bool SendSiteAndTime(const SiteAndTime& site) = 0;
    // The mount's pointing into m_raDeg and m_decDeg, and a display text.
    virtual bool ReadPosition(QString& text, bool showErrors) = 0;
    // Goes to the target set by SetTargetRa and SetTargetDec.
    virtual bool GotoTarget() = 0;
    // Tells the mount that it points at the target set by SetTargetRa and
    // SetTargetDec (the user has centred that object in the eyepiece).
    virtual bool SyncToTarget() = 0;
    // Moves north, south, east or west ('n', 's', 'e', 'w') for the time
    // given at the current rate, then stops.
    virtual bool Move(char direction, int milliseconds = 1000) = 0;
    // Starts moving north, south, east or west at the current rate until
    // EndMove in the same direction (a client holding a direction).
    virtual bool StartMove(char direction) = 0;
    virtual void EndMove(char direction) = 0;
    // Slow, middle or high: 2, 3 or 4.
    virtual bool SetSlewRate(int rate) = 0;
    // The guiding rate for moves.
    virtual void SetGuideRate() = 0;
    virtual void Stop() = 0;
    // Whether a go-to is still under way; false when the mount does not say.
    virtual bool QuerySlewing(bool& slewing) = 0;
    // Waits for what the mount still sends after a command, so that it is
    // not taken for a later reply.
    virtual void FinishPendingLines() {}
    // False once the mount can no longer be reached (the peer closed the
    // link, the device went away, the server ended). A command without a
    // reply is taken by nobody then; the peer's end is waited for up to
    // waitMs, since it may come just after the command.
    virtual bool StillReachable(int waitMs) = 0;
    // Why the mount can no longer be reached, for the command line.
    virtual QString LostReason() const = 0;

    // The target as texts ("%02d:%02d:%02d", "%s%02d*%02d*%02d") and
    // radians; the texts are empty for a place that is no number.
    void SetTargetRa(double radians);
    void SetTargetDec(double radians);
    // Whether the target is a place a mount can be sent to: finite, the
    // declination within +-90 degrees. GotoTarget and SyncToTarget refuse
    // any other (false, m_lastError says why) and send nothing.
    bool TargetIsSendable() const;
    // One tracing step: the position read, radians, in the mount's equinox;
    // false when tracing has ended.
    bool TraceStep(double& raOut, double& decOut);
    void WaitWhileBusy();
    int TraceInterval() const;
    // Waits, handling the window's (or the mount's) events meanwhile.
    void WaitMs(int milliseconds);

    bool m_busy = false;
    QString m_lastError;
    int m_traceTime = 2;
    int m_traceRemaining = 0;
    bool m_inOperation = false;
    int m_traceEnabled = 0;
    double m_decDeg = 0.0;
    double m_raDeg = 0.0;
    QString m_decText;
    QString m_raText;
    double m_targetRa = 0.0; // radians
    double m_targetDec = 0.0; // radians
    int m_status = LinkStatus::NotConnected;
    int m_comPort = 1;
    QString m_portPath;
    int m_type = 0;
    int m_epoch = 0;
    int m_kind = MountKind::Lx200;
    QString m_indiHost = QStringLiteral("localhost");
    int m_indiPort = 7624;
    QString m_indiDevice;
    double m_practiceRate = 4.0; // the practice telescope's slew, degrees per second

protected:
    // What GotoTarget and SyncToTarget do first: true (with m_lastError) when the target
    // is not sendable.
    bool RefuseUnsendableTarget();

    TelescopeHost& host_;
};

} // namespace nokra
