#pragma once

#include "game/world/BodyData.h"
#include "game/world/ContactRows.h"
#include "runtime/RunState.h"

namespace game {

/// Turns the beginnings of contacts into calls on the running level: first by the rows that hold in every level,
/// then by the level's own. The hooks run inside the world's step.
class ContactListener {
public:
    static inline rt::CallbackType m_dynamicBT, m_sensorBT, m_staticBT, m_kinematicBT;
    static inline const rt::RunState s_runState{m_dynamicBT, m_sensorBT, m_staticBT, m_kinematicBT};

    ContactListener();

    static rt::CallbackType CallbackTypeOf(BodyType type);

private:
    static void SensorCollision(Body& first, Body& second);
    static void DynamicDinamicCollision(Body& first, Body& second);
    static void BeginKKCollistion(Body& first, Body& second);
};

}  // namespace game
