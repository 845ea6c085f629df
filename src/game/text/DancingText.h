#pragma once

#include "runtime/display/Scope.h"
#include "runtime/display/TextField.h"

namespace game {

/// A copy of a text field whose letters can bounce, one after another.
class DancingText final : public rt::Clip {
public:
    /// Hides the source.
    explicit DancingText(rt::TextField& source);

    /// The copy that a dancing caption has left on its target, or null.
    static std::shared_ptr<DancingText> Of(rt::Clip& target);
    void AttachTo(rt::Clip& target);

    /// In the middle of a dance, the letters go on from where they are.
    void StartDancing();
    void StopDancing();
    bool IsDancing() const { return m_everyFrame.IsLive(); }

private:
    struct Letter {
        rt::ClipRef field;
        int direction = -1;
        int delay = 0;
        int turns = 0;
    };

    void Dance();

    std::vector<Letter> m_letters;
    rt::Listener m_everyFrame;
    rt::Scope m_scope;
};

}  // namespace game
