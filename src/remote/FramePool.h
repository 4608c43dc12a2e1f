#pragma once

#include "catalogue/ConstellationFiles.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace nokra {

// The threads that draw and encode the phones' frames, so that several
// phones are drawn at once and the server's thread (the window's, in the
// window) never waits on a picture. Jobs wait in a bounded queue, one per
// client: a client's newer job takes the place of its older one still
// waiting, which is told it was dropped. Each thread keeps its own
// constellation files, as every drawing thread does.
class FramePool {
public:
    // Runs on a pool thread with that thread's constellation files.
    using Job = std::function<void(ConstellationFiles&)>;
    // Runs instead of a job that will not run (superseded, the queue full,
    // the pool held for a change of the sky or ending), on the thread that
    // dropped it.
    using Dropped = std::function<void()>;

    // threads 0: one per processor, at most 8.
    FramePool(const QString& linePath, const QString& figurePath, int threads = 0, int maxQueued = 32);
    // Waits for the jobs running; the waiting ones are dropped.
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    void Post(const QString& client, Job job, Dropped dropped);

    // Drops the waiting jobs and waits until no job runs; none starts until
    // Resume(). For a change of what the frames read (records that leave or
    // arrive), made on the caller's thread while held.
    void Hold();
    void Resume();

    int Threads() const { return static_cast<int>(threads_.size()); }

private:
    struct Waiting {
        QString client;
        Job job;
        Dropped dropped;
    };
    void Loop(ConstellationFiles& files);
    std::vector<Dropped> TakeWaiting();

    const std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Waiting> queue_;
    int running_ = 0;
    int holds_ = 0;
    bool stop_ = false;
    std::vector<std::unique_ptr<ConstellationFiles>> files_;
    std::vector<std::thread> threads_;
};

} // namespace nokra
