/*
 * Checks the telescope link's LX200 dialogue byte by byte over a pseudo-terminal. A typical test
 * connects to a scripted controller whose script decides each reply, runs one operation on the
 * link, and compares the controller's log with the exact bytes expected, order included. The
 * outcome is read from the return value, from m_status, which tells Idle from NoReply and
 * WrongReply, and from the texts left in m_lastError and the recording host. A few tests look at
 * pieces that need no controller: the target texts, the form of position replies and the default
 * waits.
 */
#include "telescope/TelescopeLink.h"
#include "RecordingHost.h"
#include "ScriptedController.h"
#include "telescope/Lx200Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace nokra {
namespace {

using test::QuickLimits;
using test::RecordingHost;
using test::ScriptedController;

// A controller that accepts every setting and answers the position in low
// precision.
const test::Agreeable Agreeable{"05:55.2#", "-05\xDF"
                                            "30#"};

// A link already connected to its own scripted controller. The controller is declared first
// because its constructor makes the terminal whose path the link needs; on destruction the link
// goes first, before the host and the controller.
struct Connected {
    explicit Connected(ScriptedController::Script script) : controller(std::move(script)), link(host, QuickLimits())
    {
        link.m_portPath = controller.Path();
        EXPECT_TRUE(link.Connect());
    }
    ScriptedController controller;
    RecordingHost host;
    CTelescopeLink link;
};

// Tuesday 5 March 2002, 21:07:09, with the default offset of nine hours east that appears as :SG
// -09.0#. South and west are given by negative degrees and minutes together.
SiteAndTime Site(int longDeg, int longMin, int latDeg, int latMin)
{
    SiteAndTime site;
    site.local = astro::DateTime{2002, 3, 2, 5, 21, 7, 9, 0};
    site.longDeg = longDeg;
    site.longMin = longMin;
    site.latDeg = latDeg;
    site.latMin = latMin;
    return site;
}

TEST(TelescopeLink, SiteAndTimeSendsThePlaceInTheControllersForm)
{
    struct Case {
        int longDeg, longMin, latDeg, latMin;
        const char* longitude;
        const char* latitude;
    };
    // Longitudes go out westward, up to 360: 139°22' east is 360°00' - 139°22' = 220*38, and
    // 75°30' west stays 075*30. Greenwich goes out as 360*00, not 000*00. In the third row the
    // latitude is half a degree south with zero degrees, so the sign has to come from the minutes.
    const Case cases[] = {
        {139, 22, 35, 34, ":Sg 220*38#", ":St +35*34#"},
        {139, 0, -33, -52, ":Sg 221*00#", ":St -33*52#"},
        {-75, -30, 0, -30, ":Sg 075*30#", ":St -00*30#"},
        {0, 0, 51, 28, ":Sg 360*00#", ":St +51*28#"},
    };
    for (const Case& c : cases) {
        Connected t(Agreeable);
        SiteAndTime site = Site(c.longDeg, c.longMin, c.latDeg, c.latMin);
        ASSERT_TRUE(t.link.SendSiteAndTime(site)) << c.longitude;
        const QByteArray expected =
            QByteArray(":SL 21:07:09#") + c.longitude + c.latitude + ":SG -09.0#" + ":SC 03/05/02#";
        EXPECT_EQ(t.controller.Log(), expected);
        EXPECT_EQ(t.link.m_status, LinkStatus::Idle);
    }
}

TEST(TelescopeLink, UtcOffsetIsTheNegativeOfTheTimeDifference)
{
    Connected t(Agreeable);
    SiteAndTime site = Site(-75, -30, 40, 43);
    // Five hours west of Greenwich: the controller is told what to add to local time to get
    // universal time, here +5.
    site.utcOffsetMinutes = -5 * 60;
    ASSERT_TRUE(t.link.SendSiteAndTime(site));
    EXPECT_TRUE(t.controller.Log().contains(":SG +05.0#"));
}

TEST(TelescopeLink, AHalfHourZoneIsSentInTenthsOfAnHour)
{
    Connected t(Agreeable);
    SiteAndTime site = Site(77, 13, 28, 37); // New Delhi, +5:30
    site.utcOffsetMinutes = 330;
    ASSERT_TRUE(t.link.SendSiteAndTime(site));
    EXPECT_TRUE(t.controller.Log().contains(":SG -05.5#")) << t.controller.Log().toStdString();
}

// The controller takes tenths of an hour: a quarter-hour zone is sent with the
// local time that matches the offset sent, so that the universal time it works
// out (local + offset) is the true one, across a change of date too.
TEST(TelescopeLink, AQuarterHourZoneIsSentWithTheLocalTimeOfItsOffset)
{
    // 345 minutes are 5.75 hours and go out as 5.8, which is 348 minutes, so the local time moves
    // on by 3: 21:10:09 - 5:48 and 21:07:09 - 5:45 both give 15:22:09. In the fourth row these 3
    // minutes pass midnight on 31 December, so the date becomes 01/01/03. -570 minutes are exactly
    // -9.5 hours and shift nothing.
    const struct {
        int offsetMinutes;
        astro::DateTime local;
        const char* expected;
    } cases[] = {
        {345, {2002, 3, 2, 5, 21, 7, 9, 0}, ":SL 21:10:09#:Sg 220*38#:St +35*34#:SG -05.8#:SC 03/05/02#"},
        {765, {2002, 3, 2, 5, 21, 7, 9, 0}, ":SL 21:10:09#:Sg 220*38#:St +35*34#:SG -12.8#:SC 03/05/02#"},
        {525, {2002, 3, 2, 5, 21, 7, 9, 0}, ":SL 21:10:09#:Sg 220*38#:St +35*34#:SG -08.8#:SC 03/05/02#"},
        {345, {2002, 12, 2, 31, 23, 58, 30, 0}, ":SL 00:01:30#:Sg 220*38#:St +35*34#:SG -05.8#:SC 01/01/03#"},
        {-570, {2002, 3, 2, 5, 21, 7, 9, 0}, ":SL 21:07:09#:Sg 220*38#:St +35*34#:SG +09.5#:SC 03/05/02#"},
    };
    for (const auto& c : cases) {
        Connected t(Agreeable);
        SiteAndTime site = Site(139, 22, 35, 34);
        site.local = c.local;
        site.utcOffsetMinutes = c.offsetMinutes;
        ASSERT_TRUE(t.link.SendSiteAndTime(site)) << c.offsetMinutes;
        EXPECT_EQ(t.controller.Log(), QByteArray(c.expected)) << c.offsetMinutes;
    }
}

TEST(TelescopeLink, LateDateLinesAreNotTakenForTheNextReply)
{
    Connected t([&](const QByteArray& command) -> QByteArray {
        if (command.startsWith("SC"))
            return "1";
        return Agreeable(command);
    });
    ASSERT_TRUE(t.link.SendSiteAndTime(Site(139, 22, 35, 34)));
    // The delays count from this call, so the lines are still to come when the position reading
    // starts. Both end in '#' as a position does, which is what makes them easy to mistake.
    t.controller.SendLater("Updating Planetary Data#", 400);
    t.controller.SendLater(QByteArray(32, ' ') + "#", 700);
    QString text;
    ASSERT_TRUE(t.link.ReadPosition(text, true)) << t.host.messages.join('|').toStdString();
    // 05:55.2 is 5 + 55.2 / 60 = 5.92 hours, times 15 degrees.
    EXPECT_DOUBLE_EQ(t.link.m_raDeg, 88.8);
    EXPECT_DOUBLE_EQ(t.link.m_decDeg, -5.5);
    EXPECT_TRUE(t.host.messages.isEmpty());
}

TEST(TelescopeLink, DateLinesThatCameWithTheAcceptAreDropped)
{
    Connected t([&](const QByteArray& command) -> QByteArray {
        // Sends the accept and both lines in one write, so the lines may already lie in the link's
        // input when it has read the '1'.
        if (command.startsWith("SC"))
            return "1Updating Planetary Data#" + QByteArray(32, ' ') + "#";
        return Agreeable(command);
    });
    ASSERT_TRUE(t.link.SendSiteAndTime(Site(139, 22, 35, 34)));
    QString text;
    ASSERT_TRUE(t.link.ReadPosition(text, true));
    EXPECT_DOUBLE_EQ(t.link.m_raDeg, 88.8);
}

TEST(TelescopeLink, FailedSetupCommandsGiveTheirFailureTexts)
{
    struct Case {
        const char* failing; // command letters refused or left unanswered
        QByteArray answer;
        const char* lastError;
        const char* message;
        int status;
    };
    // An empty answer is silence and ends as NoReply; a '0' is a refusal and ends as WrongReply.
    const Case cases[] = {
        {"SL", "", "受信なし SL", "No resp. 4sec.", LinkStatus::NoReply},
        {"Sg", "0", "コマンド不良 Sg", "Sg Error0", LinkStatus::WrongReply},
        {"St", "0", "コマンド不良 St", "St Error0", LinkStatus::WrongReply},
        {"SC", "", "受信なし SC", "No resp. 4sec.", LinkStatus::NoReply},
    };
    for (const Case& c : cases) {
        Connected t(
            [&](const QByteArray& command) { return command.startsWith(c.failing) ? c.answer : Agreeable(command); });
        EXPECT_FALSE(t.link.SendSiteAndTime(Site(139, 22, 35, 34)));
        EXPECT_EQ(t.link.m_lastError, QString::fromUtf8(c.lastError));
        ASSERT_FALSE(t.host.messages.isEmpty());
        EXPECT_EQ(t.host.messages.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(t.link.m_status, c.status);
        // The link stays usable for the next command.
        QString text;
        EXPECT_TRUE(t.link.ReadPosition(text, true)) << c.failing;
    }
}

TEST(TelescopeLink, TargetTextsRoundAndCarry)
{
    RecordingHost host;
    CTelescopeLink link(host);
    // -0.0001 rad is -20.6 seconds of arc: it rounds to 21, and the sign must survive with zero
    // degrees and minutes.
    link.SetTargetDec(-0.0001);
    EXPECT_EQ(link.m_decText, "-00*00*21");
    // 6h 44m 59.7s rounds to the next minute.
    link.SetTargetRa((6 + 44 / 60.0 + 59.7 / 3600.0) / 24.0 * 2 * std::numbers::pi);
    EXPECT_EQ(link.m_raText, "06:45:00");
    link.SetTargetDec((16 + 42 / 60.0 + 58 / 3600.0) * std::numbers::pi / 180.0);
    EXPECT_EQ(link.m_decText, "+16*42*58");
}

TEST(TelescopeLink, GotoSendsTheTargetInHighPrecisionAndStartsTheSlew)
{
    Connected t(Agreeable);
    t.link.m_raText = "06:45:09";
    t.link.m_decText = "-16*42*58";
    ASSERT_TRUE(t.link.GotoTarget()) << t.host.messages.join("|").toStdString() << " log "
                                     << t.controller.Log().toStdString();
    // :U# toggles the precision, so each coordinate is wrapped in a pair of them: one to enter
    // high precision and one to return. An odd number would leave the controller answering in the
    // other form. The slew starts after both coordinates are accepted.
    EXPECT_EQ(t.controller.Log(), QByteArray(":U#:Sr 06:45:09#:U#:U#:Sd -16*42*58#:U#:MS#"));
    EXPECT_EQ(t.link.m_status, LinkStatus::Idle);
}

// A target that is no place (from a damaged orbit, a failed computation)
// is refused before anything reaches the controller.
TEST(TelescopeLink, ATargetThatIsNoPlaceIsNeverSent)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    // Besides NaN and the infinities: 1e300 is finite but far outside one turn, and 1.6 lies just
    // past the pole at pi / 2 = 1.5708.
    const struct {
        double ra, dec;
    } cases[] = {{nan, 0.3}, {1.0, nan}, {inf, 0.3}, {1.0, -inf}, {1e300, 0.3}, {1.0, 1.6}, {1.0, -1e300}};
    for (const auto& c : cases) {
        Connected t(Agreeable);
        t.link.SetTargetRa(c.ra);
        t.link.SetTargetDec(c.dec);
        EXPECT_FALSE(t.link.TargetIsSendable()) << c.ra << " " << c.dec;
        EXPECT_FALSE(t.link.GotoTarget()) << c.ra << " " << c.dec;
        EXPECT_EQ(t.controller.Log(), QByteArray()) << c.ra << " " << c.dec;
        EXPECT_FALSE(t.link.m_lastError.isEmpty());
        // 2147 begins 2147483647, the largest 32-bit int, and would betray an out-of-range number
        // converted to int and printed.
        EXPECT_FALSE(t.link.m_raText.contains("2147") || t.link.m_decText.contains("2147"));
    }
    Connected t(Agreeable);
    t.link.SetTargetRa(1.0);
    // The pole itself is a valid target, so the limit is inclusive.
    t.link.SetTargetDec(std::numbers::pi / 2);
    EXPECT_TRUE(t.link.TargetIsSendable());
    EXPECT_TRUE(t.link.GotoTarget()) << t.link.m_lastError.toStdString();
}

TEST(TelescopeLink, GotoRefusalsNameTheirCause)
{
    struct Case {
        const char* command;
        QByteArray answer;
        const char* lastError;
    };
    // After :MS#, '1' brings a text up to '#', while '2' and '7' come here as single characters
    // with nothing after them; what was received is quoted after "MS:". An empty answer is told
    // apart from a refusal.
    const Case cases[] = {
        {"MS", "1Object Below Horizon#", "地平線下 MS:1Object Below Horizon#"},
        {"MS", "2", "高すぎる MS:2"},
        {"MS", "7", "異常応答 MS:7"},
        {"MS", "", "受信なし MS:"},
        {"Sr", "0", "現在位置確認要 Sr"},
        {"Sr", "", "受信なし Sr"},
        {"Sd", "0", "コマンド不良 Sd"},
    };
    for (const Case& c : cases) {
        Connected t(
            [&](const QByteArray& command) { return command.startsWith(c.command) ? c.answer : Agreeable(command); });
        t.link.m_raText = "06:45:09";
        t.link.m_decText = "-16*42*58";
        EXPECT_FALSE(t.link.GotoTarget());
        EXPECT_EQ(t.link.m_lastError, QString::fromUtf8(c.lastError));
        EXPECT_NE(t.link.m_status, LinkStatus::Idle);
    }
}

TEST(TelescopeLink, HighPrecisionPositionTogglesThePrecision)
{
    Connected t([](const QByteArray& command) -> QByteArray {
        if (command == "GR")
            return "05:55:10#";
        return Agreeable(command);
    });
    QString text;
    ASSERT_TRUE(t.link.ReadPosition(text, true));
    // The degrees come from hours and minutes alone: (5 + 55 / 60) * 15 = 88.75, the ten seconds
    // not counted.
    EXPECT_DOUBLE_EQ(t.link.m_raDeg, 88.75);
    EXPECT_EQ(t.host.messages, QStringList{"conflict TSC mode. trying to fix."});
    // After the long right ascension the link sends a lone '#' and :U#, then goes on to the
    // declination without asking :GR# again. The scripted controller skips the '#', since it looks
    // for a ':' first.
    EXPECT_EQ(t.controller.Log(), QByteArray(":GR##:U#:GD#"));
    EXPECT_TRUE(text.startsWith("赤経：05:55:10  赤緯：-05"));
}

TEST(TelescopeLink, MissingPositionReplyGivesTheReadFailureText)
{
    Connected t([](const QByteArray&) { return QByteArray(); });
    QString text;
    EXPECT_FALSE(t.link.ReadPosition(text, false));
    EXPECT_EQ(text, "   GetRAを失敗した　接続不良 ");
    EXPECT_EQ(t.link.m_status, LinkStatus::NoReply);
    EXPECT_TRUE(t.host.messages.isEmpty()); // the time-out is not shown when not asked
}

TEST(TelescopeLink, AReplyThatNeverEndsIsNoReply)
{
    // The controller answers the right ascension without its closing '#'.
    Connected t([](const QByteArray& command) { return command == ":GR#" ? QByteArray("05:55.2") : QByteArray(); });
    QString text;
    EXPECT_FALSE(t.link.ReadPosition(text, false));
    EXPECT_EQ(text, "   GetRAを失敗した　接続不良 ");
    EXPECT_EQ(t.link.m_status, LinkStatus::NoReply);
}

struct ReplyFormCase {
    const char* reply;
    bool rightAscension;
    bool declination;
};

// What a position reply may look like, without its '#'.
TEST(TelescopeLink, PositionRepliesMustHaveTheControllersForm)
{
    // Good and bad rows sit at the limits: 23:59:59 against 24:00.0, +90*00 against +90*01. Hours
    // need two digits and a declination needs its sign; '*', the byte DF and ':' all pass between
    // degrees and minutes.
    for (const ReplyFormCase& c : std::vector<ReplyFormCase>{{"05:55.2", true, false},
                                                             {"05:55:10", true, false},
                                                             {"23:59:59", true, false},
                                                             {"24:00.0", false, false},
                                                             {"05:60.0", false, false},
                                                             {"05:55:60", false, false},
                                                             {":GR", false, false},
                                                             {"", false, false},
                                                             {"5:55.2", false, false},
                                                             {"-05*30", false, true},
                                                             {"+05\xDF"
                                                              "30'12",
                                                              false, true},
                                                             {"+89:59:59", false, true},
                                                             {"+90*00", false, true},
                                                             {"+90*01", false, false},
                                                             {"-05*30'60", false, false},
                                                             {"05*30", false, false},
                                                             {":GD", false, false},
                                                             {"+05*3a", false, false}}) {
        EXPECT_EQ(IsRightAscensionReply(c.reply), c.rightAscension) << c.reply;
        EXPECT_EQ(IsDeclinationReply(c.reply), c.declination) << c.reply;
    }
}

// An echo ends in '#' like a reply, but is no position.
TEST(TelescopeLink, AnEchoedCommandIsABadReplyNotAPosition)
{
    Connected t([](const QByteArray& command) { return ":" + command + "#"; });
    QString text;
    EXPECT_FALSE(t.link.ReadPosition(text, true));
    EXPECT_EQ(t.link.m_status, LinkStatus::WrongReply);
    EXPECT_EQ(text, "bad reply to :GR#: \":GR\"");
    EXPECT_EQ(t.link.m_raDeg, 0.0);
}

TEST(TelescopeLink, TheProgramWaitsFiveSecondsForACharacterAndSixForALine)
{
    // The values of a default-constructed ReplyLimits, in milliseconds; changing a default fails
    // here.
    const ReplyLimits production;
    EXPECT_EQ(production.ackMs, 5000);
    EXPECT_EQ(production.replyMs, 6000);
    EXPECT_EQ(production.pollMs, 50);
}

TEST(TelescopeLink, MovesSpeedsAndStopSendTheirCommands)
{
    Connected t(Agreeable);
    ASSERT_TRUE(t.link.SetSlewRate(4));
    ASSERT_TRUE(t.link.Move('e'));
    t.link.Stop();
    // The stop commands get no reply, so Stop may return before the controller has logged them;
    // this waits up to about a second.
    for (int i = 0; i < 100 && !t.controller.Log().endsWith(":Q#:Q#"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Stop ends the motion under way with :Qe#, then sends the general :Q# twice.
    EXPECT_EQ(t.controller.Log(), QByteArray(":Sw 4#:Me#:Qe#:Q#:Q#"));
}

TEST(TelescopeLink, VanishedPortFailsTheCommandAndReconnects)
{
    auto controller = std::make_unique<ScriptedController>(Agreeable);
    RecordingHost host;
    CTelescopeLink link(host, QuickLimits());
    link.m_portPath = controller->Path();
    ASSERT_TRUE(link.Connect());
    // Closes the far end while the link still holds its own descriptor, so the failure appears at
    // the next command.
    controller->Vanish();
    QString text;
    EXPECT_FALSE(link.ReadPosition(text, true));
    EXPECT_EQ(host.messages.last(), "Not Opened");
    EXPECT_EQ(link.m_status, LinkStatus::NoReply);
    link.Disconnect();

    // A new device at a new path: the same link connects and works.
    ScriptedController replacement(Agreeable);
    link.m_portPath = replacement.Path();
    ASSERT_TRUE(link.Connect());
    EXPECT_TRUE(link.ReadPosition(text, true));
}

TEST(TelescopeLink, TraceStepsCountDownAndDisconnectAtTheEnd)
{
    Connected t(Agreeable);
    t.link.m_traceTime = 1; // one second
    // Each step takes off the interval of 1000 ms: 1500 leaves 500, and the link stays connected
    // for one more step.
    t.link.m_traceRemaining = 1500;
    double ra = 0, dec = 0;
    ASSERT_TRUE(t.link.TraceStep(ra, dec));
    EXPECT_NEAR(ra, 88.8 * std::numbers::pi / 180.0, 1e-12);
    EXPECT_TRUE(t.link.IsConnected());
    ASSERT_TRUE(t.link.TraceStep(ra, dec)); // 500 - 1000 < 0: the last step
    EXPECT_FALSE(t.link.IsConnected());
    EXPECT_FALSE(t.link.TraceStep(ra, dec));
}

} // namespace
} // namespace nokra
