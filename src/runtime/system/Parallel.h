#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace rt {

/// Calls `work(i)` for every i below `count`, spread over a few threads, and waits for all of them.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    const std::size_t threads = std::min<std::size_t>({count, std::thread::hardware_concurrency(), 8});
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < threads; ++i) others.push_back(std::async(std::launch::async, drain));
    drain();
    for (auto& other : others) other.get();
}

}  // namespace rt
