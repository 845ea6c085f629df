#pragma once

#include "game/world/ContactListener.h"
#include "game/world/MouseDrag.h"
#include "runtime/RunState.h"
#include "runtime/physics/Space.h"

namespace game {

/// Gives bodies a plain picture of their shape, while debug drawing is on.
class DebugDrawManager {
public:
    Body& CreateDebugDraw(Body& body, Vec2 size);
    void update() {}
    bool getShowDegugDraw() const { return m_updateDebug; }

private:
    bool m_updateDebug = false;
};

/// The simulation of a running level. It takes one step of 1/30 s in every frame, so it runs at twice real time.
class SpaceWorld {
public:
    static constexpr bool m_needDebugDraw = false;
    static constexpr double m_timeStep = 0.0333333333333333;
    static constexpr Vec2 kGravity{0, 400};

    void Create();
    /// The mouse hand, the step with its contact hooks, and then the pictures.
    void Update();
    void Destroy();

    rt::Space& GetSpace() { return *m_space; }
    DebugDrawManager& GetDebugDrawManager() { return m_debugDrawManager; }
    MouseDrag& GetHand() { return *m_hand; }
    void StopSpace(bool stop) { m_spaseStop = stop; }
    bool IsSpaceStop() const { return m_spaseStop; }

    static void MovePictureToBody(Body& body);

private:
    void DrawDebug() const;

    std::unique_ptr<rt::Space> m_space;
    ClipRef m_debug;
    std::unique_ptr<MouseDrag> m_hand;
    DebugDrawManager m_debugDrawManager;
    std::unique_ptr<ContactListener> m_contactListener;
    bool m_spaseStop = false;
};

/// Holds the world of the running level. Between levels there is none.
class SpaceWorldManager {
public:
    static void CreateWorld();
    static void DestroyWorld();
    static bool IsWorldExist() { return m_space != nullptr; }
    static SpaceWorld* GetSpaceWorld() { return m_space.get(); }
    static rt::Space& GetSpace() { return m_space->GetSpace(); }

private:
    static inline std::unique_ptr<SpaceWorld> m_space;
    static inline const rt::RunState s_runState{m_space};
};

}  // namespace game
