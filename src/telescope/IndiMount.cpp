/*
 * Drives a telescope mount through an INDI server while keeping libindi's threads away from the
 * mount's own state. The nested client records what its callbacks report in a private view and
 * posts a copy of the whole view to a receiver object; the mount's copy, seen_, changes when those
 * posted events are delivered. A command that needs an answer checks the link, notes a property's
 * update count, sends the new value, and delivers events until the count grows, the link drops or
 * the time is up. Connect has to succeed before commands are sent, and Disconnect discards both
 * client and view.
 */
#include "telescope/IndiMount.h"

#include "telescope/TcpConnect.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimeZone>

#include <libindi/baseclient.h>
#include <libindi/basedevice.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nokra {
namespace {

// These names are sent to the server and are also the keys of the view's states and updates maps,
// so one that differs from the driver's spelling finds no property and counts no updates.
constexpr const char* kCoordinates = "EQUATORIAL_EOD_COORD";
constexpr const char* kCoordSet = "ON_COORD_SET";
constexpr const char* kSite = "GEOGRAPHIC_COORD";
constexpr const char* kTime = "TIME_UTC";
constexpr const char* kMotionNs = "TELESCOPE_MOTION_NS";
constexpr const char* kMotionWe = "TELESCOPE_MOTION_WE";
constexpr const char* kSlewRate = "TELESCOPE_SLEW_RATE";
constexpr const char* kAbort = "TELESCOPE_ABORT_MOTION";
// WaitFor sleeps this long between two looks at its condition, so an answer may be noticed about
// 20 ms after it arrived.
constexpr int kPollMs = 20;

QString Sexagesimal(double value, bool sign)
{
    const bool negative = value < 0;
    // Rounding to whole seconds before splitting lets the carry run through: 5.99999 hours is
    // 21599.96 seconds, becomes 21600 and prints as 06:00:00, not 05:59:60. The split works on the
    // absolute value, so -0.5 shown with its sign gives -00:30:00.
    int total = static_cast<int>(std::lround(std::abs(value) * 3600.0));
    return QString::asprintf("%s%02d:%02d:%02d", sign ? (negative ? "-" : "+") : "", total / 3600, total / 60 % 60,
                             total % 60);
}

// What a look at the server's port finds before libindi is given it.
enum class ServerLook { Listening, ClosedAtOnce, Unreachable };

// Connects to host:port as libindi would and watches the connection for a
// moment. A peer that accepts and closes at once is no INDI server, and
// libindi 1.9 must not be handed it: its reading thread and ours then both
// tear down the failed connection, and the heap is corrupted (seen as
// "malloc(): invalid next size" in a few runs out of a hundred). An INDI
// server keeps an idle client open.
ServerLook LookAtServer(const QString& host, int port, int connectMs, int watchMs)
{
    QString error;
    const int fd = ConnectTcp(host.toUtf8(), QByteArray::number(port), connectMs, error);
    if (fd < 0)
        return ServerLook::Unreachable;
    ServerLook look = ServerLook::Listening;
    pollfd closing{fd, POLLIN | POLLRDHUP, 0};
    // A timeout leaves the result at Listening, so a server that stays quiet costs the full
    // watchMs on every connect.
    if (::poll(&closing, 1, watchMs) == 1) {
        char byte = 0;
        // Readable data is no refusal. Peeking one byte tells real data (1) from the end of the
        // stream (0) or an error (-1).
        if ((closing.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0 || ::recv(fd, &byte, 1, MSG_PEEK) <= 0)
            look = ServerLook::ClosedAtOnce;
    }
    ::close(fd);
    return look;
}

} // namespace

// libindi's client: its callbacks run on INDI's own thread and only record
// what they see, then hand a copy to the user-interface thread.
class IndiMount::Client final : public INDI::BaseClient {
public:
    // The receiver fixes the thread on which adopt runs. It is kept as a bare pointer, so it must
    // outlive the client.
    Client(QObject* receiver, std::string device, std::function<void(const IndiView&)> adopt)
        : receiver_(receiver), device_(std::move(device)), adopt_(std::move(adopt))
    {
    }

protected:
    void newProperty(INDI::Property property) override { Record(property); }
    void updateProperty(INDI::Property property) override { Record(property); }
    void newMessage(INDI::BaseDevice device, int id) override
    {
        std::lock_guard lock(mutex_);
        // Other devices' messages leave the text and the count alone. The count lets GotoTarget
        // tell a message that followed its command from an older one still standing in
        // lastMessage.
        if (device.getDeviceName() == device_) {
            live_.lastMessage = device.messageQueue(static_cast<size_t>(id));
            ++live_.messages;
        }
        Post();
    }
    void serverConnected() override
    {
        std::lock_guard lock(mutex_);
        live_.serverUp = true;
        Post();
    }
    void serverDisconnected(int) override
    {
        std::lock_guard lock(mutex_);
        live_.serverUp = false;
        // CONNECTION cannot be updated over a dead link, so its flag is cleared here as well. The
        // rest of the view stays, which lets ListTelescopes still read its list after
        // disconnecting.
        live_.connected = false;
        Post();
    }

private:
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
    void Record(const INDI::Property& property)
    {
        std::lock_guard lock(mutex_);
        const std::string device = property.getDeviceName();
        const std::string name = property.getName();
        // A driver names what it is in DRIVER_INFO; its other properties come
        // only once it is connected.
        if (name == "DRIVER_INFO")
            if (auto* texts = property.getText())
                if (auto* kinds = texts->findWidgetByName("DRIVER_INTERFACE"))
                    if ((QString::fromUtf8(kinds->getText()).toInt() & INDI::BaseDevice::TELESCOPE_INTERFACE) != 0
                        && !live_.telescopes.contains(QString::fromStdString(device)))
                        live_.telescopes << QString::fromStdString(device);
        if (device == device_) {
            // A property's first definition counts as an update like any later change, the map
            // starting a new counter at zero. AwaitAnswer relies on these counts only growing
            // while the client lives.
            live_.states[name] = property.getState();
            ++live_.updates[name];
            if (name == "CONNECTION")
                live_.deviceSeen = true;
            if (name == kCoordinates) {
                live_.haveCoordinates = true;
                if (auto* numbers = property.getNumber()) {
                    // An element the property lacks leaves the previous value in place.
                    if (auto* ra = numbers->findWidgetByName("RA"))
                        live_.raHours = ra->getValue();
                    if (auto* dec = numbers->findWidgetByName("DEC"))
                        live_.decDeg = dec->getValue();
                }
            } else if (name == "CONNECTION") {
                if (auto* switches = property.getSwitch())
                    if (auto* on = switches->findWidgetByName("CONNECT"))
                        live_.connected = on->getState() == ISS_ON;
            }
        }
        Post();
    }

