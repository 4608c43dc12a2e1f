/*
 * Runs ReadGpsFix against a small gpsd on a loopback port and checks the outcomes a caller can
 * tell apart: a place in degrees, a receiver without a fix, and no server at all, the last two by
 * their exact error texts.
 */
#include "platform/GpsFix.h"

#include "FakeGpsd.h"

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

} // namespace
} // namespace nokra
