/*
 * Turns the byte stream of one client into controller commands and answers them from the shared
 * mount and the program's site and time. Feed cuts out the text between ':' and '#', and Command
 * offers it to the handlers in turn: mount, target, motion, site queries, site settings. A handler
 * returns nullopt for a command that is not its own, and an empty reply for one that is carried
 * out silently. The target, the precision and the place and time a client has sent last from one
 * command to the next, so a target must be set before a goto or sync.
 */
#include "mountserver/Lx200Session.h"

#include "telescope/Lx200Text.h"
#include "telescope/MountOwner.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace nokra {
namespace {

constexpr char kAck = 0x06;
// Targets are kept in degrees; the mount owner is given radians.
constexpr double kDeg = std::numbers::pi / 180.0;
// The controller's degree sign.
constexpr char kDegreeSign = '\xDF';

// Drops the two-letter name and any blanks around the rest. A command without an argument gives an
// empty text, which the number checks then refuse.
QByteArray Argument(const QByteArray& command) { return command.mid(2).trimmed(); }

// A refusal's reason as the controller words it: never the program's own
// (possibly Japanese) failure text.
QByteArray GotoRefusal(const QString& error)
{
    // Matched by the start of the mount owner's message: a text that begins otherwise gets the
    // general reply below, so these prefixes must follow its wording.
    if (error.startsWith(QStringLiteral("高すぎる")))
        return "2Object Below Higher#";
    if (error.startsWith(QStringLiteral("地平線下")))
        return "1Object Below Horizon#";
    return "1Telescope did not answer#";
}

} // namespace

Lx200Session::Lx200Session(MountOwner& owner, const ServedSky& sky) : owner_(owner), sky_(sky), sentPlace_(sky.place())
{
}

// Parsing state is kept between calls, so a command split over two reads is put together: ":G" and
// then "R#" work as ":GR#". Several commands in one read give their replies joined, in order.
QByteArray Lx200Session::Feed(const QByteArray& bytes)
{
    QByteArray replies;
    for (const char c : bytes) {
        if (!inCommand_) {
            if (c == kAck)
                replies += 'A'; // alt-azimuth, as the AutoStar's mounts
            else if (c == ':') {
                inCommand_ = true;
                pending_.clear();
            }
            continue; // anything else between commands is noise
        }
        // A ':' inside a command is kept as text, since times and angles such as "05:34:32"
        // contain it.
        if (c == '#') {
            inCommand_ = false;
            replies += Command(pending_);
            pending_.clear();
        } else if (pending_.size() >= kLongestCommand) {
            // No command is this long: the rest up to the next ':' goes.
            inCommand_ = false;
            pending_.clear();
        } else {
            pending_ += c;
        }
    }
    return replies;
}

QByteArray Lx200Session::RightAscension(double degrees) const
{
    // The inner fmod keeps the sign, so a turn is added before the second one: -15 degrees becomes
    // 345, which is 23 hours.
    const double hours = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 15.0;
    if (highPrecision_) {
        // Rounded as a whole before it is split, so 60 seconds never shows; the modulo turns a
        // rounded 24:00:00 into 00:00:00. 83.633 degrees is 20072 seconds, "05:34:32#".
        const int s = static_cast<int>(std::lround(hours * 3600.0)) % 86400;
        return Lx200Text("%02d:%02d:%02d#", s / 3600, s / 60 % 60, s % 60);
    }
    // Low precision counts tenths of a minute, 600 to the hour: 83.633 degrees gives 3345,
    // "05:34.5#".
    const int tenths = static_cast<int>(std::lround(hours * 600.0)) % 14400;
    return Lx200Text("%02d:%02d.%d#", tenths / 600, tenths / 10 % 60, tenths % 10);
}

