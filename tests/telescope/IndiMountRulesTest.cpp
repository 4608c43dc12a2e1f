// The INDI mount's rules against a scripted INDI peer: how a go-to's answers
// are taken, and the failures it reports, each exactly as the peer plays it.
#include "RecordingHost.h"
#include "ScriptedIndiPeer.h"
#include "support/WaitFor.h"
#include "telescope/IndiMount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

namespace nokra {
namespace {

using test::ScriptedIndiPeer;

// Radians per degree. Targets go into the mount in radians, while m_raDeg and m_decDeg are read
// back in degrees.
constexpr double kDeg = std::numbers::pi / 180.0;
// Short waits: the peer answers at once or never.
const IndiMount::Limits kLimits{2, 2000, 1500};

// A peer, a recording host and a mount already pointed at that peer, ready for Connect(). The
// member order matters: the mount is built with the host and the peer's port, so both come before
// it, and on the way out the mount goes first, while the two it talks to still exist.
struct Scripted {
    explicit Scripted(ScriptedIndiPeer::Options options) : peer(std::move(options)), mount(host, kLimits)
    {
        mount.m_indiHost = "127.0.0.1";
        mount.m_indiPort = peer.Port();
        mount.m_indiDevice = test::kScriptedMount;
    }
    // Takes the target as an observer writes it and hands it over in radians: 8 h is 8 * 15 = 120
    // degrees, about 2.094 rad. The result is the go-to's own, so false means that it was refused
    // or not answered.
    bool GotoAt(double raHours, double decDeg)
    {
        mount.SetTargetRa(raHours * 15.0 * kDeg);
        mount.SetTargetDec(decDeg * kDeg);
        return mount.GotoTarget();
    }
    ScriptedIndiPeer peer;
    test::RecordingHost host;
    IndiMount mount;
};

// One go-to and its expected outcome. The error is compared as a prefix and only when accepted is
// false, so the accepted rows leave it empty.
struct GotoCase {
    const char* what;
    std::string reply; // the peer's answer to the new coordinates
    double raHours; // the target; the mount stands at 6 h, +30 degrees
    double decDeg;
    bool accepted;
    int status;
    const char* error; // the start of the reported text, when refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GotoCase. A failing case then shows its description and not the bytes of the struct.
void PrintTo(const GotoCase& c, std::ostream* out) { *out << c.what; }

class IndiGotoRule : public ::testing::TestWithParam<GotoCase> {};

TEST_P(IndiGotoRule, IsTakenAsThePeerMeansIt)
{
    const GotoCase& c = GetParam();
    // The reply is copied into the callback, which ignores what the mount sent and gives the same
    // text for every go-to. The options not named here keep their defaults.
    Scripted t({.gotoReply = [reply = c.reply](ScriptedIndiPeer&, const std::string&) { return reply; }});
    // Ends the case when the link does not open, since a go-to would then fail for a reason that
    // has nothing to do with the reply under test.
    ASSERT_TRUE(t.mount.Connect()) << t.mount.OpenError().toStdString();
    EXPECT_EQ(t.GotoAt(c.raHours, c.decDeg), c.accepted) << t.mount.m_lastError.toStdString();
    EXPECT_EQ(t.mount.m_status, c.status);
    if (!c.accepted) {
        EXPECT_TRUE(t.mount.m_lastError.startsWith(c.error)) << t.mount.m_lastError.toStdString();
    }
}

// The rows differ mostly in what an Idle means. After a warning it is a refusal; before a Busy it
// is passed over and the go-to counts as accepted; alone, away from the target, it is no answer at
// all, so the outcome is NoReply as with silence. Ok is accepted where the target equals the
// mount's place. The tests are named by index, Case0 to Case6, because the descriptions hold
// spaces and colons, which GoogleTest does not allow in a test name.
INSTANTIATE_TEST_SUITE_P(
    Answers, IndiGotoRule,
    ::testing::Values(GotoCase{"Busy: slewing", ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Busy", 6.0, 30.0),
                               8.0, 10.0, true, LinkStatus::Idle, ""},
                      GotoCase{"Alert", ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Alert", 6.0, 30.0), 8.0,
                               10.0, false, LinkStatus::WrongReply, "The INDI telescope refused the go-to"},
                      GotoCase{"Idle after a warning: parked",
                               ScriptedIndiPeer::Message("[WARNING] Mount is parked")
                                   + ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Idle", 6.0, 30.0),
                               8.0, 10.0, false, LinkStatus::WrongReply, "The INDI telescope refused the go-to: "},
                      GotoCase{"a stray Idle, then Busy",
                               ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Idle", 6.0, 30.0)
                                   + ScriptedIndiPeer::Message("Slewing to RA 8h")
                                   + ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Busy", 6.1, 29.0),
                               8.0, 10.0, true, LinkStatus::Idle, ""},
                      GotoCase{"Ok when already there",
                               ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Ok", 6.0, 30.0), 6.0, 30.0, true,
                               LinkStatus::Idle, ""},
                      GotoCase{"Idle alone, elsewhere",
                               ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Idle", 6.0, 30.0), 8.0, 10.0,
                               false, LinkStatus::NoReply, "No answer from the INDI telescope (EQUATORIAL_EOD_COORD)"},
                      GotoCase{"silence", "", 8.0, 10.0, false, LinkStatus::NoReply,
                               "No answer from the INDI telescope (EQUATORIAL_EOD_COORD)"}),
    [](const ::testing::TestParamInfo<GotoCase>& c) { return "Case" + std::to_string(c.index); });

// Covers a right ascension that is not a number, an infinite declination and one beyond the pole
// (95 degrees). Each must fail with a text, and nothing of it may reach the peer.
TEST(IndiMountRules, ATargetThatIsNoPlaceIsNeverSent)
{
    Scripted t({});
    ASSERT_TRUE(t.mount.Connect()) << t.mount.OpenError().toStdString();
    for (const auto& [ra, dec] : {std::pair{std::nan(""), 10.0}, std::pair{8.0, HUGE_VAL}, std::pair{8.0, 95.0}}) {
        EXPECT_FALSE(t.GotoAt(ra, dec)) << ra << " " << dec;
        EXPECT_FALSE(t.mount.m_lastError.isEmpty());
    }
    // An element counts as a sent target only when it holds both strings, because the property's
    // name alone may also stand in a message that sets nothing.
    for (const std::string& element : t.peer.Received())
        EXPECT_FALSE(element.find("newNumberVector") != std::string::npos
                     && element.find("EQUATORIAL_EOD_COORD") != std::string::npos)
            << element;
}

// Scripted passes its own short limits, so the defaults are checked here on an object built
// without arguments.
TEST(IndiMountRules, TheProgramWaitsThreeSecondsForTheServerTenForTheDeviceFiveForAnAnswer)
{
    const IndiMount::Limits production;
    EXPECT_EQ(production.serverSeconds, 3);
    EXPECT_EQ(production.deviceMs, 10000);
    EXPECT_EQ(production.answerMs, 5000);
}

// Plays the parked case of the table again, but looks past the prefix: the driver's warning must
// follow the colon, and the host must get the same text as m_lastError, exactly once.
TEST(IndiMountRules, TheParkedMountsWarningIsShownWithTheRefusal)
{
    Scripted t({.gotoReply = [](ScriptedIndiPeer&, const std::string&) {
        return ScriptedIndiPeer::Message("[WARNING] Mount is parked")
               + ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Idle", 6.0, 30.0);
    }});
    ASSERT_TRUE(t.mount.Connect());
    EXPECT_FALSE(t.GotoAt(8.0, 10.0));
    EXPECT_TRUE(t.mount.m_lastError.contains(": [WARNING] Mount is parked")) << t.mount.m_lastError.toStdString();
    // Has to be an ASSERT: the next line reads element 0, which an empty list does not have.
    ASSERT_EQ(t.host.messages.size(), 1);
    EXPECT_EQ(t.host.messages[0], t.mount.m_lastError);
}

// The device is there but refuses to connect. The error has to name the device and carry the
// driver's own reason behind it, and the mount must not count as connected afterwards.
TEST(IndiMountRules, ADeviceThatDoesNotConnectSaysWhy)
{
    Scripted t({.connects = false, .isTelescope = true, .gotoReply = {}});
    EXPECT_FALSE(t.mount.Connect());
    EXPECT_TRUE(t.mount.OpenError().startsWith("The INDI telescope \"Scripted Mount\" does not connect: "))
        << t.mount.OpenError().toStdString();
    EXPECT_TRUE(t.mount.OpenError().contains(": [ERROR] The mount does not answer on its port"))
        << t.mount.OpenError().toStdString();
    EXPECT_FALSE(t.mount.IsConnected());
}

// Here the device does connect, yet Connect() still fails, because a device counts as a mount only
// with a telescope's properties.
TEST(IndiMountRules, ADeviceWithoutTelescopePropertiesIsNotATelescope)
{
    Scripted t({.connects = true, .isTelescope = false, .gotoReply = {}});
    EXPECT_FALSE(t.mount.Connect());
    EXPECT_EQ(t.mount.OpenError(), "\"Scripted Mount\" of the INDI server is not a telescope");
}

TEST(IndiMountRules, AServerThatGoesAwayIsReported)
{
    Scripted t({});
    ASSERT_TRUE(t.mount.Connect());
    QString text;
    ASSERT_TRUE(t.mount.ReadPosition(text, true));
    EXPECT_NEAR(t.mount.m_raDeg, 90.0, 1e-6); // 6 h as the peer defined it
    t.peer.Close();
    bool failed = false;
    // The peer's closing may take a moment to show, so a few readings can still succeed. The loop
    // asks again every 20 ms and gives up after 300 rounds, about six seconds.
    for (int i = 0; i < 300 && !failed; ++i) {
        failed = !t.mount.ReadPosition(text, false);
        if (!failed)
            t.mount.WaitMs(20);
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(t.mount.m_lastError, "The INDI server went away");
}

TEST(IndiMountRules, SiteAndTimeReachThePeerAsSent)
{
    Scripted t({});
    ASSERT_TRUE(t.mount.Connect());
    SiteAndTime site; // Sagamihara, +9 h
    // 21:00 local time at +9 h is 12:00 UT on the same day, which is the instant looked for below.
    site.local = astro::DateTime{2026, 3, 0, 21, 21, 0, 0, 0};
    ASSERT_TRUE(t.mount.SendSiteAndTime(site)) << t.mount.m_lastError.toStdString();
    // The peer reads on a thread of its own: wait until both vectors came.
    std::string sent;
    // Joins everything received so far from scratch on each call, so that nothing is counted
    // twice. It holds only when both the instant and the offset are there; the text stays in sent
    // for the failure messages.
    const auto arrived = [&] {
        sent.clear();
        for (const std::string& element : t.peer.Received())
            sent += element;
        return sent.find("2026-03-21T12:00:00") != std::string::npos && sent.find("9.00") != std::string::npos;
    };
    EXPECT_TRUE(test::WaitFor(arrived)) << sent;
    // Checked one by one after the wait, so that a time-out tells which of the two is absent.
    EXPECT_NE(sent.find("2026-03-21T12:00:00"), std::string::npos) << sent;
    EXPECT_NE(sent.find("9.00"), std::string::npos) << sent;
}

} // namespace
} // namespace nokra
