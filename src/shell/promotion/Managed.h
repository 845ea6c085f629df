#pragma once

#include "runtime/display/Scope.h"
#include "shell/Context.h"

namespace shell {

/// One switch for the visibility of all clips that lead to the promotion. It is off until the list has arrived.
/// The clips are not kept alive.
class Managed : public PerRun<Managed> {
public:
    /// Sets the clip's visibility. True only the first time for a clip, and only then are the callbacks taken.
    bool add(const rt::ClipRef& clip, std::function<void()> onShow = {}, std::function<void()> onHide = {});
    void updateAll(bool visible);

    /// For listeners on managed clips; each ends with its clip.
    rt::Scope& scope() { return m_scope; }

private:
    struct Entry {
        std::weak_ptr<rt::Clip> clip;
        std::function<void()> onShow, onHide;
    };
    void apply(const Entry& entry) const;

    bool m_visible = false;
    std::vector<Entry> m_entries;
    rt::Scope m_scope;
};

}  // namespace shell
