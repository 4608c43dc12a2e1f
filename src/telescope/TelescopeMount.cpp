/*
 * Implements what mounts share however they are reached: stored settings, the target as radians
 * and text, and position tracing. SetTargetRa and SetTargetDec keep the number as given, and
 * RefuseUnsendableTarget later judges that number, not the texts. Tracing is a series of TraceStep
 * calls that use up m_traceRemaining and close the link at the end; derived mounts supply the
 * connection and the position reading.
 */
#include "telescope/TelescopeMount.h"

#include "platform/Profile.h"
#include "telescope/PortPaths.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace nokra {
namespace {

// Whole units, whole sixtieths and rounded 3600ths of a value, with a
// rounded 60 carried upward.
struct Sexagesimal {
    int whole, minutes, seconds;
};

// The casts cut toward zero, so a negative value gives negative parts; SetTargetDec takes the sign
// off first.
Sexagesimal Split(double value)
{
    int whole = static_cast<int>(value);
    const double restMinutes = (value - whole) * 60.0;
    int minutes = static_cast<int>(restMinutes);
    int seconds = static_cast<int>((restMinutes - minutes) * 60.0 + 0.5);
    // The seconds must carry before the minutes are tested. 5.99999 splits into 5, 59 and a
    // rounded 60, which becomes 5, 60, 0 and then 6, 0, 0.
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++whole;
    }
    return {whole, minutes, seconds};
}

} // namespace

void TelescopeHost::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void TelescopeMount::LoadSettings(const Profile& profile)
{
    // A stored value out of range is replaced by the fallback, not moved to the nearest bound:
    // COMPORT 9 becomes 1, not 4.
    const auto read = [&](const char* key, int fallback, int low, int high) {
        const int value = profile.GetProfileInt(QStringLiteral("TS"), QString::fromLatin1(key), fallback);
        return value < low || value > high ? fallback : value;
    };
    m_type = read("TYPE", 0, 0, 1);
    m_comPort = read("COMPORT", 1, 1, 4);
    m_traceEnabled = read("TRACE", 0, 0, 1);
    m_traceTime = read("TRACE_TIME", 2, 0, 2);
    m_epoch = read("EPOCH", 0, 0, 1);
    m_kind = read("KIND", MountKind::Lx200, MountKind::Lx200, MountKind::Practice);
    m_indiHost =
        profile.GetProfileString(QStringLiteral("TS"), QStringLiteral("INDI_HOST"), QStringLiteral("localhost"));
    m_indiPort = read("INDI_PORT", 7624, 1, 65535);
    m_indiDevice = profile.GetProfileString(QStringLiteral("TS"), QStringLiteral("INDI_DEVICE"), QString());
    // Needs m_comPort from above, since the path is looked up by port number.
    m_portPath = PortPath(profile, m_comPort);
    m_practiceRate = read("PRACTICE_RATE", 4, 1, 1000);
}

void TelescopeMount::SaveSettings(Profile& profile) const
{
    const QString section = QStringLiteral("TS");
    profile.WriteProfileInt(section, QStringLiteral("TYPE"), m_type);
    profile.WriteProfileInt(section, QStringLiteral("COMPORT"), m_comPort);
    profile.WriteProfileInt(section, QStringLiteral("TRACE"), m_traceEnabled);
    profile.WriteProfileInt(section, QStringLiteral("TRACE_TIME"), m_traceTime);
    profile.WriteProfileInt(section, QStringLiteral("EPOCH"), m_epoch);
    profile.WriteProfileInt(section, QStringLiteral("KIND"), m_kind);
    profile.WriteProfileString(section, QStringLiteral("INDI_HOST"), m_indiHost);
    profile.WriteProfileInt(section, QStringLiteral("INDI_PORT"), m_indiPort);
    profile.WriteProfileString(section, QStringLiteral("INDI_DEVICE"), m_indiDevice);
}

