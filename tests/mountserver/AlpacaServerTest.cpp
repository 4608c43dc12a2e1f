// ASCOM Alpaca on loopback: discovery sent to 127.0.0.1, the management
// interface, a client walking every telescope member, slewing, syncing
// and aborting the practice telescope, and the refusals.
#include "mountserver/AlpacaServer.h"
#include "ServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace nokra {
namespace {

using test::WaitFor;

using test::Http;
using test::HttpAnswer;

// Runs an AlpacaServer over a practice mount inside the test process and talks to it as a client
// would, by HTTP requests and UDP datagrams. Alpaca holds the mount's owner and the server
// together and builds the request paths for telescope 0; answers are judged by HTTP status, by the
// JSON value or by the Alpaca error number in it. Server and test share the owner, so a test can
// also read the mount's position directly. The served clock stands still, which fixes sidereal
// time and altitudes, but the telescope takes time to move, so tests poll with WaitFor.
ServedSky TokyoEvening()
{
    ServedSky sky;
    sky.nowUtc = [] { return QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC); };
    return sky;
}

// The server listens as soon as this is built, and the tests ask it for its ports instead of
// assuming fixed ones. owner must stay declared before server: members are initialised in that
// order, and the server is constructed from owner, since mount has been moved from by then.
struct Alpaca {
    explicit Alpaca(std::shared_ptr<MountOwner> mount, TelescopeServerOptions options = {})
        : owner(std::move(mount)), server(owner, TokyoEvening(), std::move(options), 0)
    {
        // EXPECT, because GoogleTest's ASSERT macros cannot be used in a constructor. A failed
        // Listen is reported and the test still runs on.
        QString error;
        EXPECT_TRUE(server.Listen(error)) << error.toStdString();
    }
    // A query given by the caller replaces the default one whole: Get("canmoveaxis", "Axis=0")
    // sends no client or transaction id.
    HttpAnswer Get(const QByteArray& member, const QByteArray& query = "ClientID=1&ClientTransactionID=42")
    {
        return Http(server.Port(), "GET", "/api/v1/telescope/0/" + member + "?" + query);
    }
    // Parameters of a PUT travel as a form in the body, not in the address.
    HttpAnswer Put(const QByteArray& member, const QByteArray& form)
    {
        return Http(server.Port(), "PUT", "/api/v1/telescope/0/" + member, form);
    }
    std::shared_ptr<MountOwner> owner;
    AlpacaServer server;
};

// Hands the owner a function that makes the mount, not a finished one, because the mount needs the
// owner's TelescopeHost. Nothing is connected until a client asks for it.
std::shared_ptr<MountOwner> UnconnectedPractice()
{
    return std::make_shared<MountOwner>(
        [](TelescopeHost& host) {
            auto mount = std::make_unique<PracticeMount>(host);
            // The rate has to suit two checks below: the slew to Capella must end within its wait,
            // and the slew to be aborted must still be under way when it is queried.
            mount->m_practiceRate = 100.0;
            return mount;
        },
        50);
}

TEST(AlpacaServer, DiscoveryOnLoopbackNamesTheApiPort)
{
    Alpaca alpaca(UnconnectedPractice());
    QUdpSocket probe;
    // Port 0 lets the system pick a free port, to which the answer comes back.
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    probe.writeDatagram("alpacadiscovery1", QHostAddress::LocalHost, alpaca.server.DiscoveryPort());
    // Waits of 50 ms, repeated by WaitFor, replace one long blocking call. A datagram that is
    // already queued ends the wait at once.
    ASSERT_TRUE(WaitFor([&] { return probe.hasPendingDatagrams() || probe.waitForReadyRead(50); }, 5000));
    const QJsonObject answer = QJsonDocument::fromJson(probe.receiveDatagram().data()).object();
    EXPECT_EQ(answer["AlpacaPort"].toInt(), alpaca.server.Port());

    // Anything else gets nothing.
    probe.writeDatagram("hello", QHostAddress::LocalHost, alpaca.server.DiscoveryPort());
    // Silence can only be shown by waiting; the earlier answer has been read already, so anything
    // arriving now would be a new one.
    EXPECT_FALSE(probe.waitForReadyRead(300));
}

