/*
 * Answers the HTTP requests of Alpaca clients for one telescope, backed by a shared MountOwner.
 * Handle gathers the parameters and routes by path; reads go from ReadDriver through the site and
 * time to ReadMount, and writes go through WriteTelescope to the single commands. Requests that
 * are malformed or lead nowhere get a plain text reply with an HTTP error status, while refusals
 * by the device are JSON with status 200 and an ErrorNumber. The flag holding_ records whether
 * this object has acquired the mount, which keeps Acquire and Release in pairs.
 */
#include "mountserver/AlpacaDevice.h"

#include "telescope/MountOwner.h"
#include "telescope/ScopeEquinox.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>
#include <numbers>

namespace nokra {
namespace {

// Goto and Sync take radians, while positions, the place and HeightOf use degrees; this factor is
// applied where coordinates are handed to those two.
constexpr double kDeg = std::numbers::pi / 180.0;
// The fastest move a client may ask for, degrees per second (the
// controller's highest slew rate is about that).
constexpr double kFastestMove = 4.0;

// These answers have to agree with the write side: "cansettracking" is false because
// WriteTelescope refuses "tracking". The names are compared as received, without folding case, so
// they stand in lower case.
const QStringList kCanFalse = {"canfindhome",      "canpark",      "canpulseguide",     "cansetdeclinationrate",
                               "cansetguiderates", "cansetpark",   "cansetpierside",    "cansetrightascensionrate",
                               "cansettracking",   "canslewaltaz", "canslewaltazasync", "cansyncaltaz",
                               "canunpark"};
// Each of these has its command in SlewOrSync.
const QStringList kCanTrue = {"canslew", "canslewasync", "cansync"};

// The parameters of a query or form body, by lower-case name ('+' is a
// blank in a form).
void AddParameters(QMap<QString, QString>& parameters, QByteArray text)
{
    // This must come before the percent decoding, so that an encoded plus (%2B) survives as a plus
    // sign while a bare one becomes a blank.
    text.replace('+', ' ');
    const QUrlQuery query(QString::fromUtf8(text));
    // A name that comes twice keeps its last value. Handle adds the body after the query, so in a
    // PUT the body's value wins.
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        parameters.insert(name.toLower(), value.trimmed());
}

// Takes either word in any case; for other text it returns false and leaves value untouched.
bool ParseBool(const QString& text, bool& value)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        value = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        value = false;
    else
        return false;
    return true;
}

bool ParseDouble(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    // Qt also reads "inf" and "nan" as numbers. A NaN would pass the later range tests, since
    // comparisons with it are false, so it is refused here.
    return ok && std::isfinite(value);
}

// The mount's move rate for a speed in degrees per second.
int MoveRate(double degreesPerSecond)
{
    // The sign is dropped because MoveAxis chooses the direction from it. Speeds of 0.02, 0.3, 2.0
    // and 2.5 give the rates 1, 2, 3 and 4.
    const double speed = std::abs(degreesPerSecond);
    return speed <= 0.02 ? 1 : speed <= 0.5 ? 2 : speed <= 2.0 ? 3 : 4;
}

} // namespace

AlpacaDevice::AlpacaDevice(std::shared_ptr<MountOwner> owner, ServedSky sky)
    : owner_(std::move(owner)), sky_(std::move(sky))
{
}

// Gives the mount back if a client went away without setting Connected to false.
AlpacaDevice::~AlpacaDevice() { Disconnect(); }

// May be called repeatedly: without a hold it does nothing, so one Acquire is never followed by
// two Releases.
void AlpacaDevice::Disconnect()
{
    if (holding_)
        owner_->Release();
    holding_ = false;
}

