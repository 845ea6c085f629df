#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

namespace rt {

/// A thread that gets on with work that nobody is waiting for yet, in the order it was given. Work still waiting
/// when this is destroyed is dropped; work under way is finished first.
class BackgroundWork {
public:
    /// A job that throws is given up; whatever it was for is done again by whoever needs it.
    void Add(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_added;
    std::deque<std::function<void()>> m_jobs;
    std::jthread m_thread{[this](const std::stop_token& stop) { Work(stop); }};
};

/// Runs the work on a thread of its own, for a result that is picked up later. Nothing ever waits for that thread:
/// a future that is dropped leaves the work to end alone, and what it gives is thrown away, so that neither a
/// frame nor the program's end is held up by it. The work must own all that it uses.
template <class Work>
std::future<std::invoke_result_t<Work>> RunDetached(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

}  // namespace rt
