/*
 * Keeps one visibility state and weak references to the clips that follow it. A new clip takes on
 * the state when added, and a change is applied to each clip that still exists.
 */
#include "shell/promotion/Managed.h"

namespace shell {

bool Managed::add(const rt::ClipRef& clip, std::function<void()> onShow, std::function<void()> onHide) {
    clip->SetVisible(m_visible);
    std::erase_if(m_entries, [](const Entry& entry) { return entry.clip.expired(); });
    if (std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.clip.lock() == clip; })) return false;
    const Entry entry{clip, std::move(onShow), std::move(onHide)};
    m_entries.push_back(entry);
    apply(entry);
    return true;
}

void Managed::updateAll(bool visible) {
    // Set first, so that a clip added by a callback below starts with the new state.
    m_visible = visible;
    // A callback may add a clip.
    for (const Entry& entry : std::vector(m_entries)) apply(entry);
}

void Managed::apply(const Entry& entry) const {
    const rt::ClipRef clip = entry.clip.lock();
    if (!clip) return;
    clip->SetVisible(m_visible);
    if (const auto& callback = m_visible ? entry.onShow : entry.onHide) callback();
}

}  // namespace shell
