/*
 * Opens a TCP connection with a bounded wait, trying the resolved addresses in order until one
 * connects. The limit holds per address: with 3000 ms, two silent addresses take about 6 seconds.
 * On success error may still hold an earlier address's failure, so the returned descriptor
 * decides.
 */
#include "telescope/TcpConnect.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nokra {

int ConnectTcp(const QByteArray& host, const QByteArray& port, int timeoutMs, QString& error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(host.constData(), port.constData(), &hints, &found); rc != 0) {
        error = QString::fromLocal8Bit(::gai_strerror(rc));
        return -1;
    }
    int fd = -1;
    for (const addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        // An address of a family the system has no sockets for keeps its
        // reason too, so a failure is never reported without one.
        bool connected = fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (fd >= 0 && !connected && errno == EINPROGRESS) {
            pollfd writable{fd, POLLOUT, 0};
            int pending = 0;
            socklen_t size = sizeof pending;
            // Writable only means the handshake is over; SO_ERROR tells whether it succeeded.
            connected = ::poll(&writable, 1, timeoutMs) == 1
                        && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) == 0 && pending == 0;
            // A poll() timeout sets no errno, so ETIMEDOUT stands in when the socket reports
            // nothing.
            if (!connected)
                errno = pending != 0 ? pending : ETIMEDOUT;
        }
        if (!connected) {
            // Read before close(), which may change errno.
            error = QString::fromLocal8Bit(std::strerror(errno));
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    return fd;
}

} // namespace nokra
