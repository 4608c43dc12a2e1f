// The view's telescope: its settings, the controller, the go-to of a pressed
// point, the pointing marks and tracing. The link's commands block this
// thread while they wait for the controller, as the hand controller's
// replies come within seconds.
#include "app/NokraView.h"

#include "astro/Angles.h"
#include "catalogue/GreekLetters.h"
#include "catalogue/SkyObject.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/RecordTexts.h"
#include "platform/Clock.h"
#include "platform/OemText.h"
#include "platform/Profile.h"
#include "render/Projection.h"
#include "settings/PlaceTime.h"
#include "telescope/MountFactory.h"
#include "telescope/ScopeEquinox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace nokra {
namespace {

// Drives the telescope mount for the view. A command gets the mount from EnsureTelescope,
// connects, reads or moves, and closes the link unless tracing follows; m_inOperation marks a
// command under way so that others turn back. Targets go through ToScopeEquinox before they are
// sent, and positions read back go through FromScopeEquinox before they are drawn. Tracing is a
// chain of timer steps in which OnTraceStep starts the next one until TraceStep reports the end.
constexpr double kTwoPi = 2.0 * astro::kPi;

// The link's messages and questions are the window's.
class ViewTelescopeHost final : public TelescopeHost {
public:
    explicit ViewTelescopeHost(DocumentPrompts& prompts) : prompts_(prompts) {}
    void Message(const QString& text, MessageIcon icon) override
    {
        switch (icon) {
        case MessageIcon::Stop: prompts_.Stop(text); break;
        case MessageIcon::None: prompts_.Tell(text); break;
        default: prompts_.Inform(text); break;
        }
    }
    bool AskYesNo(const QString& text) override { return prompts_.AskYesNo(text); }
    // Unlike Sleep, this lets pen and key events through as well.
    void PumpMessages() override { QCoreApplication::processEvents(); }
    // A wait on the telescope (up to seconds for a silent controller) keeps
    // the event loop turning: the window repaints and answers D-Bus. Pen and
    // keys wait until the command is over, so no second command starts
    // inside the first.
    void Sleep(int milliseconds) override
    {
        QEventLoop loop;
        // A coarse Qt timer may stray by some 5 percent of the interval; the precise type keeps
        // the wait to about a millisecond. The loop is the timer's context, so the quit cannot
        // reach a loop that is gone.
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    DocumentPrompts& prompts_;
};

// fmod keeps the sign of its argument, so a negative remainder needs one turn added: -0.5 becomes
// about 5.78, and 7.0 becomes about 0.72. The result is not negative, which leaves negative values
// free to mean that there is no target.
double IntoOneTurn(double ra)
{
    ra = std::fmod(ra, kTwoPi);
    return ra < 0 ? ra + kTwoPi : ra;
}

// The name the controller shows for a target.
QString TargetName(const CSkyObject& record)
{
    // For these records the designation is taken whole; the code below would read a Greek letter
    // from its fourth character.
    if (record.m_constellation[0] == '#')
        return OemToWide(record.m_designation.data(), record.m_designation.size());
    // The name grows from parts that may each be empty: constellation and letter joined by a
    // colon, then the kind, the designation label for all but stars, and the record's own name.
    QString name = GreekLetter(record.m_designation.data() + 3);
    const QString constellation = ConstellationNameOf(record);
    if (!constellation.isEmpty())
        name = constellation + QStringLiteral(" : ") + name;
    name += DeepSkyKindText(record.m_type);
    // With no text and no part found so far, the empty name is returned before a label could be
    // added.
    if (record.Text() == nullptr && name.isEmpty())
        return name;
    if (record.m_type != SkyType::Star)
        name += DesignationLabel(record);
    name += NameOf(record);
    return name;
}

} // namespace

void CNokraView::SetTelescopeDialogRunners(ControllerRunner controller, SettingsDialogRunner settings)
{
    controllerRunner_ = std::move(controller);
    settingsRunner_ = std::move(settings);
}

TelescopeMount& CNokraView::EnsureTelescope()
{
    // The mount is made at first use, so a view that needs no telescope opens none. The host comes
    // first because the mount is built with it, and a later change of mount uses the same host
    // again.
    if (!m_pTelescope) {
        telescopeHost_ = std::make_unique<ViewTelescopeHost>(prompts_);
        m_pTelescope = MakeMount(*telescopeHost_, profile_);
    }
    return *m_pTelescope;
}

// The offset is in minutes whichever source it comes from: a stored 9 hours gives 540.
SiteAndTime CNokraView::CurrentSiteAndTime() const
{
    // The place as stored, and the clock's time: what the controller is set
    // to must not depend on the instant the chart shows.
    SiteAndTime site;
    site.local = PlaceNow(clock_, m_state.settings);
    // The zone's offset now (summer time, half hours), or the stored whole
    // hours.
    site.utcOffsetMinutes = IsKnownZone(m_state.settings.m_zone)
                                ? UtcOffsetMinutes(m_state.settings, clock_.UtcNow())
                                : profile_.GetProfileInt("SETTING", "JISA", 9) * 60;
    // Degrees and minutes are kept apart as whole numbers. Where the profile has no entry, the
    // place is 139 degrees 22 minutes and 35 degrees 34 minutes.
    site.longDeg = profile_.GetProfileInt("LOCATION", "TOUKEI", 139);
    site.longMin = profile_.GetProfileInt("LOCATION", "TOUKEIF", 22);
    site.latDeg = profile_.GetProfileInt("LOCATION", "HOKUI", 35);
    site.latMin = profile_.GetProfileInt("LOCATION", "HOKUIF", 34);
    return site;
}

astro::DateTime CNokraView::DisplayedUniversalTime() const
{
    return UniversalTimeOf(m_state.settings, m_state.m_dateTime);
}

void CNokraView::EditTelescopeSettings()
{
    TelescopeMount& mount = EnsureTelescope();
    if (mount.m_inOperation)
        return;
    // Remembered before the dialog, which edits the mount in place; afterwards the old kind could
    // not be told.
    const int kind = mount.m_kind;
    nokra::EditTelescopeSettings(mount, profile_, this, settingsRunner_);
    // Another kind of connection is another kind of mount.
    if (mount.m_kind != kind) {
        // The trace belongs to the old mount, so its timer stops before that mount is replaced.
        // The reference taken above must not be used after the replacement.
        timers_.trace.stop();
        m_pTelescope = MakeMount(*telescopeHost_, profile_);
    }
}

void CNokraView::OnTelescopeQuestion()
{
    // Stopped before the prompts, since the timer could fire again while one of them waits for an
    // answer.
    timers_.telescopeQuestion.stop();
    ViewSettings& s = m_state.settings;
    if (s.m_autoUpdate) {
        prompts_.Inform(QCoreApplication::translate("NokraViewTelescope", "Telescope controlling is ON"));
        return;
    }
    if (prompts_.AskYesNo(QCoreApplication::translate("NokraViewTelescope", "Telescope is ON, Set Auto-update ?"))) {
        // Through the command, so that the minute timer runs and the choice
        // is stored.
        if (links_.runCommand)
            links_.runCommand(32778);
        else
            s.m_autoUpdate = true;
        return;
    }
    // Asked only after a No to the automatic update. A second No leaves both settings as they are,
    // and the telescope stays on.
    if (prompts_.AskYesNo(QCoreApplication::translate("NokraViewTelescope", "Off the telescope ?"))) {
        s.m_telescopeControl = 0;
        SaveSettings();
    }
}

void CNokraView::OpenTelescopeController() { timers_.openTelescope.start(delays_.openTelescopeMs); }

void CNokraView::OnOpenTelescope()
{
    QCoreApplication::processEvents();
    TelescopeMount& link = EnsureTelescope();
    QString name;
    // A negative right ascension stands for no target. Real ones are folded to 0 or more, so the
    // sign alone tells the two apart.
    double ra = -1.0, dec = 0.0;
    if (const CSkyObject* record = m_state.m_tapRecord) {
        ra = IntoOneTurn(record->m_ra);
        dec = record->m_dec;
        name = TargetName(*record);
    }
    // In these modes an object tapped earlier still gives its name, but no position to go to.
    const int mode = m_state.settings.m_screenMode;
    if (mode == ScreenMode::PolarAlignment || mode == ScreenMode::PlanetScreen)
        ra = dec = -1.0;
    // The mount's coordinates are kept in variables of their own, because the chart's ra and dec
    // are needed again below for the target box.
    double scopeRa = ra, scopeDec = dec;
    if (ra >= 0) {
        const astro::Equatorial scope = ToScopeEquinox({ra, dec}, DisplayedUniversalTime(), link.m_epoch);
        scopeRa = IntoOneTurn(scope.ra);
        scopeDec = scope.dec;
    }
    QString history;
    link.m_inOperation = true;
    // Site and time are handed over as functions, so the controller gets the clock's time at the
    // moment it asks and not the time at which it was opened.
    const bool trace = RunTelescopeController(
        link, *telescopeHost_, name, scopeRa, scopeDec, history, [this] { return CurrentSiteAndTime(); },
        [this] { return PlaceNow(clock_, m_state.settings); }, this, controllerRunner_);
    if (trace) {
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Tracing"));
        // Set before the timer starts, so the first trace step already has a target to draw.
        SetScopeTarget(ra, dec);
        timers_.trace.start(link.TraceInterval());
    }
    if (!history.isEmpty())
        document_.AddHistoryLine(history);
}

// Sends the telescope to the point where the popup menu was opened. Once m_inOperation is set,
// each early exit releases it before showing its message; a command started after that would
// otherwise be turned away.
void CNokraView::GotoPopupPoint()
{
    TelescopeMount& link = EnsureTelescope();
    if (link.m_inOperation)
        return;
    link.WaitWhileBusy();
    link.m_inOperation = true;
    // A link still open, as during tracing, is used again instead of being opened twice.
    if (link.m_status == LinkStatus::NotConnected) {
        QCoreApplication::processEvents();
        if (!link.Connect()) {
            ShowStatus(QCoreApplication::translate("NokraViewTelescope", "COM port error"));
            link.m_inOperation = false;
            prompts_.Stop(
                link.WithConnectReason(QCoreApplication::translate("NokraViewTelescope", "Can't open the COMM port")));
            return;
        }
    }
    QString text;
    // Reading the position first shows that the controller answers before a target is sent to it.
    if (!link.ReadPosition(text, false)) {
        link.Disconnect();
        link.m_inOperation = false;
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "No Res."));
        prompts_.Stop(QCoreApplication::translate("NokraViewTelescope", "No response"));
        return;
    }
    ShowStatus(text);

    const EquatorialPlace place = ScreenToEquatorial(m_state, m_state.m_popupPointX, m_state.m_popupPointY);
    // A value that is not finite skips the folding and is refused by the next check, so neither
    // NaN nor infinity reaches the mount. Declinations from -pi/2 to pi/2 pass, both ends
    // included.
    const double ra = std::isfinite(place.ra) ? IntoOneTurn(place.ra) : place.ra;
    if (!std::isfinite(ra) || !std::isfinite(place.dec) || place.dec < -astro::kPi / 2 || place.dec > astro::kPi / 2) {
        link.Disconnect();
        link.m_inOperation = false;
        prompts_.Stop(QCoreApplication::translate("NokraViewTelescope", "Condition error, retry."));
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Calc. error"));
        return;
    }
    const astro::Equatorial scope = ToScopeEquinox({ra, place.dec}, DisplayedUniversalTime(), link.m_epoch);
    // Folded again, because the change of equinox can carry a value near 0 or near a full turn
    // across the end.
    link.SetTargetRa(IntoOneTurn(scope.ra));
    link.SetTargetDec(scope.dec);
    link.GotoTarget();
    link.m_inOperation = false;
    // The go-to reports through the link's status: anything but Idle counts as a failure, and
    // m_lastError holds its text.
    if (link.m_status != LinkStatus::Idle) {
        link.Disconnect();
        ShowStatus(link.m_lastError);
    } else if (link.m_traceEnabled) {
        // Tracing needs the link open, so this branch does not disconnect. The remaining time is
        // filled before the timer starts because OnTraceStep reads it to recognise the last step.
        link.m_traceRemaining = ViewTimer::TraceMs;
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Stat tracing"));
        SetScopeTarget(ra, place.dec);
        timers_.trace.start(link.TraceInterval());
    } else {
        link.Disconnect();
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Finish Srew"));
    }
}