// Also writes altitude and azimuth. The sign is taken apart from the digits, because the whole
// degrees of -0.5 are 0 and would lose it; with two digits that value reads "-00", the degree
// sign, "30#".
QByteArray Lx200Session::Declination(double degrees, bool withSign, int degreeDigits) const
{
    const char sign = degrees < 0 ? '-' : '+';
    const double magnitude = std::abs(degrees);
    QByteArray text;
    if (withSign)
        text += sign;
    if (highPrecision_) {
        const int s = static_cast<int>(std::lround(magnitude * 3600.0));
        text += Lx200Text("%0*d%c%02d'%02d#", degreeDigits, s / 3600, kDegreeSign, s / 60 % 60, s % 60);
    } else {
        const int m = static_cast<int>(std::lround(magnitude * 60.0));
        text += Lx200Text("%0*d%c%02d#", degreeDigits, m / 60, kDegreeSign, m % 60);
    }
    return text;
}

// A reply of "0" means the slew was accepted; a leading "1" or "2" carries a reason. A target
// below the horizon at this moment is refused before the mount is asked.
QByteArray Lx200Session::Goto()
{
    if (!targetRaDeg_ || !targetDecDeg_)
        return "1No target#";
    const HeightAndDirection seen = HeightOf(*targetRaDeg_, *targetDecDeg_, sky_.place(), sky_.nowUtc());
    if (seen.altitudeDeg < 0.0)
        return "1Object Below Horizon#";
    const MountOwner::Answer answer = owner_.Goto(*targetRaDeg_ * kDeg, *targetDecDeg_ * kDeg);
    return answer.ok ? QByteArray("0") : GotoRefusal(answer.error);
}

std::optional<QByteArray> Lx200Session::MountCommand(const QByteArray& command)
{
    // One snapshot serves the whole command, so altitude or azimuth comes from a matching pair of
    // coordinates.
    const MountPosition at = owner_.Position();
    if (command == "U") {
        highPrecision_ = !highPrecision_;
        // Handled, with nothing to send. Returning nullopt instead would pass the command on to
        // the other handlers.
        return QByteArray();
    }
    if (command == "GR" || command == "GD" || command == "GA" || command == "GZ") {
        // Never a made-up position: nothing until the mount has told one.
        if (!at.known)
            return QByteArray();
        if (command == "GR")
            return RightAscension(at.raDeg);
        if (command == "GD")
            return Declination(at.decDeg);
        // Altitude and azimuth are computed from the mount's right ascension and declination for
        // the program's place and time, not asked of the mount. Azimuth has three digits and no
        // sign.
        const HeightAndDirection seen = HeightOf(at.raDeg, at.decDeg, sky_.place(), sky_.nowUtc());
        return command == "GA" ? Declination(seen.altitudeDeg) : Declination(seen.azimuthDeg, false, 3);
    }
    // The bar of a slew in progress: one block character while moving, an empty bar when done.
    if (command == "D")
        return at.slewing ? QByteArray("\x7f#") : QByteArray("#");
    if (std::optional<QByteArray> reply = TargetCommand(command))
        return reply;
    return MotionCommand(command);
}

std::optional<QByteArray> Lx200Session::TargetCommand(const QByteArray& command)
{
    const QByteArray name = command.left(2);
    double value = 0.0;
    if (name == "Sr") {
        // Right ascension comes in hours and is kept in degrees: 5.5 hours becomes 82.5. A refused
        // value leaves the earlier target in place.
        const bool ok = ParseLx200Angle(Argument(command), value) && value >= 0 && value < 24;
        if (ok)
            targetRaDeg_ = value * 15.0;
        return ok ? "1" : "0";
    }
    if (name == "Sd") {
        const bool ok = ParseLx200Angle(Argument(command), value) && std::abs(value) <= 90;
        if (ok)
            targetDecDeg_ = value;
        return ok ? "1" : "0";
    }
    if (command == "MS")
        return Goto();
    // Tells the mount that it is pointing at the target, so both coordinates must have been sent
    // first.
    if (command == "CM") {
        if (!targetRaDeg_ || !targetDecDeg_)
            return "No target#";
        const bool ok = owner_.Sync(*targetRaDeg_ * kDeg, *targetDecDeg_ * kDeg).ok;
        return ok ? QByteArray("Coordinates     matched.        #") : QByteArray("Not matched#");
    }
    return std::nullopt;
}

