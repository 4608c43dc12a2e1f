// The window serves its telescope: LX200 and Alpaca clients on 127.0.0.1
// drive the practice telescope the window has chosen while the window's
// marker and its D-Bus State follow; the servers are off until the user
// turns them on in the phone remote's dialog; a client's place and time
// become the window's only when the user allows it; an address that is
// not allowed is refused.
#include "BundledSkyWindow.h"
#include "ServerFixture.h"
#include "app/PhoneRemoteSession.h"
#include "app/TelescopeServing.h"
#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "dialogs/PhoneRemoteDlg.h"
#include "frame/RemoteControl.h"
#include "render/ShownInstant.h"
#include "telescope/MountOwner.h"
#include "telescope/ScopeEquinox.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace nokra {
namespace {

constexpr double kDeg = astro::kPi / 180.0;

class WindowTelescopeServersTest : public BundledSkyWindowTest {
protected:
    // 21:00 at +9 h, the direction view facing south-west, where Sirius
    // stands; the practice telescope, slow enough to be caught slewing.
    WindowTelescopeServersTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0})
    {
        profile_.WriteProfileInt("TS", "KIND", MountKind::Practice);
        profile_.WriteProfileInt("TS", "PRACTICE_RATE", 25);
        profile_.WriteProfileInt("REMOTE", "DISCOVERY_PORT", 0);
        profile_.WriteProfileInt("SCREEN", "END", 1);
        profile_.WriteProfileInt("VIEW", "STATUS", ScreenMode::Direction);
        profile_.WriteProfileInt("SETTING", "DIRECT", 3);
        profile_.WriteProfileInt("SCREEN", "HALF", 45);
    }

    TelescopeServing& Servers()
    {
        if (!servers_)
            servers_ = std::make_unique<TelescopeServing>(*frame_, profile_, clock_, view_->Scope().Owner());
        return *servers_;
    }
    void Serve(const TelescopeServerSettings& settings)
    {
        const QString error = Servers().Apply(settings);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static TelescopeServerSettings OnLoopback(bool lx200, bool alpaca)
    {
        TelescopeServerSettings s;
        s.lx200 = lx200;
        s.lx200Address = QStringLiteral("127.0.0.1");
        s.lx200Port = 0;
        s.alpaca = alpaca;
        s.alpacaAddress = QStringLiteral("127.0.0.1");
        s.alpacaPort = 0;
        return s;
    }
    // The telescope of the window's D-Bus State.
    QJsonObject Telescope() const
    {
        return QJsonDocument::fromJson(CRemoteControl::StateJson(*frame_).toUtf8()).object()["telescope"].toObject();
    }
    const CSkyObject* Star(int hr) const
    {
        for (const auto& r : document_.Catalogue())
            if (r->m_type == SkyType::Star && r->m_number == hr)
                return r.get();
        return nullptr;
    }
    // A place of date as an LX200 client sends it (high precision).
    static QByteArray TargetCommands(const astro::Equatorial& ofDate)
    {
        const int s = static_cast<int>(std::lround(astro::IntoOneTurn(ofDate.ra) / kDeg / 15.0 * 3600.0)) % 86400;
        const double dec = ofDate.dec / kDeg;
        const int d = static_cast<int>(std::lround(std::abs(dec) * 3600.0));
        char text[64];
        std::snprintf(text, sizeof text, ":Sr %02d:%02d:%02d#:Sd %c%02d*%02d:%02d#", s / 3600, s / 60 % 60, s % 60,
                      dec < 0 ? '-' : '+', d / 3600, d / 60 % 60, d % 60);
        return text;
    }
    // Sends commands and reads so many bytes of reply.
    static QByteArray Send(QTcpSocket& client, const QByteArray& commands, int bytes)
    {
        client.write(commands);
        client.flush();
        return test::ReadUntil(client, [bytes](const QByteArray& got) { return got.size() >= bytes; });
    }
    std::unique_ptr<QTcpSocket> Lx200Client()
    {
        auto client = std::make_unique<QTcpSocket>();
        client->connectToHost(QHostAddress::LocalHost, Servers().Lx200Port());
        EXPECT_TRUE(client->waitForConnected(3000));
        // High precision, as the apps ask for it.
        if (test::Ask(*client, ":GR#", 1).contains('.'))
            client->write(":U#");
        return client;
    }
    // Handles what the servers posted to the window before their replies.
    static void TakeWhatClientsSent() { QCoreApplication::processEvents(); }

    std::unique_ptr<TelescopeServing> servers_;
};

