#pragma once

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace rt {

/// The processors that this process may run on, which may be fewer than the machine has.
inline std::size_t UsableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1U, std::thread::hardware_concurrency());
}

/// Calls `work(i)` for every i below `count`, spread over a few threads, and waits for all of them.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    const std::size_t threads = std::min<std::size_t>({count, UsableProcessors(), 8});
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, drain));
    drain();
    for (auto& other : others) other.get();
}

}  // namespace rt