void CNokraView::ShowTelescopePointing()
{
    TelescopeMount& link = EnsureTelescope();
    // Works only with a link it opens itself: its Disconnect at the end would cut off a trace that
    // is running.
    if (link.m_inOperation || link.m_status != LinkStatus::NotConnected)
        return;
    // Set before the waiting events are handled, so a command started by one of them sees the
    // mark.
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
    // The link holds degrees and the conversion takes radians: 180 becomes pi. The chart's
    // coordinates are needed because the marker is projected like the objects.
    const astro::Equatorial j2000 = FromScopeEquinox(
        {link.m_raDeg / 180.0 * astro::kPi, link.m_decDeg / 180.0 * astro::kPi}, DisplayedUniversalTime(), link.m_epoch);
    link.Disconnect();
    link.m_inOperation = false;
    DrawScopeMarker(j2000.ra, j2000.dec);
    StartRepaintTimer(10);
}

// On true the link is freshly connected and the caller must disconnect it, as MoveTelescope and
// SetTelescopeRate do.
bool CNokraView::PrepareTelescope()
{
    if (!m_state.settings.m_telescopeControl)
        return false;
    TelescopeMount& link = EnsureTelescope();
    if (link.m_status != LinkStatus::NotConnected) {
        // A new command ends a running trace: with no time remaining and the timer stopped, no
        // further step is due.
        link.m_traceRemaining = 0;
        timers_.trace.stop();
        // Bounded by 1000 rounds of event handling, not by a time, so a link that stays busy
        // cannot hold the view here for ever. If it is still busy afterwards, the command is given
        // up without disconnecting.
        for (int i = 0; i < 1000 && link.m_status != LinkStatus::NotConnected && link.m_status != LinkStatus::Idle; ++i)
            QCoreApplication::processEvents();
        if (link.m_status != LinkStatus::NotConnected && link.m_status != LinkStatus::Idle)
            return false;
        link.Disconnect();
    }
    if (!link.Connect()) {
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Can't connect"));
        QCoreApplication::processEvents();
        StartRepaintTimer(10);
        return false;
    }
    ShowStatus(QCoreApplication::translate("NokraViewTelescope", "connected."));
    StopRepaintTimer();
    QCoreApplication::processEvents();
    return true;
}