    // Called with the lock held.
    void Post()
    {
        // The copy is taken and queued under the lock, so views arrive in the order of the changes
        // and an older one cannot overwrite a newer one. Since each event carries the whole view,
        // the last one delivered is enough.
        QMetaObject::invokeMethod(
            receiver_, [adopt = adopt_, copy = live_] { adopt(copy); }, Qt::QueuedConnection);
    }

    QObject* receiver_;
    std::string device_;
    std::function<void(const IndiView&)> adopt_;
    std::mutex mutex_;
    IndiView live_;
};

IndiMount::IndiMount(TelescopeHost& host) : IndiMount(host, Limits{}) {}

// The receiver belongs to the thread that constructs the mount, so queued views are delivered
// there and seen_ needs no lock of its own.
IndiMount::IndiMount(TelescopeHost& host, Limits limits)
    : TelescopeMount(host), limits_(limits), receiver_(std::make_unique<QObject>())
{
    m_kind = MountKind::Indi;
}

IndiMount::~IndiMount() { Disconnect(); }

// Waits without blocking the program: each round delivers the client's queued views, tests the
// condition and lets the host handle its messages. The condition is tested before the deadline, so
// even a wait of 0 ms tests it once on fresh data.
bool IndiMount::WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    for (;;) {
        // Without this the condition would test the same old seen_ again, as the views reach it
        // only through the receiver's events.
        QCoreApplication::sendPostedEvents(receiver_.get());
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        host_.PumpMessages();
        QThread::msleep(kPollMs);
    }
}

// A property not seen yet counts as zero updates, so its first arrival already exceeds a count
// noted earlier.
int IndiMount::Updates(const char* property) const
{
    const auto it = seen_.updates.find(property);
    return it == seen_.updates.end() ? 0 : it->second;
}

