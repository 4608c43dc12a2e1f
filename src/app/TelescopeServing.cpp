/*
 * Serves the window's telescope to other programs over LX200 and Alpaca, along with the window's
 * place and clock. Apply brings the servers in line with the settings, stores which of them run,
 * and takes one hold on the mount for both. The servers' threads read only a locked copy of the
 * place and the clock's offset, which a timer renews each second. A place or time sent by a client
 * travels the other way as a queued call to the window's side, where the view may be changed.
 */
#include "app/TelescopeServing.h"

#include "astro/DateTime.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "mountserver/AlpacaServer.h"
#include "mountserver/Lx200Server.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"
#include "telescope/MountOwner.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nokra {
namespace {

constexpr const char* kSection = "REMOTE";
constexpr int kRenewMs = 1000;

QString Tr(const char* text) { return QCoreApplication::translate("PhoneRemoteDlg", text); }

// Degrees as the settings keep them: whole degrees and minutes, both with
// the angle's sign.
std::pair<int, int> DegreesAndMinutes(double degrees)
{
    // Rounded to whole minutes before the split, so the minutes never reach 60: 139.9999 gives 140
    // and 0, not 139 and 60. Both parts carry the sign, so -0.5 becomes 0 and -30 and stays south
    // or west.
    const long minutes = std::lround(std::abs(degrees) * 60.0);
    const int sign = degrees < 0 ? -1 : 1;
    return {sign * static_cast<int>(minutes / 60), sign * static_cast<int>(minutes % 60)};
}

int PortSetting(const Profile& profile, const char* key, int fallback)
{
    const int port = profile.GetProfileInt(kSection, key, fallback);
    // A missing or out-of-range port falls back to the caller's default.
    return port >= 1 && port <= 65535 ? port : fallback;
}

} // namespace

TelescopeServing::TelescopeServing(CMainFrame& frame, Profile& profile, const Clock& clock,
                                   std::shared_ptr<MountOwner> owner)
    : frame_(frame), profile_(profile), clock_(clock), owner_(std::move(owner))
{
    renew_.setInterval(kRenewMs);
    // With windowSide_ as context the renewal runs on that object's thread, and the connection
    // ends with it.
    QObject::connect(&renew_, &QTimer::timeout, &windowSide_, [this] { RenewServedPlace(); });
}

TelescopeServing::~TelescopeServing() { Stop(); }

QString TelescopeServing::StartWithWindow()
{
    const TelescopeServerSettings settings = Settings();
    // With both servers off Apply is not called, so nothing is written to the profile and the
    // mount is not touched.
    if (!settings.lx200 && !settings.alpaca)
        return {};
    return Apply(settings);
}

void TelescopeServing::Stop()
{
    // Both servers go first, since ReleaseMountIfIdle does nothing while either is set.
    lx200_.reset();
    alpaca_.reset();
    ReleaseMountIfIdle();
}

TelescopeServerSettings TelescopeServing::Settings() const
{
    TelescopeServerSettings settings;
    settings.lx200 = profile_.GetProfileInt(kSection, "LX200", 0) == 1;
    settings.lx200Address = profile_.GetProfileString(kSection, "LX200_ADDRESS", QString());
    settings.lx200Port = PortSetting(profile_, "LX200_PORT", kSuggestedLx200Port);
    settings.alpaca = profile_.GetProfileInt(kSection, "ALPACA", 0) == 1;
    settings.alpacaAddress = profile_.GetProfileString(kSection, "ALPACA_ADDRESS", QString());
    settings.alpacaPort = PortSetting(profile_, "ALPACA_PORT", kSuggestedAlpacaPort);
    // Taken from the view's settings, not from the profile like the rest; Apply writes it back
    // there.
    settings.acceptSite = frame_.View().settings.m_acceptSite;
    return settings;
}

