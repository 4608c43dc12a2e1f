#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace nokra {

// The background drawing thread: it waits for work, runs one job (a frame)
// per Post(), and reports each finished job through a callback called on
// its own thread. Busy() is true from Post() until the job has finished.
class RenderWorker {
public:
    RenderWorker() = default;
    ~RenderWorker();
    RenderWorker(const RenderWorker&) = delete;
    RenderWorker& operator=(const RenderWorker&) = delete;

    // Starts the thread and waits until it waits for work; false when it
    // already runs.
    bool Start();
    // Ends the thread after the job it may be running.
    void Stop();

    // Hands a job to the thread; done() runs on the thread after it.
    void Post(std::function<void()> job, std::function<void()> done);
    bool Busy() const { return busy_.load(std::memory_order_acquire); }

private:
    void Loop();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    std::function<void()> done_;
    bool work_ = false;
    bool stop_ = false;
    bool waiting_ = false;
    std::atomic<bool> busy_{false};
};

} // namespace nokra
