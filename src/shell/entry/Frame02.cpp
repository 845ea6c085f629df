#include "shell/entry/Frame02.h"

#include <utility>

#include "runtime/Runtime.h"
#include "shell/debug/Trace.h"
#include "shell/resources/CallLater.h"

namespace shell {

static_assert(rt::Runtime::kTicksPerSecond == 60, "The game is made for 60 frames a second");

frame02::frame02(std::function<rt::ClipRef()> content) : m_content(std::move(content)) {
    m_loading = m_scope.On(*this, rt::event::kAddedToStage, [this] {
        m_loading.Remove();
        callLater([this] { loadHandler(); });
    });
}

void frame02::loadHandler() {
    AddChild(m_content());
    // Only now: an error while the game starts must end the app, or the intro would stay for ever.
    m_scope.On(rt::GetStage(), rt::event::kUncaughtError, [this](rt::Event& error) { printError(error); },
               {.priority = 1});
    gameReady();
}

void frame02::printError(rt::Event& error) {
    // The same error may come on every frame.
    if (error.text != std::exchange(m_lastError, error.text)) debug("uncaught error:", error.text);
    error.PreventDefault();
    error.StopImmediatePropagation();
}

}  // namespace shell
