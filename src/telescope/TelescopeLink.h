#pragma once

#include "telescope/SerialPort.h"
#include "telescope/TelescopeMount.h"

#include <QString>
#include <memory>
#include <mutex>

namespace nokra {

// How long the link waits for the controller. The controller answers a
// one-character command within 5 s and a text within 6 s; after accepting a
// date it sends two text lines, within 10 s.
struct ReplyLimits {
    int ackMs = 5000;
    int replyMs = 6000;
    int dateLinesMs = 10000;
    int pollMs = 50;
};

// A Meade AutoStar (or any LX200 controller) driven with the LX200 command
// set over the serial link: every command runs synchronously on the
// caller's thread and polls for its reply; the reader thread only fills the
// receive buffer.
class CTelescopeLink : public TelescopeMount, public ReceiveSink {
public:
    static constexpr int kReceiveSize = 2048;

    explicit CTelescopeLink(TelescopeHost& host, ReplyLimits limits = {});
    ~CTelescopeLink() override;
    CTelescopeLink(const CTelescopeLink&) = delete;
    CTelescopeLink& operator=(const CTelescopeLink&) = delete;

    bool Connect() override;
    void Disconnect() override;
    bool IsConnected() const override { return m_port->IsOpen(); }
    QString OpenError() const override { return m_port->OpenError(); }
    int ReceivedCount() const;
    void ClearReceived();
    void PullReceived() override;

    bool SendSiteAndTime(const SiteAndTime& site) override;
    bool ReadPosition(QString& text, bool showErrors) override;
    bool GotoTarget() override;
    // The target, then ":CM#"; the controller answers with a text ending in
    // '#' ("Coordinates matched", or the object it synchronised on).
    bool SyncToTarget() override;
    bool Move(char direction, int milliseconds = 1000) override;
    // ":Mn#" until ":Qn#" (no replies).
    bool StartMove(char direction) override;
    void EndMove(char direction) override;
    bool SetSlewRate(int rate) override;
    // ":RG#", no reply.
    void SetGuideRate() override;
    void Stop() override;
    // Asks for the distance bars (":D#"): a text other than a lone '#' means
    // a slew is still under way. False when the controller does not answer.
    bool QuerySlewing(bool& slewing) override;
    bool StillReachable(int waitMs) override { return !m_port->PeerGone(waitMs); }
    QString LostReason() const override;
    // Waits (at most the date-lines limit) for the text the controller sends
    // after accepting a date.
    void FinishPendingLines() override;

private:
    // Sends the target's right ascension and declination (in high
    // precision, the controller toggled back afterwards).
    bool SendTarget();
    // Copies the command, clears the receive buffer, writes it; the status
    // becomes 13 when a reply is awaited, else 10.
    void Send(const QByteArray& command, bool awaitReply);
    bool WaitAck(char expected, const QString& errorText);
    bool WaitReply(bool showErrors);
    // A set-up, speed or target command's failure text from the receive
    // buffer: nothing received, or the controller's refusal '0'.
    void NoteFailure(const char* letters, const QString& refusal = QStringLiteral("コマンド不良 "));
    bool SendAndAck(const QByteArray& command, const char* errorText, const char* letters);
    // A position reply that is not in the controller's form: the wrong
    // reply status, its text in m_lastError and text; always false.
    bool BadPositionReply(const char* command, const QByteArray& reply, QString& text);
    QByteArray Received() const;
    void SleepPumping(int milliseconds);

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
