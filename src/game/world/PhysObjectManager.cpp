/*
 * Owns the level's physics objects in a list: descriptors become objects here, lookups scan the
 * list in order, and Update lets objects whose removal is due take themselves out.
 */
#include "game/world/PhysObjectManager.h"

#include "game/helpers/Descriptors.h"
#include "game/world/Descriptors.h"

namespace game {

PhysicObjectRef PhysObjectManager::AddPhysObject(const std::shared_ptr<DPhysicObject>& descriptor,
                                                 rt::Compound* compound) {
    if (descriptor->_ShapeType.empty()) {
        throw std::runtime_error("Что то пошло не так, скорее всего имя >>> " + descriptor->Name() +
                                 " <<< испльзуется больше одного раза");
    }
    // The object is fully built before it is listed, so an error in its constructor leaves the
    // list as it was.
    return m_arrPhysObjects.emplace_back(std::make_shared<PhysicObject>(descriptor, compound));
}

void PhysObjectManager::DeletePhysObject(const PhysicObject& object) {
    std::erase_if(m_arrPhysObjects, [&](const PhysicObjectRef& listed) { return listed.get() == &object; });
}

void PhysObjectManager::Update() {
    // Runs over a copy because an object may call DeletePhysObject from its own Update. The copy
    // also keeps that object alive until the call returns.
    for (const PhysicObjectRef& object : std::vector(m_arrPhysObjects)) object->Update();
}

void PhysObjectManager::InitPhysicObjectInMovieClip(const ClipRef& clip, bool addParentPosition) {
    ConsumeDescriptors<DPhysicObject>(clip, [&](const auto& descriptor) {
        // Has to happen before the object is built, since the constructor reads the position.
        if (addParentPosition) descriptor->SetPosition(descriptor->Position() + clip->Position());
        AddPhysObject(descriptor);
    });
}

PhysicObjectRef PhysObjectManager::GetPhysicObjectByName(std::string_view name) const {
    const auto found = std::ranges::find(m_arrPhysObjects, name, &PhysicObject::GetName);
    return found == m_arrPhysObjects.end() ? nullptr : *found;
}

PhysicObjectRef PhysObjectManager::GetPhysicObjectByBody(const Body& body) const {
    const auto found = std::ranges::find(m_arrPhysObjects, &body,
                                         [](const PhysicObjectRef& object) { return object->GetBody().get(); });
    return found == m_arrPhysObjects.end() ? nullptr : *found;
}

PhysicObjectRef PhysObjectManager::Require(std::string_view name, const Descriptor* asker) const {
    if (PhysicObjectRef object = GetPhysicObjectByName(name)) return object;
    const std::string what = "unknown body \"" + std::string(name) + "\"";
    // Reject does not return, so the throw below is reached only without an asker.
    if (asker) asker->Reject(what);
    throw rt::ContentError("physics layout", what);
}

}  // namespace game
