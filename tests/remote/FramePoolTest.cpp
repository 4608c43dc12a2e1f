// The pool the phones' frames are drawn on: a client's newer frame takes the
// place of its older one still waiting, and a hold drops what waits and
// waits for what runs. Real threads; every wait is on an event.
#include "remote/FramePool.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nokra {
namespace {

// A job that runs until let go, saying when it has started.
struct HeldJob {
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    FramePool::Job Job(std::atomic<bool>* finished = nullptr)
    {
        return [this, finished](ConstellationFiles&) {
            started.set_value();
            released.wait();
            if (finished != nullptr)
                finished->store(true);
        };
    }
};

TEST(FramePoolTest, AClientsNewerFrameTakesThePlaceOfItsOlderOneStillWaiting)
{
    std::mutex lock;
    std::vector<std::string> events;
    const auto note = [&](const std::string& what) {
        const std::lock_guard guard(lock);
        events.push_back(what);
    };
    std::promise<void> lastRan;
    HeldJob busy;
    FramePool pool({}, {}, 1);
    pool.Post("first phone", busy.Job(), {});
    busy.started.get_future().wait();

    pool.Post(
        "second phone", [&](ConstellationFiles&) { note("older ran"); }, [&] { note("older dropped"); });
    pool.Post(
        "third phone",
        [&](ConstellationFiles&) {
            note("other ran");
            lastRan.set_value();
        },
        [&] { note("other dropped"); });
    pool.Post(
        "second phone", [&](ConstellationFiles&) { note("newer ran"); }, [&] { note("newer dropped"); });
    busy.release.set_value();
    lastRan.get_future().wait();
    // The newer one keeps the older one's place, ahead of the other phone's.
    EXPECT_EQ(events, (std::vector<std::string>{"older dropped", "newer ran", "other ran"}));
}

TEST(FramePoolTest, AHoldDropsTheWaitingFramesAndReturnsOnceTheRunningOneIsDone)
{
    std::atomic<bool> finished{false};
    std::promise<void> dropped;
    std::atomic<bool> waitingRan{false};
    bool refused = false;
    std::promise<void> ran;
    HeldJob busy;
    FramePool pool({}, {}, 1);
    pool.Post("first phone", busy.Job(&finished), {});
    busy.started.get_future().wait();
    pool.Post(
        "second phone", [&](ConstellationFiles&) { waitingRan = true; }, [&] { dropped.set_value(); });

    bool finishedWhenHeld = false;
    std::thread holder([&] {
        pool.Hold();
        finishedWhenHeld = finished.load();
    });
    dropped.get_future().wait();
    busy.release.set_value();
    holder.join();
    EXPECT_TRUE(finishedWhenHeld);

    // Held, a frame is refused at once; resumed, frames run again.
    pool.Post(
        "third phone", [](ConstellationFiles&) {}, [&] { refused = true; });
    EXPECT_TRUE(refused);
    pool.Resume();
    pool.Post("third phone", [&](ConstellationFiles&) { ran.set_value(); }, {});
    // Waits for the frame to have run; a pool that never runs it is ended by the test's own limit.
    ran.get_future().wait();
    EXPECT_FALSE(waitingRan.load());
}

TEST(FramePoolTest, AFullQueueRefusesANewClientsFrame)
{
    std::atomic<int> refused{0};
    HeldJob busy;
    FramePool pool({}, {}, 1, 2);
    pool.Post("busy", busy.Job(), {});
    busy.started.get_future().wait();
    for (const char* client : {"a", "b", "c", "d"})
        pool.Post(
            client, [](ConstellationFiles&) {}, [&] { ++refused; });
    EXPECT_EQ(refused.load(), 2);
    busy.release.set_value();
}

} // namespace
} // namespace nokra
