#pragma once

#include "support/LoopbackListener.h"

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
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeGpsd()
    {
        stop_ = true;
        thread_.join();
    }
    int Port() const { return listener_.Port(); }

private:
    void Send(int client, const std::string& line) { ::send(client, line.data(), line.size(), MSG_NOSIGNAL); }
    void Serve()
    {
        int client = -1;
        while (!stop_ && client < 0)
            client = listener_.Accept(50);
        if (client < 0)
            return;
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
                watching =
                    watching || std::string(bytes, static_cast<std::size_t>(n)).find("?WATCH") != std::string::npos;
            }
            if (watching)
                Send(client, tpv_ + "\n");
        }
        ::close(client);
    }

    std::string tpv_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace nokra::test