void CNokraView::MoveTelescope(char direction, const QString& note)
{
    if (!PrepareTelescope())
        return;
    m_pTelescope->Move(direction);
    m_pTelescope->Disconnect();
    ShowStatus(note);
    StartRepaintTimer(10);
    // Then "Trace" shows where the move ended.
    QMetaObject::invokeMethod(this, [this] {
        // Runs from the event loop once this method has returned, when the link is already closed.
        if (links_.runCommand)
            links_.runCommand(32872);
    }, Qt::QueuedConnection);
}

void CNokraView::SetTelescopeRate(int rate, const QString& note)
{
    if (!PrepareTelescope())
        return;
    m_pTelescope->SetSlewRate(rate);
    m_pTelescope->Disconnect();
    ShowStatus(note);
    StartRepaintTimer(10);
}

// Takes the chart's coordinates, not the mount's. With telescope control off, both values become
// -1, which DrawTargetBox takes as no target.
void CNokraView::SetScopeTarget(double ra, double dec)
{
    const bool on = m_state.settings.m_telescopeControl != 0;
    m_scopeTarget[0] = on ? ra : -1.0;
    m_scopeTarget[1] = on ? dec : -1.0;
}

void CNokraView::OnTraceStep()
{
    // The next step is started only at the end of a successful one, so a slow step or an open
    // message cannot be overtaken by the timer.
    timers_.trace.stop();
    if (!m_state.settings.m_telescopeControl) {
        // Makes the next pen release leave the turning zones alone.
        m_noteShown = true;
        timers_.repaintNote.start(100);
        return;
    }
    if (!m_pTelescope)
        return;
    // An INDI mount says whether it still slews: one that has not arrived
    // by the trace's last step (a minute after the go-to) is reported.
    TelescopeMount& mount = *m_pTelescope;
    // Asked only on the last step: with 3000 remaining and an interval of 5000 the test holds,
    // with 8000 it does not. A query that fails counts as arrived, so no false warning appears.
    bool stillSlewing = false;
    if (mount.m_kind == MountKind::Indi && mount.m_traceRemaining > 0 &&
        mount.m_traceRemaining <= mount.TraceInterval() && !mount.QuerySlewing(stillSlewing))
        stillSlewing = false;
    double ra = 0, dec = 0;
    // Runs even when the mount still slews, so the trace's own count goes on and the warning below
    // comes in addition to its result.
    const bool traced = mount.TraceStep(ra, dec);
    if (stillSlewing) {
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "Srew not finished"));
        prompts_.Stop(QCoreApplication::translate("NokraViewTelescope",
                                                  "The telescope did not reach the target within a minute"));
    }
    if (!traced) {
        ShowStatus(QCoreApplication::translate("NokraViewTelescope", "trace end"));
        StartRepaintTimer(10);
        return;
    }
    const astro::Equatorial j2000 = FromScopeEquinox({ra, dec}, DisplayedUniversalTime(), m_pTelescope->m_epoch);
    ShowStatus(QStringLiteral("tracing"));
    // Projected anew at each step, since the shown frame may have changed since the last one.
    DrawTargetBox();
    DrawScopeMarker(j2000.ra, j2000.dec);
    timers_.trace.start(m_pTelescope->TraceInterval());
}

