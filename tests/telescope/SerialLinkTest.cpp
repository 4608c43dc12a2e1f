/*
 * Checks the receive ring by itself and then the serial port from outside. The ring tests put and
 * take blocks whose sizes force a remainder, a wrap and an overflow. The port tests cover stored
 * line settings, the telling of network addresses from device paths, and opening, closing and
 * losing a device. Where bytes must flow, a scripted controller stands at the other end and
 * CountingSink, set as the port's owner, collects what comes back.
 */
#include "ScriptedController.h"
#include "telescope/ReceiveRing.h"
#include "telescope/SerialPort.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace nokra {
namespace {

TEST(ReceiveRing, TakesWhatFitsAndLeavesTheRest)
{
    ReceiveRing ring;
    std::vector<char> bytes(3000, 'x');
    ASSERT_EQ(ring.Put(bytes.data(), bytes.size()), 3000u);
    std::vector<char> buffer(2048);
    EXPECT_EQ(ring.Take(buffer.data(), buffer.size()), 2048u);
    // 3000 bytes went in and 2048 came out, so 3000 - 2048 = 952 must still wait for the next
    // Take.
    EXPECT_EQ(ring.Unread(), 952u);
}

TEST(ReceiveRing, WritesPastTheEndContinueAtTheStart)
{
    ReceiveRing ring;
    // Filling to 10 short of the capacity and draining again leaves the ring empty but its write
    // position near the end. The 20 bytes put next then fall into two halves, 10 before the end
    // and 10 from the start.
    std::vector<char> filler(ReceiveRing::kCapacity - 10, 'a');
    ring.Put(filler.data(), filler.size());
    std::vector<char> drain(filler.size());
    ASSERT_EQ(ring.Take(drain.data(), drain.size()), filler.size());
    const char text[] = "0123456789ABCDEFGHIJ";
    ASSERT_EQ(ring.Put(text, 20), 20u);
    char out[32] = {};
    ASSERT_EQ(ring.Take(out, sizeof out), 20u);
    EXPECT_EQ(std::string(out, 20), std::string(text, 20));
}

TEST(ReceiveRing, FullRingDropsTheNewestAndEmptyRingGivesAZeroByte)
{
    ReceiveRing ring;
    std::vector<char> bytes(ReceiveRing::kCapacity + 100, 'b');
    EXPECT_EQ(ring.Put(bytes.data(), bytes.size()), ReceiveRing::kCapacity);
    std::vector<char> all(ReceiveRing::kCapacity);
    ring.Take(all.data(), all.size());
    // Starts as 'z' so that a zero afterwards proves Take wrote to the buffer, even though it
    // reports 0 bytes.
    char first = 'z';
    EXPECT_EQ(ring.Take(&first, 1), 0u);
    EXPECT_EQ(first, 0);
}

TEST(SerialPort, StoresTheLineSettingsByItsRules)
{
    struct Case {
        int baud, parity;
        double stopBits;
        int wantBaud, wantParity, wantStop;
    };
    // All rows run on one port, in order, and the last one depends on it: parity 7 is refused and
    // the 2 stored by the row before remains. A baud rate of 12345 becomes 9600, and stop bits 1,
    // 1.5 and 2 are stored as 0, 1 and 2.
    const Case cases[] = {
        {12345, 0, 1.0, 9600, 0, 0},
        {19200, 1, 1.5, 19200, 1, 1},
        {115200, 2, 2.0, 115200, 2, 2},
        {56000, 7, 1.0, 56000, 2, 0}, // an unknown parity keeps the stored one
    };
    CSerialPort port;
    for (const Case& c : cases) {
        port.SetParams(c.baud, c.parity, 8, c.stopBits);
        EXPECT_EQ(port.BaudRate(), c.wantBaud);
        EXPECT_EQ(port.Parity(), c.wantParity);
        EXPECT_EQ(port.StopBits(), c.wantStop);
    }
}

TEST(SerialPort, TellsNetworkAddressesFromDevicePaths)
{
    EXPECT_TRUE(CSerialPort::IsNetworkAddress("192.168.0.10:4030"));
    EXPECT_TRUE(CSerialPort::IsNetworkAddress("scope.local:4030"));
    EXPECT_FALSE(CSerialPort::IsNetworkAddress("/dev/ttyUSB0"));
    // A colon and a number at the end are not enough: this by-id path has both and is still a
    // device. The next case has the colon but no number after it.
    EXPECT_FALSE(CSerialPort::IsNetworkAddress("/dev/serial/by-id/usb-FTDI:1"));
    EXPECT_FALSE(CSerialPort::IsNetworkAddress("host:port"));
}

class CountingSink : public ReceiveSink {
public:
    explicit CountingSink(CSerialPort& port) : port_(port) {}
    void PullReceived() override
    {
        char buffer[64];
        // At most 64 bytes are taken in one call, and the lock is held only while they are
        // appended.
        const std::size_t n = port_.ReadReceived(buffer, sizeof buffer);
        std::lock_guard lock(mutex);
        received.append(buffer, static_cast<int>(n));
    }
    std::mutex mutex;
    QByteArray received;

private:
    CSerialPort& port_;
};

TEST(SerialPort, MissingDeviceStaysClosedAndOpenCloseAreIdempotent)
{
    CSerialPort port;
    port.SetPortPath("/dev/nokra-no-such-port");
    port.Open();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.OpenError().isEmpty());
    port.Close(); // closing a closed port does nothing

    test::ScriptedController controller([](const QByteArray&) { return QByteArray("1"); });
    port.SetPortPath(controller.Path());
    CountingSink sink(port);
    // The owner is set before Open, so the sink is in place before a reply can arrive.
    port.SetOwner(&sink);
    port.Open();
    ASSERT_TRUE(port.IsOpen());
    port.Open(); // already open: nothing happens
    port.Write(":SL 01:02:03#", 13);
    for (int i = 0; i < 200 && sink.received.isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(controller.Log(), QByteArray(":SL 01:02:03#"));
    std::lock_guard lock(sink.mutex);
    EXPECT_EQ(sink.received, QByteArray("1"));
    port.Close();
    EXPECT_FALSE(port.IsOpen());
}

TEST(SerialPort, AVanishedDeviceReportsClosedAndCanBeClosed)
{
    auto controller = std::make_unique<test::ScriptedController>([](const QByteArray&) { return QByteArray(); });
    CSerialPort port;
    port.SetPortPath(controller->Path());
    port.Open();
    ASSERT_TRUE(port.IsOpen());
    controller->Vanish();
    // The loss is not seen at once, so the test polls for up to 3 seconds (300 times 10 ms).
    for (int i = 0; i < 300 && port.IsOpen(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(port.IsOpen());
    port.Close();
}

TEST(SerialPort, RefusedNetworkConnectionStaysClosed)
{
    CSerialPort port;
    port.SetPortPath("127.0.0.1:1"); // nothing listens on port 1
    port.Open();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(port.OpenError().contains("127.0.0.1:1"));
}

} // namespace
} // namespace nokra
