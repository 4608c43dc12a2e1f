/*
 * Puts the phones' commands through to a mount that other clients may be using too. A command
 * first checks the shared MountOwner's connection, turns a J2000 place into the mount's own
 * equinox where it has one, and passes on the owner's answer or a plain text of refusal. Connect
 * and Disconnect keep at most one hold on the owner, tracked in holding_, so Acquire and Release
 * stay paired. State goes the other way, from the mount's reported position back to J2000 and to
 * altitude and azimuth. The owner's PositionChanged signal reaches the listener through changed_.
 */
#include "remote/RemoteTelescope.h"

#include "astro/TimeArguments.h"
#include "platform/Profile.h"
#include "remote/FoundObject.h"
#include "telescope/IndiMount.h"
#include "telescope/MountFactory.h"
#include "telescope/PracticeMount.h"
#include "telescope/ScopeEquinox.h"
#include "telescope/TelescopeLink.h"

#include <QTimer>
#include <cmath>

namespace nokra {
namespace {

// Round(12.34567, 1e4) gives 12.3457: the scale is the power of ten to keep, here four decimals.
double Round(double value, double scale) { return std::round(value * scale) / scale; }

// The owner's own reason wins; the general text stands in only when it gave none.
QString Refusal(const MountOwner::Answer& answer, const QString& otherwise)
{
    return answer.error.isEmpty() ? otherwise : answer.error;
}

} // namespace

// The first choice that is set wins: an INDI host before an LX200 port, a port before the practice
// telescope, and with none of them the mount comes from the profile. The choice is captured by
// value because the factory may run after the caller's copy is gone; the profile is only
// referenced.
MountOwner::Factory RemoteTelescope::FactoryOf(const Profile& profile, const Choice& choice)
{
    // Runs on the mount's thread; the profile outlives the owner.
    return [&profile, choice](TelescopeHost& host) -> std::unique_ptr<TelescopeMount> {
        std::unique_ptr<TelescopeMount> mount;
        if (!choice.indiHost.isEmpty()) {
            auto indi = std::make_unique<IndiMount>(host);
            // The settings are loaded before the fields below are set, so that the choice
            // overrides what the profile holds. The other branches keep the same order.
            indi->LoadSettings(profile);
            indi->m_kind = MountKind::Indi;
            indi->m_indiHost = choice.indiHost;
            indi->m_indiPort = choice.indiPort;
            indi->m_indiDevice = choice.indiDevice;
            mount = std::move(indi);
        } else if (!choice.port.isEmpty()) {
            mount = std::make_unique<CTelescopeLink>(host);
            mount->LoadSettings(profile);
            mount->m_kind = MountKind::Lx200;
            mount->m_portPath = choice.port;
        } else if (choice.practice) {
            mount = std::make_unique<PracticeMount>(host);
            mount->LoadSettings(profile);
            mount->m_kind = MountKind::Practice;
        } else {
            mount = MakeMount(host, profile);
        }
        return mount;
    };
}

RemoteTelescope::RemoteTelescope(std::shared_ptr<MountOwner> owner) : owner_(std::move(owner))
{
    // Passing this as context ties the connection to the object's life. changed_ is looked up at
    // each signal, so a listener may be set or replaced after construction.
    connect(owner_.get(), &MountOwner::PositionChanged, this, [this] {
        if (changed_)
            changed_();
    });
}

RemoteTelescope::~RemoteTelescope()
{
    changed_ = nullptr; // nobody listens any more
    // A slew goes on; the hold goes with the phones.
    if (holding_)
        owner_->Release();
}

// Tells of the shared link, not of the phones' hold: it can be true while holding_ is false, when
// another client keeps the mount connected. The commands below test the same link, so they work in
// that case too.
bool RemoteTelescope::IsConnected() const { return owner_->IsConnected(); }

bool RemoteTelescope::Connect(QString& error)
{
    // Asking twice takes no second hold, which a single Disconnect could not give back.
    if (holding_ && owner_->IsConnected())
        return true;
    if (holding_) // the link was lost meanwhile: taken up again
        owner_->Release();
    // A failed Acquire leaves holding_ false, so neither Disconnect nor the destructor releases a
    // hold that was never given.
    holding_ = owner_->Acquire(&error);
    if (!holding_ && error.isEmpty())
        error = QStringLiteral("the telescope could not be connected");
    return holding_;
}

void RemoteTelescope::Disconnect()
{
    if (holding_)
        owner_->Release();
    // Cleared before the listener is called, so that it already finds the hold gone. The listener
    // is told even if nothing was held.
    holding_ = false;
    if (changed_)
        changed_();
}

bool RemoteTelescope::GoTo(const astro::Equatorial& j2000, QString& error)
{
    if (!owner_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    // The mount expects places in the equinox of its own epoch. Sending J2000 unchanged to a mount
    // that works in the equinox of date would miss by the precession since 2000.
    const astro::Equatorial target = ToScopeEquinox(j2000, UniversalTimeNow(), owner_->Epoch());
    const MountOwner::Answer answer = owner_->Goto(target.ra, target.dec);
    if (!answer.ok)
        error = Refusal(answer, QStringLiteral("the telescope refused the go-to"));
    return answer.ok;
}

bool RemoteTelescope::Stop(QString& error)
{
    if (!owner_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    owner_->Stop();
    return true;
}

bool RemoteTelescope::Sync(const astro::Equatorial& j2000, QString& error)
{
    if (!owner_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    // Converted just as in GoTo, so that a sync and a go-to to the same object mean the same place
    // to the mount.
    const astro::Equatorial target = ToScopeEquinox(j2000, UniversalTimeNow(), owner_->Epoch());
    const MountOwner::Answer answer = owner_->Sync(target.ra, target.dec);
    if (!answer.ok)
        error = Refusal(answer, QStringLiteral("the telescope refused the sync"));
    return answer.ok;
}

// Rates from 0 to 3 become the owner's 1 to 4, so 0 is guiding and 3 is high. The rate is set
// before the motion starts, and if it is refused no motion is begun.
bool RemoteTelescope::Move(char direction, int rate, int milliseconds, QString& error)
{
    if (!owner_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    // The owner's rates: 1 guiding, 2 slow, 3 middle, 4 high.
    if (!owner_->SetRate(rate + 1) || !owner_->StartMove(direction)) {
        error = QStringLiteral("the telescope refused the move");
        return false;
    }
    // The nudge ends by itself; the server answers at once meanwhile.
    std::weak_ptr<MountOwner> owner = owner_;
    // The weak pointer keeps a pending nudge from prolonging the owner's life.
    QTimer::singleShot(milliseconds, this, [owner, direction] {
        if (auto held = owner.lock())
            held->EndMove(direction);
    });
    return true;
}

QJsonObject RemoteTelescope::State(const ViewSettings& place) const
{
    const MountPosition position = owner_->Position();
    QJsonObject state{{"connected", position.connected},
                      {"slewing", position.connected && position.slewing},
                      {"practice", owner_->Kind() == MountKind::Practice}};
    // A mount can be connected before it has reported a place. The four coordinates are then
    // present but null, so a reader finds the same keys in either case.
    if (!position.connected || !position.known) {
        for (const char* name : {"ra", "dec", "alt", "az"})
            state[name] = QJsonValue::Null;
        return state;
    }
    const astro::DateTime utc = UniversalTimeNow();
    const astro::Equatorial j2000 =
        FromScopeEquinox({position.raDeg * astro::kDeg, position.decDeg * astro::kDeg}, utc, owner_->Epoch());
    // Altitude and azimuth are worked out from sidereal time, which goes with the equinox of date,
    // so the J2000 place is carried forward again. The J2000 one is kept for the ra and dec that
    // are reported.
    const astro::Equatorial ofDate = ToScopeEquinox(j2000, utc, kEpochOfDate);
    const astro::SiderealState sky =
        astro::SiderealStateAt(utc, place.m_longDeg, place.m_longMin, place.m_latDeg, place.m_latMin, 0);
    const astro::Horizontal horizontal =
        astro::EquatorialToHorizontal(ofDate.ra, ofDate.dec, sky.latitude, sky.siderealTime);
    // Adding 360 before the remainder brings a negative angle into range: -90 becomes 270, while
    // 370 becomes 10.
    state["ra"] = Round(std::fmod(j2000.ra / astro::kDeg + 360.0, 360.0), 1e4);
    state["dec"] = Round(j2000.dec / astro::kDeg, 1e4);
    state["alt"] = Round(horizontal.altitude / astro::kDeg, 1e4);
    state["az"] = Round(std::fmod(horizontal.azimuth / astro::kDeg + 360.0, 360.0), 1e4);
    return state;
}

} // namespace nokra