std::optional<QPoint> CNokraView::ProjectForMarks(double ra, double dec)
{
    // As the shown frame projected its objects, through the scratch slot.
    CSkyObject place;
    place.m_ra = ra;
    place.m_dec = dec;
    place.m_mag = -30.0; // never hidden by the magnitude limit
    const ScreenPoint p =
        ProjectScratchObject(shownState_, place, std::sin(shownState_.m_latitude), std::cos(shownState_.m_latitude));
    // A place the frame does not show gives no point, so its mark disappears instead of standing
    // at a wrong spot.
    if (!p.visible || IsRejected(p))
        return std::nullopt;
    return QPoint(p.x, p.y);
}

void CNokraView::DrawTargetBox()
{
    scopeTargetBox_.reset();
    // 0 is a valid right ascension, so only negative values mean no target; the box was already
    // removed above.
    if (m_scopeTarget[0] >= 0)
        scopeTargetBox_ = ProjectForMarks(m_scopeTarget[0], m_scopeTarget[1]);
    update();
}

void CNokraView::DrawScopeMarker(double ra, double dec)
{
    // The earlier marker goes: only the newest is shown.
    scopeMarker_ = ProjectForMarks(ra, dec);
    update();
}

void CNokraView::ClearScopeMarks()
{
    // Only the drawn points go. m_scopeTarget stays, so the next trace step can bring the box
    // back. No repaint is asked for here.
    scopeTargetBox_.reset();
    scopeMarker_.reset();
}

} // namespace nokra
