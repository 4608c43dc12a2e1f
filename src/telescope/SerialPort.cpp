#include "telescope/SerialPort.h"

#include "telescope/TcpConnect.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace nokra {
namespace {

constexpr int kWriteLimitMs = 1000;
constexpr int kConnectLimitMs = 3000;
constexpr std::size_t kReadChunk = 8192;

speed_t SpeedConstant(int baud)
{
    switch (baud) {
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0; // 14400 and 56000 have no termios speed
    }
}

// Takes the reason from errno, so it has to run before a cleanup call such as close() can
// overwrite it.
QString SystemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

CSerialPort::CSerialPort() = default;

CSerialPort::~CSerialPort() { Close(); }

void CSerialPort::SetParams(int baud, int parity, int byteSize, double stopBits)
{
    // Being listed only means the rate is stored: 14400 passes here, but SpeedConstant() turns it
    // into B0 and OpenDevice() then refuses it.
    static constexpr int kRates[] = {2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};
    baudRate_ = 9600;
    for (int rate : kRates)
        if (rate == baud)
            baudRate_ = baud;
    if (parity >= 0 && parity <= 2)
        parity_ = parity;
    byteSize_ = byteSize;
    stopBits_ = stopBits < 1.1 ? 0 : stopBits < 1.9 ? 1 : 2;
}

bool CSerialPort::IsNetworkAddress(const QString& path)
{
    // Excluding the slash keeps device paths out: "localhost:4030" matches, "/dev/x:1" does not.
    static const QRegularExpression address(QStringLiteral("^[^/\\s]+:\\d{1,5}$"));
    return address.match(path).hasMatch();
}

void CSerialPort::Open()
{
    if (open_ && !lost_)
        return;
    Close(); // a port that went away is released before it is opened again
    openError_.clear();
    network_ = IsNetworkAddress(path_);
    if (!(network_ ? OpenNetwork() : OpenDevice()))
        return;
    // Close() does nothing while open_ is false, so a failure here has to release fd_ itself.
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        openError_ = SystemError("pipe");
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // open_ must be true before the thread starts, since ReaderLoop() leaves as soon as it finds
    // it false. Clearing the ring first keeps bytes of an earlier connection out of the new one.
    ring_.Clear();
    lost_ = false;
    open_ = true;
    reader_ = std::thread([this] { ReaderLoop(); });
}

bool CSerialPort::OpenDevice()
{
    // O_NONBLOCK keeps open() from waiting for a carrier and lets the reader drain the port
    // without getting stuck; O_NOCTTY keeps the device from becoming the controlling terminal.
    fd_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        openError_ = SystemError(path_.toLocal8Bit().constData());
        return false;
    }
    // No sharing: a second program opening the port is refused.
    ::ioctl(fd_, TIOCEXCL);
    termios tio{};
    const speed_t speed = SpeedConstant(baudRate_);
    // B0 means "hang up" to termios, so an unsupported speed is turned into a failure before it
    // can be set.
    bool configured = ::tcgetattr(fd_, &tio) == 0 && speed != B0;
    if (configured) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, speed);
        ::cfsetospeed(&tio, speed);
        // The size bits form one field, so the old value is cleared before a new one is or-ed in.
        // Without CRTSCTS, output does not wait for the CTS line.
        tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
        tio.c_cflag |= CLOCAL | CREAD;
        // SetParams() stores the size unchecked; anything but 5, 6 or 7 becomes 8 here.
        tio.c_cflag |= byteSize_ == 5 ? CS5 : byteSize_ == 6 ? CS6 : byteSize_ == 7 ? CS7 : CS8;
        if (parity_ != 0)
            tio.c_cflag |= PARENB | (parity_ == 1 ? PARODD : 0);
        if (stopBits_ != 0)
            tio.c_cflag |= CSTOPB; // one and a half is two on termios
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        configured = ::tcsetattr(fd_, TCSANOW, &tio) == 0;
    }
    if (!configured) {
        openError_ = speed == B0 ? QStringLiteral("%1: unsupported speed %2").arg(path_).arg(baudRate_)
                                 : SystemError("tcsetattr");
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    int lines = TIOCM_RTS | TIOCM_DTR;
    ::ioctl(fd_, TIOCMBIS, &lines); // a pseudo-terminal has no modem lines: ignored
    ::tcflush(fd_, TCIOFLUSH);
    return true;
}

