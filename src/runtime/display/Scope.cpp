/*
 * Ties callbacks to the life of a scope. Each registration goes through Keep, which stores the
 * shared handler, and then passes that handler to a dispatcher, clip or timer list. The returned
 * Listener holds it only weakly, so either side can end it through Handler::Remove.
 */
#include "runtime/display/Scope.h"

#include <utility>

#include "runtime/Runtime.h"

namespace rt {

Listener& Listener::operator=(Listener&& other) noexcept {
    Remove();
    m_handler = std::move(other.m_handler);
    return *this;
}

void Listener::Remove() {
    if (const auto handler = m_handler.lock()) handler->Remove();
}

bool Listener::IsLive() const {
    const auto handler = m_handler.lock();
    return handler && handler->IsLive();
}

Listener Scope::On(EventDispatcher& source, std::string_view type, Callback callback, ListenOptions options) {
    const auto handler = Keep(std::move(callback));
    source.AddListener(type, options, handler);
    return Listener(handler);
}

Listener Scope::Once(EventDispatcher& source, std::string_view type, Callback callback) {
    const auto self = std::make_shared<Listener>();
    // The callback must name its own handler, which does not exist yet, so it shares an empty
    // Listener that is filled in below. That Listener is weak, so no ownership cycle arises.
    // Removing before the call keeps an event sent from within the callback from running it again.
    const auto handler = Keep([self, callback = std::move(callback)](Event& event) {
        self->Remove();
        callback(event);
    });
    *self = Listener(handler);
    source.AddListener(type, {}, handler);
    return Listener(handler);
}

Listener Scope::OnFrame(const ClipRef& clip, int frame, Callback callback) {
    const auto handler = Keep(std::move(callback));
    clip->SetFrameScript(frame, handler);
    return Listener(handler);
}

Listener Scope::EveryFrame(Callback callback) { return On(GetStage(), event::kEnterFrame, std::move(callback)); }

Listener Scope::After(double milliseconds, Callback callback) {
    const auto handler = Keep(std::move(callback));
    Runtime::Get().GetTimers().Add(milliseconds, handler);
    return Listener(handler);
}

void Scope::Clear() {
    // The list is emptied first, so the loop walks its own copy whatever happens to the scope
    // meanwhile.
    for (const auto& handler : std::exchange(m_handlers, {})) handler->Remove();
}

std::shared_ptr<Handler> Scope::Keep(Callback callback) {
    // Dead handlers are swept at each addition, so finished timers do not pile up in a long-lived
    // scope.
    std::erase_if(m_handlers, [](const auto& handler) { return !handler->IsLive(); });
    return m_handlers.emplace_back(std::make_shared<Handler>(std::move(callback)));
}

}  // namespace rt