void IndiMount::Fail(int status, const QString& text, bool show)
{
    m_status = status;
    m_lastError = text;
    if (show)
        host_.Message(text, MessageIcon::Stop);
}

bool IndiMount::Connect()
{
    // Starting from a closed link keeps views of an earlier client from satisfying the waits
    // below. Those waits run one after another, each with its own deviceMs, so with the default
    // limits they can take up to 30 seconds together.
    Disconnect();
    openError_.clear();
    if (m_indiDevice.isEmpty()) {
        openError_ = QCoreApplication::translate("IndiMount", "No INDI telescope is chosen in the telescope settings");
        return false;
    }
    seen_ = {};
    constexpr int kWatchMs = 250;
    const ServerLook look = LookAtServer(m_indiHost, m_indiPort, limits_.serverSeconds * 1000, kWatchMs);
    if (look != ServerLook::Listening) {
        openError_ = look == ServerLook::ClosedAtOnce
                         ? QCoreApplication::translate("IndiMount", "The INDI server at %1:%2 closed the connection")
                               .arg(m_indiHost)
                               .arg(m_indiPort)
                         : QCoreApplication::translate("IndiMount", "No INDI server answers at %1:%2")
                               .arg(m_indiHost)
                               .arg(m_indiPort);
        return false;
    }
    // The lambda holds this mount's address, and Disconnect, also called by the destructor,
    // removes events that still carry it.
    client_ = std::make_unique<Client>(receiver_.get(), m_indiDevice.toStdString(),
                                       [this](const IndiView& view) { seen_ = view; });
    client_->setServer(m_indiHost.toUtf8().constData(), static_cast<unsigned>(m_indiPort));
    // The device to watch has to be named before connecting, because the client asks for
    // properties as soon as the connection stands.
    client_->watchDevice(m_indiDevice.toUtf8().constData());
    client_->setConnectionTimeout(static_cast<uint32_t>(limits_.serverSeconds), 0);
    if (!client_->connectServer()) {
        openError_ =
            QCoreApplication::translate("IndiMount", "No INDI server answers at %1:%2").arg(m_indiHost).arg(m_indiPort);
        client_.reset();
        return false;
    }
    if (!WaitFor([this] { return seen_.deviceSeen; }, limits_.deviceMs)) {
        openError_ = QCoreApplication::translate("IndiMount", "The INDI server at %1:%2 has no device \"%3\"")
                         .arg(m_indiHost)
                         .arg(m_indiPort)
                         .arg(m_indiDevice);
        Disconnect();
        return false;
    }
    // A driver that is already connected, perhaps by another client, is used as it is.
    if (!seen_.connected) {
        client_->connectDevice(m_indiDevice.toUtf8().constData());
        if (!WaitFor([this] { return seen_.connected; }, limits_.deviceMs)) {
            openError_ = QCoreApplication::translate("IndiMount", "The INDI telescope \"%1\" does not connect")
                             .arg(m_indiDevice);
            // The driver's own message often tells the real cause. It must be copied before
            // Disconnect, which empties seen_; openError_ survives that call.
            if (!seen_.lastMessage.empty())
                openError_ += QStringLiteral(": ") + QString::fromStdString(seen_.lastMessage);
            Disconnect();
            return false;
        }
    }
    // Connecting proves only that the device exists. The equatorial coordinates, which other kinds
    // of device do not offer, are what the go-to and position methods depend on.
    if (!WaitFor([this] { return seen_.haveCoordinates; }, limits_.deviceMs)) {
        openError_ =
            QCoreApplication::translate("IndiMount", "\"%1\" of the INDI server is not a telescope").arg(m_indiDevice);
        Disconnect();
        return false;
    }
    m_status = LinkStatus::Idle;
    return true;
}

void IndiMount::Disconnect()
{
    if (client_) {
        // The order matters: once the client is stopped and destroyed nothing new can be posted,
        // so the events removed next are the last ones and none can refill seen_ after it is
        // cleared.
        client_->disconnectServer();
        client_.reset();
    }
    // Events the client posted before it stopped are of no use now.
    QCoreApplication::removePostedEvents(receiver_.get());
    seen_ = {};
    m_status = LinkStatus::NotConnected;
}

