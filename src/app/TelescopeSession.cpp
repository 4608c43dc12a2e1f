// The view's telescope session: its settings, the controller, the go-to of a
// pressed point, the pointing marks and tracing.
#include "app/TelescopeSession.h"

#include "app/FrameCycle.h"
#include "app/ViewServices.h"
#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandIds.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/RecordTexts.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "remote/RemoteTelescope.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"
#include "telescope/MountFactory.h"
#include "telescope/MountOwner.h"
#include "telescope/ScopeEquinox.h"
#include "telescope/SharedMount.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace nokra {
namespace {

// The link's messages and questions are the window's.
class ViewTelescopeHost final : public TelescopeHost {
public:
    explicit ViewTelescopeHost(DocumentPrompts& prompts) : prompts_(prompts) {}
    void Message(const QString& text, MessageIcon icon) override
    {
        switch (icon) {
        case MessageIcon::Stop: prompts_.Stop(text); break;
        case MessageIcon::None: prompts_.Tell(text); break;
        // Any icon other than Stop and None is shown through Inform, so no message is dropped for
        // want of a case of its own.
        default: prompts_.Inform(text); break;
        }
    }
    bool AskYesNo(const QString& text) override { return prompts_.AskYesNo(text); }
    // Unlike Sleep, this delivers pen and key events too, so a command may be called again from
    // inside it. The callers' m_inOperation flag is what turns such a call away.
    void PumpMessages() override { QCoreApplication::processEvents(); }
    // A wait on the telescope (up to seconds for a silent controller) keeps
    // the event loop turning: the window repaints and answers D-Bus. Pen and
    // keys wait until the command is over, so no second command starts
    // inside the first.
    void Sleep(int milliseconds) override
    {
        QEventLoop loop;
        // The quit is delivered as an event of the inner loop itself, so even a wait of 0 ms
        // cannot end before exec() has begun.
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    DocumentPrompts& prompts_;
};

} // namespace

// The view, document, profile, prompts, clock and delays are kept as references and must outlive
// the session. The timer handlers capture this without a context object, which holds because the
// timers are members and their connections go with them.
TelescopeSession::TelescopeSession(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                                   const Clock& clock, const ViewDelays& delays)
    : view_(view), document_(document), profile_(profile), prompts_(prompts), clock_(clock), delays_(delays)
{
    question_.setSingleShot(true);
    QObject::connect(&question_, &QTimer::timeout, [this] { OnTelescopeQuestion(); });
    openDialog_.setSingleShot(true);
    QObject::connect(&openDialog_, &QTimer::timeout,
                     [this] { PostToView(view_.Widget(), [this] { OnOpenTelescope(); }); });
    // Single shot, because OnTraceStep starts it again only once a step is over. A slow reply from
    // the mount then delays the next step instead of letting steps pile up.
    trace_.setSingleShot(true);
    QObject::connect(&trace_, &QTimer::timeout, [this] { OnTraceStep(); });
}

// The link goes before the host its messages reach.
TelescopeSession::~TelescopeSession()
{
    m_pTelescope.reset();
    owner_.reset();
}

void TelescopeSession::AskAfterStart() { question_.start(ViewTimer::TelescopeQuestionMs); }

// Puts off the repaint so that the status note and marker can be read. The constant is in seconds
// and the timer takes milliseconds, hence the factor of 1000.
void TelescopeSession::KeepNote() { view_.StartRepaintTimer(ViewTimer::TelescopeNoteSeconds * 1000); }

void TelescopeSession::SetDialogRunners(ControllerRunner controller, SettingsDialogRunner settings)
{
    controllerRunner_ = std::move(controller);
    settingsRunner_ = std::move(settings);
}

// Makes the link on the first call and returns the same one afterwards. The host must exist first,
// since the link is built on a reference to it, and Owner() makes the shared mount if there is
// none yet. The profile is loaded into the link only here, at its creation.
TelescopeMount& TelescopeSession::EnsureTelescope()
{
    if (!m_pTelescope) {
        telescopeHost_ = std::make_unique<ViewTelescopeHost>(prompts_);
        m_pTelescope = std::make_unique<SharedMount>(*telescopeHost_, Owner());
        m_pTelescope->LoadSettings(profile_);
    }
    return *m_pTelescope;
}

QJsonObject TelescopeSession::SharedTelescopeState()
{
    // The same fields as the phones get, from the one owner's last reading.
    const RemoteTelescope seen(Owner());
    return seen.State(view_.State().settings);
}

std::shared_ptr<MountOwner> TelescopeSession::Owner()
{
    if (!owner_) {
        owner_ = std::make_shared<MountOwner>([this](TelescopeHost& host) { return MakeMount(host, profile_); });
        // The widget as context makes the slot run on the window's thread, whichever thread emits
        // the signal, and ends the connection when the widget is destroyed.
        QObject::connect(owner_.get(), &MountOwner::PositionChanged, view_.Widget(),
                         [this](const MountPosition& at) { FollowSharedPosition(at); });
    }
    return owner_;
}

SiteAndTime TelescopeSession::CurrentSiteAndTime() const
{
    // The place as stored, and the clock's time: what the controller is set
    // to must not depend on the instant the chart shows.
    SiteAndTime site;
    site.local = PlaceNow(clock_, view_.State().settings);
    // The zone's offset now (summer time, half hours), or the stored whole
    // hours.
    site.utcOffsetMinutes = IsKnownZone(view_.State().settings.m_zone)
                                ? UtcOffsetMinutes(view_.State().settings, clock_.UtcNow())
                                : view_.State().settings.m_timeZone * 60;
    const ViewSettings& s = view_.State().settings;
    site.longDeg = s.m_longDeg;
    site.longMin = s.m_longMin;
    site.latDeg = s.m_latDeg;
    site.latMin = s.m_latMin;
    return site;
}

// Refused with false while a command is in operation, since the dialog edits the very link that
// command is using. Otherwise the result is the dialog's own.
bool TelescopeSession::EditTelescopeSettings()
{
    TelescopeMount& mount = EnsureTelescope();
    if (mount.m_inOperation)
        return false;
    const int kind = mount.m_kind;
    // Qualified with the namespace because the member function of the same name would hide the
    // free one.
    const bool accepted = nokra::EditTelescopeSettings(mount, profile_, view_.Widget(), settingsRunner_);
    // Another kind of connection is another kind of mount.
    if (mount.m_kind != kind) {
        // Tracing stops before the mount is exchanged, so no later step asks the new mount about a
        // go-to given to the old one.
        trace_.stop();
        Owner()->Replace([this](TelescopeHost& host) { return MakeMount(host, profile_); });
    }
    return accepted;
}

// With the automatic update already on, this only informs. Otherwise it offers to turn the update
// on and, if that is declined, to turn telescope control off. Declining both leaves the settings
// as they were.
void TelescopeSession::OnTelescopeQuestion()
{
    // The method can also be called directly. Stopping the timer then keeps a pending question
    // from being asked a second time.
    question_.stop();
    ViewSettings& s = view_.State().settings;
    if (s.m_autoUpdate) {
        prompts_.Inform(QCoreApplication::translate("NokraViewTelescope", "Telescope controlling is ON"));
        return;
    }
    if (prompts_.AskYesNo(QCoreApplication::translate("NokraViewTelescope", "Telescope is ON, Set Auto-update ?"))) {
        // Through the command, so that the minute timer runs and the choice
        // is stored.
        if (view_.Links().runCommand)
            view_.Links().runCommand(CommandId::AutoUpdate);
        else
            s.m_autoUpdate = true;
        return;
    }
    if (prompts_.AskYesNo(QCoreApplication::translate("NokraViewTelescope", "Off the telescope ?"))) {
        // Tracing and the button commands test this same flag, so a running trace ends at its next
        // step and PrepareTelescope refuses from now on.
        s.m_telescopeControl = 0;
        view_.SaveSettings();
    }
}

// A second request within the delay restarts the timer, so the two open one dialog.
void TelescopeSession::OpenTelescopeController() { openDialog_.start(delays_.openTelescopeMs); }

void TelescopeSession::OnOpenTelescope()
{
    QCoreApplication::processEvents();
    TelescopeMount& link = EnsureTelescope();
    QString name;
    // A negative right ascension means that there is no target. This is why a real one is brought
    // into one turn below: -0.1 becomes about 6.183 and cannot be mistaken for the mark.
    double ra = -1.0, dec = 0.0;
    if (const CSkyObject* record = view_.State().m_tapRecord) {
        ra = astro::IntoOneTurn(record->m_ra);
        dec = record->m_dec;
        name = TelescopeTargetName(*record);
    }
    const int mode = view_.State().settings.m_screenMode;
    // On these two screens the tapped record gives no target position, though its name still goes
    // to the dialog.
    if (mode == ScreenMode::PolarAlignment || mode == ScreenMode::PlanetScreen)
        ra = dec = -1.0;
    // Two pairs are kept: the dialog gets the position in the link's equinox, while ra and dec
    // stay in J2000 for the target box drawn on the chart.
    double scopeRa = ra, scopeDec = dec;
    if (ra >= 0) {
        const astro::Equatorial scope = ToScopeEquinox({ra, dec}, ShownUniversalTime(view_.State()), link.m_epoch);
        scopeRa = astro::IntoOneTurn(scope.ra);
        scopeDec = scope.dec;
    }
    QString history;
    link.m_inOperation = true;
    // Place and time are passed as functions, so the dialog gets them as they are when it asks and
    // not as they were when it opened. A true result asks for tracing.
    const bool trace = RunTelescopeController(
        link, *telescopeHost_, name, scopeRa, scopeDec, history, [this] { return CurrentSiteAndTime(); },
        [this] { return PlaceNow(clock_, view_.State().settings); }, view_.Widget(), controllerRunner_);
    if (trace) {
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Tracing"));
        SetScopeTarget(ra, dec);
        trace_.start(link.TraceInterval());
    }
    if (!history.isEmpty())
        document_.AddHistoryLine(history);
}

// Connects if needed, reads the position to see that the mount answers, turns the pressed point
// into sky coordinates and sends the go-to. Each way out after m_inOperation is set must clear it
// again, or later commands would return at once.
void TelescopeSession::GotoPopupPoint()
{
    TelescopeMount& link = EnsureTelescope();
    if (link.m_inOperation)
        return;
    link.WaitWhileBusy();
    link.m_inOperation = true;
    if (link.m_status == LinkStatus::NotConnected) {
        QCoreApplication::processEvents();
        if (!link.Connect()) {
            view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "COM port error"));
            // Cleared before the prompt, so the link does not count as in operation while the
            // message is up.
            link.m_inOperation = false;
            prompts_.Stop(
                link.WithConnectReason(QCoreApplication::translate("NokraViewTelescope", "Can't open the COMM port")));
            return;
        }
    }
    QString text;
    // The reading doubles as a test of the connection: without an answer no target is sent. Its
    // text becomes the status line.
    if (!link.ReadPosition(text, false)) {
        link.Disconnect();
        link.m_inOperation = false;
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "No Res."));
        prompts_.Stop(QCoreApplication::translate("NokraViewTelescope", "No response"));
        return;
    }
    view_.ShowStatus(text);

    const EquatorialPlace place =
        ScreenToEquatorial(view_.State(), view_.State().m_popupPointX, view_.State().m_popupPointY);
    const double ra = std::isfinite(place.ra) ? astro::IntoOneTurn(place.ra) : place.ra;
    // The finite tests are needed beside the range tests, because a NaN declination would pass
    // both comparisons, each being false for NaN.
    if (!std::isfinite(ra) || !std::isfinite(place.dec) || place.dec < -astro::kPi / 2 || place.dec > astro::kPi / 2) {
        link.Disconnect();
        link.m_inOperation = false;
        prompts_.Stop(QCoreApplication::translate("NokraViewTelescope", "Condition error, retry."));
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Calc. error"));
        return;
    }
    const astro::Equatorial scope = ToScopeEquinox({ra, place.dec}, ShownUniversalTime(view_.State()), link.m_epoch);
    // The change of equinox can carry the value past a full turn: 6.2822 plus a shift of 0.005 is
    // 6.2872, which comes back to about 0.004.
    link.SetTargetRa(astro::IntoOneTurn(scope.ra));
    link.SetTargetDec(scope.dec);
    link.GotoTarget();
    link.m_inOperation = false;
    // The outcome of GotoTarget is read from the link's status: anything but Idle is a failure,
    // explained by m_lastError. Only the tracing branch leaves the link connected, as the trace
    // steps go on reading through it.
    if (link.m_status != LinkStatus::Idle) {
        link.Disconnect();
        view_.ShowStatus(link.m_lastError);
    } else if (link.m_traceEnabled) {
        link.m_traceRemaining = ViewTimer::TraceMs;
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Stat tracing"));
        SetScopeTarget(ra, place.dec);
        trace_.start(link.TraceInterval());
    } else {
        link.Disconnect();
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Finish Srew"));
    }
}