TEST_F(WindowTelescopeServersTest, AnLx200ClientSlewsToAStarStopsAndSyncsWhileTheWindowFollows)
{
    CNokraView& view = MakeView();
    const CSkyObject* sirius = Star(2491);
    ASSERT_NE(sirius, nullptr);
    const std::optional<QPoint> drawn = DrawnAt(sirius);
    ASSERT_TRUE(drawn) << "Sirius is not in the south-west view";
    Serve(OnLoopback(true, false));
    ASSERT_TRUE(WaitFor([&] { return Telescope()["connected"].toBool() && !Telescope()["ra"].isNull(); }));
    std::unique_ptr<QTcpSocket> client = Lx200Client();
    EXPECT_FALSE(test::Ask(*client, "\x06", 0).isEmpty()); // the alignment
    EXPECT_EQ(test::Ask(*client, ":GVP#", 1), "Nokra#");

    const astro::Equatorial ofDate =
        ToScopeEquinox({sirius->m_ra, sirius->m_dec}, astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}, kEpochOfDate);
    ASSERT_EQ(Send(*client, TargetCommands(ofDate), 2), "11");
    ASSERT_EQ(Send(*client, ":MS#", 1), "0");
    ASSERT_TRUE(WaitFor([&] { return Telescope()["slewing"].toBool(); }));
    // Stop from the client: the telescope stands short of the star.
    client->write(":Q#");
    ASSERT_TRUE(WaitFor([&] { return !Telescope()["slewing"].toBool(); }));
    EXPECT_GT(std::abs(Telescope()["dec"].toDouble() - sirius->m_dec / kDeg), 2.0);

    // Again, to the end: the D-Bus State and the window's marker are on Sirius.
    ASSERT_EQ(Send(*client, ":MS#", 1), "0");
    // The State turns the mount's place of date into J2000 at the system
    // clock's instant, not at the test clock's 2003: precession leaves a
    // few tenths of a degree between them.
    ASSERT_TRUE(WaitFor([&] {
        return !Telescope()["slewing"].toBool() && std::abs(Telescope()["dec"].toDouble() - sirius->m_dec / kDeg) < 0.2;
    }));
    EXPECT_NEAR(Telescope()["ra"].toDouble(), sirius->m_ra / kDeg, 0.5);
    ASSERT_TRUE(WaitFor([&] {
        return view.Scope().Marker() && (*view.Scope().Marker() - *drawn).manhattanLength() <= 4;
    })) << (view.Scope().Marker() ? view.Scope().Marker()->y() : -1)
        << " for " << drawn->y();
    // A redraw keeps the marker where the telescope is.
    Redraw();
    ASSERT_TRUE(view.Scope().Marker());
    EXPECT_LE((*view.Scope().Marker() - *drawn).manhattanLength(), 4);

    // Synced half a degree north: the mount now says it points there.
    const astro::Equatorial north{ofDate.ra, ofDate.dec + 0.5 * kDeg};
    ASSERT_EQ(Send(*client, TargetCommands(north), 2), "11");
    EXPECT_TRUE(test::Ask(*client, ":CM#", 1).contains("matched"));
    ASSERT_TRUE(WaitFor([&] { return std::abs(Telescope()["dec"].toDouble() - (sirius->m_dec / kDeg + 0.5)) < 0.2; }));
    const QByteArray dec = test::Ask(*client, ":GD#", 1);
    EXPECT_TRUE(dec.startsWith(QByteArray("-16")) || dec.startsWith(QByteArray("-15"))) << dec.toStdString();
    // A client that goes leaves the mount to the others.
    client.reset();
    EXPECT_TRUE(view_->Scope().Owner()->IsConnected());
}