// Judges by the last view delivered, so a lost link shows here only after WaitFor or Usable has
// let events through.
bool IndiMount::IsConnected() const { return client_ && seen_.serverUp && seen_.connected; }

// The gate in front of the commands: it takes in waiting views first, so that a link lost since
// the last call is noticed before anything is sent. A failure is recorded in status and error text
// even when showErrors is false.
bool IndiMount::Usable(bool showErrors)
{
    QCoreApplication::sendPostedEvents(receiver_.get());
    if (IsConnected())
        return true;
    Fail(LinkStatus::NoReply,
         client_ && !seen_.serverUp
             ? QCoreApplication::translate("IndiMount", "The INDI server went away")
             : QCoreApplication::translate("IndiMount", "The INDI telescope \"%1\" is not connected").arg(m_indiDevice),
         showErrors);
    return false;
}

// updatesBefore must be noted before sending, so that an answer delivered at any time afterwards
// counts as new. Idle, Ok and Busy all pass; only Alert is a refusal. A lost link ends the wait
// early instead of running into the time limit.
bool IndiMount::AwaitAnswer(const char* property, int updatesBefore)
{
    m_status = LinkStatus::Waiting;
    if (!WaitFor([&] { return Updates(property) > updatesBefore || !IsConnected(); }, limits_.answerMs)) {
        Fail(LinkStatus::NoReply,
             QCoreApplication::translate("IndiMount", "No answer from the INDI telescope (%1)").arg(property));
        return false;
    }
    if (!IsConnected())
        return Usable(true);
    if (seen_.states[property] == IPS_ALERT) {
        QString text = QCoreApplication::translate("IndiMount", "The INDI telescope refused %1").arg(property);
        if (!seen_.lastMessage.empty())
            text += QStringLiteral(": ") + QString::fromStdString(seen_.lastMessage);
        Fail(LinkStatus::WrongReply, text);
        return false;
    }
    m_status = LinkStatus::Idle;
    return true;
}

bool IndiMount::SendSiteAndTime(const SiteAndTime& site)
{
    if (!Usable(true))
        return false;
    INDI::BaseDevice device = client_->getDevice(m_indiDevice.toUtf8().constData());
    INDI::PropertyNumber place = device.getNumber(kSite);
    INDI::PropertyText time = device.getText(kTime);
    if (!place.isValid() || !time.isValid()) {
        Fail(LinkStatus::WrongReply,
             QCoreApplication::translate("IndiMount", "The INDI telescope has no place or time to set"));
        return false;
    }
    // Degrees and minutes are simply added, so west longitudes need the minus sign on both. INDI
    // counts longitude eastward from 0 to 360: -73 degrees and -30 minutes give -73.5, sent as
    // 286.5.
    double east = site.longDeg + site.longMin / 60.0;
    if (east < 0)
        east += 360.0;
    place.findWidgetByName("LAT")->setValue(site.latDeg + site.latMin / 60.0);
    place.findWidgetByName("LONG")->setValue(east);
    int before = Updates(kSite);
    client_->sendNewNumber(place);
    if (!AwaitAnswer(kSite, before))
        return false;

    // The local time is labelled as UTC only to keep Qt from applying a time zone of its own; the
    // given offset is then subtracted. With +345 minutes, 20:00 becomes 14:15, and the offset is
    // sent as 5.75 hours.
    const QDateTime utc = QDateTime(QDate(site.local.year, site.local.month, site.local.day),
                                    QTime(site.local.hour, site.local.minute, site.local.second), QTimeZone::utc())
                              .addSecs(-static_cast<qint64>(site.utcOffsetMinutes) * 60);
    const QByteArray when = utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1();
    const QByteArray offset = QString::asprintf("%.2f", site.utcOffsetMinutes / 60.0).toLatin1();
    time.findWidgetByName("UTC")->setText(when.constData());
    time.findWidgetByName("OFFSET")->setText(offset.constData());
    // The time goes out only after the place was accepted, and each has its own count because the
    // answers come from different properties.
    before = Updates(kTime);
    client_->sendNewText(time);
    return AwaitAnswer(kTime, before);
}

