#pragma once

#include "platform/Clock.h"
#include "telescope/SerialPort.h"

#include <QString>
#include <memory>
#include <mutex>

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
    ClockTime local;
    int timeDifference = 9;
    int longDeg = 139, longMin = 22;
    int latDeg = 35, latMin = 34;
};

// How long the link waits for the controller. The controller answers a
// one-character command within 5 s and a text within 6 s; after accepting a
// date it sends two text lines, within 10 s.
struct ReplyLimits {
    int ackMs = 5000;
    int replyMs = 6000;
    int dateLinesMs = 10000;
    int pollMs = 50;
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

// A Meade AutoStar (or any LX200 controller) driven with the LX200 command
// set over the serial link: every command runs synchronously on the
// caller's thread and polls for its reply; the reader thread only fills the
// receive buffer.
class CTelescopeLink final : public ReceiveSink {
public:
    static constexpr int kReceiveSize = 2048;

    explicit CTelescopeLink(TelescopeHost& host, ReplyLimits limits = {});
    ~CTelescopeLink() override;
    CTelescopeLink(const CTelescopeLink&) = delete;
    CTelescopeLink& operator=(const CTelescopeLink&) = delete;

    // The "TS" settings: type, port number and its path, tracing, interval
    // selector, and whether targets are sent in the equinox of date (0) or
    // as J2000 (1).
    void LoadSettings(const Profile& profile);
    void SaveSettings(Profile& profile) const;

    // Connection and buffer.
    bool Connect();
    void Disconnect();
    bool IsConnected() const { return m_port->IsOpen(); }
    QString OpenError() const { return m_port->OpenError(); }
    int ReceivedCount() const;
    void ClearReceived();
    void PullReceived() override;
    void WaitWhileBusy();
    int TraceInterval() const;

    // Commands; each leaves the status 10 on success.
    bool SendSiteAndTime(const SiteAndTime& site);
    bool ReadPosition(QString& text, bool showErrors);
    bool GotoTarget();
    void SetTargetRa(double radians);
    void SetTargetDec(double radians);
    // Moves north, south, east or west ('n', 's', 'e', 'w') for the time
    // given at the current rate, then stops that motion and all motion.
    bool Move(char direction, int milliseconds = 1000);
    bool SetSlewRate(int rate);
    // The guiding rate for moves (":RG#", no reply).
    void SetGuideRate();
    void Stop();
    // Asks for the distance bars (":D#"): a text other than a lone '#' means
    // a slew is still under way. False when the controller does not answer.
    bool QuerySlewing(bool& slewing);
    // One tracing step: the position read, radians, in the controller's
    // equinox; false when tracing has ended.
    bool TraceStep(double& raOut, double& decOut);
    // Waits (at most the date-lines limit) for the text the controller sends
    // after accepting a date, so that it is not taken for a later reply.
    void FinishPendingLines();

    // Fields the controls and the view work with.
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
    int m_status = LinkStatus::NotConnected;
    int m_comPort = 1;
    QString m_portPath;
    int m_type = 0;
    int m_epoch = 0;

private:
    // Copies the command, clears the receive buffer, writes it; the status
    // becomes 13 when a reply is awaited, else 10.
    void Send(const QByteArray& command, bool awaitReply);
    bool WaitAck(char expected, const QString& errorText);
    bool WaitReply(bool showErrors);
    // A set-up, speed or target command's failure text from the receive
    // buffer: nothing received, or the controller's refusal '0'.
    void NoteFailure(const char* letters, const QString& refusal = QStringLiteral("コマンド不良 "));
    bool SendAndAck(const QByteArray& command, const char* errorText, const char* letters);
    QByteArray Received() const;
    void SleepPumping(int milliseconds);

    TelescopeHost& host_;
    ReplyLimits limits_;
    std::unique_ptr<CSerialPort> m_port;
    mutable std::mutex m_lock;
    int m_rxCount = 0;
    char m_rx[kReceiveSize] = {};
    // Lines of the controller's after-date text still to be discarded, and
    // until when they are waited for.
    int m_discardLines = 0;
    std::int64_t m_discardDeadlineMs = 0;
};

} // namespace nokra
