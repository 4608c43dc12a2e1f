/*
 * Serves the application's remote control on the D-Bus session bus. A call's arguments are checked
 * first; then it either changes the view state and settings that the window itself uses and asks
 * for a redraw, or queues work on the main frame. The Apply functions do the checked changes for a
 * given frame and return an empty text on success or the reason for refusing, which the bus
 * methods send back as an InvalidArgs error. The JSON functions likewise take the frame and only
 * read from it. Some requests that cannot be met, such as an unknown field name, are answered with
 * false instead of an error.
 */
#include "frame/RemoteControl.h"

#include "interaction/SearchList.h"
#include "settings/Equipment.h"

#include "catalogue/NameIndex.h"
#include "commands/CommandBarState.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/ObservingActions.h"
#include "commands/TelescopeActions.h"
#include "document/ValueText.h"
#include "frame/FramedView.h"
#include "frame/MainFrame.h"
#include "frame/RemoteArguments.h"
#include "frame/RemoteView.h"
#include "observing/ListEditing.h"
#include "observing/ObservingList.h"
#include "platform/SafeWrite.h"
#include "platform/UiLanguage.h"
#include "render/ShownInstant.h"
#include "render/ViewState.h"
#include "render/ZoomDepth.h"
#include "settings/PlaceTime.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nokra {
namespace {

// Used in both directions: State reports these words and SetOrientation compares its argument with
// them. A number that is neither inverted nor mirrored reads as "sky".
QString OrientationWord(int orientation)
{
    switch (orientation) {
    case Orientation::Inverted: return QStringLiteral("inverted");
    case Orientation::Mirrored: return QStringLiteral("mirrored");
    default: return QStringLiteral("sky");
    }
}

// The longest name SetPlaceNamed takes.
constexpr int kLongestPlaceName = 100;

// Minutes are not padded: 139 and 5 give "139:5".
QString DegMinText(int degrees, int minutes) { return QStringLiteral("%1:%2").arg(degrees).arg(minutes); }

// Padded with zeros to a fixed width, so 2:05:07 reads "02:05:07". The text carries no offset from
// universal time; State gives that separately.
QString LocalText(const astro::DateTime& t)
{
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

} // namespace

// As a child of the frame this object is deleted along with it.
CRemoteControl::CRemoteControl(CMainFrame& frame) : QObject(&frame), frame_(frame) {}

// Takes the service name first, then exports the object. A failure is only reported on stderr and
// by the false result, so the application can go on without remote control.
bool CRemoteControl::Publish()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "nokra: no session bus, running without the remote control\n");
        return false;
    }
    if (!bus.registerService(QString::fromLatin1(kService))) {
        std::fprintf(stderr, "nokra: cannot own %s on the session bus (%s), running without the remote control\n",
                     kService, qPrintable(bus.lastError().message()));
        return false;
    }
    // Exports just the slots marked as scriptable; other slots cannot be called from the bus.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), this, QDBusConnection::ExportScriptableSlots)) {
        std::fprintf(stderr, "nokra: cannot serve %s on the session bus, running without the remote control\n",
                     kObjectPath);
        // Gives the name back, as otherwise the process would own a service that has no object to
        // answer calls.
        bus.unregisterService(QString::fromLatin1(kService));
        return false;
    }
    return true;
}

// Outside a bus call there is nobody to answer, so nothing is sent. Within one, Qt ignores the
// slot's own return value once an error reply is sent. It must run inside the slot itself, not in
// a queued step, where the call's context is gone.
void CRemoteControl::Refuse(const QString& message)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, message);
}

bool CRemoteControl::Command(uint id)
{
    const int number = static_cast<int>(id);
    // The limit is tested on the unsigned value: 4294967295 would turn into -1 as an int.
    if (id > 65535 || !frame_.IsEnabled(number))
        return false;
    // Queued, as a click is: the call returns before a dialog opens.
    QTimer::singleShot(0, &frame_, [frame = &frame_, number] { frame->Dispatch(number); });
    // True means the command was queued, not that it ran: Dispatch asks the update rule again at
    // its turn, and its result is not reported.
    return true;
}

