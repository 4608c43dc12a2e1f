// One mount shared by many clients: commands whole at the mount, the
// position asked once for all and pushed, holds on the connection, Stop
// from any client.
#include "telescope/MountOwner.h"
#include "RecordingHost.h"
#include "support/WaitFor.h"
#include "telescope/PracticeMount.h"
#include "telescope/SharedMount.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <atomic>
#include <numbers>
#include <thread>
#include <vector>

namespace nokra {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// The practice telescope behind an owner, slewing at the rate given.
std::shared_ptr<MountOwner> PracticeOwner(double rate, int pollMs = 50)
{
    // The owner calls this factory with its own host to make the mount. The rate is captured by
    // value because the factory outlives this function's parameters.
    return std::make_shared<MountOwner>(
        [rate](TelescopeHost& host) {
            auto mount = std::make_unique<PracticeMount>(host);
            mount->m_practiceRate = rate;
            return mount;
        },
        pollMs);
}

// Fetches the simulator through Run(), which has to finish before it returns, since the local
// variable is filled by reference. A mount of another type makes the reference cast throw. The
// result is a bare pointer that owns nothing, so the test reads the log before it gives its hold
// back.
const ScopeSimulator* SimulatorOf(MountOwner& owner)
{
    const ScopeSimulator* simulator = nullptr;
    owner.Run([&](TelescopeMount& mount) { simulator = dynamic_cast<PracticeMount&>(mount).Simulator(); });
    return simulator;
}

// Four threads send five go-tos each, with a sync after every one. All 20 must succeed, and the
// controller's log must show 20 unbroken go-to sequences and 20 syncs.
TEST(MountOwner, CommandsOfManyClientsAtOnceAreEachWholeAtTheMount)
{
    auto owner = PracticeOwner(1000.0);
    ASSERT_TRUE(owner->Acquire());
    constexpr int kClients = 4, kEach = 5;
    std::vector<std::thread> clients;
    std::atomic<int> done{0};
    // c is captured by value because the loop changes it while the threads run; the rest is shared
    // by reference. The targets are all different: client 3 ends at 34 degrees right ascension and
    // 20 degrees declination.
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < kEach; ++i) {
                if (owner->Goto((10.0 * c + i) * kDeg, (5.0 * i) * kDeg).ok)
                    ++done;
                owner->Sync((10.0 * c + i) * kDeg, 0.0);
            }
        });
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(done.load(), kClients * kEach);
    // Each go-to reached the controller as one unbroken sequence.
    const QString log = QString::fromLatin1(SimulatorOf(*owner)->Log());
    // Each [^#]* stops at the command's closing #, so a command of another client slipped in
    // between would break the match and lower the count below 20.
    static const QRegularExpression wholeGoto(QStringLiteral(":U#:Sr [^#]*#:U#:U#:Sd [^#]*#:U#:MS#"));
    EXPECT_EQ(log.count(wholeGoto), kClients * kEach);
    EXPECT_EQ(log.count(QStringLiteral(":CM#")), kClients * kEach);
    owner->Release();
}

// Two clients hold one owner. The test goes through a slew that outlives the client that asked for
// it, a stop given at the owner itself, and the release of the last hold.
TEST(MountOwner, ThePositionIsPushedAndAGotoOfOneClientShowsToAll)
{
    auto owner = PracticeOwner(20.0);
    test::RecordingHost windowHost, phoneHost;
    SharedMount window(windowHost, owner), phone(phoneHost, owner);
    // The first to connect brings its settings.
    window.m_practiceRate = phone.m_practiceRate = 20.0;
    std::vector<MountPosition> pushed;
    // Keeps every pushed position in order. WaitFor handles events, so pushes that were queued
    // arrive during the waits below.
    QObject::connect(owner.get(), &MountOwner::PositionChanged, owner.get(),
                     [&](const MountPosition& p) { pushed.push_back(p); });
    EXPECT_FALSE(owner->IsConnected());
    ASSERT_TRUE(window.Connect());
    ASSERT_TRUE(phone.Connect());
    ASSERT_TRUE(test::WaitFor([&] { return owner->Position().known; }));
    EXPECT_NEAR(owner->Position().decDeg, 90.0, 0.02);

    phone.SetTargetRa(30.0 * kDeg);
    phone.SetTargetDec(80.0 * kDeg);
    ASSERT_TRUE(phone.GotoTarget());
    // The phone goes away mid-slew: the slew goes on, the window still
    // holds the mount.
    phone.Disconnect();
    EXPECT_TRUE(owner->IsConnected());
    // The check for an empty list has to come first, because back() on an empty vector is
    // undefined.
    ASSERT_TRUE(test::WaitFor([&] { return !pushed.empty() && pushed.back().slewing; }, 1000));
    ASSERT_TRUE(test::WaitFor([&] { return !owner->Position().slewing; }, 5000));
    EXPECT_NEAR(owner->Position().raDeg, 30.0, 0.05);
    EXPECT_NEAR(owner->Position().decDeg, 80.0, 0.05);

    // Stop from another client stops the window's slew.
    window.SetTargetRa(200.0 * kDeg);
    window.SetTargetDec(-20.0 * kDeg);
    ASSERT_TRUE(window.GotoTarget());
    ASSERT_TRUE(test::WaitFor([&] { return owner->Position().slewing; }, 1000));
    owner->Stop();
    // Read at once, without a wait: Stop() must have brought the shared position up to date before
    // it returns.
    EXPECT_FALSE(owner->Position().slewing);
    const double stoppedDec = owner->Position().decDeg;
    // The target was -20 degrees, so a declination above -19 shows that the slew was cut short and
    // did not arrive.
    EXPECT_GT(stoppedDec, -19.0);
    ASSERT_TRUE(test::WaitFor([&] { return owner->Position().readAtMs > 0; }));
    QString text;
    ASSERT_TRUE(window.ReadPosition(text, true));
    // The window's own reading must agree with the position the owner holds, to a tenth of a
    // degree.
    EXPECT_NEAR(window.m_decDeg, stoppedDec, 0.1);

    // The last hold given back disconnects.
    window.Disconnect();
    // The phone gave its hold back earlier, so the window's was the last. With it gone the
    // position is unknown again, and a go-to is refused, not queued.
    EXPECT_FALSE(owner->IsConnected());
    EXPECT_FALSE(owner->Position().known);
    EXPECT_FALSE(owner->Goto(0.0, 0.0).ok);
    EXPECT_TRUE(windowHost.messages.isEmpty()) << windowHost.messages.join('|').toStdString();
}

// The port path does not exist, so Acquire() fails and hands out the reason. Commands given
// afterwards must come back as failures, too.
TEST(MountOwner, AMountThatCannotConnectIsRefusedWithItsReason)
{
    MountOwner owner([](TelescopeHost& host) {
        auto mount = std::make_unique<CTelescopeLink>(host);
        mount->m_portPath = QStringLiteral("/nonexistent/tty");
        return mount;
    });
    QString error;
    EXPECT_FALSE(owner.Acquire(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(owner.IsConnected());
    EXPECT_FALSE(owner.StartMove('n'));
    EXPECT_FALSE(owner.Sync(0.0, 0.0).ok);
}

} // namespace
} // namespace nokra