// Takes one reading over a connection of its own and marks it on the chart. It does nothing while
// the link is connected, so it cannot close a connection that tracing is using.
void TelescopeSession::ShowTelescopePointing()
{
    TelescopeMount& link = EnsureTelescope();
    if (link.m_inOperation || link.m_status != LinkStatus::NotConnected)
        return;
    // Set before the events are processed, since one of them may call this method again.
    link.m_inOperation = true;
    QCoreApplication::processEvents();
    if (!link.Connect()) {
        link.m_inOperation = false;
        prompts_.Stop(
            link.WithConnectReason(QCoreApplication::translate("NokraViewTelescope", "Can't open COMM port")));
        return;
    }
    QString text;
    if (!link.ReadPosition(text, false)) {
        link.Disconnect();
        link.m_inOperation = false;
        prompts_.Stop(QCoreApplication::translate("NokraViewTelescope", "No response"));
        return;
    }
    // The link holds degrees in its own equinox, while the marker needs J2000 radians. A reading
    // of 83.6 degrees enters the conversion as about 1.459.
    const astro::Equatorial j2000 = FromScopeEquinox({astro::Rad(link.m_raDeg), astro::Rad(link.m_decDeg)},
                                                     ShownUniversalTime(view_.State()), link.m_epoch);
    link.Disconnect();
    link.m_inOperation = false;
    DrawScopeMarker(j2000.ra, j2000.dec);
    KeepNote();
}

