// The LX200 server on loopback: a phone planetarium's and a desktop
// planetarium's command sequences (as Meade's command list gives them),
// both precisions, byte by byte, two clients at once, bad input, and the
// refusals (no mount, an address not allowed).
#include "mountserver/Lx200Server.h"
#include "ServerFixture.h"
#include "telescope/Lx200Text.h"
#include "telescope/MountOwner.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nokra {
namespace {

using test::Ask;
using test::ReadUntil;
using test::WaitFor;

// 21:00 in Tokyo on 4 January 2027: Capella stands high in the east.
ServedSky FixedSky(std::vector<ServedPlace>* placesSent = nullptr, std::vector<QDateTime>* timesSent = nullptr)
{
    ServedSky sky;
    sky.nowUtc = [] { return QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC); };
    if (placesSent)
        sky.placeSent = [placesSent](const ServedPlace& place) { placesSent->push_back(place); };
    if (timesSent)
        sky.timeSent = [timesSent](const QDateTime& utc) { timesSent->push_back(utc); };
    return sky;
}

struct Served {
    explicit Served(std::shared_ptr<MountOwner> mount, ServedSky sky = FixedSky(), TelescopeServerOptions options = {})
        : owner(std::move(mount)), server(owner, std::move(sky), std::move(options))
    {
        QString error;
        EXPECT_TRUE(server.Listen(error)) << error.toStdString();
    }
    std::unique_ptr<QTcpSocket> Client()
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server.Port());
        EXPECT_TRUE(socket->waitForConnected(3000));
        return socket;
    }
    std::shared_ptr<MountOwner> owner;
    Lx200Server server;
};

bool SlewEnded(MountOwner& owner)
{
    return WaitFor([&] { return owner.Position().known && !owner.Position().slewing; }, 10000);
}

// A phone planetarium: the site and time first, then the position read
// over and over, a go-to with the target in low precision, a stop, the
// moves at the rates, and a sync.
TEST(Lx200Server, APhonePlanetariumsSessionSlewsStopsMovesAndSyncs)
{
    std::vector<ServedPlace> places;
    std::vector<QDateTime> times;
    Served served(test::ConnectedPractice(30.0), FixedSky(&places, &times));
    auto phone = served.Client();
    EXPECT_EQ(Ask(*phone, "\x06", 0), "A");
    EXPECT_EQ(Ask(*phone, ":GVP#", 1), "Nokra#");
    EXPECT_EQ(Ask(*phone, ":St+51*28#:Sg000*00#:SG+00.0#", 0).left(1), "1");
    ASSERT_TRUE(WaitFor([&] { return places.size() == 3; }, 3000));
    EXPECT_NEAR(places.back().northDeg, 51.0 + 28.0 / 60.0, 1e-9);
    EXPECT_EQ(places.back().utcOffsetMinutes, 0);
    EXPECT_EQ(Ask(*phone, ":SL20:30:00#", 0), "1");
    // The date's two-part reply, which such clients wait for.
    const QByteArray date = Ask(*phone, ":SC01/04/27#", 2);
    EXPECT_TRUE(date.startsWith("1Updating Planetary Data#")) << date.toStdString();
    EXPECT_EQ(date.count('#'), 2);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0], QDateTime(QDate(2027, 1, 4), QTime(20, 30), Qt::UTC));

    // The practice telescope starts at the pole.
    EXPECT_EQ(Ask(*phone, ":GR#:GD#", 2), "00:00.0#+90\xDF"
                                          "00#");
    // Capella, in low precision.
    EXPECT_EQ(Ask(*phone, ":Sr 05:16.7#", 0), "1");
    EXPECT_EQ(Ask(*phone, ":Sd +45*60#", 0), "1");
    EXPECT_EQ(Ask(*phone, ":MS#", 0), "0");
    ASSERT_TRUE(WaitFor([&] { return served.owner->Position().slewing; }, 2000));
    EXPECT_EQ(Ask(*phone, ":D#", 1), "\x7f#");
    ASSERT_TRUE(SlewEnded(*served.owner));
    EXPECT_EQ(Ask(*phone, ":GR#:GD#", 2), "05:16.7#+46\xDF"
                                          "00#");
    EXPECT_EQ(Ask(*phone, ":D#", 1), "#");

    // Stop halts a slew half-way (to Sirius).
    phone->write(":Sr 06:45.1#:Sd -16*43#");
    EXPECT_EQ(ReadUntil(*phone, [](const QByteArray& got) { return got.size() >= 2; }), "11");
    EXPECT_EQ(Ask(*phone, ":MS#", 0), "0");
    ASSERT_TRUE(WaitFor([&] { return served.owner->Position().slewing; }, 2000));
    phone->write(":Q#");
    ASSERT_TRUE(WaitFor([&] { return !served.owner->Position().slewing; }, 2000));
    const double stoppedRa = served.owner->Position().raDeg;
    EXPECT_GT(std::abs(served.owner->Position().decDeg + 16.7), 1.0);
    EXPECT_LT(std::abs(stoppedRa - 101.3), 30.0);

    // A move north at the slewing rate, then its stop.
    phone->write(":RS#:Mn#");
    ASSERT_TRUE(WaitFor([&] { return served.owner->Position().decDeg > 46.5; }, 3000));
    phone->write(":Qn#");
    phone->flush();
    // Sync on Capella: the mount now says it points there.
    const QByteArray synced = Ask(*phone, ":Sr 05:16.7#:Sd +45*60#:CM#", 1);
    EXPECT_TRUE(synced.endsWith("Coordinates     matched.        #")) << synced.toStdString();
    ASSERT_TRUE(WaitFor([&] { return std::abs(served.owner->Position().decDeg - 46.0) < 0.02; }, 2000));

    // Below the horizon: refused in the controller's words.
    EXPECT_EQ(Ask(*phone, ":Sr 12:00.0#:Sd -80*00#:MS#", 1), "111Object Below Horizon#");
}