// On false the error reply has already gone out, so the caller has to return without doing
// anything more.
bool CRemoteControl::Accepts(const RemoteArguments& arguments)
{
    if (arguments.Ok())
        return true;
    Refuse(arguments.Reason());
    return false;
}

// A default QSize counts as empty, so without a widget Point refuses the call with its reason
// about a missing view.
QSize CRemoteControl::ViewArea() const
{
    const QWidget* widget = frame_.Port().Widget();
    return widget != nullptr ? widget->size() : QSize();
}

void CRemoteControl::Tap(int x, int y)
{
    // A point of the view, checked now: the hit test and the menus take
    // only the window's own pixels.
    if (!Accepts(RemoteArguments().Point(x, y, ViewArea())))
        return;
    // Queued, as a pen tap is: the call returns before a dialog opens.
    QTimer::singleShot(0, &frame_, [frame = &frame_, x, y] {
        // Looked up when the queued step runs, not when the call came in, because the view
        // attached by then is the one to tap. Without a view the tap is dropped silently.
        if (RemoteView* view = frame->AttachedRemote())
            view->Tap(QPoint(x, y));
    });
}

void CRemoteControl::Hold(int x, int y)
{
    if (!Accepts(RemoteArguments().Point(x, y, ViewArea())))
        return;
    // The frame is the timer's context object: if it is destroyed first, the step is cancelled and
    // the captured pointer is never used.
    QTimer::singleShot(0, &frame_, [frame = &frame_, x, y] {
        if (RemoteView* view = frame->AttachedRemote())
            view->Hold(QPoint(x, y));
    });
}

// Gathers the state into one compact JSON object. The zoom and the view width both come from
// ShownZoom, so they describe the same picture.
QString CRemoteControl::StateJson(CMainFrame& frame)
{
    const ViewState& view = frame.View();
    const ViewSettings& s = view.settings;
    QJsonArray checked;
    for (int id : CommandTable::Standard().CheckedCommands(frame))
        checked.append(id);
    // Null while no view is attached: "info" is then an empty text and "tapped" a JSON null, the
    // same null as when nothing has been tapped.
    const RemoteView* port = frame.AttachedRemote();
    const QJsonObject state{
        {"mode", s.m_screenMode},
        {"local", LocalText(ShownLocalTime(view))},
        {"tz", s.m_timeZone},
        {"lon", DegMinText(s.m_longDeg, s.m_longMin)},
        {"lat", DegMinText(s.m_latDeg, s.m_latMin)},
        {"place", PlaceNameOf(s)},
        {"info", port ? port->InformationText() : QString()},
        {"tapped", port && !port->TappedObject().isEmpty() ? QJsonValue(port->TappedObject()) : QJsonValue()},
        {"animating", view.m_animating},
        {"autoUpdate", s.m_autoUpdate},
        {"toolbar", frame.Bars().Type()},
        {"menuMode", frame.Bars().Sts()},
        {"checked", checked},
        {"zone", s.m_zone},
        {"utcOffsetMinutes", ShownUtcOffsetMinutes(view)},
        {"language", UiLanguageCode(CurrentUiLanguage())},
        {"field", s.m_fieldName},
        {"orientation", OrientationWord(s.m_zoomOrientation)},
        {"zoom", ShownZoom(view)},
        {"viewWidth", ViewWidthAtZoom(view, ShownZoom(view))},
        {"telescope", frame.Port().Telescope().SharedTelescopeState()},
    };
    return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}

QString CRemoteControl::State() { return StateJson(frame_); }

// Builds one object keyed by command number. JSON keys must be strings, so a command 101 is found
// under "101".
QString CRemoteControl::CommandTextsJson(CMainFrame& frame)
{
    QJsonObject texts;
    for (const CommandRow& row : CommandTable::Standard().Rows()) {
        // What the menu item or tool button shows: an update rule's text
        // (translated where the rule makes it) replaces the table's, as on
        // the window's own actions.
        const CommandUi ui = row.Ui(frame);
        const QString text = ui.text ? *ui.text : row.ShownText();
        texts.insert(QString::number(row.id), QJsonObject{{"text", text}, {"label", row.ShownLabel()}});
    }
    return QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact));
}