bool CSerialPort::OpenNetwork()
{
    const int colon = path_.lastIndexOf(':');
    QString error;
    fd_ = ConnectTcp(path_.left(colon).toUtf8(), path_.mid(colon + 1).toUtf8(), kConnectLimitMs, error);
    if (fd_ < 0) {
        openError_ = QStringLiteral("%1: %2").arg(path_, error);
        return false;
    }
    int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void CSerialPort::Close()
{
    if (!open_)
        return;
    // The reader polls without a timeout, so the wake byte is what ends its wait; without it,
    // join() could block until the telescope next sent something.
    open_ = false;
    const char wake = 0;
    [[maybe_unused]] const auto ignored = ::write(wakePipe_[1], &wake, 1);
    if (reader_.joinable())
        reader_.join();
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
    wakePipe_[0] = wakePipe_[1] = -1;
    if (!network_) {
        // What was written still goes out (a stop just before the close must
        // reach the telescope); only unread input is dropped.
        ::tcdrain(fd_);
        ::ioctl(fd_, TIOCNXCL); // the next opener must not find the port exclusive
        int dtr = TIOCM_DTR;
        ::ioctl(fd_, TIOCMBIC, &dtr);
        ::tcflush(fd_, TCIFLUSH);
    }
    ::close(fd_);
    fd_ = -1;
    lost_ = false;
}

bool CSerialPort::Write(const char* bytes, std::size_t length)
{
    if (!IsOpen())
        return false;
    std::size_t done = 0;
    // A non-blocking descriptor may take only part: if 10 of 16 bytes go, the next turn offers the
    // remaining 6.
    while (done < length) {
        // MSG_NOSIGNAL turns a send to a closed peer into EPIPE instead of a SIGPIPE that would
        // end the process.
        const ssize_t n = network_ ? ::send(fd_, bytes + done, length - done, MSG_NOSIGNAL)
                                   : ::write(fd_, bytes + done, length - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The time limit applies to each stall and starts anew once more bytes have gone out.
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, kWriteLimitMs) == 1 && (p.revents & POLLOUT))
                continue;
        }
        if (network_ && n < 0 && (errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN))
            lost_ = true; // the peer has closed the connection
        if (!network_)
            ::tcflush(fd_, TCOFLUSH); // clear the line's error state
        return false;
    }
    return true;
}

bool CSerialPort::PeerGone(int waitMs)
{
    if (!IsOpen())
        return true;
    // Only the end is asked for: received bytes are the reader thread's.
    pollfd p{fd_, POLLRDHUP, 0};
    const int rc = ::poll(&p, 1, std::max(0, waitMs));
    // poll() reports POLLHUP and POLLERR even though only POLLRDHUP was requested.
    if (rc == 1 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
        lost_ = true;
    // Asks IsOpen() rather than rc, so a loss noticed by the reader thread during the wait counts
    // too.
    return !IsOpen();
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void CSerialPort::ReaderLoop()
{
    static thread_local char chunk[kReadChunk];
    while (open_) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        const int rc = ::poll(p, 2, -1);
        if (rc < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (!open_ || (p[1].revents & POLLIN))
            break;
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            bool gone = false;
            for (;;) {
                const ssize_t n = ::read(fd_, chunk, sizeof chunk);
                if (n > 0) {
                    ring_.Put(chunk, static_cast<std::size_t>(n));
                    continue;
                }
                // A terminal in raw mode reads 0 when nothing is waiting; a
                // socket reads 0 at its end. A hang-up, the end of the
                // connection, or an error other than "no more for now" (a USB
                // adapter pulled out) means the port is gone.
                const bool hungUp = (p[0].revents & (POLLHUP | POLLERR)) != 0;
                if (n == 0)
                    gone = network_ || hungUp;
                else
                    gone = errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
                break;
            }
            // The owner is called before lost_ is set, so the last bytes before a hang-up are
            // still handed over.
            if (owner_ != nullptr)
                owner_->PullReceived();
            if (gone) {
                // Only the flag changes here; the descriptors stay held until Close() has joined
                // this thread.
                lost_ = true;
                break;
            }
        }
    }
}

} // namespace nokra