QString TelescopeServing::Apply(const TelescopeServerSettings& settings)
{
    QStringList problems;
    ViewSettings& view = frame_.View().settings;
    if (view.m_acceptSite != settings.acceptSite) {
        view.m_acceptSite = settings.acceptSite;
        frame_.Port().SaveSettings();
    }
    // Servers no longer wanted go before others start. One that runs and is still wanted is left
    // alone.
    if (!settings.lx200)
        lx200_.reset();
    if (!settings.alpaca)
        alpaca_.reset();
    // The copy must be filled before a server starts, since a client may ask for the place at
    // once.
    RenewServedPlace();
    QString error;
    if (settings.lx200 && !lx200_ && !StartLx200(settings, error))
        problems << error;
    if (settings.alpaca && !alpaca_ && !StartAlpaca(settings, error))
        problems << error;
    // What runs is what starts with the next window.
    profile_.WriteProfileInt(kSection, "LX200", lx200_ ? 1 : 0);
    // Address and port are stored even when the server failed to start; only its flag drops to 0.
    profile_.WriteProfileString(kSection, "LX200_ADDRESS", settings.lx200Address);
    profile_.WriteProfileInt(kSection, "LX200_PORT", settings.lx200Port);
    profile_.WriteProfileInt(kSection, "ALPACA", alpaca_ ? 1 : 0);
    profile_.WriteProfileString(kSection, "ALPACA_ADDRESS", settings.alpacaAddress);
    profile_.WriteProfileInt(kSection, "ALPACA_PORT", settings.alpacaPort);
    if (lx200_ || alpaca_) {
        renew_.start();
        // One hold covers both servers, so Acquire is skipped while it lasts. A failure is
        // reported but leaves the servers running, and the next Apply tries again.
        if (!holding_) {
            holding_ = owner_->Acquire(&error, true);
            if (!holding_)
                problems << Tr("望遠鏡に接続できません: %1").arg(error);
        }
    } else {
        renew_.stop();
        ReleaseMountIfIdle();
    }
    return problems.join('\n');
}

void TelescopeServing::ReleaseMountIfIdle()
{
    // Gives back the one hold taken in Apply once both servers are gone. Without a hold this does
    // nothing, so it may be called repeatedly.
    if (holding_ && !lx200_ && !alpaca_) {
        holding_ = false;
        owner_->Release(true);
    }
}

namespace {

// The server options of an address ("" every address) and port, with the
// clients allowed: REMOTE/ALLOW's networks, or this machine's own.
bool ServerOptions(const Profile& profile, const QString& address, int port, TelescopeServerOptions& options,
                   QString& error)
{
    options.address = QHostAddress(QHostAddress::AnyIPv4);
    if (!address.isEmpty() && !options.address.setAddress(address)) {
        error = Tr("アドレスが正しくありません: %1").arg(address);
        return false;
    }
    // Clamped so that the cast cannot wrap: 70000 becomes 65535, not 4464.
    options.port = static_cast<quint16>(std::clamp(port, 0, 65535));
    const QString allowed = profile.GetProfileString(kSection, "ALLOW", QString()).trimmed();
    // The default stands only for an empty list. A list that cannot be read fails the start
    // instead of falling back to it.
    options.access = ClientAccess::OwnNetworks();
    if (!allowed.isEmpty() && !ClientAccess::FromList(allowed, options.access, error)) {
        error = QStringLiteral("REMOTE/ALLOW: ") + error;
        return false;
    }
    return true;
}

} // namespace

bool TelescopeServing::StartLx200(const TelescopeServerSettings& settings, QString& error)
{
    TelescopeServerOptions options;
    if (!ServerOptions(profile_, settings.lx200Address, settings.lx200Port, options, error))
        return false;
    auto server = std::make_unique<Lx200Server>(owner_, Sky(), options);
    // The server stays local until it listens, so a set lx200_ means a started server; Apply
    // stores the flag and ReleaseMountIfIdle decides by that. StartAlpaca does the same.
    if (!server->Listen(error))
        return false;
    lx200_ = std::move(server);
    return true;
}

