/*
 * Holds the pointer to the one running Context: the constructor sets it, the destructor clears it,
 * and get throws when there is none.
 */
#include "shell/Context.h"

namespace shell {
namespace {
Context* g_context = nullptr;
}

Context::Context(rt::Device& itsDevice, BuildSettings itsBuild) : device(itsDevice), build(std::move(itsBuild)) {
    if (g_context) throw std::logic_error("The shell runs already");
    g_context = this;
}

// Singles go last made first, so one that used another while being constructed goes before it.
// g_context is cleared last, so their destructors can still call get.
Context::~Context() {
    rt::GetStage().RemoveAllChildren();
    while (!m_singles.empty()) m_singles.pop_back();
    g_context = nullptr;
}

Context& Context::get() {
    if (!g_context) throw std::logic_error("The shell is not running");
    return *g_context;
}

bool applicationHas(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(applicationDirectory() / name, ignored);
}

void dispatch(rt::EventDispatcher& source, std::string_view type, std::string text) {
    rt::Event event(type);
    event.text = std::move(text);
    source.Dispatch(event);
}

}  // namespace shell
