#include "cli/ScopeCommand.h"

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "astro/Precession.h"
#include "astro/TimeArguments.h"
#include "catalogue/NameIndex.h"
#include "catalogue/TargetPlace.h"
#include "cli/Arguments.h"
#include "cli/CommandSky.h"
#include "document/ValueText.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"
#include "telescope/IndiMount.h"
#include "telescope/ScopeEquinox.h"
#include "telescope/ScopeSimulator.h"
#include "telescope/TelescopeLink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <numbers>

namespace nokra {
namespace {

// The help text of scope lists these numbers for scripts, so a changed value has to be changed
// there too.
constexpr int kBadArguments = 2;
constexpr int kNoAnswer = 3;
constexpr int kRefused = 4;
constexpr int kNothingNamed = 1;
using astro::kDeg;
// Beyond the read-back's own rounding (0.025 degrees for an LX200 in low
// precision).
constexpr double kRefineDegrees = 0.03;

// The mount's messages go to standard error.
class CommandLineHost : public TelescopeHost {
public:
    // Keeps a reference, so the stream must outlive the host.
    explicit CommandLineHost(QTextStream& err) : err_(err) {}
    void Message(const QString& text, MessageIcon) override
    {
        err_ << text << "\n";
        // Flushed at once, so that a message shows while a long slew is still being waited for.
        err_.flush();
    }
    // INDI's answers arrive as events of this thread.
    void PumpMessages() override { QCoreApplication::processEvents(); }

private:
    QTextStream& err_;
};

// The current instant in universal time: the equinox of date is today's.
// A failed command's exit status: no answer in time, or a refusal; the
// failure text (when the command has one) goes to err.
int Failure(const TelescopeMount& link, QTextStream& err, bool withLastError)
{
    if (withLastError && !link.m_lastError.isEmpty())
        err << link.m_lastError << "\n";
    // Only a wrong reply counts as a refusal; any other link status is reported as no answer.
    return link.m_status == LinkStatus::WrongReply ? kRefused : kNoAnswer;
}

// How long a peer may take to close the link after a command that has no
// reply before the command is taken as delivered.
constexpr int kPeerEndMs = 200;

// The link has gone: whatever the command wrote was taken by nobody.
int LinkLost(const TelescopeMount& link, const char* command, QTextStream& err)
{
    err << "nokra-cli scope " << command << ": the telescope no longer answers: " << link.LostReason() << "\n";
    return kNoAnswer;
}

// The 'f' format never uses an exponent, so small values keep the same form: 0.00004 is written as
// 0.0000.
QString Number(double value) { return QString::number(value, 'f', 4); }

int Init(TelescopeMount& link, const std::map<QString, QString>& o, QTextStream& err)
{
    QString error;
    SiteAndTime site;
    if (o.count("--local") == 0) {
        err << "nokra-cli scope init: --local is required\n";
        return kBadArguments;
    }
    const auto local = ParseDateTime(o.at("--local"), true, error);
    std::optional<int> tz = 9;
    std::optional<DegMin> lon = DegMin{139, 22}, lat = DegMin{35, 34};
    if (local && o.count("--tz"))
        tz = ParseInt(o.at("--tz"), -12, 12, error);
    if (local && tz && o.count("--lon"))
        lon = ParseDegMin(o.at("--lon"), 180, error);
    if (local && tz && lon && o.count("--lat"))
        lat = ParseDegMin(o.at("--lat"), 90, error);
    const std::optional<QString> zone = local && tz && lon && lat ? ReadZone(o, error) : std::nullopt;
    if (!local || !tz || !lon || !lat || !zone) {
        err << "nokra-cli scope init: " << error << "\n";
        return kBadArguments;
    }
    site.local =
        astro::DateTime{local->year, local->month, 0, local->day, local->hour, local->minute, local->second, 0};
    site.utcOffsetMinutes = *tz * 60;
    if (!zone->isEmpty()) { // the zone's offset at the given instant
        ViewSettings place = DefaultViewSettings();
        place.m_zone = *zone;
        site.utcOffsetMinutes = LocalUtcOffsetMinutes(place, *local);
    }
    site.longDeg = lon->degrees;
    site.longMin = lon->minutes;
    site.latDeg = lat->degrees;
    site.latMin = lat->minutes;
    if (!link.SendSiteAndTime(site))
        return Failure(link, err, true);
    // The text the controller sends after the date must not reach the next
    // command's reply, which may come from another run.
    link.FinishPendingLines();
    return 0;
}

// The J2000 place (radians) of the best match of a name, now, as seen from
// the place (the Moon topocentric).
std::optional<astro::Equatorial> ObjectPlace(const QString& name, const QString& data, const astro::Observer& observer,
                                             const QString& command, QTextStream& err, int& status)
{
    QString error;
    const std::unique_ptr<SkyLoader> sky = LoadCommandSky(data, error);
    if (!sky) {
        err << "nokra-cli scope " << command << ": " << error << "\n";
        status = kBadArguments;
        return std::nullopt;
    }
    for (const QString& warning : sky->Problems())
        err << "nokra-cli scope " << command << ": " << warning << "\n";
    const std::shared_ptr<const NameIndex> names = sky->Names();
    const NameIndex& index = *names;
    const std::vector<NameMatch> found = index.Find(name, 1, NameIndex::Matching::Whole);
    if (found.empty()) {
        err << "nokra-cli scope " << command << ": nothing is named \"" << name << "\"\n";
        status = kNothingNamed;
        return std::nullopt;
    }
    err << "nokra-cli scope " << command << ": " << BestKnownName(found.front()) << "\n";
    const astro::DateTime now = UniversalNow();
    return astro::PrecessToJ2000(SeenPlaceOfDate(*found.front().target, observer, now),
                                 astro::CenturiesSinceJ2000(now));
}

// The target of goto and sync in the mount's equinox: --ra and --dec (with
// --epoch), or --object NAME (with --data, --lon, --lat); nothing, with the
// exit status, when the options say no place.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
std::optional<astro::Equatorial> TargetOf(const std::map<QString, QString>& o, const QString& command, QTextStream& err,
                                          int& status)
{
    QString error;
    status = kBadArguments;
    const bool byName = o.count("--object") != 0;
    const bool byPlace = o.count("--ra") != 0 && o.count("--dec") != 0;
    if (byName == byPlace || (byName && (o.count("--ra") || o.count("--dec")))) {
        err << "nokra-cli scope " << command << ": give --ra and --dec, or --object NAME\n";
        return std::nullopt;
    }
    std::optional<double> ra = 0.0, dec = 0.0;
    if (!byName) {
        ra = ParseNumber(o.at("--ra"), 0.0, 360.0, error);
        dec = ra ? ParseNumber(o.at("--dec"), -90.0, 90.0, error) : std::nullopt;
    }
    const QString epoch = o.count("--epoch") ? o.at("--epoch") : QStringLiteral("date");
    if (!ra || !dec || (epoch != "date" && epoch != "j2000") || (byName && o.count("--epoch"))) {
        err << "nokra-cli scope " << command << ": "
            << (!error.isEmpty() ? error
                : byName         ? QStringLiteral("--object takes no --epoch")
                                 : QStringLiteral("--epoch is date or j2000"))
            << "\n";
        return std::nullopt;
    }
    astro::Equatorial j2000{*ra * kDeg, *dec * kDeg};
    if (byName) {
        // The place the Moon is seen from: init's, the built-in one unless
        // given.
        std::optional<DegMin> lon = DegMin{139, 22}, lat = DegMin{35, 34};
        if (o.count("--lon"))
            lon = ParseDegMin(o.at("--lon"), 180, error);
        if (lon && o.count("--lat"))
            lat = ParseDegMin(o.at("--lat"), 90, error);
        if (!lon || !lat) {
            err << "nokra-cli scope " << command << ": " << error << "\n";
            return std::nullopt;
        }
        const astro::Observer observer{lon->degrees, lon->minutes, lat->degrees, lat->minutes};
        const auto place = ObjectPlace(o.at("--object"), o.count("--data") ? o.at("--data") : QString(), observer,
                                       command, err, status);
        if (!place)
            return std::nullopt;
        j2000 = *place;
    }
    status = 0;
    // A named object's J2000 place goes out in the equinox of date.
    return ToScopeEquinox(j2000, UniversalNow(), !byName && epoch == "j2000" ? kEpochJ2000 : kEpochOfDate);
}

int Sync(TelescopeMount& link, const std::map<QString, QString>& o, QTextStream& err)
{
    int status = 0;
    const std::optional<astro::Equatorial> target = TargetOf(o, QStringLiteral("sync"), err, status);
    if (!target)
        return status;
    link.SetTargetRa(target->ra);
    link.SetTargetDec(target->dec);
    if (!link.TargetIsSendable()) {
        err << "nokra-cli scope sync: the target's place cannot be computed: nothing is sent\n";
        return kBadArguments;
    }
    if (!link.SyncToTarget())
        return link.StillReachable(0) ? Failure(link, err, true) : LinkLost(link, "sync", err);
    return 0;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
int Goto(TelescopeMount& link, const std::map<QString, QString>& o, QTextStream& err)
{
    QString error;
    const auto wait = o.count("--wait") ? ParseNumber(o.at("--wait"), 0, 3600, error) : std::optional(300.0);
    if (!wait) {
        err << "nokra-cli scope goto: " << error << "\n";
        return kBadArguments;
    }
    int status = 0;
    const std::optional<astro::Equatorial> found = TargetOf(o, QStringLiteral("goto"), err, status);
    if (!found)
        return status;
    const astro::Equatorial target = *found;
    link.SetTargetRa(target.ra);
    link.SetTargetDec(target.dec);
    if (!link.TargetIsSendable()) {
        err << "nokra-cli scope goto: the target's place cannot be computed: nothing is sent\n";
        return kBadArguments;
    }
    if (!link.GotoTarget())
        return Failure(link, err, true);
    // Scripts go on once the telescope is there: the mount is asked until
    // it no longer slews (a controller that cannot say ends the wait).
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + static_cast<qint64>(*wait * 1000);
    bool unanswered = false; // a slewing question went without its reply
    const auto waitForSlew = [&] {
        bool slewing = *wait > 0;
        while (slewing && QDateTime::currentMSecsSinceEpoch() < until) {
            if (!link.QuerySlewing(slewing)) {
                unanswered = true;
                break;
            }
            if (slewing)
                link.WaitMs(500);
        }
        return !slewing;
    };
    const bool ended = waitForSlew();
    // A link that died during the slew is no controller that cannot say.
    if (!link.StillReachable(0))
        return LinkLost(link, "goto", err);
    if (!ended) {
        if (*wait > 0 && QDateTime::currentMSecsSinceEpoch() >= until) {
            err << "The go-to did not finish within " << *wait << " s\n";
            return kNoAnswer;
        }
        // A controller that cannot say whether it slews still tells its
        // place; one that answers neither has gone quiet on an open link.
        QString text;
        if (unanswered && !link.ReadPosition(text, false)) {
            err << "nokra-cli scope goto: the telescope stopped answering during the slew (no reply to :D# nor "
                   ":GR#)\n";
            return kNoAnswer;
        }
        return 0;
    }
    // Some mounts end a long slew a little off, as the sky turned while
    // they moved; one short second go-to brings them onto the target.
    QString text;
    if (*wait > 0 && link.ReadPosition(text, false)) {
        const double dRa = std::remainder(link.m_raDeg * kDeg - target.ra, 2 * std::numbers::pi);
        const double off = std::hypot(dRa * std::cos(target.dec), link.m_decDeg * kDeg - target.dec) / kDeg;
        if (off > kRefineDegrees && link.GotoTarget())
            waitForSlew();
    }
    return link.StillReachable(0) ? 0 : LinkLost(link, "goto", err);
}

int Position(TelescopeMount& link, const std::map<QString, QString>& o, QTextStream& out, QTextStream& err)
{
    const QString epoch = o.count("--epoch") ? o.at("--epoch") : QStringLiteral("date");
    if (epoch != "date" && epoch != "j2000") {
        err << "nokra-cli scope position: --epoch is date or j2000\n";
        return kBadArguments;
    }
    QString text;
    if (!link.ReadPosition(text, true)) {
        // On failure text carries the message, so Failure is told below not to print m_lastError
        // as well.
        err << text.trimmed() << "\n";
        // A reply that is no position is as good as none.
        return link.m_status == LinkStatus::WrongReply ? kNoAnswer : Failure(link, err, false);
    }
    const astro::Equatorial j2000 = FromScopeEquinox({link.m_raDeg * kDeg, link.m_decDeg * kDeg}, UniversalNow(),
                                                     epoch == "j2000" ? kEpochJ2000 : kEpochOfDate);
    double raDeg = j2000.ra / kDeg;
    // Brings the angle into the turn from 0 up to 360: -90 becomes 270, and 360 becomes 0.
    raDeg = std::fmod(raDeg + 360.0, 360.0);
    out << "{\"ra\":" << Number(raDeg) << ",\"dec\":" << Number(j2000.dec / kDeg) << "}\n";
    return 0;
}

int Move(TelescopeMount& link, const QStringList& words, const std::map<QString, QString>& o, QTextStream& err)
{
    QString error;
    // value(0) gives an empty string when there is no word. The length test below is needed
    // because contains looks for substrings and would accept "" or "se".
    const QString direction = words.value(0);
    if (words.size() != 1 || direction.size() != 1 || !QStringLiteral("nsew").contains(direction)) {
        err << "nokra-cli scope move: the direction is n, s, e or w\n";
        return kBadArguments;
    }
    const auto ms = o.count("--ms") ? ParseInt(o.at("--ms"), 1, 60000, error) : std::optional(1000);
    if (!ms) {
        err << "nokra-cli scope move: " << error << "\n";
        return kBadArguments;
    }
    // After a failure the link is checked first: a dead one is reported with its reason, and only
    // a live one lets Failure choose between refusal and no answer.
    if (!link.Move(direction[0].toLatin1(), *ms))
        return link.StillReachable(0) ? Failure(link, err, true) : LinkLost(link, "move", err);
    // Success alone does not prove delivery, so the peer gets a short time in which a closed link
    // can show itself.
    return link.StillReachable(kPeerEndMs) ? 0 : LinkLost(link, "move", err);
}

int Speed(TelescopeMount& link, const QStringList& words, QTextStream& err)
{
    QString error;
    // The message below names every valid speed, so the parser's own error is not used.
    const auto speed = words.size() == 1 ? ParseInt(words[0], 0, 3, error) : std::nullopt;
    if (!speed) {
        err << "nokra-cli scope speed: the speed is 0 (guide), 1 (slow), 2 (middle) or 3 (high)\n";
        return kBadArguments;
    }
    if (*speed == 0) {
        // The guide rate gives no result to test, so only the state of the link can tell of a
        // failure.
        link.SetGuideRate();
        return link.StillReachable(kPeerEndMs) ? 0 : LinkLost(link, "speed", err);
    }
    // The command's speeds 1, 2 and 3 are passed on as rates 2, 3 and 4.
    if (link.SetSlewRate(*speed + 1))
        return 0;
    return link.StillReachable(0) ? Failure(link, err, true) : LinkLost(link, "speed", err);
}

} // namespace

const CliHelp kScopeHelp{"scope --port PATH|HOST:PORT | --indi HOST:PORT --device NAME COMMAND [OPTIONS]",
                         "Drives an LX200 telescope (a Meade AutoStar) on a serial device or a network address,\n"
                         "or a telescope of an INDI server:\n"
                         "  init --local YYYY-MM-DDTHH:MM:SS [--tz H | --zone ID] [--lon D:M] [--lat D:M]\n"
                         "                     send the place, time difference, time and date (with --zone,\n"
                         "                     the zone's offset at that instant: +5:30 is sent as -05.5)\n"
                         "  goto --ra DEG --dec DEG [--epoch date|j2000] [--wait SECONDS]\n"
                         "                     slew to a J2000 place and wait until the slew ends\n"
                         "  goto --object NAME [--data nokra.dat] [--wait SECONDS] [--lon D:M] [--lat D:M]\n"
                         "                     slew to an object found by name (as nokra-cli find does;\n"
                         "                     the Moon as seen from the place)\n"
                         "  position [--epoch date|j2000]\n"
                         "                     print {\"ra\":...,\"dec\":...} in J2000 degrees\n"
                         "  move n|s|e|w [--ms N]\n"
                         "                     move for N milliseconds (default 1000)\n"
                         "  speed 0..3         guiding, slow, middle or high speed\n"
                         "  sync --ra DEG --dec DEG [--epoch date|j2000] | sync --object NAME [--data nokra.dat]\n"
                         "                     tell the telescope it points there (centred by hand): LX200\n"
                         "                     :CM#, INDI's sync\n"
                         "  stop               stop every motion\n"
                         "Exit status: 0 success, 1 no object of that name, 2 bad arguments or a port that\n"
                         "cannot be opened, 3 the telescope no longer answers (no answer in time, the link\n"
                         "lost, a bad reply), 4 refused (the reason on standard error).\n"};

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
int RunScopeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // --port PATH|HOST:PORT for an LX200 controller, or --indi HOST:PORT
    // --device NAME for a telescope of an INDI server, before the command.
    QStringList rest = arguments;
    QString port, indi, device;
    while (rest.size() >= 2 && (rest[0] == "--port" || rest[0] == "--indi" || rest[0] == "--device")) {
        (rest[0] == "--port" ? port : rest[0] == "--indi" ? indi : device) = rest[1];
        rest = rest.mid(2);
    }
    static const QRegularExpression server(QStringLiteral("^(.+):(\\d{1,5})$"));
    const QRegularExpressionMatch indiAddress = server.match(indi);
    const bool useIndi = !indi.isEmpty();
    if (rest.isEmpty() || (port.isEmpty() == !useIndi) || (useIndi && (!indiAddress.hasMatch() || device.isEmpty()))
        || (!useIndi && !device.isEmpty())) {
        err << "usage: nokra-cli scope --port PATH|HOST:PORT | --indi HOST:PORT --device NAME\n"
               "                        init|goto|position|move|speed|sync|stop [OPTIONS]\n";
        return kBadArguments;
    }
    const QString command = rest.takeFirst();
    QStringList words; // bare words before the options: move's direction, speed's value
    while (!rest.isEmpty() && !rest.first().startsWith("--"))
        words << rest.takeFirst();
    static const std::map<QString, QStringList> known{
        {"init", {"--local", "--tz", "--zone", "--lon", "--lat"}},
        {"goto", {"--ra", "--dec", "--epoch", "--wait", "--object", "--data", "--lon", "--lat"}},
        {"position", {"--epoch"}},
        {"move", {"--ms"}},
        {"speed", {}},
        {"sync", {"--ra", "--dec", "--epoch", "--object", "--data", "--lon", "--lat"}},
        {"stop", {}}};
    const auto commandOptions = known.find(command);
    if (commandOptions == known.end()) {
        err << "nokra-cli scope: unknown command: " << command << "\n";
        return kBadArguments;
    }
    QString error;
    const auto options = ParseOptions(rest, commandOptions->second, error);
    if (!options || (!words.isEmpty() && command != "move" && command != "speed")) {
        err << "nokra-cli scope " << command << ": " << (options ? "unexpected " + words.join(' ') : error) << "\n";
        return kBadArguments;
    }

