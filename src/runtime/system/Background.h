#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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

}  // namespace rt
