#pragma once

#include "support/LoopbackListener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A loopback port whose TCP handshake never completes, as behind a firewall
// that drops packets: it listens with no room for waiting clients and its one
// place is taken, so the kernel drops every further connection request.
class UnansweredPort {
public:
    UnansweredPort() : listener_(0)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(listener_.Port()));
        for (int& filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        // The first filler's handshake is done once it can be written to.
        pollfd done{fillers_[0], POLLOUT, 0};
        ::poll(&done, 1, 5000);
    }
    ~UnansweredPort()
    {
        for (int filler : fillers_)
            ::close(filler);
    }
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    int Port() const { return listener_.Port(); }

private:
    LoopbackListener listener_;
    int fillers_[2] = {-1, -1};
};
