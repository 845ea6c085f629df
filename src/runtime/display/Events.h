#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class Clip;
using ClipRef = std::shared_ptr<Clip>;

/// The types that the runtime sends. Any other text is a type too.
namespace event {
constexpr std::string_view kEnterFrame = "enterFrame";  ///< On the stage, once a tick.
constexpr std::string_view kAddedToStage = "addedToStage";
constexpr std::string_view kResize = "resize";
constexpr std::string_view kActivate = "activate";
constexpr std::string_view kDeactivate = "deactivate";
constexpr std::string_view kMouseDown = "mouseDown";
constexpr std::string_view kMouseUp = "mouseUp";
constexpr std::string_view kMouseMove = "mouseMove";
constexpr std::string_view kMouseOver = "mouseOver";
constexpr std::string_view kMouseOut = "mouseOut";
constexpr std::string_view kClick = "click";
constexpr std::string_view kTouchBegin = "touchBegin";
constexpr std::string_view kTouchMove = "touchMove";
constexpr std::string_view kTouchEnd = "touchEnd";
constexpr std::string_view kKeyDown = "keyDown";
constexpr std::string_view kKeyUp = "keyUp";
/// On the stage, with the message as its text. The program ends unless the default is prevented.
constexpr std::string_view kUncaughtError = "uncaughtError";
}  // namespace event

/// Letters and digits have the code of their capital in ASCII.
namespace key {
constexpr int kEnter = 13, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kF1 = 112, kF2 = 113;
constexpr int kBack = 0x1000016;
}  // namespace key

struct Event {
    explicit Event(std::string_view eventType, bool doesBubble = false) : type(eventType), bubbles(doesBubble) {}

    /// The other listeners of the current object still run.
    void StopPropagation() { stopped = true; }
    void StopImmediatePropagation() { stopped = stoppedAtOnce = true; }
    void PreventDefault() { defaultPrevented = true; }

    std::string type;
    bool bubbles;
    ClipRef target;  ///< The clip that the event was sent to, if it was a clip.
    Vec2 stagePoint;
    std::string text;
    int keyCode = 0;
    int charCode = 0;
    int touchId = 0;
    bool stopped = false;
    bool stoppedAtOnce = false;
    bool defaultPrevented = false;
};

/// A function that takes the event, or one that takes nothing.
class Callback {
public:
    template <class F>
    Callback(F function) {  // NOLINT(google-explicit-constructor): lambdas convert on purpose
        if constexpr (std::is_invocable_v<F&, Event&>) {
            m_function = std::move(function);
        } else {
            m_function = [function = std::move(function)](Event&) mutable { function(); };
        }
    }
    void operator()(Event& event) const { m_function(event); }

private:
    std::function<void(Event&)> m_function;
};

/// A callback as its scope owns it. Whoever calls it holds it only weakly.
class Handler {
public:
    explicit Handler(Callback callback) : m_callback(std::make_shared<Callback>(std::move(callback))) {}

    /// The callback outlives its own removal until it returns.
    void Call(Event& event) const {
        if (const auto callback = m_callback) (*callback)(event);
    }
    void Remove() { m_callback.reset(); }
    bool IsLive() const { return m_callback != nullptr; }

private:
    std::shared_ptr<Callback> m_callback;
};

struct ListenOptions {
    bool capture = false;  ///< Hear the event on its way down to its target.
    int priority = 0;      ///< Higher runs first; equals run in the order they were added.
};

/// Something that can be listened to, through a `Scope`.
class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    virtual void Dispatch(Event& event) { Notify(event, false); }
    bool HasListener(std::string_view type) const;

protected:
    void Notify(Event& event, bool capturing);

private:
    friend class Scope;
    void AddListener(std::string_view type, ListenOptions options, const std::shared_ptr<Handler>& handler);

    struct Entry {
        std::string type;
        ListenOptions options;
        std::weak_ptr<Handler> handler;
    };
    std::vector<Entry> m_listeners;
};

}  // namespace rt