QString CRemoteControl::CommandTexts() { return CommandTextsJson(frame_); }

void CRemoteControl::SetLocalTime(const QString& local)
{
    // A shortest length of 0 leaves the empty text to the parser; this check only bounds how much
    // text reaches it.
    if (!Accepts(RemoteArguments().Text("local", local, 0, RemoteLimits::kShortText)))
        return;
    const QString error = ApplyLocalTime(frame_, local);
    if (!error.isEmpty())
        Refuse(error);
}

void CRemoteControl::SetPlace(const QString& lon, const QString& lat, int tz)
{
    // Only the text lengths are checked here. The angles' ranges and the time difference are left
    // to ApplyPlace, which reports them through the same error reply.
    if (!Accepts(RemoteArguments()
                     .Text("lon", lon, 0, RemoteLimits::kShortText)
                     .Text("lat", lat, 0, RemoteLimits::kShortText)))
        return;
    const QString error = ApplyPlace(frame_, lon, lat, tz);
    if (!error.isEmpty())
        Refuse(error);
}

void CRemoteControl::SetPlaceNamed(const QString& lon, const QString& lat, int tz, const QString& name)
{
    if (!Accepts(RemoteArguments()
                     .Text("lon", lon, 0, RemoteLimits::kShortText)
                     .Text("lat", lat, 0, RemoteLimits::kShortText)))
        return;
    // The length is that of the text as given, surrounding blanks included, while a name made up
    // of blanks alone counts as empty.
    if (name.trimmed().isEmpty() || name.size() > kLongestPlaceName
        || std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; })) {
        Refuse(
            QStringLiteral("a place's name is 1 to %1 characters, without control characters").arg(kLongestPlaceName));
        return;
    }
    // The trimmed name cannot be empty here, so ApplyPlace takes it even when the coordinates stay
    // the same.
    const QString error = ApplyPlace(frame_, lon, lat, tz, name.trimmed());
    if (!error.isEmpty())
        Refuse(error);
}

void CRemoteControl::SetZone(const QString& zone)
{
    if (!Accepts(RemoteArguments().Text("zone", zone, 0, RemoteLimits::kShortText)))
        return;
    const QString error = ApplyZone(frame_, zone);
    if (!error.isEmpty())
        Refuse(error);
}

// Returns an empty text on success. Each refusal comes before the first change, so a refused time
// leaves the view as it was.
QString CRemoteControl::ApplyLocalTime(CMainFrame& frame, const QString& local)
{
    QString error;
    const std::optional<astro::DateTime> time = ParseDateTime(local, true, error);
    if (!time)
        return error;
    // The years are the date dialog's: ParseDateTime takes only 1901 to 2099.
    if (frame.View().settings.m_autoUpdate)
        return QStringLiteral("the time follows the clock while \"Auto update\" is on");
    // Read by the place's rule: a time a clock change skips is shown as the
    // instant it means (02:30 on the spring change in Berlin as 03:30), and a
    // repeated one is held as its first pass.
    astro::DateTime given;
    astro::SetDateTime(given, time->year, time->month, time->day, time->hour, time->minute, time->second);
    ViewState& view = frame.View();
    // The given time is converted with the settings of the shown place, not with the computer's
    // own zone.
    ShowUniversalTime(view, UniversalTimeOf(view.settings, given));
    frame.Port().Refresh();
    return {};
}

