#pragma once

#include "runtime/display/Clip.h"

namespace rt {

/// Names one listener, frame script or timer of a scope, to end it early. Dropping the handle ends nothing;
/// assigning to it ends what it named before, so `m_release = On(...)` never listens twice.
class Listener {
public:
    Listener() = default;
    explicit Listener(std::weak_ptr<Handler> handler) : m_handler(std::move(handler)) {}
    Listener(Listener&&) = default;
    Listener& operator=(Listener&& other) noexcept;

    void Remove();
    bool IsLive() const;

private:
    std::weak_ptr<Handler> m_handler;
};

/// Owns callbacks, and ends them all when it is cleared or destroyed. Give each level, screen or widget one, and its
/// callbacks may capture `this` and any clip freely.
class Scope {
public:
    Scope() = default;
    ~Scope() { Clear(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Listener On(EventDispatcher& source, std::string_view type, Callback callback, ListenOptions options = {});
    Listener On(const ClipRef& clip, std::string_view type, Callback callback, ListenOptions options = {}) {
        return On(*clip, type, std::move(callback), options);
    }
    /// Hears the next such event only.
    Listener Once(EventDispatcher& source, std::string_view type, Callback callback);
    /// Runs each time the clip enters the frame, before the content's own actions there, and in place of any
    /// script that code gave that frame before.
    Listener OnFrame(const ClipRef& clip, int frame, Callback callback);
    Listener EveryFrame(Callback callback);
    Listener After(double milliseconds, Callback callback);

    void Clear();

private:
    std::shared_ptr<Handler> Keep(Callback callback);

    std::vector<std::shared_ptr<Handler>> m_handlers;
};

}  // namespace rt
