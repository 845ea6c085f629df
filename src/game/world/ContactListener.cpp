/*
 * Registers contact listeners with the space and translates each reported pair of bodies into hook
 * calls, by role names. The constructor renews the callback types and then listens under them. No
 * listener names the static type, so contacts with static bodies reach no hook.
 */
#include "game/world/ContactListener.h"

#include "game/frame/Game.h"
#include "game/levels/BaseLevel.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {

BaseLevel* CurrentLevel() { return Game::GetLevelManager()->GetCurrentLevel(); }

void Route(const std::vector<ContactRow>& rows, Body& first, Body& second) {
    if (!BodyData::Of(first) || !BodyData::Of(second)) return;
    // These are copies, and the Contact refers to them, so the names hold even if a hook changes
    // or removes a body.
    const std::string one = BodyData::Of(first)->name, other = BodyData::Of(second)->name;
    for (const ContactRow& row : rows) {
        if (row.a.Matches(one) && row.b.Matches(other)) {
            // Each matching row runs, but a row runs once per pair even if it fits both ways. For
            // the bodies "checkpoint3" and "mainBody" the checkpoint row fits in reverse, so the
            // hook still sees "checkpoint3" as b and Digit gives 3.
            row.hook({one, other});
        } else if (row.a.Matches(other) && row.b.Matches(one)) {
            row.hook({other, one});
        }
    }
}

}  // namespace

ContactListener::ContactListener() {
    for (rt::CallbackType* type : {&m_dynamicBT, &m_sensorBT, &m_staticBT, &m_kinematicBT}) *type = {};

    using enum rt::Interaction;
    const auto unused = [](Body&, Body&) {};
    rt::Space& space = SpaceWorldManager::GetSpace();
    space.Listen(Begin, m_dynamicBT, m_sensorBT, SensorCollision);
    space.Listen(Ongoing, m_dynamicBT, m_sensorBT, unused);
    space.Listen(End, m_dynamicBT, m_sensorBT, unused);
    space.Listen(Begin, m_dynamicBT, m_dynamicBT, DynamicDinamicCollision);
    for (const rt::Interaction when : {Begin, Ongoing, End}) space.Listen(when, m_dynamicBT, m_kinematicBT, unused);
    space.Listen(Begin, m_kinematicBT, m_kinematicBT, BeginKKCollistion);
}

// The sensor type is never returned, so whoever builds a sensor must choose it separately.
rt::CallbackType ContactListener::CallbackTypeOf(BodyType type) {
    return type == BodyType::Dynamic ? m_dynamicBT : type == BodyType::Static ? m_staticBT : m_kinematicBT;
}

void ContactListener::SensorCollision(Body& first, Body& second) {
    // The table is built once and outlives levels, so its hooks ask for the current level when
    // they run.
    static const std::vector<ContactRow> everyLevel = {
        {"mainBody", "levelWinTriger", [] { CurrentLevel()->FinishLevel(); }},
        {"mainBody", Role::Containing("checkpoint"),
         [](const Contact& contact) { CurrentLevel()->RumblyCheckPoint(contact.Digit()); }},
        {"mainBody", "waterSensor", [] { CurrentLevel()->RumblyDrowned(); }},
    };
    if (!CurrentLevel()) return;
    Route(everyLevel, first, second);
    Route(CurrentLevel()->Contacts().sensor, first, second);
}

void ContactListener::DynamicDinamicCollision(Body& first, Body& second) {
    if (CurrentLevel()) Route(CurrentLevel()->Contacts().dynamic, first, second);
}

void ContactListener::BeginKKCollistion(Body& first, Body& second) {
    if (CurrentLevel()) Route(CurrentLevel()->Contacts().kinematic, first, second);
}

}  // namespace game
