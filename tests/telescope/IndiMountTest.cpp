/*
 * Drives the INDI mount against a real indiserver with the telescope simulator. The fixture's
 * tests share one server process, while each gets a new mount and host, so the simulator's place
 * and state carry over from one test to the next. Each of them starts with ConnectAndSetTheSite
 * and then polls, since the simulator moves in real time. The last test stands outside the fixture
 * and starts a server of its own, after first trying a port where none answers.
 */
#include "telescope/IndiMount.h"
#include "IndiServer.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace nokra {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// GoogleTest calls SetUpTestSuite before it builds the first fixture object, so server_ is set
// when the constructor asks for its port. host_ is declared before mount_ because the mount is
// built with it.
class IndiMountTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new test::IndiServer; }
    static void TearDownTestSuite() { delete server_; }

    IndiMountTest() : mount_(host_)
    {
        mount_.m_indiHost = "127.0.0.1";
        mount_.m_indiPort = server_->Port();
        mount_.m_indiDevice = test::kSimulator;
    }

    // Returns void because the ASSERT macros leave a function without a value. They leave only
    // this function, not the test that called it.
    void ConnectAndSetTheSite()
    {
        ASSERT_TRUE(server_->Answers());
        ASSERT_TRUE(mount_.Connect()) << mount_.OpenError().toStdString();
        SiteAndTime site; // Sagamihara, +9 h
        site.local = astro::DateTime{2026, 3, 0, 21, 21, 0, 0, 0};
        ASSERT_TRUE(mount_.SendSiteAndTime(site)) << mount_.m_lastError.toStdString();
        // The driver holds what was sent: the instant in UT, the place east.
        EXPECT_EQ(server_->Get("Telescope Simulator.TIME_UTC.UTC"), "2026-03-21T12:00:00");
        EXPECT_NEAR(server_->Get("Telescope Simulator.TIME_UTC.OFFSET").toDouble(), 9.0, 1e-9);
        // The place is compared in decimal degrees: 35 degrees 34' is 35.5667 and 139 degrees 22'
        // is 139.3667. The margin of 0.001 degrees is 3.6 arc seconds.
        EXPECT_NEAR(server_->Get("Telescope Simulator.GEOGRAPHIC_COORD.LAT").toDouble(), 35 + 34 / 60.0, 1e-3);
        EXPECT_NEAR(server_->Get("Telescope Simulator.GEOGRAPHIC_COORD.LONG").toDouble(), 139 + 22 / 60.0, 1e-3);
    }

    // Polls until done() holds, up to limitMs; a slow machine only waits longer.
    bool WaitUntil(const std::function<bool()>& done, int limitMs = 30000)
    {
        // Only the pauses are counted, not the time done() takes, so limitMs is the least time
        // before giving up. The default 30000 makes 300 rounds.
        for (int waited = 0; waited < limitMs; waited += 100) {
            if (done())
                return true;
            mount_.WaitMs(100);
        }
        // One more look after the last pause, so that a condition met during it still counts.
        return done();
    }

    // Up to 600 pauses of 100 ms, a minute in all. slewing starts as true so that the mount is
    // asked at least once, and a query that fails ends the wait at once.
    void WaitForTheSlew()
    {
        bool slewing = true;
        for (int i = 0; i < 600 && slewing; ++i) {
            ASSERT_TRUE(mount_.QuerySlewing(slewing));
            if (slewing)
                mount_.WaitMs(100);
        }
        ASSERT_FALSE(slewing);
    }

    static test::IndiServer* server_;
    test::RecordingHost host_;
    IndiMount mount_;
};

test::IndiServer* IndiMountTest::server_ = nullptr;

TEST_F(IndiMountTest, GotoAStarAndReadItBack)
{
    ConnectAndSetTheSite();
    // Betelgeuse's place of date, well above the horizon of Sagamihara at
    // some hour of the day or below it: the simulator slews regardless.
    const double ra = 89.3 * kDeg, dec = 7.41 * kDeg;
    for (int pass = 0; pass < 2; ++pass) { // the second pass corrects the drift of a long slew
        mount_.SetTargetRa(ra);
        mount_.SetTargetDec(dec);
        ASSERT_TRUE(mount_.GotoTarget()) << mount_.m_lastError.toStdString();
        WaitForTheSlew();
    }
    QString text;
    ASSERT_TRUE(mount_.ReadPosition(text, true));
    EXPECT_NEAR(mount_.m_raDeg, 89.3, 0.05);
    EXPECT_NEAR(mount_.m_decDeg, 7.41, 0.05);
    // 89.3 degrees is 5 h 57 min 12 s. The seconds are left open because the margin of 0.05
    // degrees is itself 12 s.
    EXPECT_TRUE(text.startsWith("赤経：05:57:"));
    EXPECT_TRUE(host_.messages.isEmpty()) << host_.messages.join('|').toStdString();
}

