/*
 * Plays an LX200 hand controller on a pseudo-terminal or a TCP socket, so that a client can be
 * tried without a telescope. OpenPseudoTerminal or ListenTcp comes first, then Start, whose thread
 * ends up in Serve. Each round there moves the simulated pointing by the time gone by, reads what
 * has arrived, cuts out the commands between ':' and '#' and gives them to Handle, which changes
 * the state and answers on the same descriptor. mutex_ guards the pointing and the log, which
 * other threads read through the getters. Stop wakes the thread through the wake_ pipe and joins
 * it.
 */
#include "telescope/ScopeSimulator.h"

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "astro/TimeArguments.h"
#include "telescope/Lx200Text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace nokra {
namespace {

// The longest wait for bytes between two steps of the motion. Advance scales by the time really
// elapsed, so this sets how smooth the motion is, not how fast.
constexpr int kTickMs = 20;
// The longest command the practice telescope keeps while waiting for its
// '#' (the longest real one is some twenty bytes), and the most of what it
// received that it keeps for Log().
constexpr int kLongestCommand = 80;
constexpr qsizetype kLongestLog = 64 * 1024;
using astro::kDeg;

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// fmod keeps the sign of its argument: 370 gives 10, while -30 stays -30 and needs the extra turn
// to become 330.
double Wrap360(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

void SendAll(int fd, const QByteArray& bytes)
{
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(bytes.size())) {
        // A socket whose client has gone gives EPIPE, not a signal.
        ssize_t n = ::send(fd, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL);
        // The same function serves the pseudo-terminal, where send fails with ENOTSOCK and write
        // takes over.
        if (n < 0 && errno == ENOTSOCK)
            n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The buffer is full or a signal came: wait up to 100 ms for room, then try the rest
            // again. Other errors give up the remaining bytes.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            return;
        }
    }
}

} // namespace

ScopeSimulator::ScopeSimulator() : ScopeSimulator(Options{}) {}

ScopeSimulator::ScopeSimulator(Options options) : options_(options)
{
    ra_ = Wrap360(options.startRaDeg);
    dec_ = std::clamp(options.startDecDeg, -90.0, 90.0);
    ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK);
}

ScopeSimulator::~ScopeSimulator()
{
    // The thread polls these descriptors, so it must have ended before they are closed.
    Stop();
    for (int fd : {master_, slaveKeeper_, listener_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
    // Only the link made here goes, and only while it still leads to this
    // pseudo-terminal.
    if (!linkPath_.isEmpty() && QFileInfo(linkPath_).isSymLink()
        && QFileInfo(linkPath_).symLinkTarget() == terminalName_)
        QFile::remove(linkPath_);
}

bool ScopeSimulator::OpenPseudoTerminal(const QString& linkPath, QString& error)
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    char name[128] = {};
    ::ptsname_r(master_, name, sizeof name);
    portName_ = QString::fromLocal8Bit(name);
    // Holding the terminal side open keeps the master readable between
    // clients; raw mode, so that nothing is echoed or held back for a line.
    slaveKeeper_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    if (slaveKeeper_ >= 0 && ::tcgetattr(slaveKeeper_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slaveKeeper_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, O_NONBLOCK);
    // Kept apart because portName_ may become the link's path below, while the destructor compares
    // the link's target with the real device.
    terminalName_ = portName_;
    if (!linkPath.isEmpty()) {
        // The user's files are never replaced: only a link to a
        // pseudo-terminal, left by an earlier practice telescope, may go.
        const QFileInfo existing(linkPath);
        // exists() follows a link and is false when its target is gone, so the refusal below tests
        // isSymLink as well to catch dangling links.
        if (existing.isSymLink() && existing.symLinkTarget().startsWith(QStringLiteral("/dev/pts/"))) {
            QFile::remove(linkPath);
        } else if (existing.exists() || existing.isSymLink()) {
            error =
                QStringLiteral("%1 exists and is not a practice telescope's link; choose another path").arg(linkPath);
            return false;
        }
        if (!QFile::link(portName_, linkPath)) {
            error = QStringLiteral("cannot make the link %1").arg(linkPath);
            return false;
        }
        linkPath_ = linkPath;
        portName_ = linkPath;
    }
    return true;
}

bool ScopeSimulator::ListenTcp(int port, QString& error)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t size = sizeof address;
    // A failed socket() is noticed only here. On success getsockname overwrites address with the
    // bound one, so that port 0, which lets the system choose, still gives the real number in
    // portName_.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        error = QStringLiteral("cannot listen on TCP port %1: %2")
                    .arg(port)
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    portName_ = QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port));
    return true;
}

