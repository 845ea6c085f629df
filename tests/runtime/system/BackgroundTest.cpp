/*
 * Tests work done off the calling thread: a queue that runs its jobs in order, and detached runs
 * that hand back a result or an exception through a future. Promises tell one thread how far
 * another has come. Short sleeps give a wrong implementation time to show itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "runtime/system/Background.h"

namespace rt {
namespace {

TEST(Background, DoesTheWorkInOrderAndGoesOnPastAJobThatFails) {
    std::string done;
    std::promise<void> finished;
    {
        BackgroundWork work;
        work.Add([&] { done += "a"; });
        work.Add([] { throw std::runtime_error("broken"); });
        work.Add([&] { done += "b"; });
        // Leaving the block with jobs still queued could drop them, so this last job tells when
        // those before it have run.
        work.Add([&] { finished.set_value(); });
        finished.get_future().wait();
    }
    EXPECT_EQ(done, "ab");
}

TEST(Background, WorkStillWaitingWhenItGoesIsDropped) {
    std::promise<void> started, release;
    bool ranLater = false;
    std::future<void> stop;
    {
        BackgroundWork work;
        work.Add([&] {
            started.set_value();
            release.get_future().wait();
        });
        work.Add([&] { ranLater = true; });
        // Once the first job is known to be running, the second is certainly still queued behind
        // it.
        started.get_future().wait();
        // The first job is let go only once the destructor has asked the thread to stop.
        stop = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release.set_value();
        });
    }
    stop.get();
    EXPECT_FALSE(ranLater);
}

TEST(Background, NothingWaitsForADetachedRun) {
    std::promise<void> release;
    std::atomic<bool> released = false;
    auto unblocked = release.get_future().share();
    const auto letGoLater = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        released = true;
        release.set_value();
    });
    {
        const auto dropped = RunDetached([unblocked] { unblocked.wait(); });
    }
    // A future from std::async would block here, in its destructor, for about 200 ms, and find the
    // flag set.
    EXPECT_FALSE(released) << "the dropped result waited for its work";

    auto failed = RunDetached([unblocked]() -> int {
        unblocked.wait();
        throw std::runtime_error("broken");
    });
    EXPECT_EQ(RunDetached([] { return std::string("done"); }).get(), "done");
    EXPECT_THROW(failed.get(), std::runtime_error);
}

}  // namespace
}  // namespace rt
