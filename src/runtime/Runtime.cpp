/*
 * Builds the one runtime, registers it for `Get`, and drives it tick by tick. Time moves on before
 * the stage runs its frame, so frame code sees the timers and sounds of the current tick.
 */
#include "runtime/Runtime.h"

#include <stdexcept>

#include "runtime/audio/Audio.h"
#include "runtime/content/Library.h"

namespace rt {
namespace {
Runtime* g_runtime = nullptr;
}

Runtime::Runtime(Options options)
    : m_options(std::move(options)),
      m_random(m_options.seed),
      m_library(std::make_unique<Library>()),
      m_audio(std::make_unique<Audio>()),
      m_stage(std::make_shared<Stage>(m_options.stageSize)) {
    // Throwing here skips the destructor, so the runtime already registered stays so.
    if (g_runtime) throw std::logic_error("A runtime exists already");
    if (const auto& folder = m_options.contentFolder; !folder.empty()) {
        if (!std::filesystem::is_directory(folder)) throw std::runtime_error("No content folder at " + folder.string());
        m_library->AddFolder(folder);
        m_audio->AddFolder(folder);
    }
    g_runtime = this;
}

Runtime::~Runtime() {
    // Retired objects and the stage's children go while `Get` still works, in case their
    // destructors call it.
    m_retired.clear();
    m_stage->RemoveAllChildren();
    g_runtime = nullptr;
}

Runtime& Runtime::Get() {
    if (!g_runtime) throw std::logic_error("There is no runtime");
    return *g_runtime;
}

void Runtime::Tick() {
    ++m_ticks;
    m_timers.AdvanceTo(TickMilliseconds());
    m_audio->AdvanceTo(TickMilliseconds());
    m_stage->RunFrame();
    m_retired.clear();
}

ClipRef MakeClip(std::string_view symbol) { return Runtime::Get().GetLibrary().Make(symbol); }

}  // namespace rt