// All three values are checked before the settings are touched, so a refusal never leaves a
// half-changed place.
QString CRemoteControl::ApplyPlace(CMainFrame& frame, const QString& lon, const QString& lat, int tz,
                                   const QString& name)
{
    QString error;
    const std::optional<DegMin> longitude = ParseDegMin(lon, 180, error);
    if (!longitude)
        return "longitude: " + error;
    const std::optional<DegMin> latitude = ParseDegMin(lat, 90, error);
    if (!latitude)
        return "latitude: " + error;
    if (tz < -12 || tz > 12)
        return QStringLiteral("time difference %1 is outside -12..12 hours").arg(tz);
    ViewSettings& s = frame.View().settings;
    // A place moved by its coordinates alone is named by them.
    const bool moved = s.m_longDeg != longitude->degrees || s.m_longMin != longitude->minutes
                       || s.m_latDeg != latitude->degrees || s.m_latMin != latitude->minutes;
    // The comparison has to precede the assignments below. Going from 139:45 to 139:46 without a
    // name clears the old one, while sending 139:45 again without a name keeps it.
    if (!name.isEmpty() || moved)
        s.m_locationName = name;
    s.m_longDeg = longitude->degrees;
    s.m_longMin = longitude->minutes;
    s.m_latDeg = latitude->degrees;
    s.m_latMin = latitude->minutes;
    s.m_timeZone = tz;
    s.m_zone.clear(); // a place given by its time difference

    frame.Port().SaveSettings();
    // As the location dialog's OK: the sky of the new place now.
    frame.Dispatch(CommandId::SetNow);
    // Dispatch does nothing when the update rule disables the command, so the redraw is requested
    // here in either case.
    frame.Port().Refresh();
    return {};
}

// An empty zone is valid: it clears the named zone and leaves the whole-hour time difference as it
// is.
QString CRemoteControl::ApplyZone(CMainFrame& frame, const QString& zone)
{
    if (!zone.isEmpty() && !IsKnownZone(zone))
        return QStringLiteral("unknown time zone: %1").arg(zone);
    ViewSettings& s = frame.View().settings;
    // The shown local time stays: the instant follows the zone.
    const astro::DateTime local = ShownLocalTime(frame.View());
    // Set only after the local time was read, which would otherwise already be read in the new
    // zone. If 21:00 is shown at +9 hours (12:00 universal time), a change to a zone at +1 keeps
    // 21:00, which is now 20:00 universal time.
    s.m_zone = zone;
    // The readers that know only whole hours get the zone's offset now.
    if (!zone.isEmpty())
        s.m_timeZone = WholeHoursOfZone(zone, frame.WallClock().UtcNow());
    // Needs the new zone and time difference in place, as it turns the kept local time back into
    // an instant.
    ShowLocalTime(frame.View(), local);
    frame.Port().SaveSettings();
    frame.Port().Refresh();
    return {};
}

// False stands both for a missing view and for a name that was not shown; only an overlong name
// gets an error reply.
bool CRemoteControl::Find(const QString& name)
{
    if (!Accepts(RemoteArguments().Text("name", name, 0, NameIndex::kLongestQuery)))
        return false;
    RemoteView* view = frame_.AttachedRemote();
    return view != nullptr && view->FindAndShow(name);
}

// A failure in the observing actions is sent on as an error reply with their own reason, not just
// as false.
bool CRemoteControl::AddToList(const QString& list, const QString& object)
{
    if (!Accepts(RemoteArguments()
                     .Text("list", list, 0, RemoteLimits::kName)
                     .Text("object", object, 0, NameIndex::kLongestQuery)))
        return false;
    QString error;
    if (frame_.Port().Observing().AddToList(list, object, error))
        return true;
    Refuse(error);
    return false;
}

bool CRemoteControl::MarkSeen(const QString& list, const QString& object, const QString& note)
{
    // NoteError gives an empty text for an acceptable note, so it serves as both the test and the
    // reason. It comes last, so an overlong list or object name is reported before it.
    if (!Accepts(RemoteArguments()
                     .Text("list", list, 0, RemoteLimits::kName)
                     .Text("object", object, 0, NameIndex::kLongestQuery)
                     .Rule(NoteError(note).isEmpty(), NoteError(note))))
        return false;
    QString error;
    if (frame_.Port().Observing().MarkSeen(list, object, note, error))
        return true;
    Refuse(error);
    return false;
}

