#pragma once

// A controller for the link's tests at the far end of a real
// pseudo-terminal: it records every byte the link writes and answers each
// ':'...'#' command with what the test's script returns for it.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace nokra::test {

// A controller's script that accepts every setting and the start of a
// slew, and answers ":GR#" and ":GD#" with the replies given.
struct Agreeable {
    QByteArray ra;
    QByteArray dec;
    QByteArray operator()(const QByteArray& command) const
    {
        if (command == "GR")
            return ra;
        if (command == "GD")
            return dec;
        if (command == "MS")
            return "0";
        return command.startsWith('S') ? QByteArray("1") : QByteArray();
    }
};

class ScriptedController {
public:
    using Script = std::function<QByteArray(const QByteArray& command)>;

    explicit ScriptedController(Script script) : script_(std::move(script))
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master_);
        ::unlockpt(master_);
        char name[128] = {};
        ::ptsname_r(master_, name, sizeof name);
        path_ = QString::fromLocal8Bit(name);
        keeper_ = ::open(name, O_RDWR | O_NOCTTY);
        termios tio{};
        ::tcgetattr(keeper_, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(keeper_, TCSANOW, &tio);
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedController()
    {
        stop_ = true;
        thread_.join();
        Vanish();
    }

    QString Path() const { return path_; }
    QByteArray Log() const
    {
        std::lock_guard lock(mutex_);
        return log_;
    }
    // Bytes sent on their own after a delay, as a controller's late text.
    void SendLater(QByteArray bytes, int delayMs)
    {
        std::lock_guard lock(mutex_);
        late_.push_back({std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs), std::move(bytes)});
    }
    // The device goes away: both ends close, as when the adapter is pulled.
    void Vanish()
    {
        std::lock_guard lock(mutex_);
        if (master_ >= 0)
            ::close(master_);
        if (keeper_ >= 0)
            ::close(keeper_);
        master_ = keeper_ = -1;
    }

private:
    void Serve()
    {
        QByteArray pending;
        while (!stop_) {
            int fd = -1;
            {
                std::lock_guard lock(mutex_);
                fd = master_;
                for (auto it = late_.begin(); it != late_.end();) {
                    if (fd >= 0 && std::chrono::steady_clock::now() >= it->first) {
                        [[maybe_unused]] auto n = ::write(fd, it->second.constData(), it->second.size());
                        it = late_.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
                continue;
            char chunk[256];
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                continue;
            QByteArray answers;
            {
                std::lock_guard lock(mutex_);
                log_.append(chunk, static_cast<int>(n));
            }
            pending.append(chunk, static_cast<int>(n));
            for (;;) {
                const int start = pending.indexOf(':');
                const int end = start < 0 ? -1 : pending.indexOf('#', start);
                if (end < 0)
                    break;
                answers += script_(pending.mid(start + 1, end - start - 1));
                pending = pending.mid(end + 1);
            }
            std::lock_guard lock(mutex_);
            if (!answers.isEmpty() && master_ >= 0) [[maybe_unused]]
                auto w = ::write(master_, answers.constData(), answers.size());
        }
    }

    Script script_;
    int master_ = -1;
    int keeper_ = -1;
    QString path_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QByteArray log_;
    std::vector<std::pair<std::chrono::steady_clock::time_point, QByteArray>> late_;
    std::thread thread_;
};

} // namespace nokra::test