bool TelescopeServing::StartAlpaca(const TelescopeServerSettings& settings, QString& error)
{
    TelescopeServerOptions options;
    if (!ServerOptions(profile_, settings.alpacaAddress, settings.alpacaPort, options, error))
        return false;
    // Unlike in PortSetting, 0 is accepted here and passed on; only values outside 0 to 65535 fall
    // back.
    const int discovery = profile_.GetProfileInt(kSection, "DISCOVERY_PORT", kAlpacaDiscoveryPort);
    auto server = std::make_unique<AlpacaServer>(
        owner_, Sky(), options,
        static_cast<quint16>(discovery >= 0 && discovery <= 65535 ? discovery : kAlpacaDiscoveryPort));
    if (!server->Listen(error))
        return false;
    alpaca_ = std::move(server);
    return true;
}

// 0 stands for a server that is not running, here and in the next two.
quint16 TelescopeServing::Lx200Port() const { return lx200_ ? lx200_->Port() : 0; }
quint16 TelescopeServing::AlpacaPort() const { return alpaca_ ? alpaca_->Port() : 0; }
quint16 TelescopeServing::DiscoveryPort() const { return alpaca_ ? alpaca_->DiscoveryPort() : 0; }

QString TelescopeServing::Listening() const
{
    const TelescopeServerSettings settings = Settings();
    // An empty address means every interface, written as 0.0.0.0. The ports below come from the
    // servers themselves.
    const auto where = [](const QString& address) { return address.isEmpty() ? QStringLiteral("0.0.0.0") : address; };
    QStringList lines;
    if (lx200_)
        lines << QStringLiteral("LX200 %1:%2").arg(where(settings.lx200Address)).arg(Lx200Port());
    if (alpaca_)
        lines << QStringLiteral("Alpaca http://%1:%2/ (UDP %3)")
                     .arg(where(settings.alpacaAddress))
                     .arg(AlpacaPort())
                     .arg(DiscoveryPort());
    return lines.join('\n');
}

QString TelescopeServing::Allowed() const
{
    const QString allowed = profile_.GetProfileString(kSection, "ALLOW", QString()).trimmed();
    // The same default and list as in ServerOptions, so this shows what a server started now would
    // allow, or the error that would stop it.
    ClientAccess access = ClientAccess::OwnNetworks();
    QString error;
    if (!allowed.isEmpty() && !ClientAccess::FromList(allowed, access, error))
        return QStringLiteral("REMOTE/ALLOW: ") + error;
    // Spaced, so that a narrow screen can wrap the list.
    return access.Describe().replace(QLatin1Char(','), QStringLiteral(", "));
}

ServedSky TelescopeServing::Sky()
{
    // Called on the servers' threads: only the copy, under its lock, and
    // messages posted to the window's thread.
    ServedSky sky;
    sky.place = [this] {
        std::lock_guard lock(servedLock_);
        return served_;
    };
    // The system clock plus the stored offset, so the time runs on between renewals. A window
    // clock 90 seconds ahead is served as now plus 90000 ms.
    sky.nowUtc = [this] {
        std::lock_guard lock(servedLock_);
        return QDateTime::currentDateTimeUtc().addMSecs(clockAheadMs_);
    };
    // The place is captured by value, because the reference may be gone when the queued call runs.
    // Calls still queued when windowSide_ is destroyed are dropped, and so is a time sent below.
    sky.placeSent = [this](const ServedPlace& place) {
        QMetaObject::invokeMethod(
            &windowSide_, [this, place] { OnPlaceSent(place); }, Qt::QueuedConnection);
    };
    sky.timeSent = [this](const QDateTime& utc) {
        QMetaObject::invokeMethod(
            &windowSide_, [this, utc] { OnTimeSent(utc); }, Qt::QueuedConnection);
    };
    return sky;
}

void TelescopeServing::RenewServedPlace()
{
    const ViewSettings& s = frame_.View().settings;
    const astro::Instant now = clock_.UtcNow();
    ServedPlace place;
    // Degrees and minutes share their sign, so a plain sum is right: -35 and -30 give -35.5.
    place.eastDeg = s.m_longDeg + s.m_longMin / 60.0;
    place.northDeg = s.m_latDeg + s.m_latMin / 60.0;
    place.utcOffsetMinutes = UtcOffsetMinutes(s, now);
    const qint64 ahead = now.UnixMilliseconds() - QDateTime::currentMSecsSinceEpoch();
    // Locked only for the two assignments, after all the reckoning, so the servers' threads hardly
    // wait. Place and offset change together.
    std::lock_guard lock(servedLock_);
    served_ = place;
    clockAheadMs_ = ahead;
}