AlpacaReply AlpacaDevice::Handle(const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    const qsizetype question = target.indexOf('?');
    const QString path = QString::fromLatin1(target.left(question < 0 ? target.size() : question));
    Parameters parameters;
    if (question >= 0)
        AddParameters(parameters, target.mid(question + 1));
    const bool put = method == "PUT";
    // Other methods end here, so everything below may take a request that is not a PUT for a GET.
    if (!put && method != "GET")
        return {405, "text/plain; charset=utf-8", "Only GET and PUT"};
    if (put)
        AddParameters(parameters, body);
    if (path.startsWith(QLatin1String("/management/")))
        return put ? AlpacaReply{405, "text/plain; charset=utf-8", "Only GET"} : Management(path, parameters);
    static const QString kTelescope = QStringLiteral("/api/v1/telescope/");
    if (path.startsWith(kTelescope)) {
        // The rest must be exactly a device number and a member: "0/slewing" splits into two
        // parts, while "0/slewing/" gives three and is refused.
        const QStringList rest = path.mid(kTelescope.size()).split(QLatin1Char('/'));
        if (rest.size() != 2 || rest[0] != QLatin1String("0"))
            return BadRequest(QStringLiteral("No such device: the telescope is device 0"));
        return Telescope(put, rest[1], parameters);
    }
    return {404, "text/plain; charset=utf-8", "Not found"};
}

