#pragma once

#include "game/world/BodyData.h"
#include "runtime/RunState.h"
#include "runtime/physics/Joint.h"

namespace game {

/// The mouse hand: a soft joint that pulls a dynamic, draggable body towards the pointer while the press lasts.
class MouseDrag {
public:
    MouseDrag();

    /// Takes the body by its origin.
    static void StartDragObject(const BodyRef& body);
    static void BreakDrag();
    static const BodyRef& GetDragBody() { return m_body; }
    static bool IsMouseDrag() { return hand != nullptr; }

    /// Acts as a press (true) or a release (false) of the pointer.
    void HandActive(bool on);
    void Update();
    void Destroy();
    const BodyRef& GetBodyUnderHand() const { return m_body; }

private:
    static void Hold(const BodyRef& body, Vec2 anchor);

    static inline BodyRef m_body;
    static inline std::shared_ptr<rt::PivotJoint> hand;
    static inline const rt::RunState s_runState{m_body, hand};

    Scope m_scope;
};

}  // namespace game