TEST(AlpacaServer, TheManagementInterfaceListsTelescopeZero)
{
    Alpaca alpaca(UnconnectedPractice());
    HttpAnswer versions = Http(alpaca.server.Port(), "GET", "/management/apiversions?ClientTransactionID=5");
    EXPECT_EQ(versions.status, 200);
    EXPECT_EQ(versions.json["Value"].toArray(), QJsonArray{1});
    // The client's transaction id comes back unchanged, while the server adds a positive one of
    // its own.
    EXPECT_EQ(versions.json["ClientTransactionID"].toInt(), 5);
    EXPECT_GT(versions.json["ServerTransactionID"].toInt(), 0);
    EXPECT_EQ(Http(alpaca.server.Port(), "GET", "/management/v1/description")
                  .json["Value"]
                  .toObject()["ServerName"]
                  .toString(),
              "Nokra");
    const QJsonArray devices =
        Http(alpaca.server.Port(), "GET", "/management/v1/configureddevices").json["Value"].toArray();
    // Asserted, because the lines below read element 0.
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].toObject()["DeviceType"].toString(), "Telescope");
    EXPECT_EQ(devices[0].toObject()["DeviceNumber"].toInt(), 0);
    EXPECT_EQ(Http(alpaca.server.Port(), "GET", "/nothing/here").status, 404);
}

TEST(AlpacaServer, UntilConnectedEveryActionIsNotConnected)
{
    Alpaca alpaca(UnconnectedPractice());
    EXPECT_FALSE(alpaca.Get("connected").json["Value"].toBool());
    // 0x407, 1031 in the JSON, is ASCOM's error for a device that is not connected.
    for (const char* member : {"rightascension", "declination", "altitude", "azimuth", "slewing", "tracking"})
        EXPECT_EQ(alpaca.Get(member).json["ErrorNumber"].toInt(), 0x407) << member;
    // The values are in range and the target stands high in the sky, so the refusal comes from the
    // missing connection and not from the parameters.
    for (const auto& [member, form] :
         std::vector<std::pair<QByteArray, QByteArray>>{{"slewtocoordinatesasync", "RightAscension=5&Declination=40"},
                                                        {"synctocoordinates", "RightAscension=5&Declination=40"},
                                                        {"abortslew", ""},
                                                        {"moveaxis", "Axis=0&Rate=1"}})
        EXPECT_EQ(alpaca.Put(member, form).json["ErrorNumber"].toInt(), 0x407) << member.toStdString();
    // The common members answer all the same.
    EXPECT_EQ(alpaca.Get("interfaceversion").json["Value"].toInt(), 3);
}

