/*
 * Talks the LX200 text protocol to a hand controller over a CSerialPort, either a serial device or
 * a network address. Public operations build a command and pass it to Send(), which empties the
 * receive buffer, writes, and sets the status. PullReceived() moves incoming bytes into that
 * buffer under m_lock, while WaitAck() and WaitReply() poll it for a one-character answer or a
 * text ending in '#'. Only one command can be under way, since the buffer holds the answer to the
 * latest one. Failures leave their kind in m_status and often a text in m_lastError.
 */
#include "telescope/TelescopeLink.h"

#include "platform/OemText.h"
#include "platform/Profile.h"
#include "telescope/ControllerClock.h"
#include "telescope/Lx200Text.h"
#include "telescope/PortPaths.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <thread>

namespace nokra {
namespace {

// Taken from the steady clock, so setting the computer's time cannot shorten or stretch a timeout.
// Only differences between two values mean anything.
std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// The path is only noted here. Connect() hands it to the port, so a later change of m_portPath
// counts from the next Connect().
CTelescopeLink::CTelescopeLink(TelescopeHost& host, ReplyLimits limits)
    : TelescopeMount(host), limits_(limits), m_port(std::make_unique<CSerialPort>())
{
    m_portPath = DefaultPortPath(m_comPort);
}

// The port was given this object as its owner, so it is closed before the members go.
CTelescopeLink::~CTelescopeLink() { Disconnect(); }

// Opens the port and starts with a clean receive state. On failure m_status stays as it was.
bool CTelescopeLink::Connect()
{
    m_port->SetPortPath(m_portPath);
    m_port->SetParams(9600, 0, 8, 1.0);
    m_port->SetOwner(this);
    m_port->Open();
    if (!m_port->IsOpen())
        return false;
    {
        // A count left from an earlier connection would swallow the first replies of this one.
        std::lock_guard lock(m_lock);
        m_discardLines = 0;
    }
    ClearReceived();
    m_status = LinkStatus::Idle;
    return true;
}

void CTelescopeLink::Disconnect()
{
    // A port that went away while open still has its reader and handle to
    // release.
    m_port->Close();
    m_status = LinkStatus::NotConnected;
}

int CTelescopeLink::ReceivedCount() const
{
    std::lock_guard lock(m_lock);
    return m_rxCount;
}

void CTelescopeLink::ClearReceived()
{
    std::lock_guard lock(m_lock);
    m_rxCount = 0;
    std::memset(m_rx, 0, sizeof m_rx);
}

// Takes what the port has received into m_rx, leaving out the lines still to be discarded.
void CTelescopeLink::PullReceived()
{
    std::lock_guard lock(m_lock);
    char incoming[kReceiveSize];
    // Asks for no more than the free room in m_rx. As at most one byte is stored for each byte
    // read, m_rxCount cannot pass kReceiveSize.
    const std::size_t n = m_port->ReadReceived(incoming, static_cast<std::size_t>(kReceiveSize - m_rxCount));
    for (std::size_t i = 0; i < n; ++i) {
        // The closing '#' is dropped with its line. With one line to discard, "  #1" leaves only
        // "1".
        if (m_discardLines > 0) {
            if (incoming[i] == '#')
                --m_discardLines;
            continue;
        }
        m_rx[m_rxCount++] = incoming[i];
    }
}

QByteArray CTelescopeLink::Received() const
{
    std::lock_guard lock(m_lock);
    return QByteArray(m_rx, m_rxCount);
}

void CTelescopeLink::SleepPumping(int milliseconds)
{
    host_.Sleep(milliseconds);
    host_.PumpMessages();
}

// Holds back the next command until the lines that follow a date have come in. Otherwise the
// answer to that command would be counted as one of them and thrown away.
void CTelescopeLink::FinishPendingLines()
{
    for (;;) {
        {
            std::lock_guard lock(m_lock);
            if (m_discardLines == 0)
                return;
            // A controller that sends fewer lines must not block the link, so the wait ends at the
            // deadline or when the port closes, and later bytes count as replies again.
            if (NowMs() >= m_discardDeadlineMs || !m_port->IsOpen()) {
                m_discardLines = 0;
                return;
            }
        }
        // Sleeps outside the locked block, so PullReceived() can take the lock and count the lines
        // down.
        host_.Sleep(limits_.pollMs);
    }
}

// The steps depend on their order: old lines first, then an empty buffer, then the write. Clearing
// after the write could wipe a fast reply.
void CTelescopeLink::Send(const QByteArray& command, bool awaitReply)
{
    FinishPendingLines();
    m_status = LinkStatus::Writing;
    ClearReceived();
    m_port->Write(command.constData(), static_cast<std::size_t>(command.size()));
    m_status = awaitReply ? LinkStatus::Waiting : LinkStatus::Idle;
}

// Judges a reply by its first byte only. The bytes stay in the buffer after a refusal, where
// NoteFailure() and GotoTarget() read them to find the reason.
bool CTelescopeLink::WaitAck(char expected, const QString& errorText)
{
    const std::int64_t start = NowMs();
    for (;;) {
        if (!m_port->IsOpen()) {
            host_.Message(QCoreApplication::translate("TelescopeLink", "Not Opened"), MessageIcon::Stop);
            m_status = LinkStatus::NoReply;
            return false;
        }
        host_.Sleep(limits_.pollMs);
        if (NowMs() - start >= limits_.ackMs) {
            host_.Message(QCoreApplication::translate("TelescopeLink", "No resp. 4sec."), MessageIcon::Stop);
            m_status = LinkStatus::NoReply;
            return false;
        }
        const QByteArray received = Received();
        if (!received.isEmpty()) {
            if (received[0] == expected) {
                m_status = LinkStatus::Idle;
                return true;
            }
            host_.Message(errorText + OemToWide(received.constData(), received.size()), MessageIcon::Stop);
            m_status = LinkStatus::WrongReply;
            return false;
        }
    }
}

// Waits for a whole text: a part without the closing '#' keeps the loop going until the time is
// up. On success the text, '#' included, is left for the caller to take. showErrors silences only
// the timeout message, not the one for a closed port.
bool CTelescopeLink::WaitReply(bool showErrors)
{
    const std::int64_t start = NowMs();
    for (;;) {
        if (!m_port->IsOpen()) {
            host_.Message(QCoreApplication::translate("TelescopeLink", "Not Opened"), MessageIcon::Stop);
            m_status = LinkStatus::NoReply;
            return false;
        }
        host_.Sleep(limits_.pollMs);
        if (NowMs() - start >= limits_.replyMs) {
            if (showErrors)
                host_.Message(QCoreApplication::translate("TelescopeLink", "no resp. 5 sec."), MessageIcon::Stop);
            m_status = LinkStatus::NoReply;
            return false;
        }
        const QByteArray received = Received();
        if (!received.isEmpty() && received.endsWith('#')) {
            m_status = LinkStatus::Idle;
            return true;
        }
    }
}

// Works from what the failed WaitAck() left in the buffer: nothing means no reply, '0' means
// refused. With any other first byte m_lastError keeps its former text.
void CTelescopeLink::NoteFailure(const char* letters, const QString& refusal)
{
    const QByteArray received = Received();
    if (received.isEmpty())
        m_lastError = QCoreApplication::translate("TelescopeLink", "受信なし ") + QString::fromLatin1(letters);
    else if (received[0] == '0')
        m_lastError = refusal + QString::fromLatin1(letters);
}

// For the commands that the controller accepts with '1'.
bool CTelescopeLink::SendAndAck(const QByteArray& command, const char* errorText, const char* letters)
{
    Send(command, true);
    if (WaitAck('1', QString::fromLatin1(errorText)))
        return true;
    NoteFailure(letters);
    return false;
}

// Sends local time, longitude, latitude, offset and date, each only after the one before was
// accepted. A failure stops the sequence, and what was already accepted is not taken back. The
// date goes last because more lines follow its answer.
bool CTelescopeLink::SendSiteAndTime(const SiteAndTime& site)
{
    if (!m_port->IsOpen())
        return false;
    host_.PumpMessages();
    // The controller takes its offset in tenths of an hour and works out
    // universal time from it, so a quarter-hour zone (Kathmandu +5:45) is sent
    // with the local time that matches the offset sent: its universal time is
    // then exact.
    const ControllerClock clock = ControllerClockOf(site.local, site.utcOffsetMinutes);
    const astro::DateTime& t = clock.local;
    if (!SendAndAck(QByteArray(":SL ") + Lx200Text("%02d:%02d:%02d#", t.hour, t.minute, t.second), "SL Error", "SL"))
        return false;

    // The controller counts longitude westward from 0 to 360.
    int d = 0, m = 0;
    // West is negative here and only loses its sign: -70 and -30 give 070*30. Testing the minutes
    // too catches places less than a degree west, where the degrees are 0.
    if (site.longDeg < 0 || site.longMin < 0) {
        d = -site.longDeg;
        m = -site.longMin;
    } else if (site.longMin == 0) {
        // East is taken from 360: 135 degrees 0 minutes gives 225*00. With minutes, one degree is
        // borrowed: 139 degrees 44 minutes gives 220*16.
        d = 360 - site.longDeg;
    } else {
        d = 359 - site.longDeg;
        m = 60 - site.longMin;
    }
    // Reached when degrees and minutes have opposite signs, such as -10 and 5, or when the degrees
    // are too large.
    if (d < 0 || m < 0) {
        host_.Message(QCoreApplication::translate("TelescopeLink", "Latitude missing"), MessageIcon::None);
        return false;
    }
    if (!SendAndAck(Lx200Text(":Sg %03d*%02d#", d, m), "Sg Error", "Sg"))
        return false;

    char sign = '+';
    d = site.latDeg;
    m = site.latMin;
    // The sign is sent apart from the digits, so 0 degrees and -30 minutes still goes out as
    // "-00*30".
    if (site.latDeg < 0 || site.latMin < 0) {
        sign = '-';
        d = -site.latDeg;
        m = -site.latMin;
    }
    if (!SendAndAck(Lx200Text(":St %c%02d*%02d#", sign, d, m), "St Error", "St"))
        return false;

    // The hours the controller adds to its local time to get universal time.
    if (!SendAndAck(Lx200Text(":SG %+05.1f#", clock.hoursToUniversal / 10.0), "SG Error", "SG"))
        return false;

    if (!SendAndAck(Lx200Text(":SC %02d/%02d/%02d#", t.month, t.day, t.year % 100), "SC Error", "SC"))
        return false;

    // After the '1' the controller sends "Updating Planetary Data#" and a
    // line of blanks ending in '#', often seconds later: whatever of them has
    // come is dropped now, the rest as it arrives.
    {
        // Counting and clearing share one lock, so no byte can arrive between them and be missed.
        // The count starts after the '1': if "1Updating Planetary Data#" is already there, one
        // line remains to be discarded.
        std::lock_guard lock(m_lock);
        int lines = 0;
        for (int i = 1; i < m_rxCount; ++i)
            lines += m_rx[i] == '#';
        m_discardLines = std::max(0, 2 - lines);
        m_discardDeadlineMs = NowMs() + limits_.dateLinesMs;
        m_rxCount = 0;
        std::memset(m_rx, 0, sizeof m_rx);
    }
    host_.Sleep(30);
    host_.PumpMessages();
    m_status = LinkStatus::Idle;
    return true;
}

// Reads right ascension, then declination. On success the readable form is added to what text
// already holds; on failure text is replaced by the reason.
bool CTelescopeLink::ReadPosition(QString& text, bool showErrors)
{
    m_decDeg = m_raDeg = 0.0;
    Send(":GR#", true);
    if (!WaitReply(showErrors)) {
        text = QCoreApplication::translate("TelescopeLink", "   GetRAを失敗した　接続不良 ");
        return false;
    }
    QByteArray reply = Received();
    // WaitReply() returned true, so the last byte is the '#'.
    reply.chop(1);
    if (!IsRightAscensionReply(reply))
        return BadPositionReply(":GR#", reply, text);
    text += QCoreApplication::translate("TelescopeLink", "赤経：");
    m_raDeg = RightAscensionReplyDegrees(reply);
    text += OemToWide(reply.constData(), reply.size());
    if (!IsLowPrecisionReply(reply)) {
        // High precision (HH:MM:SS): toggle back to the short form.
        host_.Message(QCoreApplication::translate("TelescopeLink", "conflict TSC mode. trying to fix."),
                      MessageIcon::None);
        // The right ascension just read is kept. No reply is awaited for the toggle, so a fixed
        // pause separates it from the next command.
        Send("#:U#", false);
        SleepPumping(300);
    }

    Send(":GD#", true);
    if (!WaitReply(showErrors)) {
        text = QCoreApplication::translate("TelescopeLink", "   GetDEを失敗した  接続不良");
        return false;
    }
    reply = Received();
    reply.chop(1);
    if (!IsDeclinationReply(reply))
        return BadPositionReply(":GD#", reply, text);
    m_decDeg = DeclinationReplyDegrees(reply);
    text += QCoreApplication::translate("TelescopeLink", "  赤緯：") + ShownDeclinationReply(reply);
    ClearReceived();
    m_status = LinkStatus::Idle;
    return true;
}

bool CTelescopeLink::BadPositionReply(const char* command, const QByteArray& reply, QString& text)
{
    // An echo or noise ending in '#' is no position: nothing is taken from it.
    m_decDeg = m_raDeg = 0.0;
    m_status = LinkStatus::WrongReply;
    m_lastError = QCoreApplication::translate("TelescopeLink", "bad reply to %1: \"%2\"")
                      .arg(QString::fromLatin1(command), OemToWide(reply.constData(), reply.size()));
    text = m_lastError;
    ClearReceived();
    return false;
}

// Sets the controller's target, which the sync and go-to commands then refer to. The :U# on both
// sides of each value toggles the precision twice and so leaves it as it was.
bool CTelescopeLink::SendTarget()
{
    if (RefuseUnsendableTarget())
        return false;
    const QByteArray ra = WideToOem(m_raText, 20);
    const QByteArray dec = WideToOem(m_decText, 20);
    Send(":U#:Sr " + ra + "#:U#", true);
    if (!WaitAck('1', QCoreApplication::translate("TelescopeLink", "Sr Error"))) {
        NoteFailure("Sr", QCoreApplication::translate("TelescopeLink", "現在位置確認要 "));
        return false;
    }
    return SendAndAck(":U#:Sd " + dec + "#:U#", "Sd Error", "Sd");
}

// The reply to :CM# is a text whose wording is not looked at: any text ending in '#' counts as
// success.
bool CTelescopeLink::SyncToTarget()
{
    host_.PumpMessages();
    if (!m_port->IsOpen() || !SendTarget())
        return false;
    Send(":CM#", true);
    if (!WaitReply(true)) {
        m_lastError = QCoreApplication::translate("TelescopeLink", "受信なし CM");
        return false;
    }
    ClearReceived();
    m_status = LinkStatus::Idle;
    return true;
}

bool CTelescopeLink::GotoTarget()
{
    host_.PumpMessages();
    if (!m_port->IsOpen() || !SendTarget())
        return false;

    // Here '0' means the slew has begun, unlike the setting commands, where '1' is the good
    // answer. True therefore does not mean that the telescope has arrived.
    Send(":MS#", true);
    if (WaitAck('0', QCoreApplication::translate("TelescopeLink", "MS Error"))) {
        m_status = LinkStatus::Idle;
        ClearReceived();
        return true;
    }
    const QByteArray received = Received();
    const QString shown = OemToWide(received.constData(), received.size());
    if (received.isEmpty())
        m_lastError = QCoreApplication::translate("TelescopeLink", "受信なし MS:");
    else if (received[0] == '1')
        m_lastError = QCoreApplication::translate("TelescopeLink", "地平線下 MS:") + shown;
    else if (received[0] == '2')
        m_lastError = QCoreApplication::translate("TelescopeLink", "高すぎる MS:") + shown;
    else
        m_lastError = QCoreApplication::translate("TelescopeLink", "異常応答 MS:") + shown;
    return false;
}

// Blocks for the whole move. True says that the port was open at the start, not that the telescope
// moved, as no reply is awaited.
bool CTelescopeLink::Move(char direction, int milliseconds)
{
    if (!m_port->IsOpen())
        return false;
    host_.PumpMessages();
    Send(QByteArray(":M") + direction + '#', false);
    host_.Sleep(milliseconds);
    // Ends this direction first, then all motion.
    Send(QByteArray(":Q") + direction + "#:Q#", false);
    return true;
}

// The motion goes on until EndMove() with the same direction, or Stop().
bool CTelescopeLink::StartMove(char direction)
{
    if (!m_port->IsOpen())
        return false;
    Send(QByteArray(":M") + direction + '#', false);
    return true;
}

void CTelescopeLink::EndMove(char direction)
{
    if (m_port->IsOpen())
        Send(QByteArray(":Q") + direction + '#', false);
}

// The rate is sent as a single digit, 3 as ":Sw 3#", so callers must keep it within 0..9.
bool CTelescopeLink::SetSlewRate(int rate)
{
    host_.PumpMessages();
    if (!m_port->IsOpen())
        return false;
    return SendAndAck(Lx200Text(":Sw %c#", static_cast<char>('0' + rate)), "Sw Error", "Sw");
}

void CTelescopeLink::SetGuideRate()
{
    host_.PumpMessages();
    if (m_port->IsOpen())
        Send(":RG#", false);
}

void CTelescopeLink::Stop()
{
    host_.PumpMessages();
    if (m_port->IsOpen())
        Send(":Q#", false);
}

// The controller answers with a bar of characters while it slews. Anything besides blanks and '#'
// counts as motion, so a bare "#" means it stands still. On failure slewing is left untouched, so
// the return value has to be checked first.
bool CTelescopeLink::QuerySlewing(bool& slewing)
{
    if (!m_port->IsOpen())
        return false;
    Send(":D#", true);
    if (!WaitReply(false))
        return false;
    const QByteArray reply = Received();
    slewing = false;
    for (char c : reply)
        slewing = slewing || (c != '#' && c != ' ');
    ClearReceived();
    return true;
}

QString CTelescopeLink::LostReason() const
{
    return CSerialPort::IsNetworkAddress(m_portPath)
               ? QCoreApplication::translate("TelescopeLink", "the controller closed the connection")
               : QCoreApplication::translate("TelescopeLink", "the port went away (hung up or unplugged)");
}

} // namespace nokra