// The common end of the JSON replies: it adds the transaction ids and, where no error was set, the
// fields that tell of success.
AlpacaReply AlpacaDevice::Answer(QJsonObject object, const Parameters& parameters)
{
    // The client's id as it sent it (0 when none or not a number).
    bool ok = false;
    const unsigned client = parameters.value(QStringLiteral("clienttransactionid")).toUInt(&ok);
    object.insert(QStringLiteral("ClientTransactionID"), static_cast<qint64>(ok ? client : 0));
    // Counts the JSON answers, refusals included; plain text replies take no number. The cast to
    // qint64 is there because a JSON value has no unsigned form.
    object.insert(QStringLiteral("ServerTransactionID"), static_cast<qint64>(++serverTransaction_));
    // Error has already filled both fields, and they must not be overwritten. The other replies
    // get 0 and an empty message.
    if (!object.contains(QStringLiteral("ErrorNumber"))) {
        object.insert(QStringLiteral("ErrorNumber"), 0);
        object.insert(QStringLiteral("ErrorMessage"), QString());
    }
    return {200, "application/json; charset=utf-8", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

AlpacaReply AlpacaDevice::Value(const QJsonValue& value, const Parameters& parameters)
{
    return Answer(QJsonObject{{QStringLiteral("Value"), value}}, parameters);
}

AlpacaReply AlpacaDevice::Done(const Parameters& parameters) { return Answer(QJsonObject{}, parameters); }

AlpacaReply AlpacaDevice::Error(int number, const QString& message, const Parameters& parameters)
{
    return Answer(QJsonObject{{QStringLiteral("ErrorNumber"), number}, {QStringLiteral("ErrorMessage"), message}},
                  parameters);
}

AlpacaReply AlpacaDevice::BadRequest(const QString& message)
{
    return {400, "text/plain; charset=utf-8", message.toUtf8()};
}

AlpacaReply AlpacaDevice::Management(const QString& path, const Parameters& parameters)
{
    // The single version listed matches the "v1" in the paths served here and in Handle.
    if (path == QLatin1String("/management/apiversions"))
        return Value(QJsonArray{1}, parameters);
    if (path == QLatin1String("/management/v1/description"))
        return Value(QJsonObject{{QStringLiteral("ServerName"), QStringLiteral("Nokra")},
                                 {QStringLiteral("Manufacturer"), QStringLiteral("Nokra")},
                                 {QStringLiteral("ManufacturerVersion"), QCoreApplication::applicationVersion()},
                                 {QStringLiteral("Location"), QStringLiteral("")}},
                     parameters);
    // DeviceNumber must agree with the "0" that Handle accepts in the path. The UniqueID is a
    // constant, so a client finds the same device again after a restart.
    if (path == QLatin1String("/management/v1/configureddevices"))
        return Value(QJsonArray{QJsonObject{
                         {QStringLiteral("DeviceName"), QStringLiteral("Nokra telescope")},
                         {QStringLiteral("DeviceType"), QStringLiteral("Telescope")},
                         {QStringLiteral("DeviceNumber"), 0},
                         {QStringLiteral("UniqueID"), QStringLiteral("6e6f6b72-612d-7465-6c65-73636f706530")}}},
                     parameters);
    return {404, "text/plain; charset=utf-8", "Not found"};
}

AlpacaReply AlpacaDevice::NotConnected(const Parameters& p)
{
    return Error(AlpacaError::NotConnected, QStringLiteral("The telescope is not connected"), p);
}

// Reads a required number. On false, refusal holds the finished reply and the caller returns it;
// on true, refusal is untouched. The name has to be given in lower case, as AddParameters stores
// it.
bool AlpacaDevice::Number(const Parameters& p, const char* name, double& value, AlpacaReply& refusal)
{
    const QString key = QString::fromLatin1(name);
    if (!p.contains(key)) {
        refusal = BadRequest(QStringLiteral("Missing parameter %1").arg(key));
        return false;
    }
    if (!ParseDouble(p.value(key), value)) {
        refusal = BadRequest(QStringLiteral("%1 is not a number: %2").arg(key, p.value(key)));
        return false;
    }
    return true;
}

AlpacaReply AlpacaDevice::Telescope(bool put, const QString& member, const Parameters& p)
{
    return put ? WriteTelescope(member, p) : ReadTelescope(member, p);
}

// Returns no value when the member is not one of its own, which tells ReadTelescope to look
// further; it is not an error.
std::optional<AlpacaReply> AlpacaDevice::ReadDriver(const QString& member, const Parameters& p)
{
    // Tells the state of the shared mount, not whether this object holds it, so it may be true
    // before this client has connected.
    if (member == QLatin1String("connected"))
        return Value(owner_->IsConnected(), p);
    if (member == QLatin1String("name"))
        return Value(QStringLiteral("Nokra telescope"), p);
    if (member == QLatin1String("description"))
        return Value(QStringLiteral("The telescope Nokra drives, shared with its window and other clients"), p);
    if (member == QLatin1String("driverinfo"))
        return Value(QStringLiteral("Nokra's Alpaca server for its shared mount"), p);
    if (member == QLatin1String("driverversion"))
        return Value(QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("0.1")
                                                                      : QCoreApplication::applicationVersion(),
                     p);
    if (member == QLatin1String("interfaceversion"))
        return Value(3, p);
    if (member == QLatin1String("supportedactions"))
        return Value(QJsonArray{}, p);
    if (kCanTrue.contains(member))
        return Value(true, p);
    if (kCanFalse.contains(member))
        return Value(false, p);
    if (member == QLatin1String("canmoveaxis") || member == QLatin1String("axisrates"))
        return ReadAxis(member, p);
    if (member == QLatin1String("alignmentmode"))
        return Value(0, p); // alt-azimuth, as the AutoStar's mounts
    if (member == QLatin1String("equatorialsystem"))
        return Value(owner_->Epoch() == kEpochJ2000 ? 2 : 1, p); // J2000, or of date (topocentric)
    return std::nullopt;
}

AlpacaReply AlpacaDevice::ReadAxis(const QString& member, const Parameters& p)
{
    bool ok = false;
    const int axis = p.value(QStringLiteral("axis")).toInt(&ok);
    // A missing or unreadable axis is a bad request, while a number outside 0 to 2 is a device
    // error in JSON. Axis 2 is valid but cannot be moved: it gets false and an empty list of
    // rates.
    if (!p.contains(QStringLiteral("axis")) || !ok)
        return BadRequest(QStringLiteral("Missing or bad parameter Axis"));
    if (axis < 0 || axis > 2)
        return Error(AlpacaError::InvalidValue, QStringLiteral("Axis is 0, 1 or 2"), p);
    if (member == QLatin1String("canmoveaxis"))
        return Value(axis < 2, p);
    QJsonArray rates;
    if (axis < 2)
        rates.append(QJsonObject{{QStringLiteral("Maximum"), kFastestMove}, {QStringLiteral("Minimum"), 0.0}});
    return Value(rates, p);
}

AlpacaReply AlpacaDevice::ReadTelescope(const QString& member, const Parameters& p)
{
    // The members every client may read, connected or not.
    if (std::optional<AlpacaReply> reply = ReadDriver(member, p))
        return *reply;
    // The place and time come from sky_ and not from the mount, so the members below answer
    // without a connection.
    const ServedPlace place = sky_.place();
    const QDateTime now = sky_.nowUtc();
    if (member == QLatin1String("sitelatitude"))
        return Value(place.northDeg, p);
    if (member == QLatin1String("sitelongitude"))
        return Value(place.eastDeg, p);
    if (member == QLatin1String("siteelevation"))
        return Value(0.0, p);
    // The Z is written as plain text, so the time has to be converted to UTC first.
    if (member == QLatin1String("utcdate"))
        return Value(now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")), p);
    if (member == QLatin1String("siderealtime"))
        return Value(SiderealHours(place, now), p);
    return ReadMount(member, p);
}

AlpacaReply AlpacaDevice::ReadMount(const QString& member, const Parameters& p)
{
    // The mount's own state: never made up.
    static const QStringList mountMembers = {"rightascension", "declination", "altitude", "azimuth",
                                             "slewing",        "tracking",    "atpark",   "athome"};
    // Tested before the connection, so an unknown member is reported as not implemented even while
    // the telescope is disconnected.
    if (!mountMembers.contains(member))
        return Error(AlpacaError::NotImplemented, QStringLiteral("%1 is not implemented").arg(member), p);
    const MountPosition at = owner_->Position();
    // A connected mount whose position is not yet known is also answered as not connected, so that
    // no placeholder coordinates go out.
    if (!owner_->IsConnected() || !at.known)
        return NotConnected(p);
    // Alpaca gives right ascension in hours, at 15 degrees each: 187.5 degrees is sent as 12.5.
    if (member == QLatin1String("rightascension"))
        return Value(at.raDeg / 15.0, p);
    if (member == QLatin1String("declination"))
        return Value(at.decDeg, p);
    if (member == QLatin1String("slewing"))
        return Value(at.slewing, p);
    if (member == QLatin1String("tracking"))
        return Value(true, p); // the controller tracks by itself
    if (member == QLatin1String("atpark") || member == QLatin1String("athome"))
        return Value(false, p);
    // Altitude and azimuth are worked out from the mount's equatorial position for the served
    // place and the present time. The list above leaves just these two members at this point.
    const HeightAndDirection seen = HeightOf(at.raDeg, at.decDeg, sky_.place(), sky_.nowUtc());
    return Value(member == QLatin1String("altitude") ? seen.altitudeDeg : seen.azimuthDeg, p);
}

AlpacaReply AlpacaDevice::SetConnected(const Parameters& p)
{
    bool wanted = false;
    if (!p.contains(QStringLiteral("connected")) || !ParseBool(p.value(QStringLiteral("connected")), wanted))
        return BadRequest(QStringLiteral("Connected is True or False"));
    // A repeated True takes no second hold, which a single Release could not give back. If Acquire
    // fails, holding_ stays false and the client may try again.
    if (wanted && !holding_) {
        QString error;
        holding_ = owner_->Acquire(&error);
        if (!holding_)
            return Error(AlpacaError::Unspecified, QStringLiteral("The telescope cannot be connected: %1").arg(error),
                         p);
    } else if (!wanted) {
        Disconnect();
    }
    return Done(p);
}

AlpacaReply AlpacaDevice::SetSite(const QString& member, const Parameters& p)
{
    AlpacaReply refusal;
    double value = 0.0;
    const bool latitude = member == QLatin1String("sitelatitude");
    if (!Number(p, latitude ? "sitelatitude" : "sitelongitude", value, refusal))
        return refusal;
    const double limit = latitude ? 90.0 : 180.0;
    if (std::abs(value) > limit)
        return Error(AlpacaError::InvalidValue, QStringLiteral("%1 is out of range").arg(member), p);
    // Latitude and longitude come in separate requests, so the current place is read, one
    // coordinate replaced and the whole passed on; the other goes along unchanged.
    ServedPlace place = sky_.place();
    (latitude ? place.northDeg : place.eastDeg) = value;
    sky_.placeSent(place);
    return Done(p);
}

AlpacaReply AlpacaDevice::MoveAxis(const Parameters& p)
{
    AlpacaReply refusal;
    double axis = 0.0, rate = 0.0;
    if (!Number(p, "axis", axis, refusal) || !Number(p, "rate", rate, refusal))
        return refusal;
    // The axis is read as a floating-point number and compared exactly: "1.0" is taken, 0.5 and 2
    // are not. The rate's limit is the one that AxisRates reports.
    if ((axis != 0.0 && axis != 1.0) || std::abs(rate) > kFastestMove)
        return Error(AlpacaError::InvalidValue, QStringLiteral("Axis is 0 or 1, Rate at most 4 degrees a second"), p);
    const char forward = axis == 0.0 ? 'e' : 'n';
    const char backward = axis == 0.0 ? 'w' : 's';
    // Both directions of the axis are ended first, so a reversal does not leave the opposite move
    // running. A rate of 0 stops here and is how a client ends the move of one axis.
    owner_->EndMove(forward);
    owner_->EndMove(backward);
    if (rate != 0.0) {
        // The rate is set before the move starts. For axis 1 and a rate of -1.0 this sets rate 3
        // and starts 's'.
        owner_->SetRate(MoveRate(rate));
        if (!owner_->StartMove(rate > 0 ? forward : backward))
            return Error(AlpacaError::Unspecified, QStringLiteral("The telescope did not take the move"), p);
    }
    return Done(p);
}

AlpacaReply AlpacaDevice::WriteTelescope(const QString& member, const Parameters& p)
{
    // Connecting, the site and the date are handled ahead of the connection test below, so a
    // client can send them before it connects.
    if (member == QLatin1String("connected"))
        return SetConnected(p);
    if (member == QLatin1String("sitelatitude") || member == QLatin1String("sitelongitude"))
        return SetSite(member, p);
    if (member == QLatin1String("utcdate")) {
        const QDateTime sent = QDateTime::fromString(p.value(QStringLiteral("utcdate")), Qt::ISODateWithMs);
        if (!sent.isValid())
            return BadRequest(QStringLiteral("UTCDate is an ISO 8601 instant"));
        sky_.timeSent(sent.toUTC());
        return Done(p);
    }
    static const QStringList actions = {
        "slewtocoordinatesasync", "slewtocoordinates", "synctocoordinates", "abortslew", "moveaxis", "tracking"};
    // Unknown members are refused before the connection is looked at. "tracking" is listed only to
    // get its own message on the next lines.
    if (!actions.contains(member))
        return Error(AlpacaError::NotImplemented, QStringLiteral("%1 is not implemented").arg(member), p);
    if (member == QLatin1String("tracking"))
        return Error(AlpacaError::NotImplemented, QStringLiteral("Tracking cannot be set"), p);
    if (!owner_->IsConnected())
        return NotConnected(p);
    if (member == QLatin1String("abortslew")) {
        owner_->Stop();
        return Done(p);
    }
    if (member == QLatin1String("moveaxis"))
        return MoveAxis(p);
    return SlewOrSync(member, p);
}

AlpacaReply AlpacaDevice::SlewOrSync(const QString& member, const Parameters& p)
{
    AlpacaReply refusal;
    double ra = 0.0, dec = 0.0;
    if (!Number(p, "rightascension", ra, refusal) || !Number(p, "declination", dec, refusal))
        return refusal;
    // 24 hours is refused because it is the same place as 0; both poles are allowed.
    if (ra < 0.0 || ra >= 24.0 || std::abs(dec) > 90.0)
        return Error(AlpacaError::InvalidValue,
                     QStringLiteral("RightAscension is 0 to 24 hours, Declination -90 to 90 degrees"), p);
    // Coordinates arrive in hours and degrees: 6 hours make 90 degrees, then half of pi in
    // radians. A sync returns here and so is not held to the horizon test that follows.
    if (member == QLatin1String("synctocoordinates")) {
        const MountOwner::Answer answer = owner_->Sync(ra * 15.0 * kDeg, dec * kDeg);
        return answer.ok ? Done(p) : Error(AlpacaError::Unspecified, QStringLiteral("The telescope did not sync"), p);
    }
    // Refuses a target below the horizon before the mount is asked, as an invalid value; a refusal
    // by the mount itself becomes an invalid operation.
    if (HeightOf(ra * 15.0, dec, sky_.place(), sky_.nowUtc()).altitudeDeg < 0.0)
        return Error(AlpacaError::InvalidValue, QStringLiteral("Object Below Horizon"), p);
    const MountOwner::Answer answer = owner_->Goto(ra * 15.0 * kDeg, dec * kDeg);
    // The owner's message is recognised by how it begins and replaced by an English one. If those
    // beginnings change in the owner, the client gets just the general text.
    if (!answer.ok)
        return Error(AlpacaError::InvalidOperation,
                     answer.error.startsWith(QStringLiteral("高すぎる")) ? QStringLiteral("Object Below Higher")
                     : answer.error.startsWith(QStringLiteral("地平線下"))
                         ? QStringLiteral("Object Below Horizon")
                         : QStringLiteral("The telescope did not slew"),
                     p);
    return Done(p);
}

} // namespace nokra