// A client that walks every member, connects, slews, syncs and aborts.
TEST(AlpacaServer, AClientWalksEveryMemberAndDrivesThePracticeTelescope)
{
    // The steps build on one another: the slew leaves the telescope at Capella, the sync shifts
    // its declination to 45.5, the aborted slew starts from there and the axis move from wherever
    // the abort left it. Changing one step changes what the later checks may expect.
    Alpaca alpaca(UnconnectedPractice());
    // Parameter names in any case.
    HttpAnswer connect = alpaca.Put("connected", "cOnNeCtEd=True&clienttransactionID=77");
    EXPECT_EQ(connect.status, 200);
    EXPECT_EQ(connect.json["ErrorNumber"].toInt(), 0);
    EXPECT_EQ(connect.json["ClientTransactionID"].toInt(), 77);
    ASSERT_TRUE(alpaca.Get("connected").json["Value"].toBool());
    // A connected mount may not have reported a position yet, and the coordinate checks below need
    // one.
    ASSERT_TRUE(WaitFor([&] { return alpaca.owner->Position().known; }));

    for (const char* member : {"name", "description", "driverinfo", "driverversion"})
        EXPECT_FALSE(alpaca.Get(member).json["Value"].toString().isEmpty()) << member;
    EXPECT_TRUE(alpaca.Get("supportedactions").json["Value"].isArray());
    for (const char* member : {"canslew", "canslewasync", "cansync"})
        EXPECT_TRUE(alpaca.Get(member).json["Value"].toBool()) << member;
    // With canslew true and canslewaltaz false, clients are told to slew by right ascension and
    // declination only.
    for (const char* member : {"canpark", "canpulseguide", "cansettracking", "canslewaltaz", "canfindhome"})
        EXPECT_FALSE(alpaca.Get(member).json["Value"].toBool()) << member;
    // Axis 0 is the primary axis and 2 the tertiary, which this telescope does not move. The
    // second query writes the parameter in lower case and must be understood all the same.
    EXPECT_TRUE(alpaca.Get("canmoveaxis", "Axis=0").json["Value"].toBool());
    EXPECT_FALSE(alpaca.Get("canmoveaxis", "axis=2").json["Value"].toBool());
    // The limit that moveaxis keeps below, in degrees per second: Rate=4 is accepted and Rate=400
    // refused.
    EXPECT_EQ(alpaca.Get("axisrates", "Axis=1").json["Value"].toArray()[0].toObject()["Maximum"].toDouble(), 4.0);
    EXPECT_EQ(alpaca.Get("alignmentmode").json["Value"].toInt(), 0);
    // In ASCOM's numbering 1 stands for topocentric coordinates, not J2000.
    EXPECT_EQ(alpaca.Get("equatorialsystem").json["Value"].toInt(), 1);
    // TokyoEvening sets only the clock, so the site comes from the defaults: 35:34 is 35.5667
    // degrees and 139:22 is 139.3667.
    EXPECT_NEAR(alpaca.Get("sitelatitude").json["Value"].toDouble(), 35.0 + 34.0 / 60, 1e-9);
    EXPECT_NEAR(alpaca.Get("sitelongitude").json["Value"].toDouble(), 139.0 + 22.0 / 60, 1e-9);
    EXPECT_EQ(alpaca.Get("utcdate").json["Value"].toString(), "2027-01-04T12:00:00.000Z");
    // Greenwich sidereal time at the fixed instant is about 18.9 hours; the longitude adds 139.37
    // / 15 = 9.3, which makes about 4.2 hours after taking off 24.
    const double sidereal = alpaca.Get("siderealtime").json["Value"].toDouble();
    EXPECT_GT(sidereal, 3.5);
    EXPECT_LT(sidereal, 5.0);
    EXPECT_TRUE(alpaca.Get("tracking").json["Value"].toBool());
    // The telescope starts at the celestial pole, whose altitude equals the site's latitude
    // whatever the sidereal time.
    EXPECT_NEAR(alpaca.Get("declination").json["Value"].toDouble(), 90.0, 0.02);
    EXPECT_NEAR(alpaca.Get("altitude").json["Value"].toDouble(), 35.0 + 34.0 / 60, 0.05); // the pole

    // Capella: slew, arrive, and read it back.
    HttpAnswer slew = alpaca.Put("slewtocoordinatesasync", "RightAscension=5.2778&Declination=45.998");
    EXPECT_EQ(slew.json["ErrorNumber"].toInt(), 0) << slew.body.toStdString();
    // The slew request returns before the telescope arrives, so its error number 0 means accepted,
    // and arrival is found by polling.
    ASSERT_TRUE(WaitFor([&] { return !alpaca.Get("slewing").json["Value"].toBool(); }, 10000));
    // The tolerance is in hours: 0.005 is 0.075 degrees of right ascension, or about 0.05 degrees
    // on the sky at this declination.
    EXPECT_NEAR(alpaca.Get("rightascension").json["Value"].toDouble(), 5.2778, 0.005);
    EXPECT_NEAR(alpaca.Get("declination").json["Value"].toDouble(), 45.998, 0.02);
    EXPECT_GT(alpaca.Get("altitude").json["Value"].toDouble(), 30.0);
    // At about 4.2 hours sidereal time Capella, at 5.28, has not reached the meridian, and its
    // declination of 46 exceeds the latitude, so it stands in the north-east, between 0 and 90
    // degrees.
    const double azimuth = alpaca.Get("azimuth").json["Value"].toDouble();
    EXPECT_GT(azimuth, 0.0);
    EXPECT_LT(azimuth, 90.0);

    // Sync a little off, then a slew that is aborted on its way.
    EXPECT_EQ(alpaca.Put("synctocoordinates", "RightAscension=5.3&Declination=45.5").json["ErrorNumber"].toInt(), 0);
    // The reading changes from 45.998 to 45.5 without any slew.
    EXPECT_NEAR(alpaca.Get("declination").json["Value"].toDouble(), 45.5, 0.02);
    EXPECT_EQ(alpaca.Put("slewtocoordinatesasync", "RightAscension=6.75&Declination=-16.7").json["ErrorNumber"].toInt(),
              0);
    // The target lies some 62 degrees of declination away, so the telescope must still be moving
    // here; otherwise the abort would have nothing to stop.
    EXPECT_TRUE(alpaca.Get("slewing").json["Value"].toBool());
    EXPECT_EQ(alpaca.Put("abortslew", "").json["ErrorNumber"].toInt(), 0);
    EXPECT_FALSE(alpaca.Get("slewing").json["Value"].toBool());
    // Still north of the target's -16.7, so the slew was cut short and did not simply arrive.
    EXPECT_GT(alpaca.Get("declination").json["Value"].toDouble(), -16.0);

    // A move on the secondary axis and its stop.
    const double before = alpaca.Get("declination").json["Value"].toDouble();
    EXPECT_EQ(alpaca.Put("moveaxis", "Axis=1&Rate=4").json["ErrorNumber"].toInt(), 0);
    // Where the abort stopped is not fixed, so the move is measured against the declination read
    // just before it. It goes on until the request with Rate=0 below.
    ASSERT_TRUE(WaitFor([&] { return alpaca.owner->Position().decDeg > before + 0.5; }, 5000));
    EXPECT_EQ(alpaca.Put("moveaxis", "Axis=1&Rate=0").json["ErrorNumber"].toInt(), 0);

    // Below the horizon, out of range, of the wrong type, or missing.
    EXPECT_EQ(alpaca.Put("slewtocoordinatesasync", "RightAscension=12&Declination=-80").json["ErrorNumber"].toInt(),
              0x401);
    // Values that can be read but not used give 0x401, ASCOM's invalid value. Right ascension ends
    // at 24 hours; the declination of -80 above never rises at this site, where the limit is about
    // -54.4.
    EXPECT_EQ(alpaca.Put("slewtocoordinatesasync", "RightAscension=25&Declination=0").json["ErrorNumber"].toInt(),
              0x401);
    EXPECT_EQ(alpaca.Put("moveaxis", "Axis=1&Rate=400").json["ErrorNumber"].toInt(), 0x401);
    // Parameters that cannot be parsed, or are missing, are turned down with HTTP status 400
    // instead of an Alpaca error number.
    EXPECT_EQ(alpaca.Put("slewtocoordinatesasync", "RightAscension=north&Declination=0").status, 400);
    EXPECT_EQ(alpaca.Put("synctocoordinates", "Declination=0").status, 400);
    EXPECT_EQ(alpaca.Put("connected", "Connected=maybe").status, 400);
    // An unreadable transaction id does not spoil the request; it is reported back as 0.
    EXPECT_EQ(alpaca.Get("declination", "ClientTransactionID=banana").json["ClientTransactionID"].toInt(), 0);
    EXPECT_EQ(alpaca.Get("nosuchmember").json["ErrorNumber"].toInt(), 0x400);
    // Telescope 0 is the only device listed, so the number 1 in the path is a bad request, whereas
    // an unknown member of telescope 0 gets the error 0x400 above.
    EXPECT_EQ(Http(alpaca.server.Port(), "GET", "/api/v1/telescope/1/connected").status, 400);

    // Disconnected by the client: the mount has no other holder here.
    EXPECT_EQ(alpaca.Put("connected", "Connected=false").json["ErrorNumber"].toInt(), 0);
    EXPECT_FALSE(alpaca.Get("connected").json["Value"].toBool());
}