TEST_F(WindowTelescopeServersTest, AClientsPlaceAndTimeReachTheWindowOnlyWhenTheUserAllowsIt)
{
    MakeView();
    PhoneRemoteSession phones(document_, profile_, view_->Scope().Owner());
    CPhoneRemoteDlg dialog(phones, nullptr, &Servers());
    CTelescopeServerPage& page = *dialog.ServerPage();
    EXPECT_FALSE(page.AcceptSiteBox()->isChecked());
    Serve(OnLoopback(true, false));
    page.Refresh();
    ASSERT_TRUE(WaitFor([&] { return Telescope()["connected"].toBool(); }));
    std::unique_ptr<QTcpSocket> client = Lx200Client();
    // 40° N, 75° W (LX200 longitudes grow westwards), five hours behind
    // UTC; 20:00 local on 2003-03-21.
    const QByteArray site = ":St+40*00#:Sg075*00#:SG+05.0#:SL20:00:00#:SC03/21/03#";
    const ViewSettings before = frame_->View().settings;
    const astro::DateTime shownBefore = ShownUniversalTime(frame_->View());

    testing::internal::CaptureStderr();
    EXPECT_EQ(test::Ask(*client, site, 2), "11111Updating Planetary Data#" + QByteArray(32, ' ') + '#');
    TakeWhatClientsSent();
    const std::string notes = testing::internal::GetCapturedStderr();
    const ViewSettings& s = frame_->View().settings;
    EXPECT_EQ(s.m_latDeg, before.m_latDeg);
    EXPECT_EQ(s.m_longDeg, before.m_longDeg);
    EXPECT_EQ(s.m_timeZone, before.m_timeZone);
    EXPECT_EQ(ShownUniversalTime(frame_->View()), shownBefore);
    EXPECT_NE(notes.find("sent the place"), std::string::npos) << notes;
    EXPECT_NE(notes.find("sent the time 2003-03-22T01:00:00Z"), std::string::npos) << notes;
    EXPECT_NE(notes.find("REMOTE/ACCEPT_SITE is off"), std::string::npos) << notes;

    // Allowed on the dialog's page: stored, and the same session moves the window.
    page.AcceptSiteBox()->setChecked(true);
    EXPECT_EQ(profile_.GetProfileInt("REMOTE", "ACCEPT_SITE", 0), 1);
    EXPECT_TRUE(page.Lx200Box()->isChecked()); // the server ran on
    EXPECT_EQ(test::Ask(*client, site, 2), "11111Updating Planetary Data#" + QByteArray(32, ' ') + '#');
    TakeWhatClientsSent();
    EXPECT_EQ(s.m_latDeg, 40);
    EXPECT_EQ(s.m_latMin, 0);
    EXPECT_EQ(s.m_longDeg, -75);
    EXPECT_EQ(s.m_longMin, 0);
    EXPECT_EQ(s.m_timeZone, -5);
    EXPECT_TRUE(s.m_zone.isEmpty());
    EXPECT_EQ(profile_.GetProfileInt("LOCATION", "HOKUI", 0), 40);
    const astro::DateTime shown = ShownUniversalTime(frame_->View());
    EXPECT_EQ(shown.year, 2003);
    EXPECT_EQ(shown.month, 3);
    EXPECT_EQ(shown.day, 22);
    EXPECT_EQ(shown.hour, 1);
    EXPECT_EQ(shown.minute, 0);
    // The servers answer with the window's new place.
    EXPECT_EQ(test::Ask(*client, ":Gt#", 1), "+40\xDF"
                                             "00#");
    EXPECT_EQ(test::Ask(*client, ":Gg#", 1), "+075\xDF"
                                             "00#");

    // An Alpaca client's site: its latitude in degrees.
    TelescopeServerSettings both = OnLoopback(true, true);
    both.acceptSite = true;
    Serve(both);
    const test::HttpAnswer put = test::Http(Servers().AlpacaPort(), "PUT", "/api/v1/telescope/0/sitelatitude",
                                            "SiteLatitude=-33.5&ClientTransactionID=3");
    EXPECT_EQ(put.status, 200);
    EXPECT_EQ(put.json["ErrorNumber"].toInt(), 0);
    TakeWhatClientsSent();
    EXPECT_EQ(s.m_latDeg, -33);
    EXPECT_EQ(s.m_latMin, -30);
}

TEST_F(WindowTelescopeServersTest, AnAlpacaClientDiscoversTheWindowSlewsItAndAborts)
{
    MakeView();
    Serve(OnLoopback(false, true));
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    probe.writeDatagram("alpacadiscovery1", QHostAddress::LocalHost, Servers().DiscoveryPort());
    ASSERT_TRUE(WaitFor([&] { return probe.hasPendingDatagrams() || probe.waitForReadyRead(50); }, 5000));
    const quint16 port =
        static_cast<quint16>(QJsonDocument::fromJson(probe.receiveDatagram().data()).object()["AlpacaPort"].toInt());
    ASSERT_EQ(port, Servers().AlpacaPort());
    const auto put = [port](const QByteArray& member, const QByteArray& form) {
        return test::Http(port, "PUT", "/api/v1/telescope/0/" + member, form + "&ClientTransactionID=9").json;
    };
    EXPECT_EQ(put("connected", "Connected=true")["ErrorNumber"].toInt(), 0);
    // Capella (5h17m, +46°), high in the west at this hour.
    EXPECT_EQ(put("slewtocoordinatesasync", "RightAscension=5.3&Declination=46")["ErrorNumber"].toInt(), 0);
    ASSERT_TRUE(WaitFor([&] { return Telescope()["slewing"].toBool(); }));
    EXPECT_EQ(put("abortslew", "")["ErrorNumber"].toInt(), 0);
    ASSERT_TRUE(WaitFor([&] { return !Telescope()["slewing"].toBool(); }));
    EXPECT_GT(std::abs(Telescope()["dec"].toDouble() - 46.0), 1.0);
    EXPECT_EQ(put("synctocoordinates", "RightAscension=5.3&Declination=46")["ErrorNumber"].toInt(), 0);
    ASSERT_TRUE(WaitFor([&] { return std::abs(Telescope()["dec"].toDouble() - 46.0) < 1.0; }));
}