std::optional<QByteArray> Lx200Session::MotionCommand(const QByteArray& command)
{
    if (command == "Q") {
        owner_.Stop();
        return QByteArray();
    }
    // Size is checked first so that both letters may be read. A lower-case direction is required,
    // which keeps "MS", the goto, apart from "Ms", a move south.
    if (command.size() == 2 && (command[0] == 'Q' || command[0] == 'M') && QByteArray("nsew").contains(command[1])) {
        if (command[0] == 'M')
            owner_.StartMove(command[1]);
        else
            owner_.EndMove(command[1]);
        return QByteArray();
    }
    if (command == "RG" || command == "RC" || command == "RM" || command == "RS") {
        // The four rates go to the owner as 1 to 4, in the order RG, RC, RM, RS.
        owner_.SetRate(command == "RG" ? 1 : command == "RC" ? 2 : command == "RM" ? 3 : 4);
        return QByteArray();
    }
    return std::nullopt;
}

std::optional<QByteArray> Lx200Session::SiteQuery(const QByteArray& command) const
{
    const ServedPlace place = sky_.place();
    // The offset is added to a time that stays marked as UTC, so it prints the site's clock
    // without the computer's own time zone coming in.
    const QDateTime local = sky_.nowUtc().toUTC().addSecs(place.utcOffsetMinutes * 60);
    if (command == "GG") {
        // The hours added to local time to give universal time.
        const double hours = -place.utcOffsetMinutes / 60.0;
        // The sign is opposite to the usual offset: 540 minutes gives "-09#". An offset that is
        // not whole hours gets a decimal, 330 minutes giving "-05.5#".
        return place.utcOffsetMinutes % 60 == 0 ? Lx200Text("%+03d#", static_cast<int>(hours))
                                                : Lx200Text("%+05.1f#", hours);
    }
    if (command == "Gg") {
        // West positive, as the controller counts.
        const double west = -place.eastDeg;
        // Longitude 139.75 east is -139.75 west, or 8385 minutes: "-139", the degree sign, "45#".
        const int m = static_cast<int>(std::lround(std::abs(west) * 60.0));
        return Lx200Text("%c%03d%c%02d#", west < 0 ? '-' : '+', m / 60, kDegreeSign, m % 60);
    }
    if (command == "Gt") {
        const int m = static_cast<int>(std::lround(std::abs(place.northDeg) * 60.0));
        return Lx200Text("%c%02d%c%02d#", place.northDeg < 0 ? '-' : '+', m / 60, kDegreeSign, m % 60);
    }
    if (command == "GL")
        return local.toString(QStringLiteral("HH:mm:ss#")).toLatin1();
    if (command == "GC")
        return local.toString(QStringLiteral("MM/dd/yy#")).toLatin1();
    if (command == "GS") {
        // The modulo covers a sidereal time that rounds up to 24 hours.
        const int s = static_cast<int>(std::lround(SiderealHours(place, sky_.nowUtc()) * 3600.0)) % 86400;
        return Lx200Text("%02d:%02d:%02d#", s / 3600, s / 60 % 60, s % 60);
    }
    if (command == "Gc")
        return "24#";
    if (command == "GVP")
        return "Nokra#";
    if (command == "GVN") {
        const QString version = QCoreApplication::applicationVersion();
        return (version.isEmpty() ? QStringLiteral("0.1") : version).left(16).toLatin1() + '#';
    }
    return std::nullopt;
}

// Hands over the whole place at each setting. Values the client has not sent are still those the
// program had when the session began.
void Lx200Session::SendPlace()
{
    placeSent_ = true;
    sky_.placeSent(sentPlace_);
}

