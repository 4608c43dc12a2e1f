/*
 * Runs jobs on one thread through a handshake over mutex_ and wake_: Post() stores a job and
 * raises work_, and Loop() wakes, takes the job and runs it unlocked.
 */
#include "pipeline/RenderWorker.h"

namespace nokra {

RenderWorker::~RenderWorker() { Stop(); }

bool RenderWorker::Start()
{
    if (thread_.joinable())
        return false;
    {
        std::lock_guard lock(mutex_);
        stop_ = false;
        waiting_ = false;
    }
    thread_ = std::thread(&RenderWorker::Loop, this);
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return waiting_; });
    return true;
}

void RenderWorker::Stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        work_ = false;
    }
    wake_.notify_all();
    thread_.join();
}

void RenderWorker::Post(std::function<void()> job, std::function<void()> done)
{
    busy_.store(true, std::memory_order_release);
    {
        std::lock_guard lock(mutex_);
        // One slot, not a queue: a job not yet taken is replaced.
        job_ = std::move(job);
        done_ = std::move(done);
        work_ = true;
    }
    wake_.notify_all();
}

void RenderWorker::Loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        waiting_ = true;
        wake_.notify_all();
        wake_.wait(lock, [this] { return stop_ || work_; });
        waiting_ = false;
        if (stop_)
            break;
        work_ = false;
        auto job = std::move(job_);
        auto done = std::move(done_);
        // Unlocked so that job() and done() can call Post() without deadlock.
        lock.unlock();
        if (job)
            job();
        busy_.store(false, std::memory_order_release);
        if (done)
            done();
        lock.lock();
    }
    // Stop() drops a job still waiting, which would otherwise leave Busy() true.
    busy_.store(false, std::memory_order_release);
}

} // namespace nokra