// Ends any tracing, drops the old connection and makes a new one. On true, m_pTelescope exists and
// is connected, and the caller has to disconnect it after its command.
bool TelescopeSession::PrepareTelescope()
{
    if (!view_.State().settings.m_telescopeControl)
        return false;
    TelescopeMount& link = EnsureTelescope();
    if (link.m_status != LinkStatus::NotConnected) {
        link.m_traceRemaining = 0;
        trace_.stop();
        // The wait is bounded by passes, not by time: after 1000 rounds of events a link that is
        // still busy makes the command fail, and its connection is left alone.
        for (int i = 0; i < 1000 && link.m_status != LinkStatus::NotConnected && link.m_status != LinkStatus::Idle; ++i)
            QCoreApplication::processEvents();
        if (link.m_status != LinkStatus::NotConnected && link.m_status != LinkStatus::Idle)
            return false;
        link.Disconnect();
    }
    if (!link.Connect()) {
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Can't connect"));
        QCoreApplication::processEvents();
        KeepNote();
        return false;
    }
    view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "connected."));
    // A repaint still due from an earlier note is called off. The caller's KeepNote starts the
    // timer afresh once the command is done.
    view_.StopRepaintTimer();
    QCoreApplication::processEvents();
    return true;
}

void TelescopeSession::MoveTelescope(char direction, const QString& note)
{
    if (!PrepareTelescope())
        return;
    m_pTelescope->Move(direction);
    m_pTelescope->Disconnect();
    view_.ShowStatus(note);
    KeepNote();
    // Then "Trace" shows where the move ended.
    QMetaObject::invokeMethod(
        view_.Widget(),
        [this] {
            // The runner is looked up when the queued call runs, after this method has returned
            // and the link is disconnected. Without a runner the move simply ends there.
            if (view_.Links().runCommand)
                view_.Links().runCommand(CommandId::TelescopeTrace);
        },
        Qt::QueuedConnection);
}

