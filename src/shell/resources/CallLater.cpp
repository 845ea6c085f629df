/*
 * Keeps one queue of closures for the run and drains it on the next frame event. The frame
 * listener lives only while closures wait.
 */
#include "shell/resources/CallLater.h"

#include <deque>

#include "runtime/display/Scope.h"
#include "shell/Context.h"

namespace shell {
namespace {

struct CallQueue : PerRun<CallQueue> {
    void run() {
        while (!calls.empty()) {
            // The closure leaves the queue before it runs, because it may itself push more onto
            // it.
            const auto call = std::move(calls.front());
            calls.pop_front();
            call();
        }
        nextFrame.Remove();
    }

    std::deque<std::function<void()>> calls;
    rt::Listener nextFrame;
    rt::Scope scope;
};

}  // namespace

void callLater(std::function<void()> closure) {
    CallQueue& queue = CallQueue::getInstance();
    queue.calls.push_back(std::move(closure));
    if (!queue.nextFrame.IsLive()) queue.nextFrame = queue.scope.EveryFrame([&queue] { queue.run(); });
}

}  // namespace shell