void ScopeSimulator::Start()
{
    // The port has to be open by now, as Run chooses between terminal and network by looking at
    // master_.
    thread_ = std::thread([this] { Run(); });
}

void ScopeSimulator::Stop()
{
    // Set before the byte is written, so that the woken thread sees it. The byte is not read back:
    // the pipe stays readable and later polls return at once too.
    stop_ = true;
    const char wake = 0;
    [[maybe_unused]] const auto ignored = ::write(wake_[1], &wake, 1);
    if (thread_.joinable())
        thread_.join();
}

void ScopeSimulator::Run()
{
    // Otherwise the first step of the motion would count from whatever the field held before the
    // thread ran.
    lastAdvanceMs_ = NowMs();
    if (master_ >= 0) {
        Serve(master_);
        return;
    }
    while (!stop_) {
        pollfd p[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(p, 2, 200) <= 0 || !(p[0].revents & POLLIN))
            continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            continue;
        // One client at a time; others wait in the listen queue. Nothing calls Advance between
        // clients, so the next one's first round covers the whole gap and a slew under way catches
        // up in one step.
        Serve(client);
        ::close(client);
    }
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void ScopeSimulator::Serve(int fd)
{
    // Local to the call, so half a command from a network client that left is not joined to the
    // next one's bytes.
    QByteArray pending;
    char chunk[512];
    while (!stop_) {
        pollfd p[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        ::poll(p, 2, kTickMs);
        {
            std::lock_guard lock(mutex_);
            Advance();
        }
        // Sent from this loop and not from Handle, so that other commands are still answered
        // during the delay. Zero means that nothing is due.
        if (dateLinesAtMs_ != 0 && NowMs() >= dateLinesAtMs_) {
            dateLinesAtMs_ = 0;
            SendAll(fd, "Updating Planetary Data#" + QByteArray(32, ' ') + "#");
        }
        if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        const bool readFailed = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        // On a pseudo-terminal the same result does not end the service; the loop goes on for
        // whoever opens it next.
        if ((n == 0 || readFailed) && listener_ >= 0)
            return; // the network client went away (closed or reset)
        if (n <= 0)
            continue;
        pending.append(chunk, static_cast<int>(n));
        {
            std::lock_guard lock(mutex_);
            log_.append(chunk, static_cast<int>(n));
            if (log_.size() > kLongestLog)
                log_.remove(0, log_.size() - kLongestLog);
        }
        // Takes every complete command out of pending and keeps a started one. From "x:GR#:GD#:S"
        // it drops the x, handles GR and GD, and leaves ":S" for the next read.
        for (;;) {
            const int start = pending.indexOf(':');
            if (start < 0) {
                pending.clear();
                break;
            }
            const int end = pending.indexOf('#', start);
            if (end < 0) {
                // No command is longer than a line: bytes that never end one
                // are dropped, up to the last ':' that may still start one.
                pending = pending.mid(start);
                // With 100 unfinished bytes and the last ':' at index 70, the 30 bytes from there
                // are kept; with the only ':' at index 0 all are dropped.
                if (pending.size() > kLongestCommand) {
                    const int restart = pending.lastIndexOf(':');
                    pending = restart > 0 && pending.size() - restart <= kLongestCommand ? pending.mid(restart)
                                                                                         : QByteArray();
                }
                break;
            }
            Handle(fd, pending.mid(start + 1, end - start - 1));
            pending = pending.mid(end + 1);
        }
    }
}

// The caller holds mutex_.
void ScopeSimulator::Advance()
{
    const std::int64_t now = NowMs();
    const double seconds = (now - lastAdvanceMs_) / 1000.0;
    lastAdvanceMs_ = now;
    // With slewDegPerSecond at 6, rates 4, 3, 2 and 1 give 6, 3, 1 and 0.01 degrees per second.
    // The rate applies to go-to slews as well as to moves by direction.
    const double fraction = rate_ >= 4 ? 1.0 : rate_ == 3 ? 0.5 : rate_ == 2 ? 1.0 / 6.0 : 1.0 / 600.0;
    const double step = options_.slewDegPerSecond * fraction * seconds;
    if (slewing_) {
        // Takes the short way round: from 350 to 10 the difference is 20, and from 10 to 350 it is
        // 340, which becomes -20.
        double dRa = Wrap360(targetRa_ - ra_);
        if (dRa > 180.0)
            dRa -= 360.0;
        const double dDec = targetDec_ - dec_;
        ra_ = Wrap360(ra_ + std::clamp(dRa, -step, step));
        dec_ += std::clamp(dDec, -step, step);
        // Each axis moves on its own and may arrive first; the slew ends when both were within one
        // step. Setting the exact target leaves no rounding remainder.
        if (std::abs(dRa) <= step && std::abs(dDec) <= step) {
            ra_ = targetRa_;
            dec_ = targetDec_;
            slewing_ = false;
        }
    }
    // Declination stops at the poles, while right ascension runs on through 0 and 360.
    switch (moving_) {
    case 'n': dec_ = std::min(90.0, dec_ + step); break;
    case 's': dec_ = std::max(-90.0, dec_ - step); break;
    case 'e': ra_ = Wrap360(ra_ + step); break;
    case 'w': ra_ = Wrap360(ra_ - step); break;
    default: break;
    }
}

bool ScopeSimulator::BelowHorizon(double raDeg, double decDeg) const
{
    // Until time, date and longitude have been sent the horizon is unknown, and no go-to is
    // refused for it.
    if (!haveTime_ || !haveDate_ || !haveSite_)
        return false;
    astro::DateTime utc;
    // Carries the clock forward from the moment SL set it.
    const int elapsed = static_cast<int>((NowMs() - timeSetMs_) / 1000);
    astro::SetDateTime(utc, year_, month_, day_, hour_, minute_, second_ + elapsed);
    astro::ToUniversalTime(utc, static_cast<int>(std::lround(-utcOffsetHours_)));
    // Turns west longitude 0..360 into east -180..180: 270 west becomes -270, then 90 east.
    double east = -westLongitudeDeg_;
    if (east < -180.0)
        east += 360.0;
    // The cast cuts toward zero, so degrees and minutes share a sign: -71.5 gives -71 and -30.
    const int eastDeg = static_cast<int>(east);
    const int eastMin = static_cast<int>(std::lround((east - eastDeg) * 60.0));
    const double lst = astro::LocalSiderealTime(utc, eastDeg, eastMin);
    const double hourAngle = lst - raDeg * kDeg;
    const double sinAlt = std::sin(latitudeDeg_ * kDeg) * std::sin(decDeg * kDeg)
                          + std::cos(latitudeDeg_ * kDeg) * std::cos(decDeg * kDeg) * std::cos(hourAngle);
    // The sine of the altitude has the altitude's sign, so no arcsine is needed; exactly 0 counts
    // as above the horizon.
    return sinAlt < 0.0;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void ScopeSimulator::Handle(int fd, const QByteArray& command)
{
    // Held for the whole command, replies included, so a getter on another thread does not see one
    // half done.
    std::unique_lock lock(mutex_);
    // Commands with an argument are matched by these two bytes, the others by their whole text.
    // Case matters: MS starts a go-to and Ms a move south, SG sets the UTC offset and Sg the
    // longitude.
    const QByteArray name = command.left(2);
    const QByteArray argument = command.mid(2).trimmed();
    const auto reply = [&](const QByteArray& text) { SendAll(fd, text); };
    double value = 0.0;

    if (command == "U") {
        highPrecision_ = !highPrecision_;
    } else if (command == "GR") {
        const double hours = ra_ / 15.0;
        // Rounding to whole seconds before splitting avoids a 60 in the seconds field. 359.999
        // degrees rounds to 86400, which the remainder turns into 00:00:00.
        const int totalSeconds = static_cast<int>(std::lround(hours * 3600.0)) % 86400;
        if (highPrecision_) {
            reply(Lx200Text("%02d:%02d:%02d#", totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60));
        } else {
            // Tenths of a minute: 100.3 degrees is 4012 of them, sent as 06:41.2.
            const int tenths = static_cast<int>(std::lround(hours * 600.0)) % 14400;
            reply(Lx200Text("%02d:%02d.%d#", tenths / 600, tenths / 10 % 60, tenths % 10));
        }
    } else if (command == "GD") {
        // Taken separately, because the whole degrees of -0.5 are 0 and would lose the minus.
        const char sign = dec_ < 0 ? '-' : '+';
        const int arcseconds = static_cast<int>(std::lround(std::abs(dec_) * 3600.0));
        if (highPrecision_)
            reply(Lx200Text("%c%02d\xDF%02d'%02d#", sign, arcseconds / 3600, arcseconds / 60 % 60, arcseconds % 60));
        else {
            const int arcminutes = static_cast<int>(std::lround(std::abs(dec_) * 60.0));
            reply(Lx200Text("%c%02d\xDF%02d#", sign, arcminutes / 60, arcminutes % 60));
        }
    } else if (name == "SL") {
        double hours = 0;
        if (ParseLx200Angle(argument, hours) && hours < 24) {
            const int s = static_cast<int>(std::lround(hours * 3600));
            hour_ = s / 3600, minute_ = s / 60 % 60, second_ = s % 60;
            haveTime_ = true;
            timeSetMs_ = NowMs();
            reply("1");
        } else {
            reply("0");
        }
    } else if (name == "SC") {
        int m = 0, d = 0, y = 0;
        // Month first, with a two-digit year: 03/15/24 is 15 March 2024.
        if (std::sscanf(argument.constData(), "%d/%d/%d", &m, &d, &y) == 3 && m >= 1 && m <= 12 && d >= 1 && d <= 31) {
            month_ = m, day_ = d, year_ = 2000 + y;
            haveDate_ = true;
            reply("1");
            dateLinesAtMs_ = NowMs() + options_.dateLinesDelayMs;
        } else {
            reply("0");
        }
    } else if (name == "SG") {
        bool ok = false;
        utcOffsetHours_ = argument.toDouble(&ok);
        reply(ok && std::abs(utcOffsetHours_) <= 14 ? "1" : "0");
    } else if (name == "Sg") {
        const bool ok = ParseLx200Angle(argument, value) && value >= 0 && value <= 360;
        if (ok)
            westLongitudeDeg_ = value;
        // A refused longitude leaves an earlier accepted one in force.
        haveSite_ = haveSite_ || ok;
        reply(ok ? "1" : "0");
    } else if (name == "St") {
        const bool ok = ParseLx200Angle(argument, value) && std::abs(value) <= 90;
        if (ok)
            latitudeDeg_ = value;
        reply(ok ? "1" : "0");
    } else if (name == "Sr") {
        const bool ok = ParseLx200Angle(argument, value) && value < 24;
        // Hours to degrees: 6.5 becomes 97.5. Sr and Sd only store the target; MS or CM makes use
        // of it.
        if (ok)
            targetRa_ = value * 15.0;
        reply(ok ? "1" : "0");
    } else if (name == "Sd") {
        const bool ok = ParseLx200Angle(argument, value) && std::abs(value) <= 90;
        if (ok)
            targetDec_ = value;
        reply(ok ? "1" : "0");
    } else if (command == "MS") {
        if (BelowHorizon(targetRa_, targetDec_)) {
            reply("1Object Below Horizon #");
        } else {
            // Only raises the flag; Advance does the moving. Here "0" means accepted, unlike the
            // set commands, where it means refused.
            slewing_ = true;
            reply("0");
        }
    } else if (command == "CM") {
        // The controller takes the target as where it points.
        ra_ = targetRa_;
        dec_ = targetDec_;
        slewing_ = false;
        reply("Coordinates     matched.        #");
    } else if (command == "D") {
        // A client learns that the slew has ended when the bar before the '#' is gone.
        reply(slewing_ ? QByteArray("\x7f\x7f\x7f\x7f#") : QByteArray("#"));
    } else if (name == "Sw") {
        // Text that is no number gives 0 and is refused by the range; rate 1 is reached only
        // through RG.
        const int rate = argument.toInt();
        const bool ok = rate >= 2 && rate <= 4;
        if (ok)
            rate_ = rate;
        reply(ok ? "1" : "0");
    } else if (command.size() == 2 && command[0] == 'M' && std::strchr("nsew", command[1])) {
        // Holds one direction, so a new move replaces the one before it.
        moving_ = command[1];
    } else if (command == "RG") {
        rate_ = 1;
    } else if (command == "Q") {
        moving_ = 0;
        slewing_ = false;
    } else if (command.size() == 2 && command[0] == 'Q') {
        // Ends only the move it names: after Mn and then Me, Qn leaves the move east running.
        if (moving_ == command[1])
            moving_ = 0;
    }
    // Anything else is not answered, as the controller does.
}

double ScopeSimulator::RaDeg() const
{
    std::lock_guard lock(mutex_);
    return ra_;
}

double ScopeSimulator::DecDeg() const
{
    std::lock_guard lock(mutex_);
    return dec_;
}

bool ScopeSimulator::Slewing() const
{
    std::lock_guard lock(mutex_);
    return slewing_;
}

QByteArray ScopeSimulator::Log() const
{
    std::lock_guard lock(mutex_);
    // Returned by value, so the caller's copy stays as it is while the thread goes on appending.
    return log_;
}

} // namespace nokra