std::optional<QByteArray> Lx200Session::SiteSetting(const QByteArray& command)
{
    const QByteArray name = command.left(2);
    double value = 0.0;
    if (name == "SG") {
        bool ok = false;
        const double hours = Argument(command).toDouble(&ok);
        ok = ok && std::isfinite(hours) && std::abs(hours) <= 14.0;
        if (ok) {
            // The client sends the hours to add to local time, so the sign turns: "-09" is stored
            // as +540 minutes.
            sentPlace_.utcOffsetMinutes = static_cast<int>(std::lround(-hours * 60.0));
            SendPlace();
        }
        return ok ? "1" : "0";
    }
    if (name == "Sg") {
        const bool ok = ParseLx200Angle(Argument(command), value) && std::abs(value) <= 360.0;
        if (ok) {
            double east = -value;
            // The client counts west positive, over up to a full turn. Adding 540 keeps the
            // dividend positive for fmod: 220.25 west is -220.25, then 319.75, then 139.75 east.
            east = std::fmod(east + 540.0, 360.0) - 180.0; // -180..180
            sentPlace_.eastDeg = east;
            SendPlace();
        }
        return ok ? "1" : "0";
    }
    if (name == "St") {
        const bool ok = ParseLx200Angle(Argument(command), value) && std::abs(value) <= 90.0;
        if (ok) {
            sentPlace_.northDeg = value;
            SendPlace();
        }
        return ok ? "1" : "0";
    }
    if (name == "SL") {
        int h = 0, m = 0, s = 0;
        const QByteArray argument = Argument(command);
        const bool ok = std::sscanf(argument.constData(), "%d:%d:%d", &h, &m, &s) == 3 && h >= 0 && h < 24 && m >= 0
                        && m < 60 && s >= 0 && s < 60;
        // Only kept for now: the time reaches the program together with the date, in SetDate.
        if (ok) {
            sentHour_ = h;
            sentMinute_ = m;
            sentSecond_ = s;
        }
        return ok ? "1" : "0";
    }
    if (name == "SC")
        return SetDate(command);
    return std::nullopt;
}

// Joins the date with the time and offset sent before it, and passes the result on as universal
// time. A client should therefore send its offset and time first; for what it has not sent, the
// program's own values stand in.
QByteArray Lx200Session::SetDate(const QByteArray& command)
{
    const ServedPlace place = sky_.place();
    const QDateTime local = sky_.nowUtc().toUTC().addSecs(place.utcOffsetMinutes * 60);
    int month = 0, day = 0, year = 0;
    const QByteArray argument = Argument(command);
    const QDate date = std::sscanf(argument.constData(), "%d/%d/%d", &month, &day, &year) == 3
                           ? QDate(2000 + year % 100, month, day)
                           : QDate();
    if (!date.isValid())
        return "0";
    const QTime time = sentHour_ >= 0 ? QTime(sentHour_, sentMinute_, sentSecond_) : local.time();
    const int offset = placeSent_ ? sentPlace_.utcOffsetMinutes : place.utcOffsetMinutes;
    // Local time less the offset is universal time, the date carried along: 03:00 at +540 minutes
    // becomes 18:00 the day before.
    sky_.timeSent(QDateTime(date, time, Qt::UTC).addSecs(-offset * 60));
    // The controller's two lines after a date, which clients wait for.
    return "1Updating Planetary Data#" + QByteArray(32, ' ') + '#';
}

QByteArray Lx200Session::Command(const QByteArray& command)
{
    if (std::optional<QByteArray> reply = MountCommand(command))
        return *reply;
    // Site and time: the program's own, answered in the controller's forms.
    if (std::optional<QByteArray> reply = SiteQuery(command))
        return *reply;
    if (std::optional<QByteArray> reply = SiteSetting(command))
        return *reply;
    return {}; // unknown: no reply, as the controller
}

} // namespace nokra