// A desktop planetarium: the precision switched to high when the reply is
// short, targets with seconds and no blank, and the height and direction.
TEST(Lx200Server, ADesktopPlanetariumsSessionInHighPrecision)
{
    Served served(test::ConnectedPractice(200.0));
    auto desktop = served.Client();
    EXPECT_EQ(Ask(*desktop, ":GR#", 1), "00:00.0#");
    EXPECT_EQ(Ask(*desktop, ":U#:GR#:GD#", 2), "00:00:00#+90\xDF"
                                               "00'00#");
    EXPECT_EQ(Ask(*desktop, ":Sr05:16:41#:Sd+45*59:53#:MS#", 0), "110");
    ASSERT_TRUE(SlewEnded(*served.owner));
    // As precise as the mount reads itself (the link reads the controller
    // in low precision).
    const QList<QByteArray> place = Ask(*desktop, ":GR#:GD#", 2).split('#');
    ASSERT_GE(place.size(), 2);
    double ra = 0, dec = 0;
    ASSERT_TRUE(ParseLx200Angle(place[0], ra)) << place[0].toStdString();
    ASSERT_TRUE(ParseLx200Angle(place[1], dec)) << place[1].toStdString();
    EXPECT_EQ(place[0].size(), 8); // HH:MM:SS
    EXPECT_NEAR(ra, 5.0 + 16.0 / 60 + 41.0 / 3600, 4.0 / 3600);
    EXPECT_NEAR(dec, 45.0 + 59.0 / 60 + 53.0 / 3600, 1.0 / 60);
    // Capella from Tokyo at 21:00 in January: high in the north-east.
    const QByteArray height = Ask(*desktop, ":GA#:GZ#", 2);
    const QList<QByteArray> parts = height.split('#');
    ASSERT_GE(parts.size(), 2);
    EXPECT_GT(parts[0].mid(1, 2).toInt(), 30) << height.toStdString();
    EXPECT_LT(parts[1].left(3).toInt(), 90) << height.toStdString();
    EXPECT_EQ(Ask(*desktop, ":GG#:Gt#:Gg#", 3), "-09#+35\xDF"
                                                "34#-139\xDF"
                                                "22#");
    EXPECT_EQ(Ask(*desktop, ":GL#:GC#", 2), "21:00:00#01/04/27#");
}

TEST(Lx200Server, CommandsByteByByteAndSeveralAtOnceAreTheSame)
{
    Served served(test::ConnectedPractice());
    auto client = served.Client();
    const QByteArray commands = ":GR#:GD#:GVP#";
    QByteArray got;
    for (const char c : commands) {
        client->write(&c, 1);
        client->flush();
    }
    got = test::ReadUntil(*client, [](const QByteArray& b) { return b.count('#') >= 3; });
    EXPECT_EQ(got, Ask(*client, commands, 3));
}

TEST(Lx200Server, GarbageAMegabyteWithoutAnEndAndUnknownCommandsAreBoundedAndIgnored)
{
    Served served(test::ConnectedPractice());
    auto client = served.Client();
    QByteArray noise(1 << 20, 'x');
    noise[0] = ':';
    client->write(noise);
    client->write("\xff\xfe garbage ## :XYZZY# :Sd +99*00#");
    const QByteArray refused = test::ReadUntil(*client, [](const QByteArray& b) { return !b.isEmpty(); });
    EXPECT_EQ(refused, "0"); // only the out-of-range target is answered
    EXPECT_EQ(Ask(*client, ":GR#", 1), "00:00.0#");
    EXPECT_EQ(served.server.Clients(), 1);
}