TEST_F(IndiMountTest, MovesChangeThePlaceAndAbortStopsASlew)
{
    ConnectAndSetTheSite();
    QString text;
    ASSERT_TRUE(mount_.ReadPosition(text, true));
    const double before = mount_.m_decDeg;
    ASSERT_TRUE(mount_.SetSlewRate(4));
    // The start depends on the tests before this one. Near the pole the move goes south, so that
    // the declination has room to change by more than the 0.1 degrees waited for.
    ASSERT_TRUE(mount_.Move(before > 80 ? 's' : 'n', 1000));
    EXPECT_TRUE(WaitUntil([&] { return mount_.ReadPosition(text, true) && std::abs(mount_.m_decDeg - before) > 0.1; }));

    // The mirrored declination and a right ascension one radian (57 degrees) on make the slew long
    // enough to be caught under way.
    const double targetDec = -mount_.m_decDeg;
    mount_.SetTargetRa(mount_.m_raDeg * kDeg + 1.0);
    mount_.SetTargetDec(targetDec * kDeg);
    ASSERT_TRUE(mount_.GotoTarget()) << mount_.m_lastError.toStdString();
    bool slewing = false;
    ASSERT_TRUE(mount_.QuerySlewing(slewing));
    EXPECT_TRUE(slewing);
    mount_.Stop();
    // Stopped, not arrived: the slew ends well before it could reach the target.
    EXPECT_TRUE(WaitUntil([&] { return mount_.QuerySlewing(slewing) && !slewing; }, 10000));
    ASSERT_TRUE(mount_.ReadPosition(text, true));
    EXPECT_GT(std::abs(mount_.m_decDeg - targetDec), 1.0);
}

TEST_F(IndiMountTest, ADeviceThatDisconnectsIsReported)
{
    ConnectAndSetTheSite();
    // Sent by a separate program, as another client would, so the mount learns of it only through
    // the server.
    ASSERT_TRUE(server_->Set("Telescope Simulator.CONNECTION.DISCONNECT=On"));
    QString text;
    EXPECT_TRUE(WaitUntil([&] { return !mount_.ReadPosition(text, true); }));
    // value(0) gives an empty string when no message came, so the comparison fails without reading
    // outside the list.
    EXPECT_EQ(host_.messages.value(0), "The INDI telescope \"Telescope Simulator\" is not connected");
    // Connecting again connects the device again.
    mount_.Disconnect();
    ASSERT_TRUE(mount_.Connect()) << mount_.OpenError().toStdString();
    EXPECT_TRUE(mount_.ReadPosition(text, true));
}

TEST(IndiMount, NoServerAndNoSuchDeviceAreClearFailures)
{
    test::RecordingHost host;
    IndiMount mount(host, IndiMount::Limits{1, 2000, 2000});
    mount.m_indiHost = "127.0.0.1";
    mount.m_indiPort = 1; // nothing listens there
    mount.m_indiDevice = test::kSimulator;
    EXPECT_FALSE(mount.Connect());
    EXPECT_EQ(mount.OpenError(), "No INDI server answers at 127.0.0.1:1");
    EXPECT_FALSE(mount.IsConnected());

    test::IndiServer server;
    // The same mount object is used again after its failure: the next Connect() must take up the
    // changed port and device name.
    mount.m_indiPort = server.Port();
    mount.m_indiDevice = "Mount That Is Not There";
    EXPECT_FALSE(mount.Connect());
    EXPECT_TRUE(mount.OpenError().contains("has no device \"Mount That Is Not There\""));
    QString error;
    EXPECT_EQ(IndiMount::ListTelescopes("127.0.0.1", server.Port(), error), QStringList{test::kSimulator});
    EXPECT_TRUE(IndiMount::ListTelescopes("127.0.0.1", 1, error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace nokra