bool IndiMount::ReadPosition(QString& text, bool showErrors)
{
    // Cleared first, so that a failed read leaves zeros and not an old position. The position
    // comes from the last view, with no request to the mount; hours times 15 give degrees.
    m_raDeg = m_decDeg = 0.0;
    if (!Usable(showErrors)) {
        text = QCoreApplication::translate("IndiMount", "   GetRAを失敗した　接続不良 ");
        return false;
    }
    m_raDeg = seen_.raHours * 15.0;
    m_decDeg = seen_.decDeg;
    text += QCoreApplication::translate("IndiMount", "赤経：") + Sexagesimal(seen_.raHours, false)
            + QCoreApplication::translate("IndiMount", "  赤緯：") + Sexagesimal(seen_.decDeg, true);
    m_status = LinkStatus::Idle;
    return true;
}

// Selects by position, for slew rates, whose element names differ between drivers. False means
// that nothing was sent and no error was recorded; true means only that the choice was sent.
bool IndiMount::SelectSwitch(const char* property, int index)
{
    INDI::PropertySwitch switches = client_->getDevice(m_indiDevice.toUtf8().constData()).getSwitch(property);
    if (!switches.isValid() || index < 0 || static_cast<size_t>(index) >= switches.size())
        return false;
    switches.reset();
    switches[static_cast<size_t>(index)].setState(ISS_ON);
    client_->sendNewSwitch(switches);
    return true;
}

bool IndiMount::SelectSwitch(const char* property, const char* element)
{
    INDI::PropertySwitch switches = client_->getDevice(m_indiDevice.toUtf8().constData()).getSwitch(property);
    if (!switches.isValid() || switches.findWidgetByName(element) == nullptr)
        return false;
    // All elements are switched off first, as a one-of-many property allows a single one to be on.
    switches.reset();
    switches.findWidgetByName(element)->setState(ISS_ON);
    client_->sendNewSwitch(switches);
    return true;
}

// Sync and go-to send the same coordinates property, and ON_COORD_SET decides what the driver does
// with it. The SYNC choice must therefore be answered before the coordinates follow, or the mount
// could slew instead.
bool IndiMount::SyncToTarget()
{
    host_.PumpMessages();
    if (RefuseUnsendableTarget() || !Usable(true))
        return false;
    const int switched = Updates(kCoordSet);
    if (!SelectSwitch(kCoordSet, "SYNC")) {
        Fail(LinkStatus::WrongReply, QCoreApplication::translate("IndiMount", "The INDI telescope cannot sync"));
        return false;
    }
    if (!AwaitAnswer(kCoordSet, switched))
        return false;
    INDI::PropertyNumber coordinates = client_->getDevice(m_indiDevice.toUtf8().constData()).getNumber(kCoordinates);
    if (!coordinates.isValid()) {
        Fail(LinkStatus::WrongReply,
             QCoreApplication::translate("IndiMount", "The INDI telescope has no %1").arg(kCoordinates));
        return false;
    }
    // The target is in radians, with half a turn being 12 hours. fmod keeps the sign, so -pi/2
    // gives -6 and is lifted to 18 hours, while a full turn gives 0.
    double hours = std::fmod(m_targetRa / std::numbers::pi * 12.0, 24.0);
    if (hours < 0)
        hours += 24.0;
    coordinates.findWidgetByName("RA")->setValue(hours);
    coordinates.findWidgetByName("DEC")->setValue(std::clamp(m_targetDec / std::numbers::pi * 180.0, -90.0, 90.0));
    const int before = Updates(kCoordinates);
    client_->sendNewNumber(coordinates);
    const bool answered = AwaitAnswer(kCoordinates, before);
    // Back to go-to and track, so that the next coordinates slew.
    SelectSwitch(kCoordSet, "TRACK");
    return answered;
}

