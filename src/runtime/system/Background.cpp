/*
 * One thread takes jobs from the front of a shared queue and runs each with the mutex released, so
 * Add need not wait for a running job.
 */
#include "runtime/system/Background.h"

#include <exception>

namespace rt {

void BackgroundWork::Add(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_added.notify_one();
}

void BackgroundWork::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // A stop with jobs still queued also ends the wait with true, hence the second test.
    while (m_added.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception&) {
        }
        lock.lock();
    }
}

}  // namespace rt
