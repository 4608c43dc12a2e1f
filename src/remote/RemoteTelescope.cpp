#include "remote/RemoteTelescope.h"

#include "astro/TimeArguments.h"
#include "platform/Profile.h"
#include "remote/FoundObject.h"
#include "telescope/IndiMount.h"
#include "telescope/MountFactory.h"
#include "telescope/PracticeMount.h"
#include "telescope/ScopeEquinox.h"
#include "telescope/TelescopeLink.h"

#include <QDateTime>
#include <cmath>

namespace nokra {
namespace {

constexpr int kPollMs = 500;

double Round(double value, double scale) { return std::round(value * scale) / scale; }

} // namespace

// Messages of the link go nowhere but the phone's answer (the last error);
// the server's event loop is not run inside a command.
class RemoteTelescope::Host final : public TelescopeHost {
public:
    void Message(const QString& text, MessageIcon) override { last = text; }
    QString last;
};

RemoteTelescope::RemoteTelescope(const Profile& profile, const Choice& choice) : host_(std::make_unique<Host>())
{
    if (!choice.indiHost.isEmpty()) {
        auto indi = std::make_unique<IndiMount>(*host_);
        indi->LoadSettings(profile);
        indi->m_kind = MountKind::Indi;
        indi->m_indiHost = choice.indiHost;
        indi->m_indiPort = choice.indiPort;
        indi->m_indiDevice = choice.indiDevice;
        mount_ = std::move(indi);
    } else if (!choice.port.isEmpty()) {
        mount_ = std::make_unique<CTelescopeLink>(*host_);
        mount_->LoadSettings(profile);
        mount_->m_kind = MountKind::Lx200;
        mount_->m_portPath = choice.port;
    } else if (choice.practice) {
        mount_ = std::make_unique<PracticeMount>(*host_);
        mount_->LoadSettings(profile);
        mount_->m_kind = MountKind::Practice;
        practice_ = true;
    } else {
        mount_ = MakeMount(*host_, profile);
        mount_->LoadSettings(profile);
    }
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

RemoteTelescope::~RemoteTelescope()
{
    changed_ = nullptr; // nobody listens any more
    Disconnect();
}

bool RemoteTelescope::IsConnected() const { return mount_->IsConnected(); }

bool RemoteTelescope::Connect(QString& error)
{
    if (mount_->IsConnected())
        return true;
    if (!mount_->Connect()) {
        error = mount_->OpenError().isEmpty() ? QStringLiteral("the telescope could not be connected")
                                              : mount_->OpenError();
        return false;
    }
    havePosition_ = false;
    poll_.start();
    Poll();
    return true;
}

void RemoteTelescope::Disconnect()
{
    poll_.stop();
    if (mount_->IsConnected())
        mount_->Disconnect();
    slewing_ = false;
    havePosition_ = false;
    if (changed_)
        changed_();
}

bool RemoteTelescope::GoTo(const astro::Equatorial& j2000, QString& error)
{
    if (!mount_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    const astro::Equatorial target = ToScopeEquinox(j2000, UniversalTimeNow(), mount_->m_epoch);
    mount_->SetTargetRa(target.ra);
    mount_->SetTargetDec(target.dec);
    host_->last.clear();
    if (!mount_->GotoTarget()) {
        error = !mount_->m_lastError.isEmpty() ? mount_->m_lastError
                : !host_->last.isEmpty()       ? host_->last
                                               : QStringLiteral("the telescope refused the go-to");
        return false;
    }
    slewing_ = true;
    Poll();
    return true;
}

bool RemoteTelescope::Stop(QString& error)
{
    if (!mount_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    mount_->Stop();
    Poll();
    return true;
}

bool RemoteTelescope::Sync(const astro::Equatorial& j2000, QString& error)
{
    if (!mount_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    const astro::Equatorial target = ToScopeEquinox(j2000, UniversalTimeNow(), mount_->m_epoch);
    mount_->SetTargetRa(target.ra);
    mount_->SetTargetDec(target.dec);
    host_->last.clear();
    if (!mount_->SyncToTarget()) {
        error = !mount_->m_lastError.isEmpty() ? mount_->m_lastError
                : !host_->last.isEmpty()       ? host_->last
                                               : QStringLiteral("the telescope refused the sync");
        return false;
    }
    Poll();
    return true;
}

bool RemoteTelescope::Move(char direction, int rate, int milliseconds, QString& error)
{
    if (!mount_->IsConnected()) {
        error = QStringLiteral("the telescope is not connected");
        return false;
    }
    if (rate == 0)
        mount_->SetGuideRate();
    else if (!mount_->SetSlewRate(rate + 1)) {
        error = QStringLiteral("the telescope refused the rate");
        return false;
    }
    if (!mount_->Move(direction, milliseconds)) {
        error = QStringLiteral("the telescope refused the move");
        return false;
    }
    Poll();
    return true;
}

void RemoteTelescope::Poll()
{
    if (!mount_->IsConnected() || !mount_->StillReachable(0)) {
        if (poll_.isActive()) {
            poll_.stop();
            mount_->Disconnect();
            if (changed_)
                changed_();
        }
        return;
    }
    QString text;
    if (mount_->ReadPosition(text, false)) {
        const astro::Equatorial j2000 =
            FromScopeEquinox({mount_->m_raDeg * astro::kPi / 180, mount_->m_decDeg * astro::kPi / 180},
                             UniversalTimeNow(), mount_->m_epoch);
        raDeg_ = std::fmod(j2000.ra * 180 / astro::kPi + 360.0, 360.0);
        decDeg_ = j2000.dec * 180 / astro::kPi;
        havePosition_ = true;
    }
    bool slewing = false;
    if (mount_->QuerySlewing(slewing))
        slewing_ = slewing;
    if (changed_)
        changed_();
}

QJsonObject RemoteTelescope::State(const ViewSettings& place) const
{
    QJsonObject state{{"connected", mount_->IsConnected()}, {"slewing", slewing_}, {"practice", practice_}};
    if (!mount_->IsConnected() || !havePosition_) {
        for (const char* name : {"ra", "dec", "alt", "az"})
            state[name] = QJsonValue::Null;
        return state;
    }
    const astro::DateTime utc = UniversalTimeNow();
    const astro::SiderealState sky =
        astro::SiderealStateAt(utc, place.m_longDeg, place.m_longMin, place.m_latDeg, place.m_latMin, 0);
    const astro::Equatorial ofDate =
        ToScopeEquinox({raDeg_ * astro::kPi / 180, decDeg_ * astro::kPi / 180}, utc, kEpochOfDate);
    const astro::Horizontal horizontal =
        astro::EquatorialToHorizontal(ofDate.ra, ofDate.dec, sky.latitude, sky.siderealTime);
    state["ra"] = Round(raDeg_, 1e4);
    state["dec"] = Round(decDeg_, 1e4);
    state["alt"] = Round(horizontal.altitude * 180 / astro::kPi, 1e4);
    state["az"] = Round(std::fmod(horizontal.azimuth * 180 / astro::kPi + 360.0, 360.0), 1e4);
    return state;
}

} // namespace nokra