bool IndiMount::GotoTarget()
{
    host_.PumpMessages();
    if (RefuseUnsendableTarget() || !Usable(true))
        return false;
    // Go-to and track.
    const int switched = Updates(kCoordSet);
    // A driver without a TRACK choice is not refused, as it may still slew on new coordinates. If
    // the choice was sent, its answer is awaited first so that an earlier SYNC is no longer in
    // force.
    if (SelectSwitch(kCoordSet, "TRACK") && !AwaitAnswer(kCoordSet, switched))
        return false;
    INDI::PropertyNumber coordinates = client_->getDevice(m_indiDevice.toUtf8().constData()).getNumber(kCoordinates);
    if (!coordinates.isValid()) {
        Fail(LinkStatus::WrongReply,
             QCoreApplication::translate("IndiMount", "The INDI telescope has no %1").arg(kCoordinates));
        return false;
    }
    // The property takes 0..24 hours and -90..90 degrees; anything else is
    // ignored by drivers without an answer.
    double hours = std::fmod(m_targetRa / std::numbers::pi * 12.0, 24.0);
    if (hours < 0)
        hours += 24.0;
    const double degrees = std::clamp(m_targetDec / std::numbers::pi * 180.0, -90.0, 90.0);
    coordinates.findWidgetByName("RA")->setValue(hours);
    coordinates.findWidgetByName("DEC")->setValue(degrees);
    const int before = Updates(kCoordinates);
    // lastMessage outlives the command that caused it, so an old warning must not be taken for a
    // refusal of this go-to.
    const int messagesBefore = seen_.messages;
    client_->sendNewNumber(coordinates);
    // The mount answers with Busy while it slews. It refuses with Alert, or
    // with a warning or error message and Idle (a parked mount); a mount
    // already there may only say Ok. Idle alone proves nothing: a mount
    // that does not track sends Idle updates all the time, and the
    // driver's other messages ("Slewing to ...") are no refusal.
    m_status = LinkStatus::Waiting;
    // Read afresh on each call, since every delivered view replaces seen_. A property without a
    // recorded state reads as 0, which is Idle.
    const auto state = [this] { return seen_.states[kCoordinates]; };
    const auto warned = [&] {
        const QString message = QString::fromStdString(seen_.lastMessage);
        return seen_.messages > messagesBefore
               && (message.contains(QLatin1String("[WARNING]")) || message.contains(QLatin1String("[ERROR]")));
    };
    // Ok does not end this wait. A mount already at the target therefore uses up answerMs, 5
    // seconds by default, and is then judged by its position below.
    const bool answered = WaitFor(
        [&] {
            return !IsConnected()
                   || (Updates(kCoordinates) > before
                       && (state() == IPS_BUSY || state() == IPS_ALERT || (state() == IPS_IDLE && warned())));
        },
        limits_.answerMs);
    if (!IsConnected())
        return Usable(true);
    // The wait ends with an answer only on Busy, Alert or Idle with a warning, so anything but
    // Busy here is a refusal.
    if (answered && state() != IPS_BUSY) {
        QString text = QCoreApplication::translate("IndiMount", "The INDI telescope refused the go-to");
        if (!seen_.lastMessage.empty())
            text += QStringLiteral(": ") + QString::fromStdString(seen_.lastMessage);
        Fail(LinkStatus::WrongReply, text);
        return false;
    }
    // The margins are 0.01 hour, which is 0.15 degree, in right ascension and 0.1 degree in
    // declination. They matter only when no clear answer came.
    const bool there = std::abs(seen_.raHours - hours) < 0.01 && std::abs(seen_.decDeg - degrees) < 0.1;
    if (!answered && !there) {
        Fail(LinkStatus::NoReply,
             QCoreApplication::translate("IndiMount", "No answer from the INDI telescope (%1)").arg(kCoordinates));
        return false;
    }
    m_status = LinkStatus::Idle;
    return true;
}

// Returns once the driver has answered, and the motion then goes on until EndMove or Stop.
// Directions other than 'n', 's' and 'e' count as west.
bool IndiMount::StartMove(char direction)
{
    if (!Usable(true))
        return false;
    const bool northSouth = direction == 'n' || direction == 's';
    const char* property = northSouth ? kMotionNs : kMotionWe;
    const char* element = direction == 'n'   ? "MOTION_NORTH"
                          : direction == 's' ? "MOTION_SOUTH"
                          : direction == 'e' ? "MOTION_EAST"
                                             : "MOTION_WEST";
    const int before = Updates(property);
    return SelectSwitch(property, element) && AwaitAnswer(property, before);
}

