#pragma once

#include "telescope/ReceiveRing.h"

#include <QString>
#include <atomic>
#include <cstddef>
#include <thread>

namespace nokra {

// What the serial link hands its received bytes to: called on the reader
// thread after every receive event.
class ReceiveSink {
public:
    virtual ~ReceiveSink() = default;
    virtual void PullReceived() = 0;
};

// The byte link to the telescope. The port is a device path opened with
// termios (9600 8N1 raw for the telescope) or, for mounts and adapters that
// speak the same protocol over the network, "HOST:PORT", which opens a TCP
// connection instead. A reader thread moves every received byte into the
// ring and then calls the owner's PullReceived(). Nothing here knows the
// telescope protocol.
class CSerialPort {
public:
    CSerialPort();
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    void SetPortPath(const QString& path) { path_ = path; }
    QString PortPath() const { return path_; }
    // baud is one of 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600,
    // 115200 (anything else stores 9600); parity 0 none, 1 odd, 2 even
    // (other values keep the stored parity); stopBits below 1.1 is one, below
    // 1.9 one and a half, otherwise two (codes 0, 1, 2).
    void SetParams(int baud, int parity, int byteSize, double stopBits);
    void SetOwner(ReceiveSink* owner) { owner_ = owner; }

    // Each does nothing when the port is already in the requested state.
    void Open();
    void Close();
    // Open and configured, and the device or connection has not gone away.
    bool IsOpen() const { return open_ && !lost_; }
    // Why the last Open() failed, for the command line.
    QString OpenError() const { return openError_; }

    // Writes every byte (waiting at most a second for the line); false when
    // not all were written. A connection the peer has closed is lost.
    bool Write(const char* bytes, std::size_t length);
    // Whether the other end has gone: the device hung up or the peer closed
    // the connection. A peer may close just after taking a command that has
    // no reply; its end is waited for up to waitMs.
    bool PeerGone(int waitMs);
    std::size_t ReadReceived(char* buffer, std::size_t capacity) { return ring_.Take(buffer, capacity); }

    int BaudRate() const { return baudRate_; }
    int Parity() const { return parity_; }
    int StopBits() const { return stopBits_; }

    // "HOST:PORT" rather than a device path.
    static bool IsNetworkAddress(const QString& path);

private:
    bool OpenDevice();
    bool OpenNetwork();
    void ReaderLoop();

    QString path_;
    int baudRate_ = 9600;
    int parity_ = 0;
    int byteSize_ = 8;
    int stopBits_ = 2;
    int fd_ = -1;
    int wakePipe_[2] = {-1, -1};
    bool network_ = false;
    std::atomic<bool> open_{false};
    std::atomic<bool> lost_{false};
    std::thread reader_;
    ReceiveSink* owner_ = nullptr;
    ReceiveRing ring_;
    QString openError_;
};

} // namespace nokra