void TelescopeSession::SetTelescopeRate(int rate, const QString& note)
{
    if (!PrepareTelescope())
        return;
    m_pTelescope->SetSlewRate(rate);
    m_pTelescope->Disconnect();
    view_.ShowStatus(note);
    KeepNote();
}

// With telescope control off, both values become -1 whatever was passed, so DrawTargetBox shows no
// box.
void TelescopeSession::SetScopeTarget(double ra, double dec)
{
    const bool on = view_.State().settings.m_telescopeControl != 0;
    m_scopeTarget[0] = on ? ra : -1.0;
    m_scopeTarget[1] = on ? dec : -1.0;
}

// Reads one position, redraws the marks and starts the timer for the next step. Each early return
// leaves the timer stopped, and that is how tracing ends.
void TelescopeSession::OnTraceStep()
{
    trace_.stop();
    if (!view_.State().settings.m_telescopeControl) {
        view_.StartRepaintTimer(ViewTimer::TraceOffNoteMs);
        return;
    }
    if (!m_pTelescope)
        return;
    // An INDI mount says whether it still slews: one that has not arrived
    // by the trace's last step (a minute after the go-to) is reported.
    TelescopeMount& mount = *m_pTelescope;
    bool stillSlewing = false;
    // True only in the last step: with an interval of 2000, a remainder of 2000 qualifies and one
    // of 4000 does not. A failed query counts as not slewing, so it raises no false report.
    if (mount.m_kind == MountKind::Indi && mount.m_traceRemaining > 0 && mount.m_traceRemaining <= mount.TraceInterval()
        && !mount.QuerySlewing(stillSlewing))
        stillSlewing = false;
    double ra = 0, dec = 0;
    // These values are already radians in the link's equinox, so they go into the conversion
    // without astro::Rad, unlike the degrees used elsewhere here.
    const bool traced = mount.TraceStep(ra, dec);
    if (stillSlewing) {
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Srew not finished"));
        prompts_.Stop(QCoreApplication::translate("NokraViewTelescope",
                                                  "The telescope did not reach the target within a minute"));
    }
    if (!traced) {
        view_.ShowStatus(QCoreApplication::translate("NokraViewTelescope", "trace end"));
        KeepNote();
        return;
    }
    const astro::Equatorial j2000 =
        FromScopeEquinox({ra, dec}, ShownUniversalTime(view_.State()), m_pTelescope->m_epoch);
    view_.ShowStatus(QStringLiteral("tracing"));
    DrawTargetBox();
    DrawScopeMarker(j2000.ra, j2000.dec);
    trace_.start(m_pTelescope->TraceInterval());
}