void IndiMount::EndMove(char direction)
{
    // Ending a move on a lost link stays silent, as there is nothing to send the command to.
    if (!IsConnected())
        return;
    const bool northSouth = direction == 'n' || direction == 's';
    INDI::PropertySwitch switches =
        client_->getDevice(m_indiDevice.toUtf8().constData()).getSwitch(northSouth ? kMotionNs : kMotionWe);
    if (!switches.isValid())
        return;
    // Sending the axis with both directions off is what stops it. The other axis is a separate
    // property and keeps moving.
    switches.reset();
    client_->sendNewSwitch(switches);
}

bool IndiMount::Move(char direction, int milliseconds)
{
    if (!StartMove(direction))
        return false;
    // The condition never holds, so this is a plain delay that still delivers views and host
    // messages. It starts after StartMove's answer, so the motion lasts a little longer than the
    // given time.
    WaitFor([] { return false; }, milliseconds);
    EndMove(direction);
    return true;
}

bool IndiMount::SetSlewRate(int rate)
{
    if (!Usable(true))
        return false;
    INDI::PropertySwitch rates = client_->getDevice(m_indiDevice.toUtf8().constData()).getSwitch(kSlewRate);
    if (!rates.isValid())
        return true; // a mount without rates keeps its own
    const int last = static_cast<int>(rates.size()) - 1;
    // Spreads the rates over however many the driver has. With ten of them last is 9, so rate 4
    // and above picks index 9, rate 3 picks 6 and lower rates pick 3; with four the indexes are 3,
    // 2 and 1.
    const int index = rate >= 4 ? last : rate == 3 ? last * 2 / 3 : last / 3;
    const int before = Updates(kSlewRate);
    return SelectSwitch(kSlewRate, index) && AwaitAnswer(kSlewRate, before);
}

// Takes the driver's first rate, index 0, which SetSlewRate does not reach when there are four or
// more. No answer is awaited.
void IndiMount::SetGuideRate()
{
    if (Usable(true))
        SelectSwitch(kSlewRate, 0);
}

// Sends the abort without waiting for an answer, so returning does not mean that the mount stands
// still.
void IndiMount::Stop()
{
    if (Usable(true))
        SelectSwitch(kAbort, "ABORT");
}

// Reads the last delivered state and asks the mount nothing. On failure slewing is left untouched
// and no message is shown.
bool IndiMount::QuerySlewing(bool& slewing)
{
    if (!Usable(false))
        return false;
    slewing = seen_.states[kCoordinates] == IPS_BUSY;
    return true;
}

// Waits for the link to drop, not for a reply, so a good link takes the whole waitMs and a lost
// one returns early.
bool IndiMount::StillReachable(int waitMs)
{
    WaitFor([this] { return !IsConnected(); }, waitMs);
    return IsConnected();
}

QString IndiMount::LostReason() const
{
    return client_ && !seen_.serverUp
               ? QCoreApplication::translate("IndiMount", "the INDI server went away")
               : QCoreApplication::translate("IndiMount", "the INDI telescope \"%1\" is no longer connected")
                     .arg(m_indiDevice);
}

// Works with a client of its own, apart from any mount's connection. On success error is not
// touched, so an empty list without a reason means that no telescope driver was reported.
QStringList IndiMount::ListTelescopes(const QString& host, int port, QString& error)
{
    QObject receiver;
    IndiView seen;
    // Declared after receiver and seen, so it is destroyed before the two objects its callbacks
    // use.
    Client client(&receiver, std::string(), [&](const IndiView& view) { seen = view; });
    client.setServer(host.toUtf8().constData(), static_cast<unsigned>(port));
    client.setConnectionTimeout(3, 0);
    if (!client.connectServer()) {
        error = QCoreApplication::translate("IndiMount", "No INDI server answers at %1:%2").arg(host).arg(port);
        return {};
    }
    // The server lists its devices' properties at once; a second is plenty.
    QDeadlineTimer deadline(1500);
    // There is no early end, because telescopes may be reported at any moment; a successful call
    // takes at least 1.5 seconds.
    while (!deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(&receiver);
        QThread::msleep(kPollMs);
    }
    client.disconnectServer();
    // Takes in the views queued during the last sleep, so that a telescope reported at the very
    // end is still listed. What remains is dropped before the locals go away.
    QCoreApplication::sendPostedEvents(&receiver);
    QCoreApplication::removePostedEvents(&receiver);
    return seen.telescopes;
}

} // namespace nokra
