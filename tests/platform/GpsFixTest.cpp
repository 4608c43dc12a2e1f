#include "platform/GpsFix.h"

#include "FakeGpsd.h"
#include "support/UnansweredPort.h"

#include <QFile>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(GpsFixTest, AThreeDimensionalFixGivesThePlace)
{
    test::FakeGpsd gpsd(R"({"class":"TPV","device":"/dev/fake","mode":3,"time":"2026-12-14T07:00:00.000Z",)"
                        R"("lat":52.520000,"lon":13.405000,"alt":34.0})");
    const GpsFix fix = ReadGpsFix("127.0.0.1", gpsd.Port(), 5000);
    ASSERT_TRUE(fix.ok) << fix.error.toStdString();
    EXPECT_NEAR(fix.latitude, 52.52, 1e-6);
    EXPECT_NEAR(fix.longitude, 13.405, 1e-6);
}

TEST(GpsFixTest, AReceiverWithoutAFixIsReportedAsSuch)
{
    test::FakeGpsd gpsd(R"({"class":"TPV","device":"/dev/fake","mode":1})");
    const GpsFix fix = ReadGpsFix("127.0.0.1", gpsd.Port(), 1000);
    EXPECT_FALSE(fix.ok);
    EXPECT_EQ(fix.error, QStringLiteral("gpsd at 127.0.0.1:%1 has no position fix yet").arg(gpsd.Port()));
}

TEST(GpsFixTest, NoGpsdIsReportedAsSuch)
{
    int port = 0;
    {
        // The inner block ends this server, whose destructor joins its thread, before the read
        // starts; just the port number outlives it.
        test::FakeGpsd closed("{}"); // a port that was free a moment ago
        port = closed.Port();
    }
    const GpsFix fix = ReadGpsFix("127.0.0.1", port, 1000);
    EXPECT_FALSE(fix.ok);
    EXPECT_EQ(fix.error, QStringLiteral("No gpsd answers at 127.0.0.1:%1").arg(port));
}

// A report off the globe is no fix: it never reaches the dialog's rounding.
TEST(GpsFixTest, APlaceOffTheGlobeIsNoUsableFix)
{
    for (const char* place : {R"("lat":1e308,"lon":13.4)", R"("lat":999,"lon":13.4)", R"("lat":-90.5,"lon":0)",
                              R"("lat":52.5,"lon":180.01)", R"("lat":52.5,"lon":-1e300)"}) {
        test::FakeGpsd gpsd(std::string(R"({"class":"TPV","device":"/dev/fake","mode":3,)") + place + "}");
        const GpsFix fix = ReadGpsFix("127.0.0.1", gpsd.Port(), 1000);
        EXPECT_FALSE(fix.ok) << place;
        EXPECT_EQ(fix.error, QStringLiteral("gpsd at 127.0.0.1:%1 has no usable fix").arg(gpsd.Port())) << place;
    }
}

// Whether a connection to a loopback port is still waiting for its
// handshake (SYN_SENT in the kernel's table).
bool AHandshakeIsWaiting(int port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray remote = ":" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[2].endsWith(remote) && fields[3] == "02")
            return true;
    }
    return false;
}

// A host that never completes the handshake costs the time allowed, not the
// two minutes of the system's connection attempts: the answer comes while
// the connection is still waiting for the host.
TEST(GpsFixTest, AHostThatNeverAnswersTheHandshakeEndsWithinTheTimeAllowed)
{
    const UnansweredPort silent;
    const GpsFix fix = ReadGpsFix("127.0.0.1", silent.Port(), 300);
    EXPECT_FALSE(fix.ok);
    EXPECT_EQ(fix.error, QStringLiteral("No gpsd answers at 127.0.0.1:%1").arg(silent.Port()));
    EXPECT_TRUE(AHandshakeIsWaiting(silent.Port()));
}

} // namespace
} // namespace nokra