void TelescopeServing::OnPlaceSent(const ServedPlace& place)
{
    ViewSettings& s = frame_.View().settings;
    if (!s.m_acceptSite) {
        std::fprintf(stderr,
                     "nokra: a telescope client sent the place %.4f %.4f (UTC%+d min); the window keeps its own "
                     "(REMOTE/ACCEPT_SITE is off)\n",
                     place.eastDeg, place.northDeg, place.utcOffsetMinutes);
        return;
    }
    // Compared as the settings keep them, in whole minutes, so a client that repeats its place
    // does not cause a save and a redraw each time.
    const auto [longDeg, longMin] = DegreesAndMinutes(place.eastDeg);
    const auto [latDeg, latMin] = DegreesAndMinutes(place.northDeg);
    const bool moved = longDeg != s.m_longDeg || longMin != s.m_longMin || latDeg != s.m_latDeg || latMin != s.m_latMin;
    // Reckoned before the settings change below, against the offset in force now.
    const bool offsetChanged = place.utcOffsetMinutes != UtcOffsetMinutes(s, clock_.UtcNow());
    if (!moved && !offsetChanged)
        return;
    if (moved) {
        // A place given by its coordinates alone is named by them.
        s.m_longDeg = longDeg;
        s.m_longMin = longMin;
        s.m_latDeg = latDeg;
        s.m_latMin = latMin;
        s.m_locationName.clear();
    }
    if (offsetChanged) {
        // The client's time difference replaces the place's zone.
        s.m_timeZone = WholeHourDifference(place.utcOffsetMinutes);
        s.m_zone.clear();
    }
    std::fprintf(stderr, "nokra: a telescope client set the place to %.4f %.4f (UTC%+d h)\n", place.eastDeg,
                 place.northDeg, s.m_timeZone);
    frame_.Port().SaveSettings();
    // As the location dialog's OK: the sky of the new place now.
    frame_.Dispatch(CommandId::SetNow);
    frame_.Port().Refresh();
    // Renewed at once instead of at the next timer tick, so a client reading the place back gets
    // the new one, rounded to minutes.
    RenewServedPlace();
}

void TelescopeServing::OnTimeSent(const QDateTime& utc)
{
    ViewState& view = frame_.View();
    // Converted first, so the fields read below are universal time: 21:00 at UTC+9 becomes 12:00.
    const QDateTime u = utc.toUTC();
    const QString text = u.toString(Qt::ISODate);
    if (!view.settings.m_acceptSite) {
        std::fprintf(stderr,
                     "nokra: a telescope client sent the time %s; the window keeps its own (REMOTE/ACCEPT_SITE is "
                     "off)\n",
                     qPrintable(text));
        return;
    }
    if (view.settings.m_autoUpdate) {
        std::fprintf(stderr, "nokra: a telescope client sent the time %s; the window's time follows the clock\n",
                     qPrintable(text));
        return;
    }
    // Validity is tested first, as an invalid date has no usable year. Nothing outside the
    // calendar reaches SetDateTime.
    if (!u.isValid() || u.date().year() < astro::kFirstCalendarYear || u.date().year() > astro::kLastCalendarYear) {
        std::fprintf(stderr, "nokra: a telescope client sent the time %s, outside the calendar's years\n",
                     qPrintable(text));
        return;
    }
    astro::DateTime shown;
    // Whole seconds only; a fraction sent by the client is dropped.
    astro::SetDateTime(shown, u.date().year(), u.date().month(), u.date().day(), u.time().hour(), u.time().minute(),
                       u.time().second());
    // Only the view's time is set: the offset served by nowUtc is not touched, and nothing is
    // saved here, unlike for a place.
    ShowUniversalTime(view, shown);
    frame_.Port().Refresh();
}

} // namespace nokra
