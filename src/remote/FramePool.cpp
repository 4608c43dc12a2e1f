/*
 * Runs drawing jobs on a fixed set of threads. Post queues a job or refuses it; a thread's Loop
 * takes the front one, counts it in running_ and runs it unlocked. Hold and the destructor empty
 * the queue through TakeWaiting, and Hold then waits on idle_ until running_ is zero. The queue,
 * both counts and stop_ change under mutex_.
 */
#include "remote/FramePool.h"

#include <algorithm>

namespace nokra {

FramePool::FramePool(const QString& linePath, const QString& figurePath, int threads, int maxQueued)
    : maxQueued_(static_cast<std::size_t>(std::max(1, maxQueued)))
{
    // hardware_concurrency may give 0 when the number is unknown, which becomes one thread; 16
    // processors give 8.
    if (threads <= 0)
        threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (int i = 0; i < threads; ++i) {
        files_.push_back(std::make_unique<ConstellationFiles>());
        files_.back()->SetPaths(linePath, figurePath);
    }
    for (auto& files : files_)
        threads_.emplace_back([this, f = files.get()] { Loop(*f); });
}

FramePool::~FramePool()
{
    std::vector<Dropped> dropped;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        dropped = TakeWaiting();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    // Called without the lock, as in Post and Hold, so that a callback may use the pool without a
    // deadlock.
    for (const Dropped& drop : dropped)
        if (drop)
            drop();
}

std::vector<FramePool::Dropped> FramePool::TakeWaiting()
{
    std::vector<Dropped> dropped;
    for (Waiting& waiting : queue_)
        dropped.push_back(std::move(waiting.dropped));
    queue_.clear();
    return dropped;
}

void FramePool::Post(const QString& client, Job job, Dropped dropped)
{
    Dropped told; // the older job superseded, or this one refused
    {
        std::lock_guard lock(mutex_);
        // Looked for before the queue's limit: a replacement adds no entry, so it is taken even
        // when the queue is full.
        const auto older =
            std::find_if(queue_.begin(), queue_.end(), [&](const Waiting& w) { return w.client == client; });
        if (older != queue_.end()) {
            // The newer request takes the older one's place in the queue.
            told = std::move(older->dropped);
            older->job = std::move(job);
            older->dropped = std::move(dropped);
        } else if (queue_.size() >= maxQueued_ || stop_ || holds_ > 0) {
            told = std::move(dropped);
        } else {
            queue_.push_back(Waiting{client, std::move(job), std::move(dropped)});
        }
    }
    wake_.notify_one();
    if (told)
        told();
}

void FramePool::Hold()
{
    std::vector<Dropped> dropped;
    {
        std::lock_guard lock(mutex_);
        // Counted under the same lock that empties the queue, so that no Post slips a job in
        // between.
        ++holds_;
        dropped = TakeWaiting();
    }
    for (const Dropped& drop : dropped)
        if (drop)
            drop();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
}

void FramePool::Resume()
{
    {
        std::lock_guard lock(mutex_);
        holds_ = std::max(0, holds_ - 1);
    }
    wake_.notify_all();
}

void FramePool::Loop(ConstellationFiles& files)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (holds_ == 0 && !queue_.empty()); });
        if (stop_)
            return;
        Waiting next = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        next.job(files);
        // Frees what the job captured before running_ falls, so that nothing of it is left when
        // Hold returns.
        next = {};
        lock.lock();
        --running_;
        if (running_ == 0)
            idle_.notify_all();
    }
}

} // namespace nokra