TEST_F(WindowTelescopeServersTest, TheServersAreOffUntilTurnedOnAndTheDialogTurnsThemOnAndOff)
{
    MakeView();
    EXPECT_TRUE(Servers().StartWithWindow().isEmpty());
    EXPECT_FALSE(Servers().Lx200Running());
    EXPECT_FALSE(Servers().AlpacaRunning());
    EXPECT_FALSE(view_->Scope().Owner()->IsConnected());

    PhoneRemoteSession phones(document_, profile_, view_->Scope().Owner());
    CPhoneRemoteDlg dialog(phones, nullptr, &Servers());
    CTelescopeServerPage& page = *dialog.ServerPage();
    EXPECT_FALSE(page.Lx200Box()->isChecked());
    EXPECT_FALSE(page.AlpacaBox()->isChecked());
    EXPECT_EQ(page.Lx200PortBox()->value(), 4030);
    EXPECT_EQ(page.AlpacaPortBox()->value(), 11111);

    // A wrong address is not tried.
    page.Lx200AddressEdit()->setText(QStringLiteral("300.1.2.3"));
    page.Lx200Box()->setChecked(true);
    EXPECT_FALSE(Servers().Lx200Running());
    EXPECT_FALSE(page.Lx200Box()->isChecked());
    EXPECT_TRUE(page.StatusLabel()->text().contains("300.1.2.3"));

    // On with the settings' port 0 (any free one, as a test needs).
    TelescopeServerSettings settings = OnLoopback(true, false);
    Serve(settings);
    page.Refresh();
    EXPECT_TRUE(page.Lx200Box()->isChecked());
    EXPECT_FALSE(page.Lx200AddressEdit()->isEnabled());
    EXPECT_TRUE(Servers().Listening().contains(QString::number(Servers().Lx200Port())));
    EXPECT_EQ(profile_.GetProfileInt("REMOTE", "LX200", 0), 1);
    EXPECT_TRUE(view_->Scope().Owner()->IsConnected()); // held for the clients
    std::unique_ptr<QTcpSocket> client = Lx200Client();
    EXPECT_TRUE(test::Ask(*client, ":GD#", 1).endsWith('#'));

    // Off from the dialog: the port closes and the mount is let go.
    const quint16 port = Servers().Lx200Port();
    page.Lx200Box()->setChecked(false);
    EXPECT_FALSE(Servers().Lx200Running());
    EXPECT_EQ(profile_.GetProfileInt("REMOTE", "LX200", 1), 0);
    ASSERT_TRUE(WaitFor([&] { return !view_->Scope().Owner()->IsConnected(); }));
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(late.waitForConnected(3000));
}

TEST_F(WindowTelescopeServersTest, AnAddressNotAllowedIsRefusedByBothServers)
{
    MakeView();
    profile_.WriteProfileString("REMOTE", "ALLOW", "192.0.2.0/24");
    Serve(OnLoopback(true, true));
    ASSERT_TRUE(Servers().Lx200Running());
    ASSERT_TRUE(Servers().AlpacaRunning());
    EXPECT_TRUE(Servers().Allowed().contains("192.0.2.0/24"));
    EXPECT_TRUE(test::ClosedAtOnce(Servers().Lx200Port()));
    EXPECT_EQ(test::Http(Servers().AlpacaPort(), "GET", "/management/apiversions").status, 0);

    // The loopback allowed, the same plain client is served.
    profile_.WriteProfileString("REMOTE", "ALLOW", "127.0.0.1/32");
    Serve(OnLoopback(false, false));
    Serve(OnLoopback(true, true));
    EXPECT_TRUE(test::Ask(*Lx200Client(), ":GD#", 1).endsWith('#'));
    EXPECT_EQ(test::Http(Servers().AlpacaPort(), "GET", "/management/apiversions").status, 200);

    // A list that is not networks starts nothing and says why.
    Serve(OnLoopback(false, false));
    profile_.WriteProfileString("REMOTE", "ALLOW", "everyone");
    const QString error = Servers().Apply(OnLoopback(true, false));
    EXPECT_TRUE(error.contains("REMOTE/ALLOW")) << error.toStdString();
    EXPECT_FALSE(Servers().Lx200Running());
}

} // namespace
} // namespace nokra
