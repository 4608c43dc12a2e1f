/*
 * Runs the telescope link and bare TCP clients against a simulated LX200 controller, and checks
 * the conversion between J2000 and the equinox of date. A simulator test opens a transport first,
 * then calls Start, and finds the simulator through the address in PortName. The link then
 * connects, sends site and time, and after that sets a target, because the horizon check depends
 * on the place. The precession tests need no simulator and compare numbers directly.
 */
#include "telescope/ScopeSimulator.h"
#include "RecordingHost.h"
#include "telescope/ScopeEquinox.h"
#include "telescope/TelescopeLink.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

namespace nokra {
namespace {

// Radians in one degree: multiply to enter radians, divide to leave them; 101.287 * kDeg is about
// 1.7678.
constexpr double kDeg = std::numbers::pi / 180.0;

// A go-to through the practice telescope and the position read back, on
// either of its transports.
void GotoAndReadBack(bool network)
{
    ScopeSimulator::Options options;
    // Even a half turn takes under half a second at this rate (180 / 400 = 0.45 s), so the poll
    // loop below stays short.
    options.slewDegPerSecond = 400.0;
    options.dateLinesDelayMs = 300;
    ScopeSimulator simulator(options);
    QString error;
    ASSERT_TRUE(network ? simulator.ListenTcp(0, error) : simulator.OpenPseudoTerminal({}, error))
        << error.toStdString();
    simulator.Start();

    test::RecordingHost host;
    CTelescopeLink link(host);
    link.m_portPath = simulator.PortName();
    ASSERT_TRUE(link.Connect()) << link.OpenError().toStdString();
    SiteAndTime site;
    // Fields run year, month, weekday with Sunday as 0, day, hour: 23:00 at nine hours east is the
    // 14:00 of utc below.
    site.local = astro::DateTime{2026, 12, 0, 13, 23, 0, 0, 0};
    ASSERT_TRUE(link.SendSiteAndTime(site));

    // Sirius, J2000, sent in the equinox of date.
    astro::DateTime utc{2026, 12, 0, 13, 14, 0, 0, 0};
    const astro::Equatorial sirius{101.287 * kDeg, -16.716 * kDeg};
    const astro::Equatorial ofDate = ToScopeEquinox(sirius, utc, kEpochOfDate);
    link.SetTargetRa(ofDate.ra);
    link.SetTargetDec(ofDate.dec);
    ASSERT_TRUE(link.GotoTarget()) << link.m_lastError.toStdString();
    bool slewing = true;
    // Starts as true and stops at the first false, so a slew still running after 100 queries fails
    // below.
    for (int i = 0; i < 100 && slewing; ++i)
        ASSERT_TRUE(link.QuerySlewing(slewing));
    EXPECT_FALSE(slewing);

    QString text;
    ASSERT_TRUE(link.ReadPosition(text, true));
    const astro::Equatorial back = FromScopeEquinox({link.m_raDeg * kDeg, link.m_decDeg * kDeg}, utc, kEpochOfDate);
    // A low-precision reply steps by 0.1 minute of right ascension, 0.025 degrees, so 0.05 leaves
    // room for rounding yet catches a missing precession, about 0.3 degrees.
    EXPECT_NEAR(back.ra / kDeg, 101.287, 0.05);
    EXPECT_NEAR(back.dec / kDeg, -16.716, 0.05);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('|').toStdString();
    link.Disconnect();
    simulator.Stop();
}

TEST(ScopeSimulator, GotoOverAPseudoTerminalEndsOnTheTarget) { GotoAndReadBack(false); }

TEST(ScopeSimulator, GotoOverTcpEndsOnTheTarget) { GotoAndReadBack(true); }

TEST(ScopeSimulator, RefusesATargetBelowTheHorizon)
{
    ScopeSimulator simulator;
    QString error;
    ASSERT_TRUE(simulator.OpenPseudoTerminal({}, error));
    simulator.Start();
    test::RecordingHost host;
    CTelescopeLink link(host);
    link.m_portPath = simulator.PortName();
    ASSERT_TRUE(link.Connect());
    SiteAndTime site; // Sagamihara
    site.local = astro::DateTime{2026, 12, 0, 13, 23, 0, 0, 0};
    ASSERT_TRUE(link.SendSiteAndTime(site));
    link.SetTargetRa(0.0);
    // At best it stands 90 - 35 - 80 = -25 degrees high, so the refusal holds at any hour.
    link.SetTargetDec(-80.0 * kDeg); // never rises at 35° north
    EXPECT_FALSE(link.GotoTarget());
    EXPECT_TRUE(link.m_lastError.startsWith("地平線下 MS:1"));
    simulator.Stop();
}

// Sends a command and collects bytes up to its reply's '#'.
QByteArray Ask(QTcpSocket& client, const QByteArray& command)
{
    client.write(command);
    client.waitForBytesWritten(5000);
    QByteArray reply;
    // Gives up after five seconds without data and returns what came, so callers check for the
    // '#'.
    while (!reply.contains('#') && client.waitForReadyRead(5000))
        reply += client.readAll();
    return reply;
}

// A client that floods the practice telescope with a command that never
// ends costs it no more than a line; the next client is served.
TEST(ScopeSimulator, KeepsNoMoreThanALineOfAnEndlessCommandAndServesTheNextClient)
{
    ScopeSimulator simulator;
    QString error;
    ASSERT_TRUE(simulator.ListenTcp(0, error)) << error.toStdString();
    simulator.Start();
    const quint16 port = static_cast<quint16>(simulator.PortName().section(':', -1).toInt());
    {
        // The inner block closes this socket before the next client connects.
        QTcpSocket flood;
        flood.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(flood.waitForConnected(5000));
        // No '#' here: the first one reaches the simulator with :GR# below.
        flood.write(":" + QByteArray(4 * 1024 * 1024, 'x'));
        const QByteArray reply = Ask(flood, ":GR#");
        EXPECT_TRUE(reply.endsWith('#')) << reply.left(40).toStdString();
        EXPECT_LE(simulator.Log().size(), 64 * 1024);
    }
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(next.waitForConnected(5000));
    const QByteArray reply = Ask(next, ":GD#");
    EXPECT_TRUE(reply.endsWith('#')) << reply.toStdString();
    simulator.Stop();
}

TEST(ScopeEquinox, PrecessesLikeTheAlmanac)
{
    // Meeus, example 21.b: theta Persei to 2028 November 13.19 TD.
    const astro::Equatorial j2000{41.054063 * kDeg, 49.227750 * kDeg};
    // Julian centuries from J2000: the date is 28.86705 years after it.
    const astro::Equatorial ofDate = astro::PrecessFromJ2000(j2000, 0.288670500);
    EXPECT_NEAR(ofDate.ra / kDeg, 41.547214, 2e-6);
    EXPECT_NEAR(ofDate.dec / kDeg, 49.348483, 2e-6);
    const astro::Equatorial back = astro::PrecessToJ2000(ofDate, 0.288670500);
    EXPECT_NEAR(back.ra / kDeg, 41.054063, 1e-9);
    EXPECT_NEAR(back.dec / kDeg, 49.227750, 1e-9);
}

TEST(ScopeEquinox, J2000ControllersGetThePlaceUnchanged)
{
    const astro::DateTime utc{2026, 12, 0, 13, 14, 0, 0, 0};
    const astro::Equatorial place{1.0, 0.5};
    const astro::Equatorial sent = ToScopeEquinox(place, utc, kEpochJ2000);
    EXPECT_EQ(sent.ra, place.ra);
    EXPECT_EQ(sent.dec, place.dec);
    // Of date, the place moves by about 20' in 2026.
    const astro::Equatorial ofDate = ToScopeEquinox(place, utc, kEpochOfDate);
    // The cosine turns the difference in right ascension into an angle on the sky; 0.3 degrees is
    // 18'.
    EXPECT_GT(std::hypot((ofDate.ra - place.ra) * std::cos(place.dec), ofDate.dec - place.dec) / kDeg, 0.3);
}

} // namespace
} // namespace nokra
