#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace nokra::test {

// A small fake gpsd on a free loopback port: it greets with VERSION as gpsd
// does and, once the client asks to watch, reports the given TPV line every
// 100 ms until the client goes.
class FakeGpsd {
public:
    explicit FakeGpsd(std::string tpv) : tpv_(std::move(tpv))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeGpsd()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }

private:
    void Send(int client, const std::string& line) { ::send(client, line.data(), line.size(), MSG_NOSIGNAL); }
    void Serve()
    {
        pollfd waiting{listener_, POLLIN, 0};
        while (!stop_ && ::poll(&waiting, 1, 50) <= 0) {
        }
        if (stop_)
            return;
        const int client = ::accept(listener_, nullptr, nullptr);
        Send(client, R"({"class":"VERSION","release":"3.22","rev":"3.22","proto_major":3,"proto_minor":14})"
                     "\n");
        bool watching = false;
        while (!stop_) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 100) > 0) {
                char bytes[512];
                const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
                if (n <= 0)
                    break;
                watching = watching || std::string(bytes, static_cast<std::size_t>(n)).find("?WATCH") != std::string::npos;
            }
            if (watching)
                Send(client, tpv_ + "\n");
        }
        ::close(client);
    }

    std::string tpv_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace nokra::test
