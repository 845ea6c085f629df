/*
 * Keeps listeners sorted by priority and calls those that match an event's type and phase, through
 * weak references that leave ownership elsewhere.
 */
#include "runtime/display/Events.h"

namespace rt {
namespace {
// A handler is dead once its owner has freed it, or once Remove has emptied it while still owned.
bool IsLive(const std::weak_ptr<Handler>& weak) {
    const auto handler = weak.lock();
    return handler && handler->IsLive();
}
}  // namespace

EventDispatcher::~EventDispatcher() {
    for (const Entry& entry : m_listeners) {
        if (const auto handler = entry.handler.lock()) handler->Remove();
    }
}

bool EventDispatcher::HasListener(std::string_view type) const {
    return std::ranges::any_of(m_listeners,
                               [&](const Entry& entry) { return entry.type == type && IsLive(entry.handler); });
}

void EventDispatcher::AddListener(std::string_view type, ListenOptions options,
                                  const std::shared_ptr<Handler>& handler) {
    // Dead entries stay listed until the next add.
    std::erase_if(m_listeners, [](const Entry& entry) { return !IsLive(entry.handler); });
    // Among priorities 5, 0, 0 a new 3 goes second and a new 0 last.
    const auto place = std::ranges::find_if(
        m_listeners, [&](const Entry& entry) { return entry.options.priority < options.priority; });
    m_listeners.insert(place, {std::string(type), options, handler});
}

void EventDispatcher::Notify(Event& event, bool capturing) {
    // Handlers add and remove listeners, so the calls go over a copy.
    std::vector<std::shared_ptr<Handler>> handlers;
    for (const Entry& entry : m_listeners) {
        if (entry.options.capture != capturing || entry.type != event.type) continue;
        if (auto handler = entry.handler.lock()) handlers.push_back(std::move(handler));
    }
    for (const auto& handler : handlers) {
        if (event.stoppedAtOnce) break;
        // One removed by an earlier handler is still in the copy, but Call finds its callback gone
        // and does nothing.
        handler->Call(event);
    }
}

}  // namespace rt