TEST(Lx200Server, TwoClientsAtOnceAndOneThatLeavesMidSlew)
{
    Served served(test::ConnectedPractice(20.0));
    auto first = served.Client();
    auto second = served.Client();
    first->write(":Sr 02:00.0#:Sd +60*00#:MS#");
    EXPECT_EQ(ReadUntil(*first, [](const QByteArray& b) { return b.size() >= 3; }), "110");
    ASSERT_TRUE(WaitFor([&] { return served.owner->Position().slewing; }, 3000));
    // The client that sent the go-to goes; the slew goes on and the other
    // client sees it arrive.
    first->abort();
    ASSERT_TRUE(WaitFor([&] { return served.server.Clients() == 1; }, 3000));
    EXPECT_TRUE(served.owner->Position().slewing);
    ASSERT_TRUE(SlewEnded(*served.owner));
    EXPECT_EQ(Ask(*second, ":GR#:GD#", 2), "02:00.0#+60\xDF"
                                           "00#");
}

TEST(Lx200Server, ManyConnectionsBeyondTheLimitAreClosedAndTheServerStillAnswers)
{
    TelescopeServerOptions options;
    options.maxClients = 4;
    Served served(test::ConnectedPractice(), FixedSky(), options);
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < 300; ++i) {
        crowd.push_back(std::make_unique<QTcpSocket>());
        crowd.back()->connectToHost(QHostAddress::LocalHost, served.server.Port());
    }
    for (auto& socket : crowd)
        socket->waitForConnected(3000);
    // Generous limits: on a loaded machine three hundred connections take a
    // while to be accepted and closed, and the waits end at the event.
    ASSERT_TRUE(WaitFor([&] { return served.server.Clients() == 4; }, 30000));
    crowd.clear();
    ASSERT_TRUE(WaitFor([&] { return served.server.Clients() == 0; }, 30000));
    // Connections of the crowd still waiting in the listen queue are taken
    // and closed one by one; a new client that comes while they hold the
    // places is closed too, as a real one would be, and tries again.
    QByteArray answer;
    QDeadlineTimer deadline(30000);
    while (answer.isEmpty() && !deadline.hasExpired()) {
        auto client = served.Client();
        answer = Ask(*client, ":GR#", 1);
    }
    EXPECT_EQ(answer, "00:00.0#");
}

TEST(Lx200Server, ASilentClientIsClosedAfterItsTime)
{
    TelescopeServerOptions options;
    options.idleMs = 200;
    Served served(test::ConnectedPractice(), FixedSky(), options);
    auto client = served.Client();
    ASSERT_TRUE(WaitFor([&] { return served.server.Clients() == 1; }, 3000));
    EXPECT_TRUE(client->waitForDisconnected(5000));
}

TEST(Lx200Server, WithoutAMountEveryConnectionIsClosedAtOnce)
{
    auto owner =
        std::make_shared<MountOwner>([](TelescopeHost& host) { return std::make_unique<PracticeMount>(host); });
    Served served(owner);
    EXPECT_TRUE(test::ClosedAtOnce(served.server.Port()));
    // Once connected it serves; when the mount goes, its clients go too.
    ASSERT_TRUE(owner->Acquire());
    auto client = served.Client();
    EXPECT_EQ(Ask(*client, ":GR#", 1), "00:00.0#");
    owner->Release();
    EXPECT_TRUE(client->waitForDisconnected(5000));
}

TEST(Lx200Server, AnAddressNotAllowedIsRefused)
{
    TelescopeServerOptions options;
    QString error;
    ASSERT_TRUE(ClientAccess::FromList("198.51.100.0/24", options.access, error));
    Served served(test::ConnectedPractice(), FixedSky(), options);
    EXPECT_TRUE(test::ClosedAtOnce(served.server.Port()));

    EXPECT_FALSE(ClientAccess::FromList("not-an-address", options.access, error));
    EXPECT_TRUE(ClientAccess::OwnNetworks().Allows(QHostAddress::LocalHost));
    EXPECT_FALSE(ClientAccess::OwnNetworks().Allows(QHostAddress("198.51.100.7")))
        << ClientAccess::OwnNetworks().Describe().toStdString();
}

} // namespace
} // namespace nokra
