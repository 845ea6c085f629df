/*
 * Tests that a parallel loop runs each item once and keeps to the processors that the process may
 * use, by narrowing that set to at most two first.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <set>

#include "runtime/system/Parallel.h"

namespace rt {
namespace {

TEST(Parallel, DoesEveryItemOnceOnNoMoreThreadsThanItMayRunOn) {
    cpu_set_t all, two;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    CPU_ZERO(&two);
    // Chooses among the processors already allowed, and settles for one if there is no second.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
        if (!CPU_ISSET(cpu, &all)) continue;
        CPU_SET(cpu, &two);
        ++taken;
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const std::size_t usable = UsableProcessors();
    EXPECT_EQ(usable, static_cast<std::size_t>(CPU_COUNT(&two)));

    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<int> done(500, 0);
    ParallelFor(done.size(), [&](std::size_t i) {
        // Long enough for every thread that there is to take a share.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
        ++done[i];
    });
    // Restored before the checks, so that tests run later in this process have all their
    // processors again.
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_LE(threads.size(), usable);
    EXPECT_TRUE(std::ranges::all_of(done, [](int times) { return times == 1; }));
}

}  // namespace
}  // namespace rt
