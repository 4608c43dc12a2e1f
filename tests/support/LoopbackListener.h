#pragma once

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A listening TCP socket on a free loopback port, for the tests' stand-in
// servers; closed with the object.
class LoopbackListener {
public:
    // backlog: how many clients may wait to be accepted (0: one place).
    explicit LoopbackListener(int backlog = 4)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, backlog);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { ::close(fd_); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return port_; }
    // The next client, or -1 when none came within timeoutMs.
    int Accept(int timeoutMs) const
    {
        pollfd waiting{fd_, POLLIN, 0};
        return ::poll(&waiting, 1, timeoutMs) > 0 ? ::accept(fd_, nullptr, nullptr) : -1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};