// Each bad request has its own socket and its own status: 431 for too large a header, 413 for too
// large a body and 400 for what is not HTTP. The ordinary request at the end shows that the server
// still answers.
TEST(AlpacaServer, OversizedAndMalformedRequestsAreRefusedAndTheServerGoesOn)
{
    Alpaca alpaca(UnconnectedPractice());
    QTcpSocket huge;
    huge.connectToHost(QHostAddress::LocalHost, alpaca.server.Port());
    ASSERT_TRUE(huge.waitForConnected(3000));
    huge.write("GET /management/apiversions HTTP/1.1\r\nX-Filler: " + QByteArray(32 * 1024, 'a') + "\r\n\r\n");
    // The predicate never accepts, so no content ends the reading early.
    EXPECT_TRUE(test::ReadUntil(
                    huge, [](const QByteArray&) { return false; }, 3000)
                    .startsWith("HTTP/1.1 431"));

    QTcpSocket body;
    body.connectToHost(QHostAddress::LocalHost, alpaca.server.Port());
    ASSERT_TRUE(body.waitForConnected(3000));
    // Only the declared length is huge and no body follows, so the 413 has to come from the header
    // alone.
    body.write("PUT /api/v1/telescope/0/connected HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n");
    EXPECT_TRUE(test::ReadUntil(
                    body, [](const QByteArray&) { return false; }, 3000)
                    .startsWith("HTTP/1.1 413"));

    QTcpSocket garbage;
    garbage.connectToHost(QHostAddress::LocalHost, alpaca.server.Port());
    ASSERT_TRUE(garbage.waitForConnected(3000));
    // The blank line completes the request head, so the server has something to judge instead of
    // waiting for more.
    garbage.write("\x01\x02\x03 nonsense\r\n\r\n");
    EXPECT_TRUE(test::ReadUntil(
                    garbage, [](const QByteArray&) { return false; }, 3000)
                    .startsWith("HTTP/1.1 400"));

    EXPECT_EQ(Http(alpaca.server.Port(), "GET", "/management/apiversions").status, 200);
}

TEST(AlpacaServer, AnAddressNotAllowedGetsNeitherAnswersNorDiscovery)
{
    TelescopeServerOptions options;
    QString error;
    // The range is one reserved for documentation, so the loopback client lies outside it.
    ASSERT_TRUE(ClientAccess::FromList("198.51.100.0/24", options.access, error));
    Alpaca alpaca(UnconnectedPractice(), options);
    // Status 0 stands for no HTTP answer at all, not even a refusal.
    EXPECT_EQ(Http(alpaca.server.Port(), "GET", "/management/apiversions").status, 0);
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    probe.writeDatagram("alpacadiscovery1", QHostAddress::LocalHost, alpaca.server.DiscoveryPort());
    // Discovery keeps to the same access list: the valid message that was answered in the first
    // test meets silence here.
    EXPECT_FALSE(probe.waitForReadyRead(300));
}

} // namespace
} // namespace nokra