    CommandLineHost host(err);
    std::unique_ptr<TelescopeMount> mount;
    if (useIndi) {
        auto indiMount = std::make_unique<IndiMount>(host);
        indiMount->m_indiHost = indiAddress.captured(1);
        indiMount->m_indiPort = indiAddress.captured(2).toInt();
        indiMount->m_indiDevice = device;
        mount = std::move(indiMount);
    } else {
        auto serial = std::make_unique<CTelescopeLink>(host);
        serial->m_portPath = port;
        mount = std::move(serial);
    }
    TelescopeMount& link = *mount;
    if (!link.Connect()) {
        // Never a failure without its reason.
        const QString reason = link.OpenError().isEmpty()
                                   ? QStringLiteral("the link could not be made (no reason given)")
                                   : link.OpenError();
        err << (useIndi ? "Can't connect: " : "Can't open COMM port: ") << reason << "\n";
        return kBadArguments;
    }
    int status = 0;
    if (command == "init")
        status = Init(link, *options, err);
    else if (command == "goto")
        status = Goto(link, *options, err);
    else if (command == "position")
        status = Position(link, *options, out, err);
    else if (command == "move")
        status = Move(link, words, *options, err);
    else if (command == "speed")
        status = Speed(link, words, err);
    else if (command == "sync")
        status = Sync(link, *options, err);
    else {
        link.Stop();
        if (!link.StillReachable(kPeerEndMs))
            status = LinkLost(link, "stop", err);
    }
    link.Disconnect();
    return status;
}

} // namespace nokra