bool CRemoteControl::SetField(const QString& name)
{
    if (!Accepts(RemoteArguments().Text("name", name, 0, RemoteLimits::kName)))
        return false;
    ViewSettings& s = frame_.View().settings;
    // An empty name takes the field off the view; an unknown one returns false and keeps the
    // current field.
    if (!name.isEmpty()) {
        // The equipment is read from the settings on each call, so the name is looked up in what
        // is stored there at that time.
        const std::optional<FieldOfView> field = FieldNamed(ReadEquipment(frame_.Settings()), name);
        if (!field)
            return false;
        s.m_fieldName = field->name;
    } else {
        s.m_fieldName.clear();
    }
    frame_.Port().Refresh();
    return true;
}

bool CRemoteControl::SetOrientation(const QString& orientation)
{
    if (!Accepts(RemoteArguments().Text("orientation", orientation, 0, RemoteLimits::kShortText)))
        return false;
    // The word has to match exactly, including case: "sky" is accepted, "Sky" gives false.
    for (int o : {Orientation::Sky, Orientation::Inverted, Orientation::Mirrored}) {
        if (orientation == OrientationWord(o)) {
            frame_.View().settings.m_zoomOrientation = o;
            frame_.Port().SaveSettings();
            frame_.Port().Refresh();
            return true;
        }
    }
    return false;
}

bool CRemoteControl::PointAt(double azimuth, double altitude, int zoom)
{
    // Angles that are no number are refused; finite ones out of range are
    // answered false, as they always were.
    if (!Accepts(RemoteArguments().Finite("azimuth", azimuth).Finite("altitude", altitude)))
        return false;
    // The ends belong to the range: an azimuth of 360 passes, 360.5 gives false. The view is not
    // touched until all three values have passed.
    if (!std::isfinite(azimuth) || azimuth < 0 || azimuth > 360 || !std::isfinite(altitude)
        || altitude < ZoomNavigatorState::kMinAltitude || altitude > ZoomNavigatorState::kMaxSpunAltitude
        || zoom < ZoomNavigatorState::kMinZoom || zoom > ZoomNavigatorState::kMaxZoom)
        return false;
    ViewState& view = frame_.View();
    AimZoomView(view, azimuth, altitude);
    SetShownZoom(view, zoom);
    frame_.Port().Refresh();
    return true;
}

bool CRemoteControl::SetViewWidth(double degrees)
{
    ViewState& view = frame_.View();
    // The lowest zoom shows the widest piece of sky. Both limits are worked out from the present
    // view, so the accepted range can differ from call to call.
    const double widest = ViewWidthAtZoom(view, ZoomNavigatorState::kMinZoom);
    const double narrowest = ViewWidthAtZoom(view, DeepestZoom(view));
    // NaN needs its own test, as it would pass both comparisons.
    if (!std::isfinite(degrees) || degrees < narrowest || degrees > widest) {
        Refuse(QStringLiteral("the view's width must be from %1 to %2 degrees on this chart: %3")
                   .arg(narrowest, 0, 'g', 3)
                   .arg(widest, 0, 'g', 4)
                   .arg(degrees));
        return false;
    }
    ViewSettings& s = view.settings;
    // The previous mode is noted only when coming from another one; otherwise a second call would
    // store the zoom mode as the mode to go back to.
    if (s.m_screenMode != ScreenMode::Zoom) {
        view.m_prevScreenMode = s.m_screenMode;
        s.m_screenMode = ScreenMode::Zoom;
    }
    // Zoom steps are whole numbers, so the nearest one is taken: 7.4 becomes 7 and 7.5 becomes 8.
    // The width reached can therefore differ a little from the one asked for; State reports the
    // actual one.
    SetShownZoom(view, static_cast<int>(std::lround(ZoomForViewWidth(view, degrees))));
    frame_.Port().Refresh();
    return true;
}

bool CRemoteControl::SaveFrame(const QString& path)
{
    if (!Accepts(RemoteArguments().Text("path", path, 0, RemoteLimits::kPath)))
        return false;
    RemoteView* view = frame_.AttachedRemote();
    // An empty path passes the length check above, so it ends here with false, as a missing view
    // does, and not with an error reply.
    if (!view || path.isEmpty())
        return false;
    const QImage image = view->FrameImage();
    return WritePng(image, path);
}

} // namespace nokra