void TelescopeMount::WaitWhileBusy()
{
    m_traceTime = 0;
    // With nothing remaining, a step already reading drops below zero when it subtracts its
    // interval and disconnects; a step begun later ends before it reads.
    m_traceRemaining = 0;
    while (m_busy)
        host_.PumpMessages();
}

void TelescopeMount::WaitMs(int milliseconds)
{
    // Events are handled once, after the whole sleep, so a long wait holds them up for its full
    // length.
    host_.Sleep(milliseconds);
    host_.PumpMessages();
}

int TelescopeMount::TraceInterval() const { return m_traceTime == 0 ? 500 : m_traceTime == 1 ? 1000 : 3000; }

// Far beyond any angle in radians, well inside an int's range in seconds.
constexpr double kLargestTargetRadians = 1e6;

bool TelescopeMount::TargetIsSendable() const
{
    return std::isfinite(m_targetRa) && std::abs(m_targetRa) <= kLargestTargetRadians && std::isfinite(m_targetDec)
           && std::abs(m_targetDec) <= std::numbers::pi / 2;
}

bool TelescopeMount::RefuseUnsendableTarget()
{
    if (TargetIsSendable())
        return false;
    m_lastError = QCoreApplication::translate("TelescopeMount", "The target's place is no number: nothing is sent");
    return true;
}

void TelescopeMount::SetTargetRa(double radians)
{
    // Casting such a value to int in Split would be undefined. The number is still stored, so that
    // TargetIsSendable refuses it instead of judging an older target.
    if (!std::isfinite(radians) || std::abs(radians) > kLargestTargetRadians) {
        m_targetRa = radians;
        m_raText.clear();
        return;
    }
    const Sexagesimal hms = Split(radians / std::numbers::pi * 180.0 / 360.0 * 24.0);
    m_targetRa = radians;
    // Rounding can carry up to 24 hours: 23.99999 h splits into 24, 0, 0 and is written 00:00:00.
    m_raText = QString::asprintf("%02d:%02d:%02d", hms.whole % 24, hms.minutes, hms.seconds);
}

void TelescopeMount::SetTargetDec(double radians)
{
    m_targetDec = radians;
    if (!std::isfinite(radians) || std::abs(radians) > kLargestTargetRadians) {
        m_decText.clear();
        return;
    }
    double degrees = radians / std::numbers::pi * 180.0;
    // The sign is kept apart because whole degrees cannot carry it below one degree: -0.5 degrees
    // has 0 whole degrees and must read -00*30*00.
    const char* sign = degrees < 0 ? "-" : "+";
    if (degrees < 0)
        degrees = -degrees;
    const Sexagesimal dms = Split(degrees);
    m_decText = QString::asprintf("%s%02d*%02d*%02d", sign, dms.whole, dms.minutes, dms.seconds);
}

bool TelescopeMount::TraceStep(double& raOut, double& decOut)
{
    // An odd status or a running operation means the link is in use, so tracing ends here without
    // disconnecting.
    if ((m_status & 1) != 0 || m_inOperation) {
        m_traceRemaining = 0;
        return false;
    }
    if (m_traceRemaining <= 0) {
        Disconnect();
        return false;
    }
    m_busy = true;
    QString text;
    ReadPosition(text, false);
    m_busy = false;
    if (m_status != LinkStatus::Idle) {
        m_traceRemaining = 0;
        Disconnect();
        return false;
    }
    raOut = m_raDeg / 180.0 * std::numbers::pi;
    decOut = m_decDeg / 180.0 * std::numbers::pi;
    // With an interval of 3000, a remainder of 3000 falls to 0 and the next call closes the link;
    // a remainder of 1000 goes negative and closes it now, while this position is still returned
    // as valid.
    m_traceRemaining -= TraceInterval();
    if (m_traceRemaining < 0) {
        m_traceRemaining = 0;
        Disconnect();
    }
    return true;
}

} // namespace nokra