// Gives the window position of a J2000 place in radians, or nothing when the projection hides or
// rejects it. The callers store that empty result as it is, which removes the mark.
std::optional<QPoint> TelescopeSession::ProjectForMarks(double ra, double dec) const
{
    // As the shown frame projected its objects, through the scratch slot.
    CSkyObject place;
    place.m_ra = ra;
    place.m_dec = dec;
    place.m_mag = -30.0; // never hidden by the magnitude limit
    // The frame on show is used, not the current state, which may already differ from what the
    // window displays. The marks would otherwise stand beside their stars.
    ViewState& shown = view_.Frames().Shown();
    const ScreenPoint p = ProjectScratchObject(shown, place, std::sin(shown.m_latitude), std::cos(shown.m_latitude));
    if (!p.visible || IsRejected(p))
        return std::nullopt;
    return QPoint(p.x, p.y);
}

void TelescopeSession::DrawTargetBox()
{
    scopeTargetBox_.reset();
    if (m_scopeTarget[0] >= 0)
        scopeTargetBox_ = ProjectForMarks(m_scopeTarget[0], m_scopeTarget[1]);
    view_.Widget()->update();
}

void TelescopeSession::DrawScopeMarker(double ra, double dec)
{
    // The earlier marker goes: only the newest is shown.
    scopeMarker_ = ProjectForMarks(ra, dec);
    view_.Widget()->update();
}

void TelescopeSession::FollowSharedPosition(const MountPosition& at)
{
    // A mount that went keeps the last marker until the next frame, as a
    // single reading does.
    if (!at.connected || !at.known) {
        sharedAt_.reset();
        return;
    }
    const astro::Equatorial j2000 = FromScopeEquinox({astro::Rad(at.raDeg), astro::Rad(at.decDeg)},
                                                     ShownUniversalTime(view_.State()), owner_->Epoch());
    // Kept as sky coordinates and not as a pixel, so ClearMarks can project the place again for a
    // frame with another centre or scale.
    sharedAt_ = std::pair{j2000.ra, j2000.dec};
    const std::optional<QPoint> marker = ProjectForMarks(j2000.ra, j2000.dec);
    // Both sides are whole pixels, so readings that move the marker by less than one cause no
    // repaint.
    if (marker != scopeMarker_) {
        scopeMarker_ = marker;
        view_.Widget()->update();
    }
}

// Marks are pixels of the frame they were projected for, so a new frame drops them. The target box
// returns with the next trace step, and a marker from a single reading does not come back.
void TelescopeSession::ClearMarks()
{
    scopeTargetBox_.reset();
    scopeMarker_.reset();
    // The shared mount's place stays marked on every new frame.
    if (sharedAt_)
        scopeMarker_ = ProjectForMarks(sharedAt_->first, sharedAt_->second);
}

} // namespace nokra
